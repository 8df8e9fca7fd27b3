/*
 * Checks the undo records that change a single property of an element. A table gives each kind of
 * record its old state, its new state, a way to read the value as text and a way to build the
 * record; one loop then runs undo and redo over the whole table and compares values, repainted
 * areas and invalidations. The remaining tests cover what the table leaves out: presentation
 * names, rejected arguments, rebuilt nodes, disposal and a page that is gone. Results are read
 * from the page double and from counters on the test element, which add up over a test.
 */
#include "xundo/UndoAtomAntiAliasing.h"
#include "xundo/UndoAtomArrowhead.h"
#include "xundo/UndoAtomBindPaint.h"
#include "xundo/UndoAtomBrushPaint.h"
#include "xundo/UndoAtomDescription.h"
#include "xundo/UndoAtomEditPath.h"
#include "xundo/UndoAtomFillPaint.h"
#include "xundo/UndoAtomFilter.h"
#include "xundo/UndoAtomHyperlink.h"
#include "xundo/UndoAtomLineStyle.h"
#include "xundo/UndoAtomTransform.h"
#include "xundo/UndoAtomWindingRule.h"

#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"

#include "QtPrinters.h"
#include "RecordingObserver.h"
#include "UndoTestElements.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Turns an address into text, with null as "@0". Two objects of equal content give different
// texts, so a probe built on it demands the very same object back after undo and not just an equal
// one.
QString identity(const void *p)
{
    return QStringLiteral("@%1").arg(quintptr(p), 0, 16);
}

// The rectangle at 0,0 with width 50 and height 30 reads "0,0 50x30".
QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Each call makes a new paint, so two calls with the same colour differ under identity(). A case
// that compares paints has to reuse one pointer.
PaintAgentPtr colour(Qt::GlobalColor c)
{
    return std::make_shared<ColorPaintAgent>(QColor(c));
}

// One property record: how to put the element into its old and its new state,
// what the record's value looks like, and how the caller builds the record.
struct PropertyCase {
    const char *what;
    // Both setters write straight to the element and bypass the record, so the test decides which
    // state the element is in when the record is built or run.
    std::function<void(XComponent &)> setOld;
    std::function<void(XComponent &)> setNew;
    // The value as text, which lets one loop compare flags, pointers and rectangles alike. It must
    // differ between the two states.
    std::function<QString(XComponent &)> probe;
    // Called while the element is in its new state; copy is a clone taken in the old one. Some
    // records take their values from the two elements, others get them as arguments and ignore
    // copy.
    std::function<UndoAtomPtr(const std::shared_ptr<UndoObserver> &, const XComponentPtr &copy,
                              const XComponentPtr &element)>
        make;
    // True if the record repaints the old and new bounds together, false if it repaints only the
    // bounds the element has after the step.
    bool unionRepaint;
};

QList<PropertyCase> propertyCases()
{
    // The values are made once and captured by value in the lambdas. The setters and the record
    // builders thus share the same objects, which the identity probes need, and the captures keep
    // them alive after this function returns.
    const PaintAgentPtr red = colour(Qt::red);
    const PaintAgentPtr blue = colour(Qt::blue);
    const GenericStrokePtr thick = StrokeFactory::createStroke(BasicStrokeParam(3.0f));
    auto filter = std::make_shared<FilterDefinition>();
    filter->getPrimitives() << std::make_shared<UndoTestPrimitive>();
    const ArrowStyle arrow(1.0f, 0.0f, std::make_shared<Arrowhead>(ShapeBuilder::rectangle(0, 0, 2, 2), std::nullopt,
                                                                   Arrowhead::PAINT_FILL, QColor(),
                                                                   Arrowhead::PAINT_NONE, QColor()));
    const GeneralPath small = ShapeBuilder::rectangle(0, 0, 10, 10);
    const GeneralPath large = ShapeBuilder::rectangle(0, 0, 50, 30);
    return {
        {"anti-aliasing", [](XComponent &e) { e.setAntiAliasing(true); },
         [](XComponent &e) { e.setAntiAliasing(false); },
         [](XComponent &e) { return QString::number(e.isAntiAliasing()); },
         [](auto obs, auto copy, auto e) { return UndoAtomAntiAliasing::create(obs, copy, e); }, true},
        {"bind paint", [](XComponent &e) { e.setApplyTransformAll(false); },
         [](XComponent &e) { e.setApplyTransformAll(true); },
         [](XComponent &e) { return QString::number(e.isApplyTransformAll()); },
         [](auto obs, auto, auto e) { return std::make_shared<UndoAtomBindPaint>(obs, true, false, e); }, true},
        {"transform", [](XComponent &e) { e.setTransform(QTransform()); },
         [](XComponent &e) { e.setTransform(QTransform::fromTranslate(100, 0)); },
         [](XComponent &e) { return QStringLiteral("%1,%2").arg(e.getTransform().dx()).arg(e.getTransform().dy()); },
         [](auto obs, auto copy, auto e) { return std::make_shared<UndoAtomTransform>(obs, copy, e); }, true},
        {"line style", [](XComponent &e) { e.setLineStyle(XComponent::defaultLineStyle()); },
         [thick](XComponent &e) { e.setLineStyle(thick); },
         [](XComponent &e) { return identity(e.getLineStyle().get()); },
         [](auto obs, auto copy, auto e) { return UndoAtomLineStyle::create(obs, copy, e); }, true},
        {"arrowhead", [](XComponent &e) { e.setArrowStyles({}); },
         [arrow](XComponent &e) { e.setArrowStyles({arrow}); },
         [](XComponent &e) {
             // Follows the shared arrowhead inside the style, so a copied list of styles still
             // compares equal as long as it points to the same arrowhead.
             const auto &styles = e.getArrowStyles();
             return styles.isEmpty() ? QStringLiteral("none") : identity(styles.first().getArrowhead().get());
         },
         [](auto obs, auto copy, auto e) { return UndoAtomArrowhead::create(obs, copy, e); }, true},
        {"brush paint", [](XComponent &e) { e.setStrokePaint(XComponent::defaultStrokePaint()); e.setStrokeOpacity(1.0f); },
         [red](XComponent &e) { e.setStrokePaint(red); e.setStrokeOpacity(0.5f); },
         [](XComponent &e) { return identity(e.getStrokePaint().get()) + QString::number(e.getStrokeOpacity()); },
         [](auto obs, auto copy, auto e) { return UndoAtomBrushPaint::create(obs, copy, e); }, false},
        {"fill paint", [](XComponent &e) { e.setFillPaint(nullptr); e.setFillOpacity(1.0f); },
         [blue](XComponent &e) { e.setFillPaint(blue); e.setFillOpacity(0.25f); },
         [](XComponent &e) { return identity(e.getFillPaint().get()) + QString::number(e.getFillOpacity()); },
         [](auto obs, auto copy, auto e) { return UndoAtomFillPaint::create(obs, copy, e); }, false},
        {"fill paint with binding",
         [red](XComponent &e) { e.setFillPaint(red); e.setFillOpacity(1.0f); e.setApplyTransformAll(false); },
         [blue](XComponent &e) { e.setFillPaint(blue); e.setFillOpacity(0.5f); e.setApplyTransformAll(true); },
         [](XComponent &e) {
             // Paint, opacity and binding flag are joined into one text, so a record that restores
             // only two of the three fails.
             return identity(e.getFillPaint().get()) + QString::number(e.getFillOpacity()) +
                    QString::number(e.isApplyTransformAll());
         },
         [red, blue](auto obs, auto, auto e) {
             // This constructor takes the old paint, opacity and flag first and the new ones after
             // them.
             return std::make_shared<UndoAtomFillPaint>(e, red, 1.0f, false, blue, 0.5f, true, obs);
         },
         false},
        {"filter", [](XComponent &e) { e.setFilter(nullptr); }, [filter](XComponent &e) { e.setFilter(filter); },
         [](XComponent &e) { return identity(e.getFilter().get()) + QString::number(e.hasFilterFlag()); },
         [filter](auto obs, auto, auto e) { return std::make_shared<UndoAtomFilter>(obs, nullptr, filter, e); },
         true},
        {"description", [](XComponent &e) { e.setTooltip(QString()); },
         [](XComponent &e) { e.setTooltip(QStringLiteral("a note")); },
         [](XComponent &e) { return e.getTooltip().isNull() ? QStringLiteral("null") : e.getTooltip(); },
         [](auto obs, auto, auto e) {
             // Here the new text comes before the old one. The old state is a null string, which
             // the probe shows as "null" to tell it from an empty one.
             return std::make_shared<UndoAtomDescription>(obs, QStringLiteral("a note"), QString(), e);
         },
         false},
        {"hyperlink", [](XComponent &e) { e.setLink(QStringLiteral("a.html"), QStringLiteral("new")); },
         [](XComponent &e) { e.setLink(QStringLiteral("b.html"), QStringLiteral("new")); },
         [](XComponent &e) { return e.getLink() + u' ' + e.getLinkTarget(); },
         [](auto obs, auto, auto e) {
             // New link first, then the old one. The target is "new" in both states and part of
             // the probe, so the record must leave it alone.
             return std::make_shared<UndoAtomHyperlink>(obs, QStringLiteral("b.html"), QStringLiteral("a.html"), e);
         },
         false},
        {"winding rule",
         [](XComponent &e) { GeneralPath p = e.getShape(); p.setWindingRule(GeneralPath::WIND_NON_ZERO); e.setShape(p); },
         [](XComponent &e) { GeneralPath p = e.getShape(); p.setWindingRule(GeneralPath::WIND_EVEN_ODD); e.setShape(p); },
         [](XComponent &e) { return QString::number(e.getShape().getWindingRule()); },
         [](auto obs, auto, auto e) {
             // Old rule first, then the new one, the reverse of the hyperlink record above.
             return std::make_shared<UndoAtomWindingRule>(obs, e, GeneralPath::WIND_NON_ZERO,
                                                          GeneralPath::WIND_EVEN_ODD);
         },
         false},
        {"edit path", [small](XComponent &e) { e.setShape(small); }, [large](XComponent &e) { e.setShape(large); },
         [](XComponent &e) { return rectText(e.getShape().getBounds2D()); },
         [small, large](auto obs, auto, auto e) { return std::make_shared<UndoAtomEditPath>(obs, e, small, large); },
         true},
    };
}

// The order of the setup matters: old state, clone, new state, then the record. Cloning after
// setNew would give the records that compare copy and element two equal states and nothing to
// restore.
TEST(ElementUndoAtomTest, EveryPropertyRecordRestoresAndRepaints)
{
    for (const PropertyCase &c : propertyCases()) {
        SCOPED_TRACE(c.what);
        auto page = std::make_shared<RecordingObserver>();
        auto element = UndoTestShape::rectangle(0, 0, 10, 10);
        c.setOld(*element);
        const QString oldValue = c.probe(*element);
        // The bounds are taken in each state separately, because the element can report only those
        // of its present state.
        const QRect oldBounds = element->getRepaintBounds();
        const XComponentPtr copy = element->clone();
        c.setNew(*element);
        const QString newValue = c.probe(*element);
        const QRect newBounds = element->getRepaintBounds();
        // If both states read the same, the checks after undo would hold even for a record that
        // did nothing.
        ASSERT_NE(oldValue, newValue);
        const UndoAtomPtr atom = c.make(page, copy, element);
        ASSERT_TRUE(atom);

        atom->undo();
        EXPECT_EQ(c.probe(*element), oldValue);
        ASSERT_EQ(page->repainted.size(), 1);
        // With unionRepaint both places are repainted. Otherwise the old bounds are expected after
        // undo and, further down, the new ones after redo.
        EXPECT_EQ(page->repainted.last(), QRectF(c.unionRepaint ? newBounds.united(oldBounds) : oldBounds));
        // The setters used so far have not counted, so this single invalidation comes from undo.
        EXPECT_EQ(element->invalidateCount, 1);

        atom->redo();
        EXPECT_EQ(c.probe(*element), newValue);
        EXPECT_EQ(page->repainted.last(), QRectF(c.unionRepaint ? newBounds.united(oldBounds) : newBounds));

        // A second undo in a row still applies the old value.
        atom->undo();
        // The new state is set by hand and not through redo. The record is therefore asked to undo
        // twice in a row and must apply the old value whether or not it was undone before.
        c.setNew(*element);
        atom->undo();
        EXPECT_EQ(c.probe(*element), oldValue);
        // One repaint for each step: undo, redo, undo, undo.
        EXPECT_EQ(page->repainted.size(), 4);
        // Three for the same four steps, since the three undos invalidate the element and the redo
        // does not.
        EXPECT_EQ(element->invalidateCount, 3);
    }
}

TEST(ElementUndoAtomTest, TransformRepaintsWhereTheElementWasAndIs)
{
    auto page = std::make_shared<RecordingObserver>();
    auto element = UndoTestShape::rectangle(0, 0, 10, 10);
    const XComponentPtr copy = element->clone();
    // The element now spans x 100 to 110 and the copy 0 to 10. Grown by 5 these are 95 to 115 and
    // -5 to 15, together -5 to 115, a width of 120. The height of 10 grows to 20.
    element->setTransform(QTransform::fromTranslate(100, 0));
    UndoAtomTransform atom(page, copy, element);
    EXPECT_EQ(atom.getPresentationName(), QStringLiteral("Undo Transform"));
    atom.undo();
    EXPECT_EQ(element->getTransform(), QTransform());
    // Hit bounds grown by 5: x -5 .. 115.
    EXPECT_EQ(page->repainted, (QList<QRectF>{QRectF(-5, -5, 120, 20)}));
}

TEST(ElementUndoAtomTest, NamesAsTheUserSeesThem)
{
    auto page = std::make_shared<RecordingObserver>();
    auto e = UndoTestShape::rectangle(0, 0, 10, 10);
    // The records are built with null, empty or equal states, as none of them is run and only the
    // name is asked for. Fill paint appears twice because its constructors with and without the
    // binding flag must give the same name.
    const QList<std::pair<UndoAtomPtr, QString>> names{
        {std::make_shared<UndoAtomAntiAliasing>(page, true, false, e), QStringLiteral("Anti-Aliasing")},
        {std::make_shared<UndoAtomBindPaint>(page, true, false, e), QStringLiteral("Paint Binding")},
        {std::make_shared<UndoAtomTransform>(page, e, e), QStringLiteral("Undo Transform")},
        {std::make_shared<UndoAtomLineStyle>(page, e, nullptr, nullptr), QStringLiteral("Line Style")},
        {std::make_shared<UndoAtomArrowhead>(page, e, QList<ArrowStyle>{}, QList<ArrowStyle>{}),
         QStringLiteral("Arrowhead")},
        {std::make_shared<UndoAtomBrushPaint>(e, nullptr, 1.0f, nullptr, 1.0f, page), QStringLiteral("Brush Paint")},
        {std::make_shared<UndoAtomFillPaint>(e, nullptr, 1.0f, nullptr, 1.0f, page), QStringLiteral("Fill Paint")},
        {std::make_shared<UndoAtomFillPaint>(e, nullptr, 1.0f, false, nullptr, 1.0f, true, page),
         QStringLiteral("Fill Paint")},
        {std::make_shared<UndoAtomFilter>(page, nullptr, nullptr, e), QStringLiteral("Filter")},
        {std::make_shared<UndoAtomDescription>(page, QString(), QString(), e), QStringLiteral("Object Description")},
        {std::make_shared<UndoAtomHyperlink>(page, QString(), QString(), e), QStringLiteral("Hyperlink")},
        {std::make_shared<UndoAtomWindingRule>(page, e, 0, 1), QStringLiteral("Winding-Rule")},
        {std::make_shared<UndoAtomEditPath>(page, e, GeneralPath(), GeneralPath()), QStringLiteral("Edit Path")},
    };
    for (const auto &[atom, name] : names)
        EXPECT_EQ(atom->getPresentationName(), name);
}

TEST(ElementUndoAtomTest, WindingRuleOtherThanTheTwoIsRejected)
{
    auto page = std::make_shared<RecordingObserver>();
    auto e = UndoTestShape::rectangle(0, 0, 10, 10);
    // The values 0 and 1 are the accepted ones. A wrong new rule is tried here and a wrong old
    // rule on the next line, so both arguments have to be checked.
    EXPECT_THROW(UndoAtomWindingRule(page, e, 0, 2), std::invalid_argument);
    EXPECT_THROW(UndoAtomWindingRule(page, e, -1, 1), std::invalid_argument);
}

TEST(ElementUndoAtomTest, EditPathRebuildsTheNodes)
{
    auto page = std::make_shared<RecordingObserver>();
    auto e = UndoTestShape::rectangle(0, 0, 10, 10);
    // The old path is the smaller rectangle and the new one is the shape the element already has.
    UndoAtomEditPath atom(page, e, ShapeBuilder::rectangle(0, 0, 5, 5), e->getShape());
    atom.undo();
    atom.redo();
    // One rebuild for the undo and one for the redo; building the record adds none.
    EXPECT_EQ(e->updateNodesCount, 2);
}

TEST(ElementUndoAtomTest, DisposedRecordsDoNothingAndReleaseWhatTheyHeld)
{
    auto page = std::make_shared<RecordingObserver>();
    auto e = UndoTestShape::rectangle(0, 0, 10, 10);
    auto oldPaint = colour(Qt::green);
    // A weak pointer watches the old paint without keeping it alive, so it shows when the last
    // owner lets go.
    std::weak_ptr<PaintAgent> oldPaintAlive = oldPaint;
    e->setFillPaint(colour(Qt::yellow));
    UndoAtomFillPaint atom(e, oldPaint, 1.0f, e->getFillPaint(), 1.0f, page);
    // From here on the record is the only owner of the green paint, so the check after dispose
    // tells whether the record released it.
    oldPaint.reset();
    EXPECT_FALSE(oldPaintAlive.expired());

    EXPECT_FALSE(atom.refersTo(nullptr));
    EXPECT_TRUE(atom.refersTo(page.get()));
    atom.dispose();
    // Disposing a second time must do no harm.
    atom.dispose();
    EXPECT_TRUE(oldPaintAlive.expired());
    EXPECT_EQ(atom.getObserver(), nullptr);
    EXPECT_EQ(atom.getElement(), nullptr);
    // Without a page a record belongs to whichever page is being removed.
    EXPECT_TRUE(atom.refersTo(nullptr));
    // With neither page nor element left, undo and redo have to return quietly; the page the test
    // still holds must see no repaint.
    atom.undo();
    atom.redo();
    EXPECT_TRUE(page->repainted.isEmpty());
}

TEST(ElementUndoAtomTest, RecordOfAClosedPageStillRestoresTheElement)
{
    auto page = std::make_shared<RecordingObserver>();
    auto other = std::make_shared<RecordingObserver>();
    auto e = UndoTestShape::rectangle(0, 0, 10, 10);
    // The value after the change comes first: false is the new state and true the one that undo
    // restores.
    UndoAtomAntiAliasing atom(page, false, true, e);
    EXPECT_FALSE(atom.refersTo(other.get()));
    // This was the only lasting owner, so the page is destroyed here, provided the record holds it
    // weakly.
    page.reset();
    EXPECT_TRUE(atom.refersTo(other.get()));
    // Puts the element into the new state, so the check below can pass only if undo sets the flag
    // without a page to repaint.
    e->setAntiAliasing(false);
    atom.undo();
    EXPECT_TRUE(e->isAntiAliasing());
}

} // namespace
