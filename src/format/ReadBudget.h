#pragma once

#include "format/ReadLimits.h"

#include <QtGlobal>

// The count of elements one read has made, against its limit. Shared by the
// read's parser (one per start tag) and the placeholders (one per element
// they copy).
class ReadBudget
{
public:
    explicit ReadBudget(const ReadLimits &limits = ReadLimits()) : m_limits(limits) {}

    const ReadLimits &limits() const { return m_limits; }
    // Adds count elements; throws DocumentReadException once the total
    // exceeds the limit.
    void addElements(qint64 count);
    qint64 elementCount() const { return m_elements; }

private:
    ReadLimits m_limits;
    qint64 m_elements = 0;
};
