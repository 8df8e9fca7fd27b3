/*
 * Tests endings, none of which is the tail of another, so their order is free; "x-areaXor" gives
 * 4.
 */
#include "format/SubOutline.h"

int SubOutline::operatorCode(QStringView text)
{
    if (text.endsWith(u"areaIntersect"))
        return AREA_INTERSECT;
    if (text.endsWith(u"areaAdd"))
        return AREA_ADD;
    if (text.endsWith(u"areaSubtract"))
        return AREA_SUBTRACT;
    if (text.endsWith(u"areaXor"))
        return AREA_XOR;
    return APPEND;
}
