/*
 * Turns a centre, an end point, a focus and colour stops into a Qt brush. The constructors derive
 * the radius from the two points, then build the brush once and hand it to the base class, so
 * later requests need no geometry. A change of transform goes through a new object made from the
 * same values, not through this one.
 */
#include "paint/RadialGradientPaintAgent.h"

#include <QRadialGradient>

#include <cmath>

namespace {

// How far from the centre, in radii, the focus may lie.
constexpr double kFocusLimit = 0.99;

// Distance from start to end, but at least the minimum: (0,0) to (3,4) gives 5, and equal points
// give 0.1. A NaN fails the comparison and is returned as it is, for buildPaint to catch.
float radiusFor(float startX, float startY, float endX, float endY)
{
    const float dx = endX - startX;
    const float dy = endY - startY;
    const float radius = std::sqrt(dx * dx + dy * dy);
    return radius < RadialGradientPaintAgent::minimumRadius() ? RadialGradientPaintAgent::minimumRadius() : radius;
}

} // namespace

QString RadialGradientPaintAgent::kind()
{
    return QStringLiteral("RadialGradient");
}

RadialGradientPaintAgent::RadialGradientPaintAgent(float startX, float startY, float endX, float endY,
                                                   const std::optional<QPointF> &focus, const QList<QColor> &colors,
                                                   const QList<float> &fractions, int cycleMethod)
    : RadialGradientPaintAgent(startX, startY, endX, endY, focus, colors, fractions, cycleMethod, QTransform(), true)
{
}

RadialGradientPaintAgent::RadialGradientPaintAgent(float startX, float startY, float endX, float endY,
                                                   const std::optional<QPointF> &focus, const QList<QColor> &colors,
                                                   const QList<float> &fractions, int cycleMethod,
                                                   const QTransform &transform, bool sRGB)
    : GradientPaintAgent(startX, startY, endX, endY, focus, colors, fractions, cycleMethod, transform, sRGB)
    , m_radius(radiusFor(startX, startY, endX, endY))
{
    // Must stay in the body: buildPaint reads m_radius, which is set only after the base class is
    // constructed.
    setPaint(buildPaint());
}

PaintAgentPtr RadialGradientPaintAgent::clone() const
{
    if (auto self = weak_from_this().lock())
        return std::const_pointer_cast<PaintAgent>(self);
    // Not shared yet (a stack object): a copy is as good as itself.
    return std::make_shared<RadialGradientPaintAgent>(*this);
}

QString RadialGradientPaintAgent::getKind() const
{
    return kind();
}

std::shared_ptr<GradientPaintAgent> RadialGradientPaintAgent::withTransform(const QTransform &transform) const
{
    return std::make_shared<RadialGradientPaintAgent>(getStartX(), getStartY(), getEndX(), getEndY(), getFocus(),
                                                      getColors(), getFractions(), getCycleMethod(), transform,
                                                      isSRGB());
}

QBrush RadialGradientPaintAgent::buildPaint() const
{
    const QPointF centre(getStartX(), getStartY());
    QPointF focus = getFocus().value_or(centre);
    // A coordinate or radius that is not finite gives an empty brush, which paints nothing.
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(m_radius)
        || !std::isfinite(focus.x()) || !std::isfinite(focus.y()))
        return QBrush();
    // Qt draws a cone from a focus outside the circle; keep it inside.
    const QPointF offset = focus - centre;
    const double distance = std::hypot(offset.x(), offset.y());
    const double limit = kFocusLimit * m_radius;
    // With radius 10 and a focus 20 away, the limit is 9.9 and the offset is scaled by 0.495. The
    // division cannot be by zero, as the distance exceeds a positive limit here.
    if (distance > limit)
        focus = centre + offset * (limit / distance);
    QRadialGradient gradient(centre, m_radius, focus);
    return makeBrush(gradient);
}
