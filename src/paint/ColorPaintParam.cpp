/*
 * Stores the colour of a solid paint and reports the kind that ColorPaintAgent defines.
 */
#include "paint/ColorPaintParam.h"

#include "paint/ColorPaintAgent.h"

ColorPaintParam::ColorPaintParam()
    : m_color(Qt::black)
{
}

ColorPaintParam::ColorPaintParam(const QColor &color)
    : m_color(color)
{
}

QString ColorPaintParam::getKind() const
{
    return ColorPaintAgent::kind();
}
