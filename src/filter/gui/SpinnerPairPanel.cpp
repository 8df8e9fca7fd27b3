/*
 * Lays out two labelled spinners side by side in a titled box and offers factories for spinners of
 * a common size. The factories return spinners without a parent, which the caller keeps a pointer
 * to and places in a layout.
 */
#include "filter/gui/SpinnerPairPanel.h"

#include "filter/gui/ClampingSpinBox.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

const QSize spinnerSize(60, 22);

} // namespace

SpinnerPairPanel::SpinnerPairPanel(const QString &title, const QString &firstLabel, QAbstractSpinBox *first,
                                   const QString &secondLabel, QAbstractSpinBox *second, QWidget *parent)
    : QGroupBox(title, parent)
{
    setMinimumSize(220, 60);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(firstLabel, this));
    // The layout belongs to this panel, so adding the spinner also makes the panel its parent.
    layout->addWidget(first);
    layout->addWidget(new QLabel(secondLabel, this));
    layout->addWidget(second);
    layout->addStretch();
}

QDoubleSpinBox *SpinnerPairPanel::realSpinner(double value, double minimum, double maximum, double step,
                                              int decimals, const QString &objectName)
{
    auto *spinner = new ClampingSpinBox<QDoubleSpinBox>;
    spinner->setObjectName(objectName);
    spinner->setFixedSize(spinnerSize);
    // Decimals come first because QDoubleSpinBox rounds its range and value to the decimals in
    // force.
    spinner->setDecimals(decimals);
    // The range must precede the value: under Qt's default range of 0 to 99.99, a start of -5000
    // would become 0.
    spinner->setRange(minimum, maximum);
    spinner->setSingleStep(step);
    spinner->setValue(value);
    return spinner;
}

QSpinBox *SpinnerPairPanel::integerSpinner(int value, int minimum, int maximum, int step, const QString &objectName)
{
    auto *spinner = new ClampingSpinBox<QSpinBox>;
    spinner->setObjectName(objectName);
    spinner->setFixedSize(spinnerSize);
    spinner->setRange(minimum, maximum);
    spinner->setSingleStep(step);
    spinner->setValue(value);
    return spinner;
}
