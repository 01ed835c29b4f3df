#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "app/mainform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagecontrol.h"
#include "mainwindow/paletteview.h"
#include "settings/settingsvalues.h"
#include "support/appfixture.h"
#include "support/scriptedplatform.h"

namespace varnel::test {

// What a user who chose `language` has stored: "Korea" gives the built-in Korean texts whatever
// language files lie beside the test, "English" the English file's.
inline TSettingsValues StoredLanguage(const char* language)
{
    TSettingsValues values;
    values.Language = language;
    return values;
}

// The real main window over the scripted platform, created and shown as the program starts it,
// with its settings in memory: `stored`, or none at all as at a first start. The language files
// are looked for in `folder`, the test's own unless it names another; `size`, when given, is the
// window's before it shows.
struct TStartedWindow {
    TScriptedPlatform Platform;
    TMemorySettings* Storage = nullptr;
    std::unique_ptr<gui::TMainWindow> Window;

    explicit TStartedWindow(const std::optional<TSettingsValues>& stored,
                            const std::string& folder = QCoreApplication::applicationDirPath().toStdString(),
                            QSize size = {})
    {
        Platform.Folder = folder;
        Window = std::make_unique<gui::TMainWindow>(Platform);
        auto storage = std::make_unique<TMemorySettings>();
        if (stored) {
            storage->Stored = *stored;
            storage->HasStored = true;
        }
        Storage = storage.get();
        Window->Form().FormCreate(std::move(storage));
        if (!size.isEmpty()) Window->resize(size);
        Window->show();
        QTRY_VERIFY(Window->Form().ActivePage() != nullptr && Window->PageControl()->count() > 0);
    }

    TMainForm& Form() { return Window->Form(); }
    TPalettePage& Active() { return *Form().ActivePage(); }
    gui::TPaletteView& ActiveView() { return *Window->PageView(Form().Document().ActivePageIndex()); }
    void AddColors(std::initializer_list<TColor> colors)
    {
        for (TColor c : colors) Form().AddColorItem("", c, false);
    }
};

}  // namespace varnel::test
