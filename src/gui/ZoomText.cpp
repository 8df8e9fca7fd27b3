/*
 * Turns zoom box text into a bounded factor and a zoom back into text, using the default locale in
 * both directions.
 */
#include "gui/ZoomText.h"

#include "util/MathUtil.h"
#include "util/NumberFormatter.h"
#include "util/NumberParser.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<float> readNumber(const QString &text)
{
    bool ok = false;
    const float localised = QLocale().toFloat(text, &ok);
    if (ok && std::isfinite(localised))
        return localised;
    return NumberParser::parseFiniteFloat(text);
}

} // namespace

float ZoomText::factorOf(const QString &text)
{
    std::optional<float> factor;
    const qsizetype percent = text.indexOf(QLatin1Char('%'));
    // A text without "%" gives -1 and one that starts with it gives 0; both are read whole in the
    // else branch.
    if (percent > 0) {
        if (const std::optional<float> number = readNumber(text.left(percent)))
            factor = float(MathUtil::toInt(double(*number))) / 100.0f;
    } else {
        factor = readNumber(text);
    }
    // No readable number leaves factor empty, which becomes 1.0; "5%" gives 0.05 and is raised to
    // 0.1.
    return std::clamp(factor.value_or(1.0f), MINIMUM_ZOOM, MAXIMUM_ZOOM);
}

QString ZoomText::percentText(double zoom)
{
    NumberFormatter format;
    format.setMaximumFractionDigits(0);
    return format.format(zoom * 100.0) + QLatin1Char('%');
}
