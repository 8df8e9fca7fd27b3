#pragma once

#include "util/NumberFormatter.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <vector>

// The process-wide display unit of lengths and the formatting of the numbers
// the message line and the option panels show. Document coordinates are
// always pixels; the unit only changes what is shown. Units by index:
// 0 "pixel", 1 "inch" (96 pixels), 2 "cm" (37.8 pixels), 3 "point" (72 per
// 96 pixels). Safe to use from any thread.
class UnitFormatter
{
public:
    static constexpr int UNIT_COUNT = 4;

    static UnitFormatter &getInstance();

    UnitFormatter(const UnitFormatter &) = delete;
    UnitFormatter &operator=(const UnitFormatter &) = delete;

    // An index 0..3 is taken, any other selects pixel (0). Every registered
    // callback is then told the new index, outside the lock.
    void setUnit(int index);
    int getUnit() const;
    // The shown value of one pixel in the unit (0..3; any other: pixel), as
    // the 32-bit float the rulers multiply by.
    static float unitFactor(int index);

    // The length in the current unit with at most 3 fraction digits, a blank
    // and the unit name: "2.54 cm".
    QString formatLength(double pixels) const;
    // The same number without the unit name.
    QString formatLengthValue(double pixels) const;
    // At most 3 fraction digits.
    QString formatNumber(double value) const;
    // Radians shown as degrees with at most 3 fraction digits.
    QString formatDegrees(double radians) const;

    // Listeners of unit changes (the dimension-line option panel). Callbacks
    // run on the thread that calls setUnit, in registration order; the
    // returned id removes the callback again.
    int addUnitChangeCallback(std::function<void(int)> callback);
    void removeUnitChangeCallback(int id);

private:
    UnitFormatter();

    mutable QMutex m_mutex;
    int m_unit = 0;
    NumberFormatter m_format;
    std::vector<std::pair<int, std::function<void(int)>>> m_callbacks;
    int m_nextCallbackId = 1;
};
