#pragma once

#include "controls/linkcontrol.h"
#include "controls/vspeedimage.h"

namespace varnel::gui {

// A hover picture that opens its web address in the browser when clicked.
class TVURLImage : public TLinkControl<TVSpeedImage> {
    Q_OBJECT
public:
    using TLinkControl::TLinkControl;
};

}  // namespace varnel::gui
