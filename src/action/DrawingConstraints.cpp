#include "action/DrawingConstraints.h"

#include <cmath>
#include <numbers>

DrawingConstraints &DrawingConstraints::getInstance()
{
    // Plain data without widgets or resources: a static is safe here.
    static DrawingConstraints instance;
    return instance;
}

void DrawingConstraints::restart(float x, float y)
{
    m_lastX = x;
    m_lastY = y;
    m_lastAngle = 0.0;
    m_count = 0;
}

bool DrawingConstraints::acceptPoint(float x, float y)
{
    return acceptAtSquaredDistance(x, y, m_spacing * m_spacing);
}

bool DrawingConstraints::acceptMove100(float x, float y)
{
    return acceptAtSquaredDistance(x, y, 100.0);
}

bool DrawingConstraints::acceptMove200(float x, float y)
{
    return acceptAtSquaredDistance(x, y, 200.0);
}

bool DrawingConstraints::acceptAtSquaredDistance(float x, float y, double squaredDistance)
{
    const float dx = x - m_lastX;
    const float dy = y - m_lastY;
    if (double(dx * dx + dy * dy) < squaredDistance)
        return false;
    m_lastX = x;
    m_lastY = y;
    ++m_count;
    return true;
}

bool DrawingConstraints::acceptAngle(double radians)
{
    // Divided first: a whole degree count given as d x pi / 180 comes back
    // as d at the common step sizes (15 degrees among them).
    const double degrees = radians / std::numbers::pi * 180.0;
    if (std::abs(m_spacing) > std::abs(degrees - m_lastAngle))
        return false;
    m_lastAngle = degrees;
    ++m_count;
    return true;
}

double DrawingConstraints::stepAngle(double a) const
{
    return (m_angle * (m_count - 1) + a) * std::numbers::pi / 180.0;
}

double DrawingConstraints::stepSpacingAngle(double a) const
{
    return (m_spacing * (m_count - 1) + a) * std::numbers::pi / 180.0;
}

double DrawingConstraints::stepScale() const
{
    return m_spacing * m_count + 1.0;
}

QPointF DrawingConstraints::stepOffset() const
{
    const double radians = m_angle * std::numbers::pi / 180.0;
    const double distance = m_count * m_spacing;
    return QPointF(distance * std::cos(radians), distance * std::sin(radians));
}

void DrawingConstraints::setSpacingAndAngle(double spacing, double angle)
{
    m_spacing = spacing < MIN_SPACING ? MIN_SPACING : spacing;
    m_angle = angle;
}
