#include "export/SvgNumberFormat.h"

#include "util/NumberText.h"

#include <cmath>

namespace {

// Decimals kept below 10 and from 10 on.
constexpr int SMALL_VALUE_DECIMALS = 3;
constexpr int DECIMALS = 1;

} // namespace

QString SvgNumberFormat::format(double value)
{
    QString text = NumberText::toString(value);
    if (std::abs(value) < 0.001)
        return text;
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text; // NaN, Infinity
    qsizetype exponent = text.indexOf(u'E', point);
    if (exponent < 0)
        exponent = text.size();
    const int decimals = value < 10.0 ? SMALL_VALUE_DECIMALS : DECIMALS;
    if (exponent - point - 1 > decimals)
        text.remove(point + 1 + decimals, exponent - point - 1 - decimals);
    return text;
}
