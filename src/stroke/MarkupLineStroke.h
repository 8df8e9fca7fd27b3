#pragma once

#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"

class MarkupLineStyle;

// The classic stroke of a notation "linestyle" attribute (matrix grids and
// borders). The style's values are always valid, so making the stroke never
// throws.
class MarkupLineStroke
{
public:
    MarkupLineStroke() = delete;

    static BasicStrokeParam param(const MarkupLineStyle &style);
    static GenericStrokePtr create(const MarkupLineStyle &style);
};
