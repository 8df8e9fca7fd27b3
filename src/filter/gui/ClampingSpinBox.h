#pragma once

#include <QString>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <utility>

// A spinner (QSpinBox or QDoubleSpinBox) that takes a typed number outside
// its range and brings it to the nearest bound when the edit ends, as the
// filter dialogs' spinners do; other text is refused as usual.
template <class SpinBox>
class ClampingSpinBox : public SpinBox
{
public:
    explicit ClampingSpinBox(QWidget *parent = nullptr) : SpinBox(parent)
    {
        this->setCorrectionMode(SpinBox::CorrectToNearestValue);
    }

    QValidator::State validate(QString &input, int &pos) const override
    {
        const QValidator::State state = SpinBox::validate(input, pos);
        if (state != QValidator::Invalid)
            return state;
        bool isNumber = false;
        this->locale().toDouble(input.trimmed(), &isNumber);
        return isNumber ? QValidator::Intermediate : QValidator::Invalid;
    }

    // A number beyond the range becomes the nearest bound.
    void fixup(QString &input) const override
    {
        bool isNumber = false;
        const double typed = this->locale().toDouble(input.trimmed(), &isNumber);
        if (isNumber && std::isfinite(typed))
            input = this->textFromValue(valueFromText(input));
        else
            SpinBox::fixup(input);
    }

protected:
    using Value = decltype(std::declval<const SpinBox &>().value());

    Value valueFromText(const QString &text) const override
    {
        bool isNumber = false;
        const double typed = this->locale().toDouble(text.trimmed(), &isNumber);
        if (!isNumber || !std::isfinite(typed))
            return SpinBox::valueFromText(text);
        const double bounded = std::clamp(typed, double(this->minimum()), double(this->maximum()));
        if constexpr (std::is_integral_v<Value>)
            return Value(std::lround(bounded));
        else
            return Value(bounded);
    }
};
