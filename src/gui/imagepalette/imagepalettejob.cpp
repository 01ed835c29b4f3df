/*
 * Runs one picture job at a time on a worker thread and hands its result back through the job
 * object's event loop. Start stops and joins the previous thread before it makes a new one. Each
 * run has its own stop flag, and a generation number that tells its result from an older one.
 */
#include "imagepalette/imagepalettejob.h"

#include <QMetaObject>
#include <QPointer>

#include "quantize/palettemap.h"

namespace varnel::gui {

TImagePaletteJob::TImagePaletteJob(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<TImagePaletteResult>("varnel::gui::TImagePaletteResult");
}

TImagePaletteJob::~TImagePaletteJob()
{
    // The thread writes to FProgress, and a std::thread destroyed while joinable ends the program,
    // so it must be stopped and joined first.
    Cancel();
    Join();
}

void TImagePaletteJob::Join()
{
    if (FThread.joinable()) FThread.join();
}

// A picture that fits is returned unscaled; otherwise its longer side becomes kPreviewSide.
QImage PreviewOf(const QImage& picture)
{
    if (picture.width() <= kPreviewSide && picture.height() <= kPreviewSide) return picture;
    return picture.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void TImagePaletteJob::Cancel()
{
    if (FStop) FStop->store(true);
    FRunning = false;
}

void TImagePaletteJob::Start(const QString& path, const TPaletteImage& picture, const QImage& preview,
                             const TPaletteRequest& request)
{
    Cancel();
    // The last job looks at its stop flag often; joining it here costs at most a moment.
    Join();
    FStop = std::make_shared<std::atomic<bool>>(false);
    // Negative means that there is no measure yet, as while a file is read.
    FProgress = path.isEmpty() ? 0.0 : -1.0;
    FRunning = true;
    // A result still queued from the previous run carries a lower number and is dropped on
    // arrival.
    const int generation = ++FGeneration;
    QPointer<TImagePaletteJob> self(this);
    FThread = std::thread([this, self, stop = FStop, path, picture, preview, request, generation] {
        TImagePaletteResult result;
        result.Generation = generation;
        if (!path.isEmpty()) {
            result.Picture = ReadPaletteImage(path);
            if (!result.Picture.Image.isNull()) result.Preview = PreviewOf(result.Picture.Image);
        }
        const QImage& image = path.isEmpty() ? picture.Image : result.Picture.Image;
        const QImage& shown = path.isEmpty() ? preview : result.Preview;
        if (!image.isNull() && !stop->load()) {
            result.Palette = ImagePalette(ImageViewOf(image), request, [this, &stop](double done) {
                FProgress = done;
                return !stop->load();
            });
            // The marks are made for the preview's pixels, not the full picture's.
            if (!result.Palette.Cancelled)
                result.Marks = NearestPaletteIndexes(ImageViewOf(shown), result.Palette.Colors, request.Filter);
        }
        // A stopped run reports nothing, so whoever cancels it must reset the display.
        if (stop->load()) return;
        // The window's thread takes the result, unless the job went away meanwhile.
        QMetaObject::invokeMethod(
            self.data(),
            [self, result = std::move(result)] {
                if (self && self->FGeneration == result.Generation) {
                    self->FRunning = false;
                    emit self->Finished(result);
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace varnel::gui
