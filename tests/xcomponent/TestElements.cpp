/*
 * Supplies the concrete elements that the XComponent tests build, paint, copy and cut. A shape
 * holds its own outline beside a page outline derived from it through the transform, and its
 * bounds and painting read only the derived one. A group has no outline of its own and works
 * everything out from its members. The logging shape notes the name of a setter and then passes
 * the call on. The registry holder swaps the test generators into XGenerator, which is shared by
 * the whole process, and gives the earlier ones back when it dies.
 */
#include "TestElements.h"

#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <QPainter>

namespace {

// The name must equal the default typeName of TestShape and the literal that ~TestKinds removes.
class ShapeGenerator : public XGenerator
{
public:
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    XComponentPtr create() const override { return std::make_shared<TestShape>(); }
};

class GroupGenerator : public XGenerator
{
public:
    QString getTypeName() const override { return QStringLiteral("Group"); }
    XComponentPtr create() const override { return std::make_shared<TestGroup>(); }
};

} // namespace

// --- TestShape ---------------------------------------------------------------------

std::shared_ptr<TestShape> TestShape::make(const GeneralPath &shape)
{
    // The element starts with the identity transform, so setShape leaves a page outline equal to
    // the given one.
    auto element = std::make_shared<TestShape>();
    element->setShape(shape);
    return element;
}

std::shared_ptr<TestShape> TestShape::rectangle(double x, double y, double w, double h)
{
    return make(ShapeBuilder::rectangle(x, y, w, h));
}

// copyAttributesTo sees only an XComponent, so the typeName of a shape posing as another kind is
// copied by hand. The paint count starts again at 0.
XComponentPtr TestShape::clone() const
{
    auto copy = std::make_shared<TestShape>();
    copy->typeName = typeName;
    copyAttributesTo(*copy);
    copy->setClip(getClip());
    return copy;
}

QRectF TestShape::getBounds2D()
{
    return transformedShape.getTightBounds();
}

void TestShape::paintContent(QPainter &graphics, bool flag)
{
    Q_UNUSED(flag);
    // Counted before any paint is looked at, so a test can tell whether painting got this far even
    // when nothing is drawn.
    ++paintCount;
    // The outline is already in page coordinates, so the element's transform must not be set on
    // the painter as well.
    const QPainterPath outline = transformedShape.toPainterPath();
    graphics.save();
    graphics.setRenderHint(QPainter::Antialiasing, antiAliasing);
    if (fillPaint)
        fillPaint->fill(graphics, outline, fillOpacity);
    // Both are needed because the style is dereferenced; a disposed element has neither.
    if (strokePaint && lineStyle)
        strokePaint->draw(graphics, outline, strokeOpacity, *lineStyle,
                          strokeControl == STROKE_PRECISE ? StrokeControl::Pure
                                                          : StrokeControl::Normalize);
    graphics.restore();
}

void TestShape::setShape(const GeneralPath &newShape)
{
    // The page outline has to be rebuilt at once, or bounds and painting would go on using the old
    // shape.
    shape = newShape;
    updateShape();
}

// Starts from the untouched own outline each time, so repeated calls do not add the transform up.
GeneralPathD TestShape::updateShape()
{
    transformedShape = TransformUtil::createTransformedShape(transform, shape);
    return transformedShape;
}

// --- TestGroup ---------------------------------------------------------------------

TestGroup::TestGroup()
{
    // Drops the default outline paint that a new element starts with.
    strokePaint.reset();
}

// A deep copy: the members are cloned too, so changing the copy's members leaves this group's
// alone.
XComponentPtr TestGroup::clone() const
{
    auto copy = std::make_shared<TestGroup>();
    copyAttributesTo(*copy);
    XComponentList members;
    for (const XComponentPtr &child : children)
        members.append(child->clone());
    copy->setChildren(members);
    return copy;
}

// An empty group gives a null rectangle. While the bounds have neither width nor height, the next
// member's bounds replace them.
QRectF TestGroup::getBounds2D()
{
    QRectF bounds;
    for (const XComponentPtr &child : children)
        bounds = bounds.isNull() ? child->getBounds2D() : bounds.united(child->getBounds2D());
    return bounds;
}

GeneralPath TestGroup::getShape() const
{
    GeneralPath all;
    for (const XComponentPtr &child : children)
        all.append(child->getTransformedShape(), false);
    return all;
}

void TestGroup::paintContent(QPainter &graphics, bool flag)
{
    for (const XComponentPtr &child : children)
        paintElement(*child, graphics, flag);
}

// Collects the members' page outlines afresh and stores nothing; the group's own transform plays
// no part.
GeneralPathD TestGroup::updateShape()
{
    GeneralPathD all;
    for (const XComponentPtr &child : children)
        all.append(child->getTransformedShape(), false);
    return all;
}

QRect TestGroup::getHitBounds()
{
    return getBounds2D().toAlignedRect();
}

// Only depth, lock and visibility are passed on, and clone relies on this for all but the members.
void TestGroup::copyAttributesTo(XComponent &target) const
{
    target.setDepth(getDepth());
    target.setLocked(isLocked());
    target.setVisible(isVisible());
}

// --- LoggingShape ------------------------------------------------------------------

void LoggingShape::setLocked(bool value)
{
    calls << QStringLiteral("setLocked");
    TestShape::setLocked(value);
}

void LoggingShape::setApplyTransformAll(bool value)
{
    calls << QStringLiteral("setApplyTransformAll");
    TestShape::setApplyTransformAll(value);
}

void LoggingShape::setLineStyle(const GenericStrokePtr &style)
{
    calls << QStringLiteral("setLineStyle");
    TestShape::setLineStyle(style);
}

void LoggingShape::setStrokePaint(const PaintAgentPtr &paint)
{
    calls << QStringLiteral("setStrokePaint");
    TestShape::setStrokePaint(paint);
}

void LoggingShape::setFillPaint(const PaintAgentPtr &paint)
{
    calls << QStringLiteral("setFillPaint");
    TestShape::setFillPaint(paint);
}

void LoggingShape::setTransform(const std::optional<QTransform> &t)
{
    calls << QStringLiteral("setTransform");
    TestShape::setTransform(t);
}

void LoggingShape::setShape(const GeneralPath &newShape)
{
    calls << QStringLiteral("setShape");
    TestShape::setShape(newShape);
}

void LoggingShape::setArrowStyles(const QList<ArrowStyle> &styles)
{
    calls << QStringLiteral("setArrowStyles");
    TestShape::setArrowStyles(styles);
}

void LoggingShape::clearFilterResult()
{
    calls << QStringLiteral("clearFilterResult");
    TestShape::clearFilterResult();
}

// --- TestKinds ---------------------------------------------------------------------

TestKinds::TestKinds()
    : previousShape(XGenerator::registerGenerator(std::make_shared<ShapeGenerator>())),
      previousGroup(XGenerator::registerGenerator(std::make_shared<GroupGenerator>()))
{
}

// The test generators are taken out by name before the ones saved by the constructor are
// registered again.
TestKinds::~TestKinds()
{
    XGenerator::removeGenerator(QStringLiteral("GeomShape"));
    XGenerator::removeGenerator(QStringLiteral("Group"));
    XGenerator::registerGenerator(previousShape);
    XGenerator::registerGenerator(previousGroup);
}
