/*
 * Sets up displacement map primitives and keeps an empty name from replacing the map's name.
 */
#include "filter/DisplacementMapParam.h"

DisplacementMapParam::DisplacementMapParam()
    : DisplacementMapParam(A, R, 0.0)
{
    setIn(QStringLiteral("SourceGraphic"));
    setIn2(QStringLiteral("SourceGraphic"));
}

DisplacementMapParam::DisplacementMapParam(int xChannel, int yChannel, double scale)
    : m_xChannel(xChannel), m_yChannel(yChannel), m_scale(scale)
{
}

void DisplacementMapParam::setIn2(const QString &name)
{
    // The qualified call reaches the base setter instead of recursing.
    if (!name.isEmpty())
        FilterParam::setIn2(name);
}
