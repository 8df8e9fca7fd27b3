/*
 * Collects the elements waiting for one filter id and, when resolved, looks the filter up once and
 * attaches it to them in the order they were added.
 */
#include "format/DelayedFilterAssignment.h"

#include "format/FilterAttachment.h"
#include "format/FormatLogging.h"
#include "format/ReadContext.h"
#include "xcomponent/XComponent.h"

DelayedFilterAssignment::DelayedFilterAssignment(const QString &filterId) : m_filterId(filterId) {}

void DelayedFilterAssignment::addTarget(const XComponentPtr &element)
{
    if (!element || m_targetSet.contains(element.get()))
        return;
    // The set holds bare pointers, which stay valid because the list below keeps the elements
    // alive.
    m_targetSet.insert(element.get());
    m_targets.append(element);
}

void DelayedFilterAssignment::resolve(ReadContext &context)
{
    if (m_done)
        return;
    // Set before the lookup, so a missing filter is also final and warned about once.
    m_done = true;
    const FilterDefinitionPtr filter = context.filter(m_filterId);
    if (!filter) {
        if (!m_targets.isEmpty())
            context.warn(QStringLiteral("Definition for filter id \"%1\" is missing.").arg(m_filterId));
        return;
    }
    for (const XComponentPtr &target : m_targets) {
        if (FilterAttachment::attach(target, filter))
            qCDebug(lcFormat) << "on object:" << target->getId();
    }
}
