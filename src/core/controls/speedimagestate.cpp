/*
 * Turns pointer and left-button events into the picture to show. Two flags last between events,
 * pointer inside and button down; while the button is down, entering and leaving change no
 * picture.
 */
#include "controls/speedimagestate.h"

namespace varnel {

std::optional<TSpeedPicture> TSpeedImageState::MouseEnter(bool enabled)
{
    // Recorded even when disabled or pressed, because MouseUp reads it to choose between the hover
    // and normal pictures.
    FInside = true;
    if (enabled && !FDown && FHasEnter) return TSpeedPicture::MouseEnter;
    return std::nullopt;
}

std::optional<TSpeedPicture> TSpeedImageState::MouseLeave(bool enabled)
{
    FInside = false;
    if (enabled && !FDown && FHasEnter) return TSpeedPicture::Normal;
    return std::nullopt;
}

std::optional<TSpeedPicture> TSpeedImageState::MouseDown(bool enabled, TMouseButton button)
{
    if (!enabled || button != TMouseButton::Left) return std::nullopt;
    FDown = true;
    if (FHasDown) return TSpeedPicture::MouseDown;
    return std::nullopt;
}

std::optional<TSpeedPicture> TSpeedImageState::MouseUp(bool enabled, TMouseButton button)
{
    if (!enabled || button != TMouseButton::Left) return std::nullopt;
    std::optional<TSpeedPicture> shown;
    if (FHasDown) shown = FInside && FHasEnter ? TSpeedPicture::MouseEnter : TSpeedPicture::Normal;
    FDown = false;
    return shown;
}

}  // namespace varnel
