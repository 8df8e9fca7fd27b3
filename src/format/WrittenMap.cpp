/*
 * Keeps the books of one output: which id each object was written under, and which ids are taken.
 * The assignId methods look for a recorded id first, then pick a free one and record it through
 * put, which fills both the table from id to object and the reverse lookups. Reserved and taken
 * ids go into the first table alone, so they block the id without marking an object as written.
 * The referenceId methods only look up and record nothing.
 */
#include "format/WrittenMap.h"

#include "format/DefinitionWriters.h"
#include "util/IdGenerator.h"
#include "xcomponent/XComponent.h"

namespace {

// The entry of list equal to object, by the kind's equality and hash.
template <typename Ptr>
qsizetype findEqual(const std::vector<std::pair<Ptr, QString>> &list, const QMultiHash<qint32, qsizetype> &byHash,
                    const Ptr &object)
{
    // Different paints can share a hash code, so the entries under the code are walked until one
    // is truly equal. The cheap pointer comparison comes first and spares the call of equals for
    // the same object.
    for (auto it = byHash.constFind(object->hashCode()); it != byHash.cend() && it.key() == object->hashCode();
         ++it) {
        const Ptr &candidate = list[size_t(it.value())].first;
        if (candidate == object || candidate->equals(*object))
            return it.value();
    }
    return -1;
}

// Gives a null text both for a null object and for one without an equal entry; callers test isNull
// to tell "not written" from a recorded id.
template <typename Ptr>
QString equalEntryId(const std::vector<std::pair<Ptr, QString>> &list, const QMultiHash<qint32, qsizetype> &byHash,
                     const Ptr &object)
{
    if (!object)
        return QString();
    const qsizetype index = findEqual(list, byHash, object);
    return index < 0 ? QString() : list[size_t(index)].second;
}

template <typename Ptr>
void rememberEqual(std::vector<std::pair<Ptr, QString>> &list, QMultiHash<qint32, qsizetype> &byHash,
                   const Ptr &object, const QString &id)
{
    // The first of several equal objects keeps its entry. If a red paint is recorded under "a" and
    // an equal one is put under "b", lookups still answer "a".
    if (!object || findEqual(list, byHash, object) >= 0)
        return;
    // The size before the append is the index the new entry gets, so this line must stay ahead of
    // emplace_back.
    byHash.insert(object->hashCode(), qsizetype(list.size()));
    list.emplace_back(object, id);
}

} // namespace

WrittenMap::WrittenMap() : WrittenMap(DefinitionWriters::standard()) {}

WrittenMap::WrittenMap(const DefinitionWriters &writers) : m_writers(&writers) {}

void WrittenMap::reserve(qsizetype elements)
{
    // Two ids per element: its own and that of its paint. For 1000 elements the table gets room
    // for 2000 ids.
    m_ids.reserve(2 * elements);
    m_elementIds.reserve(elements);
    m_paintsByHash.reserve(elements);
    m_paints.reserve(size_t(elements));
}

void WrittenMap::put(const QString &id, const Object &object)
{
    m_ids.insert(id, object);
    remember(id, object);
}

// Fills the reverse lookup for the object's kind. An id already remembered is kept, so a second
// put of the same object under another id does not change what writtenId answers. A null pointer
// or std::monostate leaves the lookups as they are.
void WrittenMap::remember(const QString &id, const Object &object)
{
    if (const auto *element = std::get_if<XComponentPtr>(&object)) {
        if (*element && !m_elementIds.contains(element->get()))
            m_elementIds.insert(element->get(), id);
    } else if (const auto *filter = std::get_if<FilterDefinitionPtr>(&object)) {
        if (*filter && !m_filterIds.contains(filter->get()))
            m_filterIds.insert(filter->get(), id);
    } else if (const auto *arrowhead = std::get_if<ArrowheadPtr>(&object)) {
        if (*arrowhead && !m_arrowheadIds.contains(arrowhead->get()))
            m_arrowheadIds.insert(arrowhead->get(), id);
    } else if (const auto *paint = std::get_if<PaintAgentPtr>(&object)) {
        rememberEqual(m_paints, m_paintsByHash, *paint, id);
    } else if (const auto *stroke = std::get_if<GenericStrokePtr>(&object)) {
        rememberEqual(m_strokes, m_strokesByHash, *stroke, id);
    }
}

QString WrittenMap::writtenId(const XComponentPtr &element) const
{
    return element ? m_elementIds.value(element.get()) : QString();
}

QString WrittenMap::writtenId(const PaintAgentPtr &paint) const
{
    return equalEntryId(m_paints, m_paintsByHash, paint);
}

QString WrittenMap::writtenId(const GenericStrokePtr &stroke) const
{
    return equalEntryId(m_strokes, m_strokesByHash, stroke);
}

QString WrittenMap::writtenId(const ArrowheadPtr &arrowhead) const
{
    return arrowhead ? m_arrowheadIds.value(arrowhead.get()) : QString();
}

QString WrittenMap::writtenId(const FilterDefinitionPtr &filter) const
{
    return filter ? m_filterIds.value(filter.get()) : QString();
}

// A reserved id goes before the element's own, since the two differ when the own id was taken at
// the time of the reservation.
QString WrittenMap::referenceId(const XComponentPtr &element) const
{
    const QString id = writtenId(element);
    if (!id.isNull() || !element)
        return id;
    const QString reserved = m_reservedElementIds.value(element.get());
    return reserved.isNull() ? element->getId() : reserved;
}

// A nested scope for an element already marked does not enter, so its end leaves the mark in place
// for the outer scope. A null element is never marked.
WrittenMap::UnderWay::UnderWay(WrittenMap &written, const XComponentPtr &element)
    : m_written(written), m_element(element.get()), m_entered(element && !written.m_underWay.contains(element.get()))
{
    if (m_entered)
        m_written.m_underWay.insert(m_element);
}

WrittenMap::UnderWay::~UnderWay()
{
    if (m_entered)
        m_written.m_underWay.remove(m_element);
}

QString WrittenMap::referenceId(const PaintAgentPtr &paint) const
{
    const QString id = writtenId(paint);
    return id.isNull() && paint ? paint->getId() : id;
}

QString WrittenMap::referenceId(const GenericStrokePtr &stroke) const
{
    const QString id = writtenId(stroke);
    return id.isNull() && stroke ? stroke->getId() : id;
}

QString WrittenMap::referenceId(const FilterDefinitionPtr &filter) const
{
    const QString id = writtenId(filter);
    return id.isNull() && filter ? filter->getId() : id;
}

// Looks up before choosing an id: once the object is recorded, its own id counts as taken, and a
// second call would otherwise give it a fresh one.
template <typename Ptr>
QString WrittenMap::assign(const Ptr &object, const QString &ownId)
{
    if (!object)
        return QString();
    const QString recorded = writtenId(object);
    if (!recorded.isNull())
        return recorded;
    const QString id = freeIdFor(ownId);
    put(id, object);
    return id;
}

QString WrittenMap::assignId(const XComponentPtr &element)
{
    if (element) {
        // Takes the reservation out, as it is used up once the element is written. The id goes
        // straight to put, because freeIdFor would find it taken by the reservation itself and
        // answer a different one.
        const QString reserved = m_reservedElementIds.take(element.get());
        if (!reserved.isNull() && writtenId(element).isNull()) {
            put(reserved, element);
            return reserved;
        }
    }
    return assign(element, element ? element->getId() : QString());
}

// Repeated calls answer the same id, whether the element has been written since or is still only
// reserved.
QString WrittenMap::reserveId(const XComponentPtr &element)
{
    if (!element)
        return QString();
    const QString written = writtenId(element);
    if (!written.isNull())
        return written;
    const QString reserved = m_reservedElementIds.value(element.get());
    if (!reserved.isNull())
        return reserved;
    const QString id = freeIdFor(element->getId());
    // Taken, so that nothing else is written under it.
    m_ids.insert(id, element);
    // Kept apart from m_elementIds, so that isWritten stays false until assignId records the
    // element.
    m_reservedElementIds.insert(element.get(), id);
    return id;
}

QString WrittenMap::takeId(const QString &wanted)
{
    const QString id = freeIdFor(wanted);
    // The empty variant holds the place: containsKey answers true, while get gives std::monostate.
    m_ids.insert(id, std::monostate());
    return id;
}

QString WrittenMap::assignId(const PaintAgentPtr &paint)
{
    return assign(paint, paint ? paint->getId() : QString());
}

QString WrittenMap::assignId(const GenericStrokePtr &stroke)
{
    return assign(stroke, stroke ? stroke->getId() : QString());
}

QString WrittenMap::assignId(const ArrowheadPtr &arrowhead)
{
    return assign(arrowhead, arrowhead ? arrowhead->getId() : QString());
}

QString WrittenMap::assignId(const FilterDefinitionPtr &filter)
{
    return assign(filter, filter ? filter->getId() : QString());
}

// An empty own id is replaced by a generated one, and generated ids are drawn again until one is
// unused. The id is not taken here; the caller must insert it before asking for another.
QString WrittenMap::freeIdFor(const QString &ownId) const
{
    if (!ownId.isEmpty() && !m_ids.contains(ownId))
        return ownId;
    QString id;
    do {
        id = IdGenerator::newId();
    } while (m_ids.contains(id));
    return id;
}

void WrittenMap::setOption(const QString &key, bool on)
{
    if (on)
        m_options.insert(key);
    else
        m_options.remove(key);
}
