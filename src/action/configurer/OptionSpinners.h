#pragma once

#include <QSize>

class QDoubleSpinBox;
class QSpinBox;
class QWidget;

// The number spinners of the option panels: a value, its range and step, a
// fixed size; they report a value once it is entered (arrows, Enter, focus
// leaving), not on every key typed.
class OptionSpinners
{
public:
    OptionSpinners() = delete;

    static QSpinBox *whole(QWidget *parent, int value, int minimum, int maximum, QSize size, int step = 1);
    static QDoubleSpinBox *real(QWidget *parent, double value, double minimum, double maximum, double step,
                                QSize size, int decimals = 2);
};
