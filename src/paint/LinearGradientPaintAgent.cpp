/*
 * Builds the brush of a two-point gradient during construction and answers copies of it. Each
 * public constructor ends in the one that calls buildPaint, which handles coinciding points itself
 * and leaves the remaining checks to makeBrush.
 */
#include "paint/LinearGradientPaintAgent.h"

#include <QLinearGradient>

#include <cmath>

QString LinearGradientPaintAgent::kind()
{
    return QStringLiteral("LinearGradient");
}

LinearGradientPaintAgent::LinearGradientPaintAgent(float startX, float startY, float endX, float endY,
                                                   const QList<QColor> &colors, const QList<float> &fractions,
                                                   int cycleMethod)
    : LinearGradientPaintAgent(startX, startY, endX, endY, colors, fractions, cycleMethod, QTransform(), true)
{
}

LinearGradientPaintAgent::LinearGradientPaintAgent(float startX, float startY, float endX, float endY,
                                                   const QList<QColor> &colors, const QList<float> &fractions,
                                                   int cycleMethod, const QTransform &transform, bool sRGB)
    : GradientPaintAgent(startX, startY, endX, endY, std::nullopt, colors, fractions, cycleMethod, transform, sRGB)
{
    // buildPaint reads the points and colours through the base getters, so it can run only after
    // the base constructor.
    setPaint(buildPaint());
}

PaintAgentPtr LinearGradientPaintAgent::clone() const
{
    // An object already owned by a shared_ptr answers itself, so its clone has the same identity.
    if (auto self = weak_from_this().lock())
        return std::const_pointer_cast<PaintAgent>(self);
    // Not shared yet (a stack object): a copy is as good as itself.
    return std::make_shared<LinearGradientPaintAgent>(*this);
}

QString LinearGradientPaintAgent::getKind() const
{
    return kind();
}

std::shared_ptr<GradientPaintAgent> LinearGradientPaintAgent::withTransform(const QTransform &transform) const
{
    // Neither the bounding-box flag nor the binding flag is passed on; both start false in the new
    // gradient.
    return std::make_shared<LinearGradientPaintAgent>(getStartX(), getStartY(), getEndX(), getEndY(), getColors(),
                                                      getFractions(), getCycleMethod(), transform, isSRGB());
}

QBrush LinearGradientPaintAgent::buildPaint() const
{
    // Tested first, so fractions, cycle method and transform play no part here: with both points
    // at (5, 5) and colours red, blue, the brush is solid blue.
    if (getStartX() == getEndX() && getStartY() == getEndY()) {
        // No direction: the last colour, and nothing without one.
        if (getColors().isEmpty() || !getColors().last().isValid())
            return QBrush();
        return QBrush(getColors().last());
    }
    for (const float v : {getStartX(), getStartY(), getEndX(), getEndY()}) {
        if (!std::isfinite(v))
            return QBrush();
    }
    QLinearGradient gradient(getStartX(), getStartY(), getEndX(), getEndY());
    return makeBrush(gradient);
}
