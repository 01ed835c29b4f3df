#pragma once

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <string>

#include "controls/linkaccessible.h"
#include "controls/urllink.h"

namespace varnel {
class TPlatform;
}

namespace varnel::gui {

// What the link label and the link picture share: the cursor their address gives them, the
// keys that click them, the focus frame that shows where the keyboard is, and the opening of
// the address.

// Space or Enter on a focused link clicks it, as on a button.
inline bool IsLinkActivationKey(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The hand cursor over a control with an address, the usual one otherwise.
inline void ApplyLinkCursor(QWidget& control, const TURLLink& link)
{
    if (link.HandCursor())
        control.setCursor(Qt::PointingHandCursor);
    else
        control.unsetCursor();
}

// Draws the focus frame over a control that has the keyboard focus.
inline void PaintFocusFrame(QWidget& control)
{
    if (!control.hasFocus()) return;
    QPainter painter(&control);
    QStyleOptionFocusRect option;
    option.initFrom(&control);
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &control);
}

// A hover control that opens its web address in the browser when clicked. It takes the
// keyboard focus by Tab, and Space or Enter click it.
template <class THoverBase>
class TLinkControl : public THoverBase, public TPressable {
public:
    explicit TLinkControl(QWidget* parent = nullptr) : THoverBase(parent)
    {
        this->setFocusPolicy(Qt::TabFocus);
        TLinkAccessible::Install();
    }

    // A screen reader's press: the click of the mouse or the keys.
    void Press() override { Click(); }

    const std::string& URL() const { return FLink.URL(); }
    // A control with an address shows the hand-point cursor.
    void SetURL(std::string url)
    {
        FLink.SetURL(std::move(url));
        ApplyLinkCursor(*this, FLink);
    }
    // Where clicks open the address; without one a click only raises OnClick.
    void SetPlatform(TPlatform* platform) { FPlatform = platform; }

protected:
    void Click() override
    {
        THoverBase::Click();
        if (FPlatform) FLink.Click(*FPlatform);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (IsLinkActivationKey(*event)) {
            Click();
            return;
        }
        THoverBase::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        THoverBase::paintEvent(event);
        PaintFocusFrame(*this);
    }

private:
    TURLLink FLink;
    TPlatform* FPlatform = nullptr;
};

}  // namespace varnel::gui
