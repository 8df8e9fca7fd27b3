#include "format/BackgroundThemeHandler.h"

#include "format/ContainedElements.h"
#include "format/ReadContext.h"
#include "page/PageBackground.h"

void BackgroundThemeHandler::inheritFromParent(ReadContext &context, PropertyMap &properties) const
{
    ContainerHandler::inheritFromParent(context, properties);
    const PropertyMapPtr parent = context.parentProperties();
    if (!parent)
        return;
    for (const char16_t *name : {u"bgcolor", u"height", u"width", u"dimension"}) {
        const QString key = QString::fromUtf16(name);
        if (parent->contains(key))
            properties.insert(key, parent->value(key));
    }
}

ReadValue BackgroundThemeHandler::createResult(ReadContext &context, XmlPullParser &,
                                               PropertyMap &properties) const
{
    const XComponentList elements = ContainedElements::of(properties);
    if (elements.isEmpty())
        return ReadValue();
    auto theme = std::make_shared<PageBackground>(elements);
    if (const std::optional<QColor> color = properties.get<QColor>(QStringLiteral("bgcolor")))
        theme->setColor(*color);
    if (const std::optional<QSize> dimension = properties.get<QSize>(QStringLiteral("dimension")))
        theme->setDimension(*dimension);
    const QString id = properties.text(QStringLiteral("id"));
    if (!id.isEmpty()) {
        theme->setId(id);
        context.insert(id, ReadValue::of(theme));
    }
    return ReadValue::of(theme);
}
