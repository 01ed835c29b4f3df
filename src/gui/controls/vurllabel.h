#pragma once

#include <string>

#include "controls/urllink.h"
#include "controls/vspeedlabel.h"

namespace varnel {
class TPlatform;
}

namespace varnel::gui {

// A hover label that opens its web address in the browser when clicked. It takes the
// keyboard focus by Tab, and Space or Enter click it.
class TVURLLabel : public TVSpeedLabel {
    Q_OBJECT
public:
    explicit TVURLLabel(QWidget* parent = nullptr);

    const std::string& URL() const { return FLink.URL(); }
    // A label with an address shows the hand-point cursor.
    void SetURL(std::string url);
    // Where clicks open the address; without one a click only raises OnClick.
    void SetPlatform(TPlatform* platform) { FPlatform = platform; }

protected:
    void Click() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TURLLink FLink;
    TPlatform* FPlatform = nullptr;
};

}  // namespace varnel::gui
