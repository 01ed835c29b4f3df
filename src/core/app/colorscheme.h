#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "palette/color.h"

namespace varnel {

enum class TColorScheme { Light, Dark };

// What the user asked for: the desktop's preference, or one scheme whatever the desktop says.
// The numbers are what the settings keep.
enum class TSchemeChoice { FollowDesktop = 0, Light = 1, Dark = 2 };

// The desktop's `color-scheme` preference as the freedesktop Settings portal words it.
enum class TPortalColorScheme : unsigned { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

// What is known of the desktop when deciding.
struct TDesktopLook {
    std::optional<unsigned> PortalColorScheme;  // none: no portal, or it did not answer
    bool PlatformPaletteDark = false;           // the platform theme's own palette is dark (KDE)
};

struct TSchemeDecision {
    TColorScheme Scheme = TColorScheme::Light;
    // Whether the program puts its own dark palette in place: not when the platform's is
    // already dark, whose colours are the user's.
    bool OwnDarkPalette = false;
};

// The scheme the windows take. A forced choice wins; following the desktop, the portal's
// explicit preference wins, and with none (or a value it does not know) a dark platform
// palette counts as dark; everything unknown stays light.
TSchemeDecision DecideColorScheme(TSchemeChoice choice, const TDesktopLook& desktop);

// A choice named by the command line or the environment: "light", "dark" or "desktop".
std::optional<TSchemeChoice> SchemeChoiceFromText(std::string_view text);
// A stored number; anything else follows the desktop.
TSchemeChoice SchemeChoiceFromStored(int stored);

// Whether a palette whose window is `window` and its text `windowText` is a dark one:
// light text on a darker window.
bool IsDarkPalette(TColor window, TColor windowText);

// The colour roles of a window palette, named after what they colour.
// clang-format off
enum class TPaletteRole {
    Window, WindowText, Base, AlternateBase, ToolTipBase, ToolTipText, PlaceholderText, Text,
    Button, ButtonText, BrightText, Light, Midlight, Mid, Dark, Shadow, Highlight,
    HighlightedText, Link, LinkVisited,
};
// clang-format on
enum class TPaletteGroup { All, Disabled };

struct TPaletteColor {
    TPaletteGroup Group;
    TPaletteRole Role;
    TColor Color;
};

// The program's dark palette: every role for all states, then what differs when disabled.
std::span<const TPaletteColor> DarkPaletteColors();

}  // namespace varnel
