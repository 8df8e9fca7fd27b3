/*
 * Joins numbers formatted by NumberText into lists and pairs separated by blanks.
 */
#include "filter/FilterNumberText.h"

#include "util/NumberText.h"

QString FilterNumberText::floatList(const QList<float> &values)
{
    // An empty list returns this null string, without any blank.
    QString text;
    for (const float value : values) {
        text += NumberText::toString(value);
        text += u' ';
    }
    return text;
}

QString FilterNumberText::pair(double x, double y)
{
    return NumberText::toString(x) + u' ' + NumberText::toString(y);
}

// Without this overload float arguments would be widened to double before toString sees them.
QString FilterNumberText::pair(float x, float y)
{
    return NumberText::toString(x) + u' ' + NumberText::toString(y);
}
