// The picture palette dialog and the picture reader under it, offscreen.
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "imagepalette/imagepaletteform.h"
#include "imagepalette/imagepaletteview.h"
#include "paletteimage.h"

using namespace varnel;
using namespace varnel::gui;

namespace {

// A JPEG with an EXIF orientation: the APP1 block is built here from the EXIF layout (a
// big-endian TIFF header and one IFD entry, tag 0x0112, type SHORT) and put after JFIF's APP0.
QByteArray JpegWithOrientation(const QImage& image, quint16 orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    const int app0End = 4 + ((quint8(jpeg[4]) << 8) | quint8(jpeg[5]));
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08", 14);
    exif += QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01", 10);
    exif += char(orientation >> 8);
    exif += char(orientation & 0xFF);
    exif += QByteArray(6, '\0');  // padding of the value, then no next IFD
    const int length = exif.size() + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    jpeg.insert(app0End, app1 + exif);
    return jpeg;
}

// Columns of flat colours, left to right, `height` rows.
QImage Stripes(int height, const QList<QPair<int, QRgb>>& stripes)
{
    int width = 0;
    for (const auto& s : stripes) width += s.first;
    QImage image(width, height, QImage::Format_RGB32);
    int x = 0;
    for (const auto& [columns, rgb] : stripes) {
        for (int y = 0; y < height; ++y)
            for (int c = 0; c < columns; ++c) image.setPixel(x + c, y, rgb);
        x += columns;
    }
    return image;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

class TImagePaletteFormTest : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(FDir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QString WritePng(const QString& name, const QImage& image)
    {
        const QString path = FDir.filePath(name);
        image.save(path, "PNG");
        return path;
    }
    static void WaitForResult(TImagePaletteForm& form)
    {
        QSignalSpy shown(&form, &TImagePaletteForm::ResultShown);
        QVERIFY(shown.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!form.Working(), 10000);
    }

private slots:
    // Orientation 6: row 0 of the file is the right-hand side, column 0 the top, so the left
    // half of what is stored comes out on top.
    void readerTurnsThePictureUpright()
    {
        const QImage stored = Stripes(16, {{16, qRgb(224, 16, 16)}, {16, qRgb(16, 48, 224)}});
        const TPaletteImage read = ReadPaletteImage(Write("turned.jpg", JpegWithOrientation(stored, 6)));
        QVERIFY2(!read.Image.isNull(), qPrintable(read.Error));
        QCOMPARE(read.Image.size(), QSize(16, 32));
        QCOMPARE(read.FileSize, QSize(16, 32));
        QCOMPARE(read.Image.format(), QImage::Format_ARGB32);
        QVERIFY(Near(read.Image.pixel(8, 4), qRgb(224, 16, 16), 24));
        QVERIFY(Near(read.Image.pixel(8, 28), qRgb(16, 48, 224), 24));
    }

    // A photo larger than the sample needs is reduced inside the JPEG decoder, once.
    void readerDecodesALargeJpegReduced()
    {
        QImage big(4800, 3600, QImage::Format_RGB32);
        big.fill(qRgb(40, 120, 200));
        big.save(FDir.filePath("big.jpg"), "JPEG", 80);
        const TPaletteImage read = ReadPaletteImage(FDir.filePath("big.jpg"));
        QCOMPARE(read.FileSize, QSize(4800, 3600));
        QCOMPARE(read.Image.size(), QSize(2400, 1800));
        QVERIFY(Near(read.Image.pixel(1200, 900), qRgb(40, 120, 200), 4));

        const TPaletteImage missing = ReadPaletteImage(FDir.filePath("missing.png"));
        QVERIFY(missing.Image.isNull());
        QVERIFY(!missing.Error.isEmpty());
    }

    void showsTheSwatchesWithSharesAndFollowsTheChoices()
    {
        const QString path = WritePng(
            "three.png",
            Stripes(10, {{50, qRgb(0x33, 0x66, 0x99)}, {30, qRgb(0xFF, 0xCC, 0x00)}, {20, qRgb(0xFF, 0xFF, 0xFF)}}));
        TImagePaletteForm form(nullptr);
        TImagePaletteDialogState state;
        state.FileName = path.toStdString();
        form.SetState(state);
        WaitForResult(form);

        auto* swatches = form.findChild<QListWidget*>("lvSwatches");
        QCOMPARE(swatches->count(), 3);
        QVERIFY(swatches->item(0)->text().startsWith("#336699"));
        QVERIFY(swatches->item(0)->text().contains("50.0"));
        QVERIFY(swatches->item(2)->text().startsWith("#FFFFFF"));
        QVERIFY(form.findChild<QPushButton*>("btnOK")->isEnabled());
        QVERIFY(form.findChild<QLabel*>("lblFile")->text().contains("100 × 10"));

        // Each choice reaches the next palette.
        form.findChild<QCheckBox*>("chkIgnoreWhite")->setChecked(true);
        WaitForResult(form);
        QCOMPARE(swatches->count(), 2);
        form.findChild<QComboBox*>("cbMethod")->setCurrentIndex(2);
        form.findChild<QSpinBox*>("edtCount")->setValue(2);
        WaitForResult(form);
        const TImagePaletteDialogState chosen = form.State();
        QCOMPARE(chosen.Request.Method, TPaletteMethod::Frequent);
        QCOMPARE(chosen.Request.Count, 2);
        QVERIFY(chosen.Request.Filter.IgnoreNearWhite);
        QCOMPARE(chosen.PageName, std::string("three.png"));
        QCOMPARE(chosen.Palette.Colors.size(), std::size_t(2));
        QCOMPARE(chosen.Palette.Colors[0].Color, RGB(0x33, 0x66, 0x99));
        QCOMPARE(chosen.Palette.Colors[0].Share, 50.0 / 80.0);
    }

    // Choosing a swatch veils the rest of the picture; its own pixels stay as they are.
    void markingASwatchVeilsTheOtherColours()
    {
        const QString path = WritePng("two.png", Stripes(60, {{60, qRgb(0, 128, 0)}, {60, qRgb(200, 0, 200)}}));
        TImagePaletteForm form(nullptr);
        TImagePaletteDialogState state;
        state.FileName = path.toStdString();
        form.SetState(state);
        WaitForResult(form);
        TImagePaletteView* view = form.View();
        form.findChild<QListWidget*>("lvSwatches")->setCurrentRow(0);
        const QImage shot = view->grab().toImage();
        // The picture is drawn centred at the largest size that fits.
        const QSize shown = QSize(120, 60).scaled(view->size(), Qt::KeepAspectRatio);
        const QPoint origin((view->width() - shown.width()) / 2, (view->height() - shown.height()) / 2);
        const QPoint left = origin + QPoint(shown.width() / 4, shown.height() / 2);
        const QPoint right = origin + QPoint(shown.width() * 3 / 4, shown.height() / 2);
        const QRgb first = form.Palette().Colors[0].Color == RGB(0, 128, 0) ? qRgb(0, 128, 0) : qRgb(200, 0, 200);
        const QPoint inFirst = first == qRgb(0, 128, 0) ? left : right;
        const QPoint inOther = first == qRgb(0, 128, 0) ? right : left;
        QVERIFY(Near(shot.pixel(inFirst), first, 2));
        QVERIFY(!Near(shot.pixel(inOther), qRgb(0, 128, 0), 40) && !Near(shot.pixel(inOther), qRgb(200, 0, 200), 40));
    }

    // The magnifying picker: arrows move it a pixel, Space takes the colour, Escape ends it.
    void pickerAddsColoursAfterThePalette()
    {
        const QString path = WritePng("pick.png", Stripes(3, {{2, qRgb(10, 20, 30)}, {1, qRgb(250, 200, 100)}}));
        TImagePaletteForm form(nullptr);
        TImagePaletteDialogState state;
        state.FileName = path.toStdString();
        state.Request.Count = 2;
        form.SetState(state);
        WaitForResult(form);
        form.show();
        auto* pick = form.findChild<QPushButton*>("btnPick");
        pick->click();
        TImagePaletteView* view = form.View();
        QVERIFY(view->Picking());
        QCOMPARE(view->PickPoint(), QPoint(1, 1));  // starts in the middle
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->PickPoint(), QPoint(2, 1));
        QTest::keyClick(view, Qt::Key_Right);  // stays inside the picture
        QCOMPARE(view->PickPoint(), QPoint(2, 1));
        QTest::keyClick(view, Qt::Key_Space);
        QTest::keyClick(view, Qt::Key_Space);  // the same colour once
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Space);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->Picking());
        QVERIFY(!pick->isChecked());

        const TImagePaletteDialogState chosen = form.State();
        // Both colours were in the palette already: nothing is added twice.
        QCOMPARE(chosen.Palette.Colors.size(), std::size_t(2));
        QCOMPARE(form.PickedColors().size(), std::size_t(2));
        QCOMPARE(form.PickedColors()[0], qRgb(250, 200, 100) & 0xFFFFFF);
    }

    // A pasted picture is worked on as a read file is, under the name it was given; choosing a
    // file afterwards names the page after the file again.
    void aPictureInMemoryIsNamedAsGivenAndTakenLikeAFile()
    {
        TImagePaletteForm form(nullptr);
        form.UsePicture(Stripes(10, {{75, qRgb(0x12, 0xA4, 0xE7)}, {25, qRgb(0xFA, 0x0A, 0x14)}}),
                        QStringLiteral("Clipboard image"));
        WaitForResult(form);
        QVERIFY(form.findChild<QLabel*>("lblFile")->text().startsWith("Clipboard image  100 × 10"));
        QVERIFY(form.findChild<QPushButton*>("btnOK")->isEnabled());
        TImagePaletteDialogState state = form.State();
        QVERIFY(state.FromClipboard);
        QVERIFY(state.FileName.empty());
        QCOMPARE(state.PageName, std::string("Clipboard image"));
        QCOMPARE(state.Palette.Colors.size(), std::size_t(2));
        QCOMPARE(state.Palette.Colors[0].Color, RGB(0x12, 0xA4, 0xE7));
        QCOMPARE(state.Palette.Colors[0].Share, 0.75);

        form.ReadPicture(WritePng("after.png", Stripes(4, {{4, qRgb(1, 2, 3)}})));
        WaitForResult(form);
        state = form.State();
        QVERIFY(!state.FromClipboard);
        QCOMPARE(state.PageName, std::string("after.png"));

        // What the clipboard held was no picture after all (it changed meanwhile).
        form.UsePicture(QImage(), QStringLiteral("Clipboard image"));
        QVERIFY(!form.findChild<QLabel*>("lblStatus")->text().isEmpty());
        QVERIFY(!form.findChild<QPushButton*>("btnOK")->isEnabled());
        QCOMPARE(form.findChild<QListWidget*>("lvSwatches")->count(), 0);
    }

    void aFileThatIsNoPictureIsNamedAndCannotBeTaken()
    {
        const QString path = Write("broken.png", "\x89PNG\r\n\x1a\nnothing more");
        TImagePaletteForm form(nullptr);
        TImagePaletteDialogState state;
        state.FileName = path.toStdString();
        form.SetState(state);
        WaitForResult(form);
        QVERIFY(!form.findChild<QLabel*>("lblStatus")->text().isEmpty());
        QVERIFY(!form.findChild<QPushButton*>("btnOK")->isEnabled());
        QCOMPARE(form.findChild<QListWidget*>("lvSwatches")->count(), 0);
    }
};

QTEST_MAIN(TImagePaletteFormTest)
#include "imagepaletteform_test.moc"
