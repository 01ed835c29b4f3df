#include "language/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace varnel::gui {

TToolkitTranslation::TToolkitTranslation() = default;

TToolkitTranslation::~TToolkitTranslation()
{
    if (FInstalled) QCoreApplication::removeTranslator(FKorean.get());
}

bool TToolkitTranslation::Use(bool korean)
{
    if (!korean) {
        if (FInstalled) QCoreApplication::removeTranslator(FKorean.get());
        FInstalled = false;
        return true;
    }
    if (FInstalled) return true;
    if (!FKorean) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        // Stored only after a successful load, so a failed one is tried again at the next call.
        FKorean = std::move(translator);
    }
    FInstalled = QCoreApplication::installTranslator(FKorean.get());
    return FInstalled;
}

void TToolkitTranslation::RenameToolkitButtons(QWidget& root)
{
    // The object names and source texts are Qt's own (QDockWidget, QTabBar).
    struct TButton {
        const char* ObjectName;
        const char* Context;
        const char* Text;
    };
    static constexpr TButton kButtons[] = {
        {"qt_dockwidget_closebutton", "QDockWidget", "Close"},
        {"qt_dockwidget_floatbutton", "QDockWidget", "Float"},
        {"ScrollLeftButton", "QTabBar", "Scroll Left"},
        {"ScrollRightButton", "QTabBar", "Scroll Right"},
    };
    for (const TButton& button : kButtons) {
        const QString name = QCoreApplication::translate(button.Context, button.Text);
        for (QWidget* widget : root.findChildren<QWidget*>(QString::fromLatin1(button.ObjectName)))
            widget->setAccessibleName(name);
    }
}

}  // namespace varnel::gui
