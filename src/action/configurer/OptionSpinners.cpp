/*
 * Makes number spinners for the option panels, setting the limits before the start value so that
 * the value is not fitted to Qt's default limits.
 */
#include "action/configurer/OptionSpinners.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

QSpinBox *OptionSpinners::whole(QWidget *parent, int value, int minimum, int maximum, QSize size, int step)
{
    auto *spinner = new QSpinBox(parent);
    spinner->setKeyboardTracking(false);
    spinner->setRange(minimum, maximum);
    spinner->setSingleStep(step);
    spinner->setValue(value);
    spinner->setFixedSize(size);
    return spinner;
}

QDoubleSpinBox *OptionSpinners::real(QWidget *parent, double value, double minimum, double maximum, double step,
                                     QSize size, int decimals)
{
    auto *spinner = new QDoubleSpinBox(parent);
    spinner->setKeyboardTracking(false);
    // Decimals come first because the range and the value are rounded to them, and the default is
    // two.
    spinner->setDecimals(decimals);
    // The default range ends at 99.99, so a start value of 180 set before this line would be cut
    // to 99.99.
    spinner->setRange(minimum, maximum);
    spinner->setSingleStep(step);
    spinner->setValue(value);
    spinner->setFixedSize(size);
    return spinner;
}

QLabel *OptionSpinners::addLabelled(QBoxLayout *layout, const QString &text, QWidget *spinner)
{
    auto *label = new QLabel(text, spinner->parentWidget());
    layout->addWidget(label);
    layout->addWidget(spinner);
    return label;
}
