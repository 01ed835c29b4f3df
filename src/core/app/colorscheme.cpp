/*
 * Settles whether the windows are light or dark and holds the program's own dark palette. A word
 * or a stored number is turned into a choice, and the choice together with what is known of the
 * desktop becomes a scheme. The decision also carries a flag that says whether the palette kept
 * here is needed.
 */
#include "app/colorscheme.h"

#include "color/measures.h"

namespace varnel {

namespace {

using enum TPaletteRole;
using G = TPaletteGroup;

// Greys a little off black, so bevels and shadows still show below them; text at about
// 13:1 on the window, the highlight dark enough for white text at AA.
constexpr TPaletteColor kDarkPalette[] = {
    {G::All, Window, RGB(45, 45, 48)},
    {G::All, WindowText, RGB(230, 230, 230)},
    {G::All, Base, RGB(30, 30, 32)},
    {G::All, AlternateBase, RGB(42, 42, 45)},
    {G::All, ToolTipBase, RGB(55, 55, 58)},
    {G::All, ToolTipText, RGB(230, 230, 230)},
    {G::All, PlaceholderText, RGB(150, 150, 150)},
    {G::All, Text, RGB(230, 230, 230)},
    {G::All, Button, RGB(53, 53, 56)},
    {G::All, ButtonText, RGB(230, 230, 230)},
    {G::All, BrightText, RGB(255, 110, 110)},
    {G::All, Light, RGB(85, 85, 90)},
    {G::All, Midlight, RGB(68, 68, 72)},
    {G::All, Mid, RGB(38, 38, 40)},
    {G::All, Dark, RGB(25, 25, 27)},
    {G::All, Shadow, RGB(10, 10, 10)},
    {G::All, Highlight, RGB(30, 95, 170)},
    {G::All, HighlightedText, RGB(255, 255, 255)},
    {G::All, Link, RGB(110, 170, 255)},
    {G::All, LinkVisited, RGB(190, 150, 255)},
    {G::Disabled, WindowText, RGB(128, 128, 128)},
    {G::Disabled, Text, RGB(128, 128, 128)},
    {G::Disabled, ButtonText, RGB(128, 128, 128)},
    {G::Disabled, Highlight, RGB(70, 70, 74)},
    {G::Disabled, HighlightedText, RGB(160, 160, 160)},
};

}  // namespace

TSchemeDecision DecideColorScheme(TSchemeChoice choice, const TDesktopLook& desktop)
{
    TColorScheme scheme = TColorScheme::Light;
    switch (choice) {
    case TSchemeChoice::Light: scheme = TColorScheme::Light; break;
    case TSchemeChoice::Dark: scheme = TColorScheme::Dark; break;
    case TSchemeChoice::FollowDesktop:
        // Comparing an empty optional with a number is false, so a silent portal falls through
        // both tests to the platform palette, as do 0 and unknown values such as 7.
        if (desktop.PortalColorScheme == unsigned(TPortalColorScheme::PreferDark))
            scheme = TColorScheme::Dark;
        else if (desktop.PortalColorScheme == unsigned(TPortalColorScheme::PreferLight))
            scheme = TColorScheme::Light;
        else
            scheme = desktop.PlatformPaletteDark ? TColorScheme::Dark : TColorScheme::Light;
        break;
    }
    // Dark on a light platform gives true; dark on a platform already dark gives false, and so
    // does a light scheme.
    return {scheme, scheme == TColorScheme::Dark && !desktop.PlatformPaletteDark};
}

std::optional<TSchemeChoice> SchemeChoiceFromText(std::string_view text)
{
    if (text == "light") return TSchemeChoice::Light;
    if (text == "dark") return TSchemeChoice::Dark;
    if (text == "desktop") return TSchemeChoice::FollowDesktop;
    return std::nullopt;
}

// The number is compared and not cast, so a stray -1 or 7 never becomes an enum value without a
// name.
TSchemeChoice SchemeChoiceFromStored(int stored)
{
    if (stored == int(TSchemeChoice::Light)) return TSchemeChoice::Light;
    if (stored == int(TSchemeChoice::Dark)) return TSchemeChoice::Dark;
    return TSchemeChoice::FollowDesktop;
}

bool IsDarkPalette(TColor window, TColor windowText)
{
    // Only the order of the two luminances counts, with no fixed limit for dark; equal ones count
    // as light.
    return RelativeLuminance(window) < RelativeLuminance(windowText);
}

std::span<const TPaletteColor> DarkPaletteColors()
{
    // The span views a constant array and stays valid for the whole run. Disabled rows follow the
    // All rows they override, so the order matters when applying them.
    return kDarkPalette;
}

}  // namespace varnel
