#include "format/DelayedFilterAssignment.h"

#include "format/FormatLogging.h"
#include "format/ReadContext.h"
#include "xcomponent/XComponent.h"

DelayedFilterAssignment::DelayedFilterAssignment(const QString &filterId) : m_filterId(filterId) {}

void DelayedFilterAssignment::addTarget(const XComponentPtr &element)
{
    if (element && !m_targets.contains(element))
        m_targets.append(element);
}

void DelayedFilterAssignment::resolve(ReadContext &context)
{
    if (m_done)
        return;
    m_done = true;
    const FilterDefinitionPtr filter = context.filter(m_filterId);
    if (!filter || filter->isEmpty())
        return;
    for (const XComponentPtr &target : m_targets) {
        target->setFilter(filter);
        target->updateFilterResult();
        qCDebug(lcFormat) << "on object:" << target->getId();
    }
}
