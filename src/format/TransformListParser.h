#pragma once

#include "format/AttributeParser.h"

#include <QTransform>

// A transform list ("translate(5,5) scale(2)"), applied left to right: each
// of matrix, translate, rotate (degrees, about an optional point), scale,
// skewX and skewY is concatenated onto the transform so far, so that the
// last one is applied first. Other words are passed over. A malformed list
// (a matrix without exactly six numbers, a number that is not one, a
// result that is not finite) is reported as a warning of the read and gives
// the identity.
class TransformListParser : public AttributeParser
{
public:
    // A QTransform; never fails.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The transform, or the identity with a warning to context.
    static QTransform transform(ReadContext &context, const QString &text);
    // The transform; throws FormatException for a malformed list.
    static QTransform parseList(const QString &text);
};
