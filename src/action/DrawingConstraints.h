#pragma once

#include <QPointF>

// The shared state of the recursive tracer: while it is enabled, a dragging
// tool leaves a trail of copies of what it draws or transforms, one copy per
// accepted step. A step is a distance (spacing, in page units), an angle
// (degrees) or a scale increment, by the tool. The settings are the option
// panels'; the last point, the last angle and the count belong to the drag
// in progress, which starts with restart().
//
// One instance for the program (getInstance); GUI thread only.
class DrawingConstraints
{
public:
    static constexpr double MIN_SPACING = 2.0;

    static DrawingConstraints &getInstance();

    DrawingConstraints() = default;
    DrawingConstraints(const DrawingConstraints &) = delete;
    DrawingConstraints &operator=(const DrawingConstraints &) = delete;

    // Starts a trail at (x, y): no angle yet, no step accepted.
    void restart(float x, float y);
    // Accepts (x, y) as the next step when it lies at least `spacing` from
    // the last accepted point; it then becomes the last point.
    bool acceptPoint(float x, float y);
    // The shape when it is given and acceptPoint(x, y) accepts; else null.
    template <typename Shape>
    const Shape *acceptShape(const Shape *shape, float x, float y)
    {
        return shape && acceptPoint(x, y) ? shape : nullptr;
    }
    // As acceptPoint with the fixed squared distances 100 and 200.
    bool acceptMove100(float x, float y);
    bool acceptMove200(float x, float y);
    // Accepts an angle (radians) that differs from the last accepted one by
    // at least `spacing` degrees.
    bool acceptAngle(double radians);

    // (angle x (count - 1) + a) in radians, a in degrees.
    double stepAngle(double a) const;
    // (spacing x (count - 1) + a) in radians, a in degrees.
    double stepSpacingAngle(double a) const;
    // spacing x count + 1.
    double stepScale() const;
    // count x spacing along the direction `angle` (degrees).
    QPointF stepOffset() const;

    // A spacing below MIN_SPACING is stored as MIN_SPACING.
    void setSpacingAndAngle(double spacing, double angle);
    // Any spacing, unchecked.
    void setSpacing(double spacing) { m_spacing = spacing; }
    double getSpacing() const { return m_spacing; }
    double getAngle() const { return m_angle; }
    double getLastAngle() const { return m_lastAngle; }
    float getLastX() const { return m_lastX; }
    float getLastY() const { return m_lastY; }
    int getCount() const { return m_count; }
    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setFreehandTrace(bool freehandTrace) { m_freehandTrace = freehandTrace; }
    bool isFreehandTrace() const { return m_freehandTrace; }

private:
    bool acceptAtSquaredDistance(float x, float y, double squaredDistance);

    int m_mode = 10;
    double m_spacing = 20.0;
    double m_angle = 0.0;
    double m_lastAngle = 0.0;
    float m_lastX = 0.0f;
    float m_lastY = 0.0f;
    int m_count = 0;
    bool m_enabled = false;
    bool m_freehandTrace = false;
};
