#pragma once

#include <QDoubleSpinBox>

// A real-valued spinner that shows no trailing zeros and takes a typed number outside its range and,
// once entered, moves it to the nearer end of the range (typing 40 where
// the maximum is 36 gives 36), where a plain spinner refuses the keystroke.
class ClampingSpinner : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit ClampingSpinner(QWidget *parent);

    // A number outside the range is not yet acceptable, rather than invalid.
    QValidator::State validate(QString &input, int &pos) const override;
    // A number outside the range becomes the nearer end of the range.
    void fixup(QString &input) const override;
    // Without trailing zeros, so that narrow spinners show whole values
    // whole ("18", not "18.0").
    QString textFromValue(double value) const override;
};
