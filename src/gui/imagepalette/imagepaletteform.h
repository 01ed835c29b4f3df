#pragma once

#include <QDialog>
#include <QTimer>

#include <vector>

#include "app/imagepalettepage.h"
#include "controls/translatehook.h"
#include "imagepalette/imagepalettejob.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace varnel::gui {

class TImagePaletteView;

// The dialog that makes a palette from a picture: the picture, the number of colours, the
// method, what to ignore, and the palette previewed live as swatches with their shares.
// Reading and quantising run off the window's thread with a progress bar and Stop; choosing
// a swatch veils the rest of the picture; Pick opens a magnifier to add colours by hand.
class TImagePaletteForm : public QDialog {
    Q_OBJECT
public:
    explicit TImagePaletteForm(QWidget* owner, const TTranslateHook& translate = {});

    // Shows `state`'s choices and starts on its picture (none: nothing is read yet).
    void SetState(const TImagePaletteDialogState& state);
    // The choices, the palette (picked colours after the others) and the page name.
    TImagePaletteDialogState State() const;
    // Asks for a picture with the file dialog and reads it; false when none was chosen.
    bool ChoosePicture();
    void ReadPicture(const QString& path);
    // Works on a picture already in memory (pasted), called `name`, as on a file read.
    void UsePicture(const QImage& image, const QString& name);

    // For tests and the window: the work running, and the swatches shown.
    bool Working() const { return FJob.Running(); }
    const TImagePalette& Palette() const { return FPalette; }
    const std::vector<QRgb>& PickedColors() const { return FPicked; }
    TImagePaletteView* View() const { return FView; }

signals:
    // A palette (or a failure to read) arrived; for tests.
    void ResultShown();

private:
    TPaletteRequest Request() const;
    void RequestChanged();
    void StartPalette();
    void ForgetPalette();
    void ShowPictureLabel();
    void ShowResult(const TImagePaletteResult& result);
    void ShowSwatches();
    void ShowProgress();
    void Stop();
    void SwatchChosen(int row);
    void AddPicked(QRgb color);

    TImagePaletteView* FView;
    QPushButton* FChoose;
    QLabel* FFileLabel;
    QSpinBox* FCount;
    QComboBox* FMethod;
    QCheckBox* FIgnoreWhite;
    QCheckBox* FIgnoreBlack;
    QCheckBox* FIgnoreTransparent;
    QListWidget* FSwatches;
    QPushButton* FPick;
    QProgressBar* FProgress;
    QPushButton* FStop;
    QLabel* FStatus;
    QPushButton* FOK;

    TImagePaletteJob FJob;
    QTimer FRequestTimer;
    QTimer FProgressTimer;
    QString FFileName;     // empty for a picture that is no file
    QString FPictureName;  // what the picture is called: its file's name, or "Clipboard image"
    TPaletteImage FPicture;
    QImage FPreview;
    TImagePalette FPalette;
    std::vector<std::uint8_t> FMarks;
    std::vector<QRgb> FPicked;
    bool FReading = false;
    bool FRestart = false;  // the choices changed while the file was read
};

// Runs the dialog modally over `owner`; false when it was cancelled or no picture chosen.
bool RunImagePaletteForm(QWidget* owner, TImagePaletteDialogState& state, const TTranslateHook& translate);

}  // namespace varnel::gui
