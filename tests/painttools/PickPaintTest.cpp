// The paint picker and its panel on the main window's canvas.
#include "PaintToolFixture.h"

#include "action/ActionPickPaint.h"
#include "action/OverlayFeedback.h"
#include "action/configurer/BucketFillEditor.h"
#include "action/configurer/PickPaintActionEditor.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "filter/FilterDefinition.h"
#include "filter/OffsetParam.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <cstdlib>

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 255, 0);

// Null and paints that aren't solid give an invalid QColor, so a comparison with a real colour
// fails instead of crashing.
QColor colourOf(const PaintAgentPtr &paint)
{
    const auto *colour = dynamic_cast<const ColorPaintAgent *>(paint.get());
    return colour ? colour->getColor() : QColor();
}

class PickPaintTest : public PaintToolTest
{
protected:
    // A covers x 100 to 200 and y 100 to 150, half opaque red with a blue outline; B covers x 300
    // to 400 at the same height, opaque green. The gap between them is empty page, which the drags
    // cross. Tool and panel are null if the cast fails, which is why the tests assert them before
    // use.
    PickPaintTest()
    {
        tool = choose<ActionPickPaint>();
        panel = qobject_cast<PickPaintActionEditor *>(ToolEditorRegistry::getEditor(ActionPickPaint::key()));
        a = addRect(100, 100, 100, 50, red, 2.0f);
        a->setFillOpacity(0.5f);
        a->setStrokePaint(std::make_shared<ColorPaintAgent>(blue));
        b = addRect(300, 100, 100, 50, green, 1.0f);
    }

    int overlayItems() const { return canvas->getOverlay().transientItemCount(); }

    ActionPickPaint *tool = nullptr;
    PickPaintActionEditor *panel = nullptr;
    std::shared_ptr<XShape> a;
    std::shared_ptr<XShape> b;
};

} // namespace

TEST_F(PickPaintTest, AClickPicksTheFillOrOutlineUnderItIntoBothPanelsAndChangesNothing)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    EXPECT_EQ(canvas->cursor().hotSpot(), QPoint(6, 23));
    struct Case
    {
        QPoint at;
        QColor colour;
        float opacity;
        QString text;
    };
    // (150, 125) is the middle of A's fill, and its opacity of 0.5 becomes alpha 127 in the text.
    // (100, 125) is the centre line of A's left outline, which is opaque.
    for (const Case &c : {Case{{150, 125}, red, 0.5f, QStringLiteral("rgba(255,0,0,127)")},
                          Case{{100, 125}, blue, 1.0f, QStringLiteral("rgba(0,0,255,255)")}}) {
        const PaintAgentPtr fill = a->getFillPaint();
        const PaintAgentPtr outline = a->getStrokePaint();
        const QString undoBefore = undoText();
        click(c.at);
        EXPECT_EQ(panel->textLabel()->text(), c.text) << c.at.x();
        ASSERT_FALSE(panel->sampleLabel()->pixmap().isNull());
        // Neither red nor blue has any green, so green near 127 in the sample comes from a light
        // ground showing through the half opaque fill. An opaque pick hides the ground and leaves
        // 0.
        const QColor shown = panel->sampleLabel()->pixmap().toImage().pixelColor(9, 9);
        EXPECT_NEAR(shown.green(), c.opacity < 1.0f ? 127 : 0, 2) << c.at.x();
        BucketFillEditor *shared = BucketFillEditor::getInstance();
        EXPECT_EQ(colourOf(shared->getPaint()), c.colour) << c.at.x();
        EXPECT_FLOAT_EQ(shared->getOpacity(), c.opacity);
        // The pick is a paint of its own; the element keeps its paints.
        EXPECT_NE(shared->getPaint(), fill);
        // These compare pointers, not colours: a pick that handed out the element's own paint
        // would have the right colour and still fail here.
        EXPECT_NE(shared->getPaint(), outline);
        EXPECT_EQ(a->getFillPaint(), fill);
        EXPECT_EQ(a->getStrokePaint(), outline);
        EXPECT_EQ(undoText(), undoBefore);
        EXPECT_EQ(overlayItems(), 0);
        // A click without a drag leaves no paint held that a later release could drop.
        EXPECT_FALSE(tool->getPickedPaint());
    }
}

TEST_F(PickPaintTest, ADropOnAnOutlineOrInsideGivesThatPartThePickedPaintAndUndoTakesItBack)
{
    ASSERT_TRUE(tool);
    struct Case
    {
        QPoint at;
        bool outline;
        bool sourceFlag;
    };
    // (300, 125) is on B's left outline and (350, 125) in the middle of its fill. The last case
    // repeats the drop on the fill with the source's apply-transform flag on, which B must take
    // over along with the paint. The passes share A and B, so each one relies on the undo at its
    // end to put B back.
    for (const Case &c : {Case{{300, 125}, true, false}, Case{{350, 125}, false, false},
                          Case{{350, 125}, false, true}}) {
        a->setApplyTransformAll(c.sourceFlag);
        const PaintAgentPtr oldFill = b->getFillPaint();
        const PaintAgentPtr oldOutline = b->getStrokePaint();
        press({150, 125});
        dragTo({250, 125});
        // (250, 125) lies on the empty page between A and B: the marker is shown even where a drop
        // would paint nothing.
        EXPECT_EQ(overlayItems(), 1);
        EXPECT_TRUE(canvas->getOverlay().containsItem(OverlayFeedback::square(QPointF(250, 125), 6, red)));
        dragTo(c.at);
        // Still one item after the second move: the marker at the old point has been replaced, not
        // joined by another.
        EXPECT_EQ(overlayItems(), 1);
        EXPECT_TRUE(canvas->getOverlay().containsItem(OverlayFeedback::square(QPointF(c.at), 6, red)));
        release(c.at);
        EXPECT_EQ(overlayItems(), 0);
        EXPECT_EQ(undoText(), QStringLiteral("Undo Pick Paint (1)"));
        if (c.outline) {
            EXPECT_EQ(colourOf(b->getStrokePaint()), red);
            // The opacity travels with the paint: A's fill opacity of 0.5 becomes B's stroke
            // opacity, though it was picked from a fill and dropped on an outline.
            EXPECT_FLOAT_EQ(b->getStrokeOpacity(), 0.5f);
            EXPECT_EQ(b->getFillPaint(), oldFill);
        } else {
            EXPECT_EQ(colourOf(b->getFillPaint()), red);
            EXPECT_FLOAT_EQ(b->getFillOpacity(), 0.5f);
            EXPECT_EQ(b->isApplyTransformAll(), c.sourceFlag);
            EXPECT_EQ(b->getStrokePaint(), oldOutline);
        }
        // After a drop on the fill this shows that B got a paint of its own and doesn't share A's.
        EXPECT_NE(b->getFillPaint(), a->getFillPaint());

        undo();
        EXPECT_EQ(b->getStrokePaint(), oldOutline);
        // One undo must return paint, opacity and flag together, as the drop was recorded as a
        // single step.
        EXPECT_FLOAT_EQ(b->getStrokeOpacity(), 1.0f);
        EXPECT_EQ(b->getFillPaint(), oldFill);
        EXPECT_FLOAT_EQ(b->getFillOpacity(), 1.0f);
        EXPECT_FALSE(b->isApplyTransformAll());
    }
}

TEST_F(PickPaintTest, ADropOverNothingChangesNothingAndOneOverTheSourcePaintsWhatLiesBelow)
{
    ASSERT_TRUE(tool);
    const QString undoBefore = undoText();
    // Ends at y 300, well below A, where the page is empty.
    drag({150, 125}, {250, 300});
    EXPECT_EQ(undoText(), undoBefore);
    EXPECT_EQ(overlayItems(), 0);

    // A locked element under the source takes the paint all the same.
    const auto below = addRect(120, 110, 60, 30, green, 1.0f);
    // addRect puts the new element on top, so it is taken out and put back at index 0, the bottom
    // of the page.
    canvas->removeObject(below);
    canvas->insertObjects(0, {below});
    below->setLocked(true);
    // (160, 125) is inside both A and the element below it. A is the source and is passed over as
    // a target, so the paint goes to the next element down.
    drag({150, 125}, {160, 125});
    EXPECT_EQ(colourOf(below->getFillPaint()), red);
    EXPECT_EQ(colourOf(a->getFillPaint()), red);
    EXPECT_NE(a->getFillPaint(), below->getFillPaint());
    EXPECT_EQ(undoText(), QStringLiteral("Undo Pick Paint (1)"));
}

TEST_F(PickPaintTest, AGradientIsPickedAsTheSolidColourUnderThePointer)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    // The gradient runs from red at 0 to blue at 100 in the shape's own units. The shape is moved
    // by 200, so a click at page x 250 reads it at 50, half way, which gives about 127 of each
    // colour.
    const auto g = addRect(200, 200, 100, 50, red, 1.0f);
    const PaintAgentPtr gradient =
        PaintAgentFactory::createPaintAgent(LinearGradientPaintParam(0, 0, 100, 0, {red, blue}, {0.0f, 1.0f}, 0));
    ASSERT_TRUE(gradient);
    g->setFillPaint(gradient);
    g->setApplyTransformAll(true);
    click({250, 225});
    const PaintAgentPtr picked = BucketFillEditor::getInstance()->getPaint();
    const QColor colour = colourOf(picked);
    ASSERT_TRUE(colour.isValid());
    EXPECT_NEAR(colour.red(), 127, 3);
    EXPECT_EQ(colour.green(), 0);
    EXPECT_NEAR(colour.blue(), 127, 3);
    EXPECT_EQ(colour.alpha(), 255);
    // The shape has its apply-transform flag on, and the picked paint comes with its own flag set.
    EXPECT_TRUE(picked->isFlag());
    // Built from the colour that was really picked, so the tolerance of 3 above can't make the
    // text comparison fail.
    EXPECT_EQ(panel->textLabel()->text(), QStringLiteral("rgba(%1,0,%2,255)").arg(colour.red()).arg(colour.blue()));
    EXPECT_EQ(g->getFillPaint(), gradient);

    // A gradient has no single colour to write out, so the panel clears the text but still draws a
    // sample. The solid paint after it must bring the text back.
    panel->showPickedPaint(1.0f, gradient);
    EXPECT_EQ(panel->textLabel()->text(), QString());
    EXPECT_FALSE(panel->sampleLabel()->pixmap().isNull());
    panel->showPickedPaint(1.0f, std::make_shared<ColorPaintAgent>(blue));
    EXPECT_EQ(panel->textLabel()->text(), QStringLiteral("rgba(0,0,255,255)"));
}

TEST_F(PickPaintTest, AnImageGivesThePixelUnderThePointerAndTheNearestOneAtItsEdge)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    // Left half one colour, right half another.
    auto pixels = std::make_shared<QImage>(40, 20, QImage::Format_ARGB32);
    pixels->fill(QColor(0, 128, 0, 200));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            pixels->setPixelColor(x, y, QColor(10, 20, 30, 255));
    auto image = std::make_shared<XImage>();
    image->setImageData(pixels);
    image->setTransform(QTransform::fromTranslate(100, 300));
    // The picture covers x 100 to 140 and y 300 to 320 on the page. A click at (110, 310) reads
    // pixel (10, 10) and one at (130, 310) reads (30, 10). Clicks at the edge are clamped: (99,
    // 310) would be column -1 and reads column 0, and (140, 320) would be (40, 20) and reads (39,
    // 19).
    canvas->addObject(image, true);
    struct Case
    {
        QPoint at;
        QString text;
    };
    // (99, 310): the probe meets the picture but the pixel lies left of it.
    for (const Case &c : {Case{{110, 310}, QStringLiteral("rgba(0,128,0,200)")},
                          Case{{130, 310}, QStringLiteral("rgba(10,20,30,255)")},
                          Case{{99, 310}, QStringLiteral("rgba(0,128,0,200)")},
                          Case{{140, 320}, QStringLiteral("rgba(10,20,30,255)")}}) {
        click(c.at);
        EXPECT_EQ(panel->textLabel()->text(), c.text) << c.at.x() << "," << c.at.y();
        // The pixel's alpha stays in the colour, 200 in the left half, and isn't turned into an
        // opacity as well, which would apply it twice.
        EXPECT_FLOAT_EQ(BucketFillEditor::getInstance()->getOpacity(), 1.0f);
    }
}

// Picking from an element with its apply-transform flag on gives a paint whose flag is set. Were
// the flag set on the element's paint itself, B, which holds the same object, would change too; so
// the pick must work on a copy.
TEST_F(PickPaintTest, APaintSharedWithAnotherElementIsNeverChanged)
{
    ASSERT_TRUE(tool);
    const PaintAgentPtr shared = std::make_shared<ColorPaintAgent>(QColor(40, 50, 60));
    a->setFillPaint(shared);
    a->setApplyTransformAll(true);
    b->setFillPaint(shared);
    click({150, 125});
    const PaintAgentPtr picked = BucketFillEditor::getInstance()->getPaint();
    EXPECT_NE(picked, shared);
    EXPECT_TRUE(picked->isFlag());
    EXPECT_FALSE(shared->isFlag());
    EXPECT_EQ(a->getFillPaint(), shared);
    EXPECT_EQ(b->getFillPaint(), shared);
}

TEST_F(PickPaintTest, ThePanelsBoxesSwitchOffWhatThePickerTakes)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    // Below A, its left outline (black) at x = 120 inside A.
    const auto below = addRect(120, 110, 60, 30, blue, 1.0f);
    canvas->removeObject(below);
    canvas->insertObjects(0, {below});
    struct Case
    {
        bool fill;
        bool brush;
        QPoint at;
        QString text;
    };
    const QString none;
    // With fills off, a click at (120, 125) goes through A's fill to the black outline of the
    // element below, while (150, 125) meets two fills and no outline. With outlines off, (100,
    // 125) on A's edge gives nothing. With both on, A's fill at (120, 125) wins over the outline
    // beneath it, because A is on top.
    for (const Case &c : {Case{false, true, {120, 125}, QStringLiteral("rgba(0,0,0,255)")},
                          Case{false, true, {150, 125}, none},
                          Case{false, true, {100, 125}, QStringLiteral("rgba(0,0,255,255)")},
                          Case{true, false, {100, 125}, none},
                          Case{true, false, {150, 125}, QStringLiteral("rgba(255,0,0,127)")},
                          Case{true, true, {120, 125}, QStringLiteral("rgba(255,0,0,127)")}}) {
        // A click toggles the box, so it is made only when the box isn't yet in the wanted state.
        if (panel->fillBox()->isChecked() != c.fill)
            panel->fillBox()->click();
        if (panel->brushBox()->isChecked() != c.brush)
            panel->brushBox()->click();
        EXPECT_EQ(tool->isPickFill(), c.fill);
        EXPECT_EQ(tool->isPickBrush(), c.brush);
        // Clears the text of the pass before; otherwise a click that picks nothing would leave the
        // old text and look like a pick.
        panel->showPickedPaint(1.0f, nullptr);
        click(c.at);
        EXPECT_EQ(panel->textLabel()->text(), c.text) << c.fill << c.brush << " " << c.at.x();
    }

    // Binding copies the panel's flags into the tool.
    panel->fillBox()->click();
    // The last case left both boxes on, and the click has turned fill off. The tool is now given
    // the opposite of the panel in both flags, so the values read at the end can only have come
    // from the panel.
    tool->setPickFill(true);
    tool->setPickBrush(false);
    // Leaving the tool first makes the next choice a real change of tool, which binds it to its
    // panel again.
    chooseTool(QStringLiteral("SelectTool"));
    choose<ActionPickPaint>();
    EXPECT_FALSE(tool->isPickFill());
    EXPECT_TRUE(tool->isPickBrush());
}

TEST_F(PickPaintTest, AnotherToolTakingOverMidDragDropsThePickAndItsMarker)
{
    ASSERT_TRUE(tool);
    press({150, 125});
    dragTo({250, 125});
    // Shows that there is a marker to lose; without it the zero below would prove nothing.
    ASSERT_EQ(overlayItems(), 1);
    chooseTool(QStringLiteral("SelectTool"));
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_FALSE(tool->getPickedPaint());
    EXPECT_FALSE(tool->getSource());
    // The button comes up over B's fill, where a held pick would have painted it red. B stays
    // green because the pick went when the tool changed.
    release({350, 125});
    EXPECT_EQ(colourOf(b->getFillPaint()), green);
}

TEST_F(PickPaintTest, AFilteredElementGivesThePixelOfItsRenderingNotItsFill)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    // The rendering shows the green rectangle 20 to the right of its shape.
    const auto shifted = addRect(100, 300, 40, 20, green, 1.0f);
    shifted->setFilter(std::make_shared<FilterDefinition>());
    shifted->addFilterPrimitive(std::make_shared<OffsetParam>(20.0, 0.0));
    // Painting the element once produces its filter image, which the clicks below depend on. The
    // page painted on is never read.
    QImage page(600, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    shifted->paint(painter);
    painter.end();
    ASSERT_FALSE(shifted->getFilterImage().isNull());

    struct Case
    {
        QPoint at;
        QString text;
    };
    // The shape covers x 100 to 140, its rendering 120 to 160. At (110, 310) the click hits the
    // shape, but the rendering is transparent there, so the pick is rgba(0,0,0,0) and not green.
    // At (130, 310) shape and rendering overlap and the pixel is green.
    for (const Case &c : {Case{{110, 310}, QStringLiteral("rgba(0,0,0,0)")},
                          Case{{130, 310}, QStringLiteral("rgba(0,255,0,255)")}}) {
        click(c.at);
        EXPECT_EQ(panel->textLabel()->text(), c.text) << c.at.x();
        EXPECT_FLOAT_EQ(BucketFillEditor::getInstance()->getOpacity(), 1.0f);
    }
}
