#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "paletteimage.h"
#include "quantize/imagepalette.h"

namespace varnel::gui {

// What a finished job hands back to the window.
struct TImagePaletteResult {
    int Generation = 0;
    TPaletteImage Picture;  // set when the job read the file
    QImage Preview;         // the picture at display size, with the file read
    TImagePalette Palette;
    std::vector<std::uint8_t> Marks;  // per preview pixel, its palette colour (palettemap.h)
};

// Runs the slow part of the picture dialog on a thread of its own: reading the file, the
// palette, and where its colours sit. One job at a time; starting one stops the last. The
// window polls Progress() and hears Finished on its own thread.
class TImagePaletteJob : public QObject {
    Q_OBJECT
public:
    explicit TImagePaletteJob(QObject* parent = nullptr);
    ~TImagePaletteJob() override;

    // Reads `path` (when not empty) or uses `picture`, then makes the palette.
    void Start(const QString& path, const TPaletteImage& picture, const QImage& preview,
               const TPaletteRequest& request);
    void Cancel();
    bool Running() const { return FRunning; }
    // 0..1 of the palette; -1 while the file is read (no measure of that).
    double Progress() const { return FProgress.load(); }
    int Generation() const { return FGeneration; }

signals:
    void Finished(const varnel::gui::TImagePaletteResult& result);

private:
    void Join();

    std::thread FThread;
    std::shared_ptr<std::atomic<bool>> FStop;
    std::atomic<double> FProgress{0};
    bool FRunning = false;
    int FGeneration = 0;
};

// The largest side of the preview the dialog shows and marks.
constexpr int kPreviewSide = 720;
// The picture at most kPreviewSide on its longer side.
QImage PreviewOf(const QImage& picture);

}  // namespace varnel::gui
