#pragma once

#include "notation/NotationBox.h"

// The box of a plain group: braces alone, "\tspan{...}" and "\label{...}".
// Its runs take the group's attributes; it does nothing beyond the base.
class SpanBox : public NotationBox
{
public:
    static const SpanBox &getInstance();

private:
    SpanBox() = default;
};
