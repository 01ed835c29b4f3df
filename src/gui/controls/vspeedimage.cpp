/*
 * Feeds pointer events to FState, which answers with the picture to show, if a change is due.
 * FState holds no pixmaps, only whether the hover and press pictures exist, so the setters must
 * keep those flags in step with the pixmaps.
 */
#include "controls/vspeedimage.h"

#include "controls/pointertracking.h"

namespace varnel::gui {

TVSpeedImage::TVSpeedImage(QWidget* parent) : TVImage(parent) {}

void TVSpeedImage::SetMouseDownPicture(const QPixmap& picture)
{
    FMouseDownPicture = picture;
    FState.SetHasMouseDownPicture(!FMouseDownPicture.isNull());
}

void TVSpeedImage::SetMouseEnterPicture(const QPixmap& picture)
{
    FMouseEnterPicture = picture;
    FState.SetHasMouseEnterPicture(!FMouseEnterPicture.isNull());
}

void TVSpeedImage::Loaded()
{
    // Show overwrites Picture() through SetPicture, so the normal picture needs a copy of its own
    // to come back from.
    if (FState.Loaded(Picture().isNull())) FNormalPicture = Picture();
}

void TVSpeedImage::Show(std::optional<TSpeedPicture> picture)
{
    // No value means that the picture shown now stays.
    if (!picture) return;
    switch (*picture) {
    case TSpeedPicture::Normal: SetPicture(FNormalPicture); break;
    case TSpeedPicture::MouseEnter: SetPicture(FMouseEnterPicture); break;
    case TSpeedPicture::MouseDown: SetPicture(FMouseDownPicture); break;
    }
}

// The base raises its event first; the picture follows.
void TVSpeedImage::MouseEnter()
{
    TVImage::MouseEnter();
    Show(FState.MouseEnter(isEnabled()));
}

void TVSpeedImage::MouseLeave()
{
    TVImage::MouseLeave();
    Show(FState.MouseLeave(isEnabled()));
}

void TVSpeedImage::MouseDown(Qt::MouseButton button)
{
    TVImage::MouseDown(button);
    Show(FState.MouseDown(isEnabled(), CoreButton(button)));
}

void TVSpeedImage::MouseUp(Qt::MouseButton button)
{
    TVImage::MouseUp(button);
    Show(FState.MouseUp(isEnabled(), CoreButton(button)));
}

}  // namespace varnel::gui
