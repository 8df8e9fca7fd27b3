#include "filter/DisplacementMapParam.h"

DisplacementMapParam::DisplacementMapParam()
    : DisplacementMapParam(A, R, 0.0)
{
}

DisplacementMapParam::DisplacementMapParam(int xChannel, int yChannel, double scale)
    : m_xChannel(xChannel), m_yChannel(yChannel), m_scale(scale)
{
}

QString DisplacementMapParam::getKind() const
{
    return QStringLiteral("filterByDisplacementMap");
}

bool DisplacementMapParam::isTranslationInvariant() const
{
    return true;
}
