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
    // NaN and Infinity have no point; exponent texts stay whole.
    if (point < 0 || text.indexOf(u'E', point) >= 0)
        return text;
    const int decimals = value < 10.0 ? SMALL_VALUE_DECIMALS : DECIMALS;
    if (text.size() - point - 1 > decimals)
        text.truncate(point + 1 + decimals);
    return text;
}

double SvgNumberFormat::toDecimal(float value)
{
    if (!std::isfinite(value))
        return double(value);
    return NumberText::toString(value).toDouble();
}
