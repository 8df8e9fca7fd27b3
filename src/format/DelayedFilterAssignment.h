#pragma once

#include "format/Delayable.h"
#include "xcomponent/XComponentPtr.h"

#include <QSet>
#include <QString>

// A filter reference met before the filter was defined: the filter's id and
// the elements that refer to it, each once. Resolving gives each element the
// filter, when the id then names a filter with at least one primitive.
class DelayedFilterAssignment : public Delayable
{
public:
    explicit DelayedFilterAssignment(const QString &filterId);

    const QString &getFilterId() const { return m_filterId; }
    // Ignores null and an element already recorded.
    void addTarget(const XComponentPtr &element);
    const XComponentList &getTargets() const { return m_targets; }

    // Gives each element the filter (after the primitives of a filter it has
    // already), marks it filtered and refreshes its filtered rendering. An
    // id that names no filter is reported as a warning.
    void resolve(ReadContext &context) override;

private:
    QString m_filterId;
    XComponentList m_targets;
    // The same elements, to find one without a scan.
    QSet<const XComponent *> m_targetSet;
    bool m_done = false;
};
