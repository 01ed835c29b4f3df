#pragma once

#include <QDialog>

#include "app/aboutbox.h"
#include "controls/translatehook.h"

namespace varnel {
class TPlatform;
}

class QLayout;
class QPlainTextEdit;

namespace varnel::gui {

class TVImage;
class TVURLLabel;
class TVURLImage;

// The About box: the program's artwork, name and version, the introduction and the links
// to the maker's home and donation pages.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // Built with its Korean texts, translated by `translate`; the introduction follows.
    TAboutForm(QWidget* owner, const TAboutBoxContent& content, TPlatform& platform,
               const TTranslateHook& translate = {});

protected:
    void showEvent(QShowEvent* event) override;
    // A change of colour scheme while the box is open brings the artwork of the new one.
    void changeEvent(QEvent* event) override;

private:
    void ShowArtwork();

    // The parts of the box, each built with its layout.
    QLayout* BuildHeading(QWidget* panel);
    QPlainTextEdit* BuildMemo(QWidget* panel);
    QLayout* BuildNotice(QWidget* panel, const TAboutBoxContent& content, TPlatform& platform);
    QLayout* BuildFooter(const TAboutBoxContent& content, TPlatform& platform);

    TVImage* FArtwork = nullptr;
    bool FCentred = false;
};

// Shows the box modally over `owner` and destroys it when it closes.
void RunAboutForm(QWidget* owner, const TAboutBoxContent& content, TPlatform& platform,
                  const TTranslateHook& translate);

}  // namespace varnel::gui
