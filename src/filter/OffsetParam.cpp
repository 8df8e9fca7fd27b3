/*
 * Stores the offset as given, fractions and negative values included.
 */
#include "filter/OffsetParam.h"

OffsetParam::OffsetParam(double dx, double dy)
    : dx(dx), dy(dy)
{
}
