#pragma once

#include "controls/speedimagestate.h"
#include "controls/vimage.h"

namespace varnel::gui {

// A picture that changes under the pointer (MouseEnterPicture) and while the left button
// is held on it (MouseDownPicture). Without those pictures it keeps its picture.
class TVSpeedImage : public TVImage {
    Q_OBJECT
public:
    explicit TVSpeedImage(QWidget* parent = nullptr);

    const QPixmap& MouseDownPicture() const { return FMouseDownPicture; }
    const QPixmap& MouseEnterPicture() const { return FMouseEnterPicture; }
    // The control keeps its own copies.
    void SetMouseDownPicture(const QPixmap& picture);
    void SetMouseEnterPicture(const QPixmap& picture);

    // The window finished setting the control up: the picture shown now becomes the normal
    // picture, which leaving and releasing bring back. A picture set later is replaced by it.
    void Loaded();

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(Qt::MouseButton button) override;
    void MouseUp(Qt::MouseButton button) override;

private:
    void Show(std::optional<TSpeedPicture> picture);
    TSpeedImageState FState;
    QPixmap FNormalPicture;
    QPixmap FMouseDownPicture;
    QPixmap FMouseEnterPicture;
};

}  // namespace varnel::gui
