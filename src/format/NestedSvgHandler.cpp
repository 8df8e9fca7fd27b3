/*
 * Reads an inner drawing either as a page of its own or as a list of elements for the enclosing
 * element. Both ways build a page first; "element-type" then decides whether the page is kept or
 * just its elements are passed on.
 */
#include "format/NestedSvgHandler.h"

#include "format/DimensionParser.h"
#include "format/ReadContext.h"
#include "format/StructureKeys.h"
#include "format/ViewBox.h"
#include "format/ViewBoxTracking.h"
#include "util/MathUtil.h"

const TagHandler *NestedSvgHandler::getSameNameChildHandler() const
{
    return this;
}

ReadValue NestedSvgHandler::createResult(ReadContext &context, XmlPullParser &,
                                         PropertyMap &properties) const
{
    const QString dimensionKey = QStringLiteral("dimension");
    if (!properties.get<QSize>(dimensionKey)) {
        if (const std::optional<QRectF> box = ViewBox::current(context)) {
            // A box with a side that comes out below 1 or above MAX_SIDE adds no dimension, and
            // buildPage works without one.
            const QSize size(MathUtil::toInt(box->width()), MathUtil::toInt(box->height()));
            if (size.width() >= 1 && size.height() >= 1 && size.width() <= DimensionParser::MAX_SIDE
                && size.height() <= DimensionParser::MAX_SIDE)
                properties.insert(dimensionKey, ReadValue::of(size));
        }
    }
    const SlideModelPtr page = buildPage(context, properties);
    // The dimension lookup and buildPage both need the context as it is before this call.
    ViewBoxTracking::leave(context, properties);

    const QString type = properties.text(QStringLiteral("element-type"));
    if (type == u"page" || type == u"page-navigator") {
        ValueListPtr pages = context.checkedList(StructureKeys::SVG_PAGES_KEY);
        // The first page creates the list; later ones append to it.
        if (!pages) {
            pages = std::make_shared<ValueList>();
            context.insert(StructureKeys::SVG_PAGES_KEY, pages);
        }
        pages->append(page);
        return page;
    }
    auto elements = std::make_shared<ValueList>();
    for (const XComponentPtr &element : page->getElements())
        elements->append(element);
    return elements;
}
