/*
 * Formats pixel lengths in a selectable unit and tells listeners when the unit is set. One shared
 * instance holds the unit, the number format and the callbacks, and its methods lock m_mutex
 * around them. Names and factors are constant tables indexed by the unit, so setUnit() must keep
 * that index in range.
 */
#include "util/UnitFormatter.h"

#include <QMutexLocker>

#include <algorithm>
#include <numbers>

namespace {

// Shown value per pixel, kept as 32-bit floats.
constexpr float kFactors[UnitFormatter::UNIT_COUNT] = {1.0f, 0.010416667f, 0.026455026f, 0.75f};
constexpr const char *kNames[UnitFormatter::UNIT_COUNT] = {"pixel", "inch", "cm", "point"};

} // namespace

UnitFormatter &UnitFormatter::getInstance()
{
    static UnitFormatter instance;
    return instance;
}

UnitFormatter::UnitFormatter()
{
    m_format.setMaximumFractionDigits(3);
}

void UnitFormatter::setUnit(int index)
{
    // An index outside the table falls back to 0, pixels, and callbacks receive this corrected
    // value.
    const int unit = index >= 0 && index < UNIT_COUNT ? index : 0;
    std::vector<std::function<void(int)>> callbacks;
    {
        QMutexLocker locker(&m_mutex);
        m_unit = unit;
        callbacks.reserve(m_callbacks.size());
        for (const auto &entry : m_callbacks)
            callbacks.push_back(entry.second);
    }
    // The copies run after the lock is released, so a callback may use the formatter itself. They
    // run even if the unit did not change, and one removed after the copying is still called this
    // time.
    for (const auto &callback : callbacks)
        callback(unit);
}

int UnitFormatter::getUnit() const
{
    QMutexLocker locker(&m_mutex);
    return m_unit;
}

float UnitFormatter::unitFactor(int index)
{
    return index >= 0 && index < UNIT_COUNT ? kFactors[index] : kFactors[0];
}

QString UnitFormatter::formatLength(double pixels) const
{
    QMutexLocker locker(&m_mutex);
    // With inches selected, 96 pixels times 0.010416667 comes to 1 within float error, which three
    // fraction digits hide.
    QString text = m_format.format(pixels * static_cast<double>(kFactors[m_unit]));
    text += QLatin1Char(' ');
    text += QLatin1String(kNames[m_unit]);
    return text;
}

QString UnitFormatter::formatLengthValue(double pixels) const
{
    QMutexLocker locker(&m_mutex);
    return m_format.format(pixels * static_cast<double>(kFactors[m_unit]));
}

QString UnitFormatter::formatNumber(double value) const
{
    QMutexLocker locker(&m_mutex);
    return m_format.format(value);
}

QString UnitFormatter::formatDegrees(double radians) const
{
    QMutexLocker locker(&m_mutex);
    return m_format.format(radians * 180.0 / std::numbers::pi);
}

int UnitFormatter::addUnitChangeCallback(std::function<void(int)> callback)
{
    QMutexLocker locker(&m_mutex);
    // Ids come from a counter, not from list positions, so removing one callback leaves the other
    // ids valid.
    const int id = m_nextCallbackId++;
    m_callbacks.emplace_back(id, std::move(callback));
    return id;
}

void UnitFormatter::removeUnitChangeCallback(int id)
{
    QMutexLocker locker(&m_mutex);
    // An unknown id matches nothing and leaves the list unchanged.
    std::erase_if(m_callbacks, [id](const auto &entry) { return entry.first == id; });
}
