/*
 * Gives checked access to the text-keyed map that one read shares. The getters for the framework's
 * keys go through checkedMap, checkedList and checkedText, or make the same check themselves, and
 * warn when another kind is stored. Delayed objects gather in a list that lives in this map too
 * and is made when the first one is added.
 */
#include "format/ReadContext.h"

#include "util/ErrorReporter.h"
#include "format/Delayable.h"
#include "format/ElementRegistry.h"

ReadContext::ReadContext() : ReadContext(ElementRegistry::standard()) {}

ReadContext::ReadContext(const ElementRegistry &registry, WarningCollector *reporter,
                         const ReadLimits &limits)
    : m_entries(64)
    , m_registry(&registry)
    , m_reporter(reporter ? reporter : &ErrorReporter::shared())
    , m_budget(limits)
{
}

PropertyMapPtr ReadContext::parentProperties()
{
    return checkedMap(PARENT_PROPERTIES_KEY);
}

void ReadContext::setParentProperties(const PropertyMapPtr &properties)
{
    // Storing a null pointer would leave the key present with nothing in it, and contains() would
    // still answer true.
    if (properties)
        m_entries.insert(PARENT_PROPERTIES_KEY, properties);
    else
        m_entries.remove(PARENT_PROPERTIES_KEY);
}

PropertyMapPtr ReadContext::styleSheet()
{
    return checkedMap(STYLE_SHEET_KEY);
}

ValueListPtr ReadContext::delayedObjects(bool create)
{
    // An entry of another kind also comes back as null here, so with create it is replaced by a
    // new list after the warning.
    ValueListPtr list = checkedList(DELAYED_OBJECTS_KEY);
    if (!list && create) {
        list = std::make_shared<ValueList>();
        list->reserve(10);
        m_entries.insert(DELAYED_OBJECTS_KEY, list);
    }
    return list;
}

void ReadContext::addDelayed(const DelayablePtr &delayable)
{
    if (delayable)
        delayedObjects(true)->append(delayable);
}

void ReadContext::addDelayed(const XComponentPtr &placeholder)
{
    // An element that is not a delayed object is ignored without a warning. A placeholder is
    // stored as an element, and ReadValue::delayable() finds it by a cast.
    if (placeholder && std::dynamic_pointer_cast<Delayable>(placeholder))
        delayedObjects(true)->append(placeholder);
}

XComponentPtr ReadContext::currentObject()
{
    const ReadValue found = m_entries.value(CURRENT_OBJECT_KEY);
    // An absent key and a key holding nothing look the same here, and neither warns.
    if (found.isNull())
        return nullptr;
    if (XComponentPtr element = found.element())
        return element;
    warnWrongKind(CURRENT_OBJECT_KEY, found, QStringLiteral("element"));
    return nullptr;
}

QString ReadContext::documentBase()
{
    return checkedText(DOCUMENT_BASE_KEY);
}

PropertyMapPtr ReadContext::checkedMap(const QString &key)
{
    const ReadValue found = m_entries.value(key);
    if (found.isNull())
        return nullptr;
    if (PropertyMapPtr map = found.map())
        return map;
    warnWrongKind(key, found, QStringLiteral("map"));
    return nullptr;
}

ValueListPtr ReadContext::checkedList(const QString &key)
{
    const ReadValue found = m_entries.value(key);
    if (found.isNull())
        return nullptr;
    if (ValueListPtr list = found.list())
        return list;
    warnWrongKind(key, found, QStringLiteral("list"));
    return nullptr;
}

QString ReadContext::checkedText(const QString &key)
{
    const ReadValue found = m_entries.value(key);
    if (found.isNull())
        return QString();
    // An empty text is still a text and is returned without a warning.
    if (found.isText())
        return found.text();
    warnWrongKind(key, found, QStringLiteral("text"));
    return QString();
}

void ReadContext::warn(const QString &text) const
{
    m_reporter->warn(text);
}

void ReadContext::warnWrongKind(const QString &key, const ReadValue &found, const QString &expected)
{
    // One arg() call with three texts fills all places in a single pass, so a "%3" inside key
    // stays as it is.
    warn(QStringLiteral("The %1 under \"%2\" is not a %3 and is ignored.")
             .arg(found.kindName(), key, expected));
}
