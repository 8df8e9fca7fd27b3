#pragma once

#include <QGroupBox>
#include <QString>

class QAbstractSpinBox;
class QDoubleSpinBox;
class QSpinBox;

// A titled parameter panel of a filter dialog (at least 220 x 60): a label, its
// spinner, a second label and its spinner, left to right.
class SpinnerPairPanel : public QGroupBox
{
    Q_OBJECT

public:
    SpinnerPairPanel(const QString &title, const QString &firstLabel, QAbstractSpinBox *first,
                     const QString &secondLabel, QAbstractSpinBox *second, QWidget *parent = nullptr);

    // A 60 x 22 spinner of reals shown with the given decimals; a typed
    // value beyond the range is brought to the nearest bound.
    static QDoubleSpinBox *realSpinner(double value, double minimum, double maximum, double step, int decimals,
                                       const QString &objectName);
    // A 60 x 22 spinner of whole numbers.
    static QSpinBox *integerSpinner(int value, int minimum, int maximum, int step, const QString &objectName);
};
