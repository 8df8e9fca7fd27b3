// The "Number Format" popup's units reach the working window's rulers.
#include "ShellTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/HorizontalRuler.h"
#include "gui/MessageUnitPopup.h"
#include "gui/RulerScale.h"
#include "gui/ShellLabel.h"
#include "gui/VerticalRuler.h"
#include "util/UnitFormatter.h"

#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {

class RulerUnitTest : public ShellTest
{
protected:
    // The unit is held by a formatter shared by the whole process, so it goes back to 0, pixels,
    // for the tests that follow.
    void TearDown() override { UnitFormatter::getInstance().setUnit(0); }
};

// Whether the ruler shows a long tick of the unit where the scale puts the
// first one.
bool showsLongTickOf(Ruler *ruler, int unit)
{
    const bool horizontal = ruler->getOrientation() == Qt::Horizontal;
    const double offset = horizontal ? ruler->getXOffset() : ruler->getYOffset();
    const int extent = horizontal ? ruler->width() : ruler->height();
    const QImage image = ruler->grab().toImage();
    // Computes the ticks from the ruler's own offset and zoom, so the expected place moves with
    // scrolling. The last pixel is at extent - 1.
    for (const RulerScale::Tick &tick : RulerScale(unit).ticks(offset, ruler->getZoom(), extent - 1)) {
        if (tick.top != RulerScale::LONG_TOP)
            continue;
        // A tick may fall between two pixels, so both neighbours are tried: a position of 37.8
        // looks at 37 and 38. A grey value under 128 counts as a drawn line.
        for (int at : {int(std::floor(tick.position)), int(std::ceil(tick.position))}) {
            const QPoint pixel = horizontal ? QPoint(at, 9) : QPoint(9, at);
            if (qGray(image.pixel(pixel)) < 128)
                return true;
        }
        // The first long tick decides; later ones are not tried.
        return false;
    }
    // No long tick within the ruler's length counts as not shown.
    return false;
}

TEST_F(RulerUnitTest, ChoosingAUnitShowsItOnTheRulersAndTheCombo)
{
    ::Test &main = makeFrame();
    CanvasInternalFrame *frame = addWindow();
    QTest::mouseClick(main.getBriefMessageLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    MessageUnitPopup *popup = main.getMessageUnitPopup();
    ASSERT_NE(popup, nullptr);
    QAction *cm = nullptr;
    for (QAction *action : popup->actions()) {
        if (action->text() == QLatin1String("cm"))
            cm = action;
    }
    ASSERT_NE(cm, nullptr);
    cm->trigger();
    popup->hide();

    EXPECT_EQ(UnitFormatter::getInstance().getUnit(), 2);
    EXPECT_EQ(main.getUnitCombo()->currentText(), QStringLiteral("cm"));
    EXPECT_EQ(main.getUnitCombo()->toolTip(), QStringLiteral("1 cm = 37.80 pixels"));
    for (Ruler *ruler : {static_cast<Ruler *>(frame->getHorizontalRuler()), static_cast<Ruler *>(frame->getVerticalRuler())})
        EXPECT_EQ(ruler->getUnit(), 2) << "at once";

    // Scrolled, both rulers show centimetres at the new offsets.
    QScrollBar *nudge = frame->getHNudge();
    // One step from the current value is enough to change the offset, provided the bar is below
    // its maximum, because setValue() clamps to the range.
    nudge->setValue(nudge->value() + 1);
    QScrollBar *vNudge = frame->getVNudge();
    vNudge->setValue(vNudge->value() + 1);
    for (Ruler *ruler : {static_cast<Ruler *>(frame->getHorizontalRuler()), static_cast<Ruler *>(frame->getVerticalRuler())}) {
        EXPECT_EQ(ruler->getUnit(), 2);
        EXPECT_TRUE(showsLongTickOf(ruler, 2)) << ruler->getOrientation();
    }
    // The canvas offset is cast to float to match the ruler's type, and the comparison allows for
    // rounding.
    EXPECT_FLOAT_EQ(frame->getHorizontalRuler()->getXOffset(), float(frame->getCanvas()->getOffsetX()));
}

} // namespace
