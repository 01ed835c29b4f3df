#pragma once

// The main window's logic, started without a window, for the benchmarks that run commands:
// one empty palette, settings that are never written.
#include <memory>

#include "app/headless.h"
#include "app/mainform.h"
#include "settings/settingsstorage.h"

namespace varnel::bench {

struct TStartedApp {
    THeadlessPlatform Platform{THeadlessPlatform::TAnswer::Accept, "/nonexistent"};
    THeadlessView View;
    TMainForm Form{Platform, View};
    TStartedApp()
    {
        Form.FormCreate(std::make_unique<TTransientSettings>());
        Form.FormShow();
        Form.FormActivate();
    }
    TPalettePage& Active() { return *Form.ActivePage(); }
};

}  // namespace varnel::bench
