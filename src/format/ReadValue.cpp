/*
 * Answers what kind a value holds. Matching is by the exact stored type, which works because the
 * constructors turn each family into its base pointer first.
 */
#include "format/ReadValue.h"

#include "format/Delayable.h"
#include "format/PropertyMap.h"
#include "xcomponent/XComponent.h"

QString ReadValue::text() const
{
    if (const QString *stored = get<QString>())
        return *stored;
    return QString();
}

DelayablePtr ReadValue::delayable() const
{
    if (DelayablePtr stored = pointer<DelayablePtr>())
        return stored;
    // An element placeholder is stored as an XComponentPtr, so the first lookup misses it; the
    // cast finds the Delayable side of the same object.
    if (const XComponentPtr element = pointer<XComponentPtr>())
        return std::dynamic_pointer_cast<Delayable>(element);
    return nullptr;
}

QString ReadValue::kindName() const
{
    if (isNull())
        return QStringLiteral("nothing");
    if (isText())
        return QStringLiteral("text");
    if (is<XComponentPtr>())
        return QStringLiteral("element");
    if (is<PaintAgentPtr>())
        return QStringLiteral("paint");
    if (is<GenericStrokePtr>())
        return QStringLiteral("stroke");
    if (is<FilterDefinitionPtr>())
        return QStringLiteral("filter");
    if (is<std::shared_ptr<SlideModel>>())
        return QStringLiteral("page");
    if (is<std::shared_ptr<PresentationModel>>())
        return QStringLiteral("presentation");
    if (is<PropertyMapPtr>())
        return QStringLiteral("map");
    if (is<ValueListPtr>())
        return QStringLiteral("list");
    if (is<DelayablePtr>())
        return QStringLiteral("delayed object");
    // Reached for types stored through of() that are not listed above, such as a QPointF or a
    // double.
    return QStringLiteral("value");
}
