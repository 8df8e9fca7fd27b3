// The section fill tool on the main window's canvas.
#include "PaintToolFixture.h"

#include "action/ActionBucketFill.h"
#include "action/ActionFillOrBrush.h"
#include "action/configurer/BucketFillEditor.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QAction>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// What the tool may not change on an element it reads.
struct Geometry
{
    // Held by value, so that a snapshot taken before a click can be compared with one taken after
    // it.
    GeneralPath shape;
    QTransform transform;
    int strokeControl;

    explicit Geometry(const XComponent &element)
        : shape(element.getShape()), transform(element.getTransform()), strokeControl(element.getStrokeControl())
    {
    }
    bool operator==(const Geometry &) const = default;
};

// The area two discs of radius r, d apart, have in common.
double lensArea(double r, double d)
{
    // Two equal circular segments. It needs d below 2r, as acos has no value above 1. For r = 49
    // and d = 60 it gives about 2054.
    return 2.0 * r * r * std::acos(d / (2.0 * r)) - d / 2.0 * std::sqrt(4.0 * r * r - d * d);
}

// The thresholds leave room for antialiasing, yet reject the black of an outline, the red of a
// fill and a light page.
bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

class SectionFillTest : public PaintToolTest
{
protected:
    // The paint is set after the tool is chosen, because choosing it loads paint and opacity from
    // the shared panel and would overwrite an earlier value. A missing tool is let through here,
    // since a constructor can't use a fatal assertion; the tests assert it.
    SectionFillTest()
    {
        tool = choose<ActionBucketFill>();
        if (tool) {
            tool->setPaintAgent(bluePaint);
            tool->setAlpha(1.0f);
        }
    }

    // An unfilled circle outlined in black `width` wide, on the layer.
    std::shared_ptr<XShape> addCircle(double cx, double cy, double r, int layer, float width = 2.0f)
    {
        auto shape = std::make_shared<XShape>();
        shape->setShape(ShapeBuilder::ellipse(cx - r, cy - r, 2 * r, 2 * r));
        shape->setFillPaint(nullptr);
        shape->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::black)));
        shape->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(width)));
        shape->setDepth(layer);
        // The layer must exist before an element with that depth is put on the canvas.
        canvas->ensureLayer(layer);
        canvas->addObject(shape, true);
        return shape;
    }

    // The canvas's pixel at the page point, as it paints itself.
    QRgb pixelAt(QPoint page) const
    {
        const QPoint at = view(page);
        // A point outside the widget has no pixel in the grabbed image, so the canvas is first
        // grown to 50 beyond it. With a width of 200 and a point at x 250 the new width is 300; a
        // canvas that is already large enough keeps its size.
        if (canvas->width() <= at.x() || canvas->height() <= at.y())
            canvas->resize(std::max(canvas->width(), at.x() + 50), std::max(canvas->height(), at.y() + 50));
        return canvas->grab().toImage().pixel(at);
    }

    // The undo menu offers nothing: nothing was recorded.
    static bool nothingRecorded() { return !CanvasEditor::getInstance()->getUndoItem()->isEnabled(); }

    ActionBucketFill *tool = nullptr;
    PaintAgentPtr bluePaint = std::make_shared<ColorPaintAgent>(QColor(Qt::blue));
};

} // namespace

TEST_F(SectionFillTest, AClickInsideALoneFilledRectangleRefillsItAndUndoRestoresIt)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    const PaintAgentPtr red = r->getFillPaint();
    const Geometry before(*r);
    // No other element cuts the rectangle, so the section is the whole of it. The tool then
    // changes its fill and adds nothing, which the unchanged count shows.
    const qsizetype count = canvas->getPaintList().size();

    click({150, 125});
    EXPECT_EQ(r->getFillPaint(), bluePaint);
    EXPECT_EQ(canvas->getPaintList().size(), count);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Section Fill (1)"));
    EXPECT_EQ(Geometry(*r), before);

    undo();
    EXPECT_EQ(r->getFillPaint(), red);
    EXPECT_EQ(Geometry(*r), before);
}

TEST_F(SectionFillTest, AClickInTheLensOfTwoUnfilledCirclesMakesOneMarkedSection)
{
    ASSERT_TRUE(tool);
    // The centres are 60 apart and the radii 50, so along y = 100 the lens runs from x 110 to 150.
    // The circles are on different layers to show which one the section joins: the upper.
    const auto lower = addCircle(100, 100, 50, 0);
    const auto upper = addCircle(160, 100, 50, 1);
    const Geometry lowerBefore(*lower);
    const Geometry upperBefore(*upper);
    const XComponentList objects = canvas->getPaintList();

    click({130, 100});
    const XComponentList after = canvas->getPaintList();
    ASSERT_EQ(after.size(), objects.size() + 1);
    XComponentPtr section;
    // Found by comparing the lists, so the test doesn't depend on where in the order the section
    // was put.
    for (const XComponentPtr &element : after)
        if (!objects.contains(element))
            section = element;
    ASSERT_TRUE(section);
    EXPECT_EQ(section->getTypeName(), XShape::typeName());
    // The mark that tells a section from an ordinary shape; an unfilled element that carries it
    // can later be deleted by a click without a paint.
    EXPECT_TRUE(section->isLazyArea());
    EXPECT_EQ(section->getDepth(), 1);
    EXPECT_EQ(section->getFillPaint(), bluePaint);
    EXPECT_FALSE(section->getStrokePaint());
    EXPECT_EQ(section->getStrokeControl(), XComponent::STROKE_PRECISE);
    // The bands are 1 deep on either side of the outlines.
    const double expected = lensArea(49.0, 60.0);
    EXPECT_NEAR(AreaUtil::area(section->getTransformedShape().toPainterPath()), expected, expected * 0.005);
    EXPECT_TRUE(isBlue(pixelAt({130, 100})));
    // (130, 80) is about 36 from both centres, so it is inside the lens as well, away from its
    // middle.
    EXPECT_TRUE(isBlue(pixelAt({130, 80})));
    EXPECT_FALSE(isBlue(pixelAt({110, 100}))); // the upper circle's outline
    EXPECT_FALSE(isBlue(pixelAt({150, 100}))); // the lower circle's outline
    EXPECT_EQ(undoText(), QStringLiteral("Undo Section Fill (1)"));
    EXPECT_EQ(Geometry(*lower), lowerBefore);
    EXPECT_EQ(Geometry(*upper), upperBefore);

    undo();
    // The same elements in the same order, not merely the same number.
    EXPECT_EQ(canvas->getPaintList(), objects);
    EXPECT_EQ(Geometry(*lower), lowerBefore);
    EXPECT_EQ(Geometry(*upper), upperBefore);
}

TEST_F(SectionFillTest, AShapeOverAFilledRectangleIsLeftOutOfItsSection)
{
    ASSERT_TRUE(tool);
    const auto base = addRect(100, 100, 200, 200);
    const auto square = addRect(150, 150, 50, 50);
    square->setFillPaint(nullptr);
    const Geometry baseBefore(*base);
    const Geometry squareBefore(*square);
    const PaintAgentPtr red = base->getFillPaint();
    const qsizetype count = canvas->getPaintList().size();

    // Inside the large rectangle but outside the square. The square cuts a hole in the area, so
    // the base can't simply be refilled: a new section is laid over it and the base keeps its red.
    click({250, 250});
    ASSERT_EQ(canvas->getPaintList().size(), count + 1);
    const XComponentPtr section = canvas->getPaintList().last();
    EXPECT_TRUE(section->isLazyArea());
    EXPECT_EQ(base->getFillPaint(), red);
    // The rectangle inside its 2-wide outline, less the square with its
    // outline.
    const double expected = 198.0 * 198.0 - 52.0 * 52.0;
    EXPECT_NEAR(AreaUtil::area(section->getTransformedShape().toPainterPath()), expected, expected * 0.005);
    EXPECT_TRUE(isBlue(pixelAt({250, 250})));
    // The middle of the square is in the hole, so the base's red still shows there.
    EXPECT_FALSE(isBlue(pixelAt({175, 175})));
    EXPECT_EQ(Geometry(*base), baseBefore);
    EXPECT_EQ(Geometry(*square), squareBefore);
}

TEST_F(SectionFillTest, AnUnfilledSectionIsDeletedWithoutAPaintAndRefilledWithOne)
{
    ASSERT_TRUE(tool);
    // The pass without a paint comes first and deletes the section, undoes that and then takes the
    // element off the canvas. The second pass must start without it, or two sections would lie on
    // the same spot.
    for (const bool withPaint : {false, true}) {
        auto section = std::make_shared<XShape>();
        section->setShape(ShapeBuilder::rectangle(300, 300, 40, 40));
        section->setFillPaint(nullptr);
        section->setStrokePaint(nullptr);
        section->setLazyArea(true);
        canvas->addObject(section, true);
        tool->setPaintAgent(withPaint ? bluePaint : nullptr);

        click({320, 320});
        EXPECT_EQ(canvas->getPaintList().contains(section), withPaint);
        // The undo text tells the two outcomes apart: without a paint the click is recorded as a
        // delete, not as a fill.
        EXPECT_EQ(undoText(), withPaint ? QStringLiteral("Undo Section Fill (1)") : QStringLiteral("Undo Delete (1)"));
        if (withPaint) {
            EXPECT_EQ(section->getFillPaint(), bluePaint);
        } else {
            undo();
            EXPECT_TRUE(canvas->getPaintList().contains(section));
            canvas->removeObject(section);
        }
    }
}

TEST_F(SectionFillTest, LockedElementsAreNeitherHitNorSubtractedButLockedGroupMembersAreHit)
{
    ASSERT_TRUE(tool);
    const auto below = addRect(100, 100, 100, 100);
    const auto locked = addRect(120, 120, 40, 40, Qt::green);
    locked->setLocked(true);
    const PaintAgentPtr green = locked->getFillPaint();
    const qsizetype count = canvas->getPaintList().size();

    // The point is inside both rectangles. The locked one is passed over as a target and also
    // isn't cut out of the one below; had it been cut out, a new section would have raised the
    // count.
    click({140, 140});
    EXPECT_EQ(below->getFillPaint(), bluePaint); // no neighbour: refilled itself
    EXPECT_EQ(locked->getFillPaint(), green);
    EXPECT_EQ(canvas->getPaintList().size(), count);

    const auto member = addRect(300, 100, 60, 60, Qt::green);
    member->setLocked(true);
    const auto group = groupOf({member});
    // Inside a group the member's own lock doesn't count: the click reaches it and refills it.
    click({330, 130});
    EXPECT_EQ(member->getFillPaint(), bluePaint);
}

TEST_F(SectionFillTest, ClicksOnNothingOrOnATinySectionChangeNothing)
{
    ASSERT_TRUE(tool);
    // Two outline-less rectangles that share a 0.6 x 0.6 square around
    // (150, 150).
    for (const QRectF &rect : {QRectF(100, 100, 50.4, 50.4), QRectF(149.8, 149.8, 50, 50)}) {
        // The rectangles cover 100 to 150.4 and 149.8 to 199.8 in both directions, so what they
        // share is 0.36 in area. A click at (150, 150) hits both, yet the section is too small to
        // be made.
        auto shape = std::make_shared<XShape>();
        shape->setShape(ShapeBuilder::rectangle(rect.x(), rect.y(), rect.width(), rect.height()));
        shape->setFillPaint(nullptr);
        shape->setStrokePaint(nullptr);
        canvas->addObject(shape, true);
    }
    const XComponentList objects = canvas->getPaintList();
    for (const QPoint at : {QPoint(500, 500), QPoint(150, 150)}) {
        click(at);
        EXPECT_EQ(canvas->getPaintList(), objects) << at.x();
        // This also relies on the shapes having been added straight to the canvas, which leaves
        // the undo menu empty.
        EXPECT_TRUE(nothingRecorded()) << at.x();
    }
}

TEST_F(SectionFillTest, TheToolSharesThePaintPanelAndShowsItsCursorUntilAnotherToolIsChosen)
{
    ASSERT_TRUE(tool);
    BucketFillEditor *panel = BucketFillEditor::getInstance();
    EXPECT_EQ(ToolEditorRegistry::getEditor(ActionBucketFill::key()), panel);
    EXPECT_EQ(canvas->cursor().hotSpot(), ActionBucketFill::cursorHotSpot());
    EXPECT_EQ(canvas->cursor().hotSpot(), QPoint(27, 24));

    choose<ActionFillOrBrush>();
    EXPECT_EQ(ToolEditorRegistry::getEditor(ActionFillOrBrush::key()), panel);
    EXPECT_NE(canvas->cursor().hotSpot(), QPoint(27, 24));

    const PaintAgentPtr green = std::make_shared<ColorPaintAgent>(QColor(Qt::green));
    // Set while the other tool is in use, so the fill tool can learn of it only by reading the
    // shared panel when it is chosen again.
    panel->setPaint(green);
    panel->setOpacity(0.4f);
    choose<ActionBucketFill>();
    // The very same paint object, not an equal copy.
    EXPECT_EQ(tool->getSectionPaint(), green);
    EXPECT_FLOAT_EQ(tool->getSectionAlpha(), 0.4f);
    EXPECT_EQ(canvas->cursor().hotSpot(), QPoint(27, 24));
}

TEST_F(SectionFillTest, AnUnfilledShapeInsideAnotherIsRefilledItselfWhenItIsTheWholeSection)
{
    ASSERT_TRUE(tool);
    const auto outer = addRect(100, 100, 200, 200);
    outer->setFillPaint(nullptr);
    const auto inner = addRect(150, 150, 50, 50);
    inner->setFillPaint(nullptr);
    const qsizetype count = canvas->getPaintList().size();

    // The point is inside both shapes, but the outer one covers the inner one whole. What they
    // have in common is just the inside of the inner shape, so that shape is refilled and no
    // section is added.
    click({175, 175});
    EXPECT_EQ(inner->getFillPaint(), bluePaint);
    EXPECT_FALSE(outer->getFillPaint());
    EXPECT_EQ(canvas->getPaintList().size(), count);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Section Fill (1)"));
}

TEST_F(SectionFillTest, OtherButtonsOpenTheContextMenuAndAGroupedSectionIsNotDeleted)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    const PaintAgentPtr red = r->getFillPaint();
    press({150, 125}, Qt::RightButton);
    // Looked at while the button is still down: the press opens the menu, not the release.
    EXPECT_NE(tool->getContextMenu(), nullptr);
    release({150, 125}, Qt::RightButton);
    EXPECT_EQ(r->getFillPaint(), red);

    // The canvas holds the group, not its member: without a paint the
    // click leaves the member where it is and records nothing.
    auto section = std::make_shared<XShape>();
    section->setShape(ShapeBuilder::rectangle(300, 300, 40, 40));
    section->setFillPaint(nullptr);
    section->setStrokePaint(nullptr);
    section->setLazyArea(true);
    canvas->addObject(section, true);
    // groupOf takes the section off the canvas, so from here it is reachable only through the
    // group. The same click on an ungrouped section deletes it.
    const auto group = groupOf({section});
    tool->setPaintAgent(nullptr);
    click({320, 320});
    EXPECT_EQ(group->getChildren(), XComponentList{section});
    EXPECT_TRUE(nothingRecorded());
}

TEST_F(SectionFillTest, ScaledCirclesGiveTheirBandInPageOrInTheirOwnUnitsByTheApplyTransformFlag)
{
    ASSERT_TRUE(tool);
    struct Case
    {
        bool applyTransform;
        double innerRadius; // page units: 50 less half the band
    };
    // The circles are drawn at half size and scaled by 2, so on the page they have radius 50 and
    // centres 60 apart. With the flag off the 2 wide band is measured on the page and takes 1 off
    // the radius, leaving 49. With it on the band is scaled too, to 4, and takes off 2, leaving
    // 48.
    for (const Case &c : {Case{false, 49.0}, Case{true, 48.0}}) {
        XComponentList circles;
        for (const double cx : {50.0, 80.0}) {
            const auto circle = addCircle(cx, 50, 25, 0);
            circle->setApplyTransformAll(c.applyTransform);
            circle->setTransform(QTransform::fromScale(2, 2));
            circles.append(circle);
        }
        const XComponentList objects = canvas->getPaintList();
        click({130, 100});
        const XComponentPtr section = canvas->getPaintList().last();
        // If no section were made, the last element would be a circle, and the checks below would
        // measure that instead.
        ASSERT_FALSE(objects.contains(section)) << c.applyTransform;
        // The circles' transform, moved onto the pixel centres where their
        // normalised outlines are painted.
        EXPECT_EQ(section->getTransform(), QTransform(2, 0, 0, 2, 0.5, 0.5));
        // A band stroked in the circles' own units is flattened there, twice
        // as coarse on the page.
        const double expected = lensArea(c.innerRadius, 60.0);
        // The tolerance is 1 percent for the coarser outline. The two expected areas, about 2054
        // and 1879, are far enough apart that the wrong band still fails.
        EXPECT_NEAR(AreaUtil::area(section->getTransformedShape().toPainterPath()), expected, expected * 0.01)
            << c.applyTransform;
        // Clears the page for the next pass, whose circles lie in the same place.
        canvas->removeObjects(circles + XComponentList{section});
    }
}
