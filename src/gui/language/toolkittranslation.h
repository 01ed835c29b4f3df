#pragma once

#include <memory>

class QTranslator;
class QWidget;

namespace varnel::gui {

// Qt's own texts (the standard buttons of message boxes, its file and colour dialogs) in the
// program's language: Qt's Korean translation installed while Korean is chosen. Where
// Debian's qt6-translations-l10n is missing they stay English, as before.
class TToolkitTranslation {
public:
    TToolkitTranslation();
    ~TToolkitTranslation();
    TToolkitTranslation(const TToolkitTranslation&) = delete;
    TToolkitTranslation& operator=(const TToolkitTranslation&) = delete;

    // True when the toolkit speaks the language asked for.
    bool Use(bool korean);
    // Names Qt's own buttons under `root` again (the docks' Close and Float, the tab bars'
    // scroll arrows): Qt names them once, in the language of the moment it makes them.
    static void RenameToolkitButtons(QWidget& root);

private:
    std::unique_ptr<QTranslator> FKorean;  // installed while Korean is chosen
    bool FInstalled = false;
};

}  // namespace varnel::gui
