/*
 * Reduces the contained elements to one outline that leaves only through the context entry, so a
 * clip path without an id has no effect.
 */
#include "format/ClipPathHandler.h"

#include "format/ContainedElements.h"
#include "format/ReadContext.h"
#include "util/AreaUtil.h"
#include "util/GeneralPathD.h"
#include "xcomponent/XShape.h"

#include <QTransform>

ReadValue ClipPathHandler::createResult(ReadContext &context, XmlPullParser &,
                                        PropertyMap &properties) const
{
    GeneralPath outline = unionOutline(ContainedElements::of(properties));
    // Applied after the union, so it maps the joined outline on top of the transforms the elements
    // already carry.
    if (const std::optional<QTransform> transform = properties.get<QTransform>(QStringLiteral("transform")))
        outline.transform(*transform);
    auto clip = std::make_shared<XShape>();
    clip->setShape(outline);
    const QString id = properties.text(QStringLiteral("id"));
    if (!id.isEmpty()) {
        clip->setId(id);
        context.insert(id, clip);
    }
    return ReadValue();
}

GeneralPath ClipPathHandler::unionOutline(const XComponentList &elements)
{
    // A lone null element fails this test and is passed over by the loop below, which then yields
    // the outline of an empty path.
    if (elements.size() == 1 && elements.first())
        return GeneralPath(elements.first()->getTransformedShape());
    QPainterPath area;
    for (const XComponentPtr &element : elements) {
        if (element)
            area = AreaUtil::unite(area, element->getTransformedShape().toPainterPath());
    }
    return GeneralPath::fromPainterPath(area);
}
