#pragma once

#include "controls/linkcontrol.h"
#include "controls/vspeedlabel.h"

namespace varnel::gui {

// A hover label that opens its web address in the browser when clicked.
class TVURLLabel : public TLinkControl<TVSpeedLabel> {
    Q_OBJECT
public:
    using TLinkControl::TLinkControl;
};

}  // namespace varnel::gui
