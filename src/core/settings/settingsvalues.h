#pragma once

#include <string>
#include <vector>

namespace varnel {

// The main window's placement, kept beside the stored values.
struct TWindowPlacement {
    int ShowCmd = 1;  // 1 normal, 2 minimised, 3 maximised
    int Flags = 0;
    int PixelsPerInch = 96;
    int MinPosX = -1, MinPosY = -1, MaxPosX = -1, MaxPosY = -1;
    int Left = 0, Top = 0, Right = 600, Bottom = 500;  // the normal window rectangle
    bool Valid = false;                                // true once read from a store or taken from the window
};

// A copy template of the user's: its name in the menus and its text (color/copytemplate.h).
struct TNamedTemplate {
    std::string Name;
    std::string Text;
    friend bool operator==(const TNamedTemplate&, const TNamedTemplate&) = default;
};

// The stored values with their defaults. Options are read at the moment of use.
struct TSettingsValues {
    std::string LastFile;
    int LastPage = 0;
    int OptionDefaultCaption = 0;
    int OptionClipboard = 0;
    int OptionHotkey = 0;
    bool OptionHideMainform = false;
    // F12 asks the desktop for one colour (its own picker) instead of opening the lens.
    bool OptionQuickPick = false;
    int OptionZoomSize = 1;
    int OptionBorderColor = -1;
    int OptionPaletteColor = -1;
    // The colour scheme of the windows: 0 as the desktop prefers, 1 light, 2 dark.
    int OptionColorScheme = 0;
    std::string Language;
    // The report view's optional columns by key, comma-separated (app/reportcolumns.h).
    std::string ReportColumns;
    // With OptionClipboard 4: the name of the template a selected colour is copied through.
    std::string OptionClipboardTemplate;
    // The user's copy templates, in their order; kept in a section of their own.
    std::vector<TNamedTemplate> CopyTemplates;

    TWindowPlacement Placement;
};

}  // namespace varnel
