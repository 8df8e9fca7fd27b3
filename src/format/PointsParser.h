#pragma once

#include "format/AttributeParser.h"
#include "util/GeneralPath.h"

#include <QList>
#include <QPointF>
#include <QStringView>

// The value of "points": numbers separated by blanks and commas (the number
// grammar of path data, so "10-5" is two numbers), taken in pairs, as a
// QList<QPointF>. An odd last number is dropped with a warning.
class PointsParser : public AttributeParser
{
public:
    static const PointsParser &getInstance();

    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The points of text; an odd last number is dropped with a warning to
    // context. Something that is not a number, or a coordinate beyond the
    // float range, throws FormatException.
    static QList<QPointF> parsePoints(ReadContext &context, QStringView text);

    // An open polyline through the points, or a closed polygon; an empty
    // path for no points.
    static GeneralPath outline(const QList<QPointF> &points, bool closed);
};
