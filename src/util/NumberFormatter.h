#pragma once

#include <QLocale>
#include <QString>

// Numbers shown to the user: at most N fraction digits, HALF_EVEN rounding,
// the locale's grouping and decimal mark, no trailing zeros (112.5 with no
// fraction digits -> "112", 1234.5 -> "1,234.5" in English).
class NumberFormatter
{
public:
    explicit NumberFormatter(const QLocale &locale = QLocale());

    void setMaximumFractionDigits(int digits);
    int maximumFractionDigits() const { return m_maxFractionDigits; }
    void setGroupingUsed(bool used) { m_grouping = used; }
    const QLocale &locale() const { return m_locale; }

    QString format(double value) const;

private:
    QLocale m_locale;
    int m_maxFractionDigits = 3;
    bool m_grouping = true;
};
