/*
 * Builds mouse events in page coordinates and translates Qt's key and button flags into the
 * class's own masks and button numbers. The constructor keeps the float position and a rounded
 * integer one, so both readings come from the same point.
 */
#include "gui/CMouseEvent.h"

#include "util/MathUtil.h"

CMouseEvent::CMouseEvent(CanvasPanel *source, Kind kind, qint64 when, int modifiers, float x, float y,
                         int clickCount, bool popupTrigger, int button)
    : m_source(source)
    , m_kind(kind)
    , m_when(when)
    , m_modifiers(modifiers)
    , m_canvasX(x)
    , m_canvasY(y)
    , m_x(MathUtil::roundToInt(x))
    , m_y(MathUtil::roundToInt(y))
    , m_clickCount(clickCount)
    , m_button(button)
    , m_popupTrigger(popupTrigger)
{
}

int CMouseEvent::modifiersFrom(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    // Bits are or-ed in, so shared ones merge: Shift with the right button gives 1 | 4 = 5, the
    // same as Shift with Meta.
    int mask = 0;
    if (keys & Qt::ShiftModifier)
        mask |= SHIFT_MASK;
    if (keys & Qt::ControlModifier)
        mask |= CTRL_MASK;
    if (keys & Qt::MetaModifier)
        mask |= META_MASK;
    if (keys & Qt::AltModifier)
        mask |= ALT_MASK;
    if (buttons & Qt::LeftButton)
        mask |= BUTTON1_MASK;
    if (buttons & Qt::MiddleButton)
        mask |= BUTTON2_MASK;
    if (buttons & Qt::RightButton)
        mask |= BUTTON3_MASK;
    return mask;
}

int CMouseEvent::buttonFrom(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return BUTTON1;
    case Qt::MiddleButton:
        return BUTTON2;
    case Qt::RightButton:
        return BUTTON3;
    default:
        return NOBUTTON;
    }
}
