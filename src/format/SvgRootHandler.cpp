/*
 * Turns the root element into the document's presentation. readAttributes drops percentage sizes
 * and enters the view box; createResult takes the page size from what is left, adds the pages and
 * gathers loose drawing elements on one more page. Both use the same property map, so a size
 * removed by the first does not reach the second.
 */
#include "format/SvgRootHandler.h"

#include "format/ContainedElements.h"
#include "format/DimensionParser.h"
#include "format/DocumentRoot.h"
#include "format/ReadContext.h"
#include "format/ViewBox.h"
#include "format/ViewBoxTracking.h"
#include "format/XmlPullParser.h"
#include "util/MathUtil.h"

namespace {

const QString WIDTH = QStringLiteral("width");
const QString HEIGHT = QStringLiteral("height");

bool withinPageSizes(const QSize &size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= DimensionParser::MAX_SIDE
           && size.height() <= DimensionParser::MAX_SIDE;
}

std::optional<QSize> pageSize(ReadContext &context, const PropertyMap &properties)
{
    const std::optional<double> width = ViewBoxTracking::length(properties, WIDTH);
    const std::optional<double> height = ViewBoxTracking::length(properties, HEIGHT);
    // Both sides are needed; a width without a height falls through to the view box.
    if (width && height) {
        const QSize size(MathUtil::toInt(*width), MathUtil::toInt(*height));
        if (withinPageSizes(size))
            return size;
        // Only a size too large on some side is warned about; one below 1 is passed over silently.
        // Either way the view box is tried next.
        if (size.width() >= 1 && size.height() >= 1)
            context.warn(QStringLiteral("The page size %1 x %2 is out of range and is ignored.")
                             .arg(size.width())
                             .arg(size.height()));
    }
    if (const std::optional<QRectF> box = ViewBox::current(context)) {
        const QSize size(MathUtil::toInt(box->width()), MathUtil::toInt(box->height()));
        if (withinPageSizes(size))
            return size;
    }
    return std::nullopt;
}

} // namespace

bool SvgRootHandler::keepsParentProperties() const
{
    return true;
}

const TagHandler *SvgRootHandler::getSameNameChildHandler() const
{
    // The nested handler is a member, so the pointer is valid as long as this handler lives.
    return &m_nested;
}

void SvgRootHandler::readAttributes(ReadContext &context, XmlPullParser &parser,
                                    PropertyMap &properties) const
{
    // The base class must run first, as the loop removes entries from the map it fills; the view
    // box is entered last, so it does not see the percentages either.
    ContainerHandler::readAttributes(context, parser, properties);
    // A percentage of no view is no size: the view box sizes the page.
    for (const QString &key : {WIDTH, HEIGHT}) {
        // The raw attribute is tested, since the percent sign decides and not the value read from
        // it: "50%" is removed, "50" stays.
        if (parser.getAttributeValue(key).trimmed().endsWith(u'%'))
            properties.remove(key);
    }
    ViewBoxTracking::enter(context, properties);
}

ReadValue SvgRootHandler::createResult(ReadContext &context, XmlPullParser &,
                                       PropertyMap &properties) const
{
    bool made = false;
    const PresentationModelPtr presentation = DocumentRoot::presentationOf(context, &made);
    // Without a usable size the presentation keeps the default dimension it has. This comes before
    // loosePage, which is given the presentation.
    if (const std::optional<QSize> size = pageSize(context, properties))
        presentation->setDefaultDimension(*size);

    presentation->addPages(DocumentRoot::ownPages(context, properties));
    const XComponentList loose = ContainedElements::of(properties);
    if (!loose.isEmpty()) {
        const SlideModelPtr page = DocumentRoot::loosePage(*presentation);
        for (const XComponentPtr &element : loose)
            page->addElement(element);
        presentation->addPage(page);
    }
    // The first page's dimension replaces the default set above. The count test also guarantees
    // that first() has a page to return.
    if (made && presentation->getPageCount() > 1) {
        presentation->setCurrentIndex(0);
        presentation->setDefaultDimension(presentation->getPages().first()->getDimension());
    }
    DocumentRoot::finish(context, presentation, properties);
    return presentation;
}
