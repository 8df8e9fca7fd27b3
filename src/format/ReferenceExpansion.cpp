/*
 * Counts the elements that copying a reference would make, by walking the element tree and
 * following the references in it without copying anything. ofReference and ofElement call each
 * other, and the counter's two tables hold the sizes already known and the ids still being
 * counted.
 */
#include "format/ReferenceExpansion.h"

#include "format/DelayedObject.h"
#include "format/ReadContext.h"

#include <QHash>
#include <QSet>

namespace {

// Lives for one elementCount call, so the remembered sizes do not outlast it.
class Counter
{
public:
    Counter(ReadContext &context, qint64 cap) : m_context(context), m_cap(cap) {}

    qint64 ofReference(const QString &id)
    {
        const auto known = m_sizes.constFind(id);
        if (known != m_sizes.cend())
            return *known;
        // An id that is still being counted refers back to itself. Answering 0 ends the recursion:
        // a group holding just a reference to itself counts 1.
        if (m_open.contains(id))
            return 0;
        m_open.insert(id);
        const XComponentPtr target = m_context.element(id);
        const qint64 size = target ? ofElement(*target) : 0;
        m_open.remove(id);
        m_sizes.insert(id, size);
        return size;
    }

    qint64 ofElement(const XComponent &element)
    {
        // A placeholder does not count itself; what it stands for counts in its place, taken from
        // the resolved copy if there is one and otherwise through its id.
        if (const auto *placeholder = dynamic_cast<const DelayedObject *>(&element)) {
            if (const XComponentPtr &copy = placeholder->getResolvedObject())
                return ofElement(*copy);
            return ofReference(placeholder->getReferenceId());
        }
        qint64 size = 1;
        for (const XComponentPtr &member : element.getChildren()) {
            if (member)
                size = add(size, ofElement(*member));
            if (size >= m_cap)
                break;
        }
        return size;
    }

private:
    // Compares before adding, so the sum cannot overflow or pass the cap. With cap 100, 60 and 39
    // give 99, while 60 and 40 give 100.
    qint64 add(qint64 a, qint64 b) const { return b >= m_cap - a ? m_cap : a + b; }

    ReadContext &m_context;
    qint64 m_cap;
    QHash<QString, qint64> m_sizes;
    QSet<QString> m_open;
};

} // namespace

qint64 ReferenceExpansion::elementCount(ReadContext &context, const QString &referenceId, qint64 cap)
{
    return Counter(context, cap).ofReference(referenceId);
}
