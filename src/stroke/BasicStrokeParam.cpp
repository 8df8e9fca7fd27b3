/*
 * Builds the record of a classic stroke; the shorter constructors all end in the six-argument one,
 * the single place where the miter limit is raised to at least 1.
 */
#include "stroke/BasicStrokeParam.h"

QString BasicStrokeParam::kind()
{
    return QStringLiteral("Classic");
}

BasicStrokeParam::BasicStrokeParam(float width, int cap, int join, float miterLimit,
                                   const std::optional<QList<float>> &dashArray, float dashPhase)
    : m_cap(cap)
    , m_join(join)
    , m_miterLimit(miterLimit < 1.0f ? 1.0f : miterLimit)
    , m_dashPhase(dashPhase)
    , m_width(width)
    , m_dashArray(dashArray)
{
}

BasicStrokeParam::BasicStrokeParam(float width, int cap, int join, float miterLimit)
    : BasicStrokeParam(width, cap, join, miterLimit, std::nullopt, 0.0f)
{
}

// The 0 passed on as the miter limit comes out as 1 through that clamp.
BasicStrokeParam::BasicStrokeParam(float width, int cap, int join)
    : BasicStrokeParam(width, cap, join, 0.0f)
{
}

BasicStrokeParam::BasicStrokeParam(float width)
    : BasicStrokeParam(width, 0, 0, 2.0f)
{
}

BasicStrokeParam::BasicStrokeParam(const QList<float> &dashArray)
    : BasicStrokeParam(1.0f, 0, 0, 1.0f, dashArray, 0.0f)
{
}

BasicStrokeParam::BasicStrokeParam()
    : BasicStrokeParam(1.0f)
{
}

QString BasicStrokeParam::getKind() const
{
    return kind();
}

BasicStrokeParam BasicStrokeParam::clone() const
{
    // After setMiterLimit(0.5f) the clone holds 1.0, while a plain copy of the record keeps 0.5.
    return BasicStrokeParam(m_width, m_cap, m_join, m_miterLimit, m_dashArray, m_dashPhase);
}
