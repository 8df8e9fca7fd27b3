/*
 * Both constructors just store the colour; the conversion to linear premultiplied RGB waits until
 * FloodGen runs.
 */
#include "filter/FloodParam.h"

FloodParam::FloodParam()
    : color(Qt::black)
{
}

FloodParam::FloodParam(const QColor &color)
    : color(color)
{
}
