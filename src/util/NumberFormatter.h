#pragma once

#include <QLocale>
#include <QString>

// Numbers shown to the user: at most N fraction digits, HALF_EVEN rounding,
// the locale's grouping and decimal mark, no trailing zeros (112.5 with no
// fraction digits -> "112", 1234.5 -> "1,234.5" in English). The digits are
// those of the shortest number text; where a digit is dropped, the exact
// binary value decides (0.8055 is a little below 0.8055, so 3 digits give
// "0.805"). A negative value that rounds to zero keeps its sign ("-0").
class NumberFormatter
{
public:
    explicit NumberFormatter(const QLocale &locale = QLocale());

    // Clamped to 0..340.
    void setMaximumFractionDigits(int digits);
    int maximumFractionDigits() const { return m_maxFractionDigits; }
    void setGroupingUsed(bool used) { m_grouping = used; }
    const QLocale &locale() const { return m_locale; }

    QString format(double value) const;

private:
    QLocale m_locale;
    QString m_groupSeparator;
    QString m_decimalPoint;
    QString m_negativeSign;
    int m_maxFractionDigits = 3;
    bool m_grouping = true;
};
