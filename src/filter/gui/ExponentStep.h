#pragma once

#include <algorithm>
#include <cmath>

// The step of a specular exponent spinner follows its value: when the step
// differs from half the new value by 0.1 or more it becomes the whole part
// of the larger of half the value and 1. True when the step changed.
template <class SpinBox>
bool adaptExponentStep(SpinBox &spinner, double value)
{
    if (std::abs(double(spinner.singleStep()) - value / 2.0) < 0.1)
        return false;
    spinner.setSingleStep(decltype(spinner.singleStep())(std::trunc(std::max(value / 2.0, 1.0))));
    return true;
}
