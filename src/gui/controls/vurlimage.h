#pragma once

#include <string>

#include "controls/urllink.h"
#include "controls/vspeedimage.h"

namespace varnel {
class TPlatform;
}

namespace varnel::gui {

// A hover picture that opens its web address in the browser when clicked. It takes the
// keyboard focus by Tab, and Space or Enter click it.
class TVURLImage : public TVSpeedImage {
    Q_OBJECT
public:
    explicit TVURLImage(QWidget* parent = nullptr);

    const std::string& URL() const { return FLink.URL(); }
    void SetURL(std::string url);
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
