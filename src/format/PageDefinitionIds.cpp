/*
 * Settles one id per object, keyed by its address, so that asking again for an object gives the id
 * it already has.
 */
#include "format/PageDefinitionIds.h"

#include "format/WrittenMap.h"
#include "util/IdGenerator.h"

QString PageDefinitionIds::assign(const void *object, const QString &ownId)
{
    const auto found = m_ids.constFind(object);
    if (found != m_ids.cend())
        return *found;
    QString id = ownId;
    // The own id is tried first; an empty or taken one is replaced, and fresh ids are drawn until
    // one is free.
    while (id.isEmpty() || m_written.containsKey(id))
        id = IdGenerator::newId();
    m_written.put(id, std::monostate());
    m_ids.insert(object, id);
    return id;
}
