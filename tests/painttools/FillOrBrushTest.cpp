// The object paint tool on the main window's canvas.
#include "PaintToolFixture.h"

#include "action/ActionFillOrBrush.h"
#include "action/configurer/BucketFillEditor.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QDoubleSpinBox>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

namespace {

// The element's page outline stroked `width` wide with square caps and
// mitre joins of limit 10.
QPainterPath strokedOutline(XComponent &element, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10.0);
    return stroker.createStroke(element.getTransformedShape().toPainterPath());
}

// Chooses the tool and loads it with blue at alpha 0.8, values that differ from a new rectangle's
// own, so a test can tell by pointer and by opacity whether the tool painted it.
class FillOrBrushTest : public PaintToolTest
{
protected:
    FillOrBrushTest()
    {
        tool = choose<ActionFillOrBrush>();
        // ASSERT macros return from the function and so can't stand in a constructor. A tool that
        // could not be chosen stays null here, and the tests assert it first.
        if (tool) {
            tool->setPaintAgent(bluePaint);
            tool->setAlpha(0.8f);
        }
    }

    ActionFillOrBrush *tool = nullptr;
    // Initialised before the constructor body runs, so the tool gets a real paint. The tests
    // compare this pointer itself, not merely an equal colour.
    PaintAgentPtr bluePaint = std::make_shared<ColorPaintAgent>(QColor(Qt::blue));
};

} // namespace

TEST_F(FillOrBrushTest, AClickInsideFillsTheHoveredElementAndUndoTakesItBack)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    const PaintAgentPtr red = r->getFillPaint();
    r->setTooltip(QStringLiteral("the red one"));
    EXPECT_EQ(canvas->cursor().hotSpot(), QPoint(29, 26));

    hover({150, 125});
    ASSERT_EQ(canvas->getXorShapes().size(), 1);
    // The rectangle's line is 2 wide and the highlight 5, so it stands out on both sides of the
    // line.
    EXPECT_EQ(canvas->getXorShapes().first(), strokedOutline(*r, 5.0));
    EXPECT_EQ(tool->getHoveredElement(), r);
    EXPECT_EQ(message(), QStringLiteral("the red one"));

    // The paint is applied at the press: the checks that follow run before the release, and the
    // highlight and the hover are already gone by then.
    press({150, 125});
    EXPECT_EQ(r->getFillPaint(), bluePaint);
    EXPECT_FLOAT_EQ(r->getFillOpacity(), 0.8f);
    // (150, 125) lies 25 from the nearest edge, far from the outline, which has to keep its plain
    // colour.
    EXPECT_EQ(r->getStrokePaint()->getKind(), ColorPaintAgent::kind());
    EXPECT_EQ(undoText(), QStringLiteral("Undo Fill Object (1)"));
    EXPECT_TRUE(canvas->getXorShapes().isEmpty());
    EXPECT_FALSE(tool->getHoveredElement());
    release({150, 125});

    undo();
    EXPECT_EQ(r->getFillPaint(), red);
    EXPECT_FLOAT_EQ(r->getFillOpacity(), 1.0f);
    EXPECT_FALSE(r->isApplyTransformAll());
}

TEST_F(FillOrBrushTest, APaintThatAsksForItsFlagSetsTheApplyTransformFlagAndUndoClearsIt)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    auto flagged = std::make_shared<ColorPaintAgent>(QColor(Qt::green));
    // The flag sits on the paint and the click carries it over to the element. Undo must restore
    // the element's setting along with its fill, or the element would stay changed.
    flagged->setFlag(true);
    tool->setPaintAgent(flagged);
    hover({150, 125});
    click({150, 125});
    EXPECT_TRUE(r->isApplyTransformAll());
    undo();
    EXPECT_FALSE(r->isApplyTransformAll());
}

TEST_F(FillOrBrushTest, ClicksNearTheOutlineBrushItAndFurtherInFill)
{
    ASSERT_TRUE(tool);
    struct Case
    {
        QPoint at;
        bool brushed;
    };
    // Width 2, so the 4-wide test stroke: within 2 of the edge at x = 100.
    for (const Case &c : {Case{{101, 125}, true}, Case{{99, 125}, true}, Case{{103, 125}, false}}) {
        const auto r = addRect(100, 100, 100, 50);
        const PaintAgentPtr outline = r->getStrokePaint();
        const PaintAgentPtr fill = r->getFillPaint();
        tool->setPaintAgent(bluePaint);
        hover({150, 140});
        hover(c.at);
        // (99, 125) lies outside the rectangle's left edge at 100, yet the element counts as
        // hovered there; without that the outer half of the line could not be brushed.
        ASSERT_EQ(tool->getHoveredElement(), r);
        click(c.at);
        // Both paints are checked in each pass: x = 101 and 99 are 1 from the edge and change the
        // outline alone, x = 103 is 3 away and changes the fill alone.
        EXPECT_EQ(r->getStrokePaint(), c.brushed ? bluePaint : outline) << c.at.x();
        EXPECT_EQ(r->getFillPaint(), c.brushed ? fill : bluePaint) << c.at.x();
        if (c.brushed) {
            EXPECT_FLOAT_EQ(r->getStrokeOpacity(), 0.8f);
            // The 19 characters end at the opening bracket. The number behind it is left open
            // because the passes record into one history.
            EXPECT_EQ(undoText().left(19), QStringLiteral("Undo Brush Object ("));
        }
        // The next pass puts its rectangle in the same place, so this one must not stay under it.
        canvas->removeObject(r);
    }
}

TEST_F(FillOrBrushTest, WithoutAnOutlinePaintAWideLineIsBrushedOnlyNearItsOutline)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50, Qt::red, 10.0f);
    // The line keeps its width of 10 but has no paint. (104, 125) is 4 from the edge, inside the
    // half width of 5, and still fills; (101, 140) is 1 away and brushes.
    r->setStrokePaint(nullptr);
    hover({104, 125});
    click({104, 125});
    EXPECT_EQ(r->getFillPaint(), bluePaint);
    EXPECT_EQ(r->getStrokePaint(), nullptr);
    hover({101, 140});
    click({101, 140});
    EXPECT_EQ(r->getStrokePaint(), bluePaint);

    // With an outline paint its own 10-wide stroke is the test.
    const auto drawn = addRect(300, 100, 100, 50, Qt::red, 10.0f);
    // The same distance of 4 as in the first click above, now with an outline paint: 4 is less
    // than 5, so the click brushes.
    hover({304, 125});
    click({304, 125});
    EXPECT_EQ(drawn->getStrokePaint(), bluePaint);
}

TEST_F(FillOrBrushTest, AGroupMemberIsHighlightedAndPaintedAlone)
{
    ASSERT_TRUE(tool);
    const auto first = addRect(100, 100, 100, 50);
    const auto second = addRect(250, 100, 100, 50);
    const PaintAgentPtr firstFill = first->getFillPaint();
    const auto group = groupOf({first, second});
    hover({300, 125});
    EXPECT_EQ(tool->getHoveredElement(), second);
    // The tool keeps the member and its group apart: the member is what gets highlighted and
    // painted, the group is known beside it.
    EXPECT_EQ(tool->getHoveredGroup(), group);
    ASSERT_EQ(canvas->getXorShapes().size(), 1);
    EXPECT_EQ(canvas->getXorShapes().first(), strokedOutline(*second, 5.0));
    click({300, 125});
    EXPECT_EQ(second->getFillPaint(), bluePaint);
    EXPECT_EQ(first->getFillPaint(), firstFill);
}

TEST_F(FillOrBrushTest, ALockedElementIsNeverPaintedButShowsItsContextMenu)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    const PaintAgentPtr red = r->getFillPaint();
    r->setLocked(true);
    hover({150, 125});
    EXPECT_TRUE(canvas->getXorShapes().isEmpty());
    click({150, 125});
    EXPECT_EQ(r->getFillPaint(), red);
    // The bare word is the text of an empty history, so neither addRect nor the refused click has
    // recorded anything.
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));

    // The lock stops painting but not the right button, so the menu is looked for while that
    // button is still down.
    press({150, 125}, Qt::RightButton);
    EXPECT_NE(tool->getContextMenu(), nullptr);
    release({150, 125}, Qt::RightButton);
}

TEST_F(FillOrBrushTest, PaintedElementsShareThePaintUntilAMissGivesTheToolANewOne)
{
    ASSERT_TRUE(tool);
    const auto a = addRect(100, 100, 100, 50);
    const auto b = addRect(300, 100, 100, 50);
    // This shape is given no fill, so a null fill after the missed click shows that nothing was
    // painted.
    auto circle = std::make_shared<XShape>();
    circle->setShape(ShapeBuilder::ellipse(0, 0, 100, 100));
    circle->setTransform(QTransform::fromTranslate(100, 300));
    canvas->addObject(circle, true);

    hover({150, 125});
    click({150, 125});
    hover({350, 125});
    click({350, 125});
    EXPECT_EQ(a->getFillPaint(), bluePaint);
    EXPECT_EQ(b->getFillPaint(), bluePaint);
    const QString before = undoText();

    // The corner of the circle's bounds: hovered, but neither inside nor on
    // the outline.
    hover({104, 304});
    // The circle has its centre at (150, 350) and radius 50. (104, 304) is about 65 from the
    // centre, so 15 off the outline, but within the bounds that decide the hover.
    ASSERT_EQ(tool->getHoveredElement(), circle);
    click({104, 304});
    EXPECT_EQ(undoText(), before);
    EXPECT_EQ(circle->getFillPaint(), nullptr);
    // A miss records nothing but swaps the tool's paint for an equal one with a new id. Elements
    // painted later then no longer share a paint with the two rectangles.
    const PaintAgentPtr fresh = tool->getPaintAgent();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, bluePaint);
    EXPECT_NE(fresh->getId(), bluePaint->getId());
    EXPECT_TRUE(fresh->equals(*bluePaint));

    hover({150, 350});
    click({150, 350});
    EXPECT_EQ(circle->getFillPaint(), fresh);
}

TEST_F(FillOrBrushTest, SmallMovesKeepTheHoverAndLeavingTheBoundsClearsIt)
{
    ASSERT_TRUE(tool);
    const auto a = addRect(100, 100, 100, 50);
    // The right edge is at 200. One and two units beyond it still hover, three do not.
    hover({201, 125});
    EXPECT_EQ(tool->getHoveredElement(), a);
    EXPECT_EQ(canvas->getXorShapes().size(), 1);
    hover({202, 126});
    EXPECT_EQ(tool->getHoveredElement(), a);
    // Still one shape: a move within the same element must not add a second highlight to the
    // first.
    EXPECT_EQ(canvas->getXorShapes().size(), 1);
    hover({203, 125});
    EXPECT_FALSE(tool->getHoveredElement());
    EXPECT_TRUE(canvas->getXorShapes().isEmpty());
}

TEST_F(FillOrBrushTest, TheHighlightIsWiderThanTheOutlineAndWideOnesAreNotCached)
{
    ASSERT_TRUE(tool);
    const auto wide = addRect(100, 100, 100, 50, Qt::red, 9.0f);
    hover({150, 125});
    ASSERT_EQ(canvas->getXorShapes().size(), 1);
    EXPECT_EQ(canvas->getXorShapes().first(), strokedOutline(*wide, 12.0));
    // These compare the returned strokes by pointer: width 9 gives a new object per call, width 2
    // the same one again.
    EXPECT_NE(tool->highlightStroke(9.0f), tool->highlightStroke(9.0f));
    EXPECT_EQ(tool->highlightStroke(2.0f), tool->highlightStroke(2.0f));
    EXPECT_FLOAT_EQ(tool->highlightStroke(2.0f)->getLineWidth(), 5.0f);
    EXPECT_EQ(tool->highlightStroke(2.0f)->getLineJoin(), GenericStroke::JOIN_MITER);
}

TEST_F(FillOrBrushTest, AnotherToolTakesTheHighlightAndTheCursorAway)
{
    ASSERT_TRUE(tool);
    addRect(100, 100, 100, 50);
    hover({150, 125});
    ASSERT_EQ(canvas->getXorShapes().size(), 1);
    // No release or move comes in between, so leaving the tool has to clear its highlight, hover
    // and cursor by itself.
    chooseTool(QStringLiteral("RectangleTool"));
    EXPECT_TRUE(canvas->getXorShapes().isEmpty());
    EXPECT_FALSE(tool->getHoveredElement());
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FillOrBrushTest, ThePanelIsTheSharedPaintPanelAndGivesTheToolItsPaint)
{
    ASSERT_TRUE(tool);
    BucketFillEditor *panel = BucketFillEditor::getInstance();
    EXPECT_EQ(ToolEditorRegistry::getEditor(ActionFillOrBrush::key()), panel);
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), panel);
    EXPECT_TRUE(panel->isVisible());

    // Activation again binds it: the tool takes the panel's paint.
    chooseTool(QStringLiteral("RectangleTool"));
    // The constructor set blue and 0.8 after the first activation. Coming back overwrites both
    // with the panel's values, so a paint set directly on the tool does not outlast a change of
    // tool.
    chooseTool(ActionFillOrBrush::key());
    EXPECT_EQ(tool->getPaintAgent(), panel->getPaint());
    EXPECT_FLOAT_EQ(tool->getAlpha(), panel->getOpacity());

    // While the tool is bound, a change in the spinner reaches it at once, with no new activation.
    panel->opacitySpinner()->setValue(0.5);
    EXPECT_FLOAT_EQ(tool->getAlpha(), 0.5f);
}

TEST_F(FillOrBrushTest, AnotherPageEndsTheHover)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    const PaintAgentPtr red = r->getFillPaint();
    hover({150, 125});
    ASSERT_EQ(tool->getHoveredElement(), r);
    // The hovered rectangle belongs to the page that is replaced. If the hover outlived the
    // change, the click below would paint an element no longer shown; r keeps the rectangle alive
    // for the check.
    canvas->setPage(std::make_shared<SlideModel>(QSize(816, 1056)));
    EXPECT_FALSE(tool->getHoveredElement());
    click({150, 125});
    EXPECT_EQ(r->getFillPaint(), red);
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));
}
