/*
 * Lets a number outside the range stand while it is typed and pulls it to the nearer end when
 * editing ends: validate and fixup both read the text through numberIn, and fixup writes its
 * result through textFromValue.
 */
#include "action/configurer/ClampingSpinner.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<double> numberIn(const QLocale &locale, const QString &text)
{
    bool number = false;
    const double value = locale.toDouble(text.trimmed(), &number);
    return number ? std::optional(value) : std::nullopt;
}

} // namespace

ClampingSpinner::ClampingSpinner(QWidget *parent) : QDoubleSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State ClampingSpinner::validate(QString &input, int &pos) const
{
    const QValidator::State state = QDoubleSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // The base class finds 40 invalid where the maximum is 36, which would block the keystroke;
    // Intermediate lets it stand until fixup runs.
    return numberIn(locale(), input) ? QValidator::Intermediate : QValidator::Invalid;
}

void ClampingSpinner::fixup(QString &input) const
{
    if (const std::optional<double> value = numberIn(locale(), input))
        input = textFromValue(std::clamp(*value, minimum(), maximum()));
    else
        QDoubleSpinBox::fixup(input);
}

QString ClampingSpinner::textFromValue(double value) const
{
    QString text = locale().toString(value, 'f', decimals());
    const QChar point = locale().decimalPoint().front();
    // With two decimals, 18.50 becomes 18.5 and 18.00 becomes 18. The test for the point protects
    // the zeros of a number shown without decimals, such as 100.
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}
