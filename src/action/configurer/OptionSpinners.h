#pragma once

#include <QSize>

class QBoxLayout;
class QDoubleSpinBox;
class QLabel;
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
    // Adds a label with the text, then the spinner, to the layout of the
    // spinner's parent; answers the label.
    static QLabel *addLabelled(QBoxLayout *layout, const QString &text, QWidget *spinner);
};
