/*
 * Counts elements against the read's limit, refusing an addition before it is counted.
 */
#include "format/ReadBudget.h"

#include "format/DocumentReadException.h"

void ReadBudget::addElements(qint64 count)
{
    if (count <= 0)
        return;
    // Compared by subtraction because m_elements + count could overflow.
    if (count > m_limits.maxElements - m_elements)
        throw DocumentReadException(
            QStringLiteral("The document makes more than %1 elements.").arg(m_limits.maxElements));
    m_elements += count;
}
