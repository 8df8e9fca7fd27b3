/*
 * Supplies a paintable shape and filter generators for the filter tests. The shape keeps its
 * outline twice, as given and mapped through its transform, and `separate` decides which of the
 * two is painted. The generators enter the factory during static initialization, so a test can use
 * an identity or probe primitive with no setup of its own.
 */
#include "FilterTestElements.h"

#include "paint/PaintAgentFactory.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <QPainter>

#include "filter/FilterFactory.h"

#include <stdexcept>

namespace {

// The generator of the probes that read Inputs inputs.
template <int Inputs>
class ProbeTestGen : public FilterGenerator
{
public:
    QString getKind() const override { return QStringLiteral("testProbe") + QString::number(Inputs); }
    QString getElementName() const override { return QStringLiteral("testFeProbe") + QString::number(Inputs); }
    int getInputCount() const override { return Inputs; }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override
    {
        // A primitive that is not a ProbeTestParam gives a null image, and no body is run.
        const auto *probe = primitiveAs<ProbeTestParam>(primitive, context);
        return probe ? probe->body(context, region, in2, in) : FilterImagePtr();
    }
};

// The initializer runs for its side effect; the bool only gives the static a value. Probes are
// entered for 0, 1 and 2 inputs.
const bool testKindsRegistered = [] {
    FilterFactory::registerGenerator(std::make_shared<IdentityTestGen>());
    FilterFactory::registerGenerator(std::make_shared<ProbeTestGen<0>>());
    FilterFactory::registerGenerator(std::make_shared<ProbeTestGen<1>>());
    FilterFactory::registerGenerator(std::make_shared<ProbeTestGen<2>>());
    return true;
}();

} // namespace

std::shared_ptr<FilterTestShape> FilterTestShape::make(const GeneralPath &shape, const QColor &fill)
{
    auto element = std::make_shared<FilterTestShape>();
    element->setShape(shape);
    element->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(fill));
    element->setStrokePaint(nullptr);
    return element;
}

std::shared_ptr<FilterTestShape> FilterTestShape::rectangle(double x, double y, double w, double h,
                                                            const QColor &fill)
{
    return make(ShapeBuilder::rectangle(x, y, w, h), fill);
}

XComponentPtr FilterTestShape::clone() const
{
    // `paintCount` and `throwOnPaint` are not carried over here: the copy counts its own paints.
    auto copy = std::make_shared<FilterTestShape>();
    copy->separate = separate;
    copyAttributesTo(*copy);
    copy->setClip(getClip());
    return copy;
}

QRectF FilterTestShape::getBounds2D()
{
    return transformedShape.getTightBounds();
}

void FilterTestShape::paintContent(QPainter &graphics, bool flag)
{
    Q_UNUSED(flag);
    // Counted before the throw, so a failed attempt counts too. The throw in turn comes before
    // save(), which leaves the painter's state stack balanced.
    ++paintCount;
    if (throwOnPaint)
        throw std::runtime_error("test element fails to paint");
    graphics.save();
    graphics.setRenderHint(QPainter::Antialiasing, antiAliasing);
    QPainterPath outline = transformedShape.toPainterPath();
    if (separate) {
        // Combined with the painter's transform, so the raw outline has to follow;
        // `transformedShape` would apply the element transform twice.
        graphics.setTransform(transform, true);
        outline = shape.toPainterPath();
    }
    if (fillPaint)
        fillPaint->fill(graphics, outline, fillOpacity);
    if (strokePaint && lineStyle)
        strokePaint->draw(graphics, outline, strokeOpacity, *lineStyle, StrokeControl::Pure);
    graphics.restore();
}

void FilterTestShape::setShape(const GeneralPath &newShape)
{
    shape = newShape;
    // Bounds and painting read `transformedShape`, which would otherwise still show the old
    // outline.
    updateShape();
}

GeneralPathD FilterTestShape::updateShape()
{
    transformedShape = TransformUtil::createTransformedShape(transform, shape);
    return transformedShape;
}
