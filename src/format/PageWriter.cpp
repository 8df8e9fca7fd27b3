/*
 * Writes one page as an element: its attributes first, then its content. Themes and transitions
 * are looked up in the page definition ids, paints and strokes in the written map, and the page
 * holds only references to them. Nothing is defined here, so both tables have to be filled before
 * a page is written. Each child element is passed to the writer chosen by its type name, together
 * with the same written map, so that references inside the content resolve against the same ids.
 */
#include "format/PageWriter.h"

#include "format/ColorText.h"
#include "format/DefineWriter.h"
#include "format/PageDefinitionIds.h"
#include "format/ReferenceText.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlSerializer.h"
#include "page/GuideLineSet.h"
#include "page/PageBackground.h"
#include "page/TransitionCatalog.h"
#include "xcomponent/XComponent.h"

#include <QStringList>

namespace {

void writeMargins(const SlideModel &page, XmlSerializer &out)
{
    const float standard = SlideModel::DEFAULT_MARGIN;
    // All four margins or none: with 18, 18, 18 and 20 the three standard ones are written too.
    // The comparison is exact, so a margin that differs from the standard only by rounding is
    // written as well.
    if (page.getLeftMargin() == standard && page.getTopMargin() == standard
        && page.getRightMargin() == standard && page.getBottomMargin() == standard)
        return;
    out.numberAttribute(QStringLiteral("margin-left"), page.getLeftMargin());
    out.numberAttribute(QStringLiteral("margin-top"), page.getTopMargin());
    out.numberAttribute(QStringLiteral("margin-right"), page.getRightMargin());
    out.numberAttribute(QStringLiteral("margin-bottom"), page.getBottomMargin());
}

} // namespace

void PageWriter::write(const SlideModel &page, const QString &elementName, WrittenMap &written,
                       PageDefinitionIds &ids, XmlSerializer &out)
{
    out.startTag(elementName);
    out.attribute(QStringLiteral("id"), page.getId());
    out.attribute(QStringLiteral("dimension"), XmlSerializer::integerText(page.getWidth()) + u' '
                                                   + XmlSerializer::integerText(page.getHeight()));
    const QString xGuides = guideText(page.getXGuides());
    if (!xGuides.isEmpty())
        out.attribute(QStringLiteral("x-guides"), xGuides);
    const QString yGuides = guideText(page.getYGuides());
    if (!yGuides.isEmpty())
        out.attribute(QStringLiteral("y-guides"), yGuides);
    // A background that is not a PageBackground, or that has no recorded id, gives no attribute,
    // because there would be no definition for the reference to point to.
    const auto theme = std::dynamic_pointer_cast<PageBackground>(page.getBackground());
    if (theme && ids.isWritten(theme.get()))
        out.attribute(QStringLiteral("bgtheme"), ReferenceText::format(ids.writtenId(theme.get())));
    // Position 0 is the one that goes without an attribute; every other position is written by
    // name.
    if (page.getBackgroundPosition() != 0)
        out.attribute(QStringLiteral("bgtheme-position"), page.getBackgroundPositionName());
    out.attribute(QStringLiteral("background-fill"), ColorText::format(page.getBackgroundColor()));
    if (page.isAutoplay())
        out.attribute(QStringLiteral("page-nav-mode"), QStringLiteral("autoplay"));
    out.numberAttribute(QStringLiteral("page-dur"), page.getPageDuration());
    // The same condition as for the theme: a transition is referred to only when its definition
    // has an id in this output.
    if (const TransitionCatalogPtr &transition = page.getTransition(); transition && ids.isWritten(transition.get()))
        out.attribute(QStringLiteral("transition"), ReferenceText::format(ids.writtenId(transition.get())));
    if (const PaintAgentPtr &paint = page.getBorderPaint())
        out.attribute(QStringLiteral("page-border-paint"), ReferenceText::format(written.referenceId(paint)));
    if (const GenericStrokePtr &style = page.getBorderStyle())
        out.attribute(QStringLiteral("page-border-style"), ReferenceText::format(written.referenceId(style)));
    writeMargins(page, out);
    if (!page.getSubject().isEmpty())
        out.attribute(QStringLiteral("subject"), page.getSubject());
    // The content comes after the last attribute, since attributes belong to the start tag. Empty
    // entries in the list are skipped.
    for (const XComponentPtr &element : page.getElements()) {
        if (element)
            DefineWriter::getWriterForType(element->getTypeName()).writeElement(element, written, out);
    }
    out.endTag();
}

QString PageWriter::guideText(const GuideLineSetPtr &guides)
{
    // The null text makes write leave the attribute out, for a missing guide set as well as for
    // one without guides.
    if (!guides || !guides->hasGuides())
        return QString();
    QStringList texts;
    for (const int position : guides->getPositions())
        texts.append(XmlSerializer::integerText(position));
    return texts.join(u',');
}
