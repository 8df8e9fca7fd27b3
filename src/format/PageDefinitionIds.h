#pragma once

#include <QHash>
#include <QString>

class WrittenMap;

// The ids under which one output has written the page-level definitions
// that the written map does not know by kind (transitions, background
// themes): each object is written once, under its own id when no other
// definition of the output holds that id, else under a fresh one. The ids
// are reserved in the written map, so that no element takes them.
class PageDefinitionIds
{
public:
    explicit PageDefinitionIds(WrittenMap &written) : m_written(written) {}

    // The id the object was written under, or a null text.
    QString writtenId(const void *object) const { return m_ids.value(object); }
    bool isWritten(const void *object) const { return m_ids.contains(object); }
    // Records the object and answers the id to write it under.
    QString assign(const void *object, const QString &ownId);

private:
    WrittenMap &m_written;
    QHash<const void *, QString> m_ids;
};
