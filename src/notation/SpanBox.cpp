/*
 * Shares one stateless instance, built on the first call, between callers.
 */
#include "notation/SpanBox.h"

const SpanBox &SpanBox::getInstance()
{
    static const SpanBox instance;
    return instance;
}
