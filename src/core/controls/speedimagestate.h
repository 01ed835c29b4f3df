#pragma once

#include <optional>

#include "controls/speedlabelstate.h"

namespace varnel {

// Which of its pictures a hover picture shows.
enum class TSpeedPicture { Normal, MouseEnter, MouseDown };

// The picture rules of a hover picture. An operation returns the picture to show, or none
// when the displayed picture stays as it is. The control keeps the pictures; this keeps
// only which of them exist and the button state.
class TSpeedImageState {
public:
    void SetHasMouseEnterPicture(bool has) { FHasEnter = has; }
    void SetHasMouseDownPicture(bool has) { FHasDown = has; }
    bool Down() const { return FDown; }
    bool Inside() const { return FInside; }

    // Loading finished: true when the displayed picture is to be kept as the normal one.
    // Later assignments to the displayed picture do not change the normal picture.
    bool Loaded(bool displayedEmpty) const { return !displayedEmpty; }

    std::optional<TSpeedPicture> MouseEnter(bool enabled);
    std::optional<TSpeedPicture> MouseLeave(bool enabled);
    std::optional<TSpeedPicture> MouseDown(bool enabled, TMouseButton button);
    std::optional<TSpeedPicture> MouseUp(bool enabled, TMouseButton button);

private:
    bool FHasEnter = false;
    bool FHasDown = false;
    bool FInside = false;
    bool FDown = false;
};

}  // namespace varnel
