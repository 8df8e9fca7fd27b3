/*
 * Collects all numbers of the text first and pairs them afterwards, so a bad number rejects the
 * whole list before any point is made. outline turns such points into a path.
 */
#include "format/PointsParser.h"

#include "format/ReadContext.h"
#include "format/SvgNumberScanner.h"
#include "util/FormatException.h"

#include <cfloat>
#include <cmath>

const PointsParser &PointsParser::getInstance()
{
    static const PointsParser instance;
    return instance;
}

ReadValue PointsParser::parse(ReadContext &context, const QString &text) const
{
    return ReadValue::of(parsePoints(context, text));
}

QList<QPointF> PointsParser::parsePoints(ReadContext &context, QStringView text)
{
    QList<double> numbers;
    SvgNumberScanner scanner(text);
    for (;;) {
        scanner.skipSeparators();
        // Separators are skipped before this test, so trailing blanks do not count as a missing
        // number.
        if (scanner.atEnd())
            break;
        const std::optional<double> value = scanner.readNumber();
        if (!value || std::fabs(*value) > double(FLT_MAX))
            throw FormatException(QStringLiteral("invalid point list."));
        numbers.append(*value);
    }
    // "1 2 3" gives the single point (1, 2); a text with one number gives an empty list. After
    // this the count is even.
    if (numbers.size() % 2 != 0) {
        context.warn(QStringLiteral("A point list ends with a lone number, which is dropped."));
        numbers.removeLast();
    }
    QList<QPointF> points;
    points.reserve(numbers.size() / 2);
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        points.append(QPointF(numbers.at(i), numbers.at(i + 1)));
    return points;
}

GeneralPath PointsParser::outline(const QList<QPointF> &points, bool closed)
{
    GeneralPath path;
    if (points.isEmpty())
        return path;
    // A single point gives a path with a moveTo and no line.
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    if (closed)
        path.closePath();
    return path;
}
