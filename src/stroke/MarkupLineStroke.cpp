/*
 * Turns a notation line style into a stroke by copying its six values into a parameter record and
 * building the stroke straight from that record, without a lookup in StrokeFactory's registry.
 */
#include "stroke/MarkupLineStroke.h"

#include "notation/MarkupLineStyle.h"
#include "stroke/MyBasicStroke.h"

// param hands the cap and join codes on unconverted, so both classes must number them alike.
static_assert(MarkupLineStyle::CAP_BUTT == GenericStroke::CAP_BUTT && MarkupLineStyle::CAP_ROUND == GenericStroke::CAP_ROUND
              && MarkupLineStyle::CAP_SQUARE == GenericStroke::CAP_SQUARE);
static_assert(MarkupLineStyle::JOIN_MITER == GenericStroke::JOIN_MITER
              && MarkupLineStyle::JOIN_ROUND == GenericStroke::JOIN_ROUND
              && MarkupLineStyle::JOIN_BEVEL == GenericStroke::JOIN_BEVEL);

BasicStrokeParam MarkupLineStroke::param(const MarkupLineStyle &style)
{
    return BasicStrokeParam(style.width(), style.cap(), style.join(), style.miterLimit(), style.dashArray(),
                            style.dashPhase());
}

GenericStrokePtr MarkupLineStroke::create(const MarkupLineStyle &style)
{
    return std::make_shared<MyBasicStroke>(param(style));
}
