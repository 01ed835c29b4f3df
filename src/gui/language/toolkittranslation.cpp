/*
 * Switches Qt's own texts to Korean and back by installing or removing one translator, which is
 * loaded on first use and kept for later switches.
 */
#include "language/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

}  // namespace varnel::gui
