#pragma once

#include "stroke/StrokeParam.h"

#include <QList>

#include <optional>

// The values of a classic stroke (kind "Classic"): width, end cap (0 butt,
// 1 round, 2 square), line join (0 miter, 1 round, 2 bevel), miter limit, dash
// lengths (none for a solid line) and dash phase. The record holds any values;
// the stroke made from it checks them.
class BasicStrokeParam : public StrokeParam
{
public:
    // The kind name, "Classic".
    static QString kind();

    // The full form; a miter limit below 1.0 becomes 1.0.
    BasicStrokeParam(float width, int cap, int join, float miterLimit, const std::optional<QList<float>> &dashArray,
                     float dashPhase);
    // Solid, phase 0; a miter limit below 1.0 becomes 1.0.
    BasicStrokeParam(float width, int cap, int join, float miterLimit);
    // Solid, miter limit 1.0.
    BasicStrokeParam(float width, int cap, int join);
    // Butt caps, miter joins, miter limit 2.0, solid.
    explicit BasicStrokeParam(float width);
    // Width 1.0, butt caps, miter joins, miter limit 1.0, phase 0.
    explicit BasicStrokeParam(const QList<float> &dashArray);
    // Width 1.0, butt caps, miter joins, miter limit 2.0, solid.
    BasicStrokeParam();

    QString getKind() const override;

    // A new record through the full constructor: a miter limit below 1.0
    // comes back as 1.0.
    BasicStrokeParam clone() const;

    int getCap() const { return m_cap; }
    void setCap(int cap) { m_cap = cap; }
    int getJoin() const { return m_join; }
    void setJoin(int join) { m_join = join; }
    float getMiterLimit() const { return m_miterLimit; }
    // Not clamped.
    void setMiterLimit(float miterLimit) { m_miterLimit = miterLimit; }
    float getDashPhase() const { return m_dashPhase; }
    void setDashPhase(float dashPhase) { m_dashPhase = dashPhase; }
    float getWidth() const { return m_width; }
    void setWidth(float width) { m_width = width; }
    const std::optional<QList<float>> &getDashArray() const { return m_dashArray; }
    void setDashArray(const std::optional<QList<float>> &dashArray) { m_dashArray = dashArray; }

private:
    int m_cap = 0;
    int m_join = 0;
    float m_miterLimit = 2.0f;
    float m_dashPhase = 0.0f;
    float m_width = 1.0f;
    std::optional<QList<float>> m_dashArray;
};
