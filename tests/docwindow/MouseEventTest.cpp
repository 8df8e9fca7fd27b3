/*
 * Pins down how CMouseEvent turns float canvas positions into integers, and Qt's modifiers and
 * buttons into one mask and a button number. The events are built directly with a null source, so
 * no widget or event loop takes part.
 */
#include "gui/CMouseEvent.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseEventTest, IntegerCoordinatesRoundHalfUp)
{
    struct Case
    {
        float x;
        int expected;
    };
    // Halves go up, not away from zero: -2.5 gives floor(-2.5 + 0.5) = -2 and -1.5 gives -1, while
    // -1.6 gives floor(-1.1) = -2.
    const Case cases[] = {{50.5f, 51}, {20.0f, 20}, {-2.5f, -2}, {-1.5f, -1}, {-1.6f, -2}, {0.49f, 0}, {103.5f, 104}};
    for (const Case &c : cases) {
        const CMouseEvent event(nullptr, CMouseEvent::Kind::Moved, 0, 0, c.x, -c.x, 0, false);
        EXPECT_EQ(event.getX(), c.expected) << c.x;
        EXPECT_FLOAT_EQ(event.getCanvasX(), c.x);
        EXPECT_FLOAT_EQ(event.getCanvasY(), -c.x);
    }
    const CMouseEvent event(nullptr, CMouseEvent::Kind::Pressed, 0, 0, 50.5f, 20.0f, 1, false);
    EXPECT_EQ(event.getPoint(), QPoint(51, 20));
}

TEST(MouseEventTest, MaskKeepsTheClassicLayoutWhereButtonsShareKeyBits)
{
    struct Case
    {
        Qt::KeyboardModifiers keys;
        Qt::MouseButtons buttons;
        int mask;
    };
    // The bits add up: Shift 1 + Control 2 + left 16 = 19, and left 16 + right 4 = 20. The middle
    // button shares 8 with Alt, and the right one shares 4 with Meta.
    const Case cases[] = {
        {Qt::NoModifier, Qt::NoButton, 0},
        {Qt::ShiftModifier, Qt::NoButton, 1},
        {Qt::ControlModifier, Qt::NoButton, 2},
        {Qt::MetaModifier, Qt::NoButton, 4},
        {Qt::AltModifier, Qt::NoButton, 8},
        {Qt::NoModifier, Qt::LeftButton, 16},
        {Qt::NoModifier, Qt::MiddleButton, 8},
        {Qt::NoModifier, Qt::RightButton, 4},
        {Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton, 19},
        {Qt::NoModifier, Qt::LeftButton | Qt::RightButton, 20},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CMouseEvent::modifiersFrom(c.keys, c.buttons), c.mask) << c.mask;

    const CMouseEvent rightPress(nullptr, CMouseEvent::Kind::Pressed, 0,
                                 CMouseEvent::modifiersFrom(Qt::NoModifier, Qt::RightButton), 0, 0, 1, false,
                                 CMouseEvent::buttonFrom(Qt::RightButton));
    // No key is held, yet Meta reads as down because the right button sets the same bit; only
    // getButton() tells the two apart.
    EXPECT_TRUE(rightPress.isMetaDown());
    EXPECT_FALSE(rightPress.isAltDown());
    EXPECT_EQ(rightPress.getButton(), CMouseEvent::BUTTON3);
    EXPECT_FALSE(rightPress.isPopupTrigger());
}

TEST(MouseEventTest, ButtonNumbers)
{
    EXPECT_EQ(CMouseEvent::buttonFrom(Qt::LeftButton), 1);
    EXPECT_EQ(CMouseEvent::buttonFrom(Qt::MiddleButton), 2);
    EXPECT_EQ(CMouseEvent::buttonFrom(Qt::RightButton), 3);
    EXPECT_EQ(CMouseEvent::buttonFrom(Qt::NoButton), 0);
    EXPECT_EQ(CMouseEvent::buttonFrom(Qt::BackButton), 0);
}

} // namespace
