/*
 * Turns a guide attribute's text into a GuideLineSet in one pass: split, cap, parse, round.
 */
#include "format/GuideListParser.h"

#include "page/GuideLineSet.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"

#include <QRegularExpression>

ReadValue GuideListParser::parse(ReadContext &, const QString &text) const
{
    const QList<int> values = positions(text);
    return ReadValue::of(std::make_shared<GuideLineSet>(int(values.size()), values, true));
}

QList<int> GuideListParser::positions(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[ ,\\r\\n\\t]+"));
    const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
    QList<int> values;
    // The cap counts pieces before they are parsed, so a piece that is not a number still uses up
    // a place. "10, x 20.4" has three pieces and gives 10 and 20.
    const qsizetype count = std::min<qsizetype>(pieces.size(), GuideLineSet::MAX_GUIDES);
    for (qsizetype i = 0; i < count; ++i) {
        if (const std::optional<double> value = NumberParser::parseFiniteDouble(pieces.at(i)))
            values.append(MathUtil::roundToInt(*value));
    }
    return values;
}
