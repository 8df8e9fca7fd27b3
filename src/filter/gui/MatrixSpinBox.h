#pragma once

#include "filter/gui/ClampingSpinBox.h"

#include <QDoubleSpinBox>
#include <QSize>

// A matrix or kernel entry: keeps its value to 8 decimals (a float such
// as 1/9 reads back as the same float) and shows it without trailing
// zeros, so the narrow cell shows "1" or "0.333" rather than "1.00000000".
class MatrixSpinBox : public ClampingSpinBox<QDoubleSpinBox>
{
public:
    MatrixSpinBox(double value, double minimum, double maximum, double step, const QSize &size,
                  QWidget *parent = nullptr)
        : ClampingSpinBox<QDoubleSpinBox>(parent)
    {
        setDecimals(8);
        setRange(minimum, maximum);
        setSingleStep(step);
        setFixedSize(size);
        setButtonSymbols(QAbstractSpinBox::NoButtons);
        setValue(value);
    }

    QString textFromValue(double value) const override
    {
        QString text = locale().toString(value, 'f', decimals());
        const QChar point = locale().decimalPoint().at(0);
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(1);
        }
        if (text == QStringLiteral("-0"))
            text = QStringLiteral("0");
        return text;
    }
};
