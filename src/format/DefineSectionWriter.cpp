/*
 * Gathers what one page refers to into sibling definitions inside a single element, each written
 * ahead of the markup that uses it. Two records prevent repeats: PageDefinitionIds is asked about
 * the transition and theme objects, while WrittenMap goes along to the writers of paints, line
 * styles and elements. Element writers are picked by type name through DefineWriter, so an element
 * of a kind without a writer makes the whole output fail.
 */
#include "format/DefineSectionWriter.h"

#include "format/ColorText.h"
#include "format/DefineWriter.h"
#include "format/DefinitionWriters.h"
#include "format/PageDefinitionIds.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlSerializer.h"
#include "page/PageBackground.h"
#include "page/TransitionCatalog.h"
#include "xcomponent/XComponent.h"

void DefineSectionWriter::write(const SlideModel &page, WrittenMap &written, PageDefinitionIds &ids,
                                XmlSerializer &out)
{
    out.startTag(XObjectWriter::DEFINE_ELEMENT);
    writeTransition(page.getTransition(), ids, out);
    writeBackgroundTheme(page.getBackground(), written, ids, out);
    // Taken from the map and not from DefinitionWriters::standard(), so a map that carries its own
    // table is obeyed here too.
    const DefinitionWriters &definitions = written.definitionWriters();
    definitions.writePaint(page.getBorderPaint(), written, out);
    definitions.writeLineStyle(page.getBorderStyle(), written, out);
    for (const XComponentPtr &element : page.getElements()) {
        if (element)
            DefineWriter::getWriterForType(element->getTypeName()).writeDefinitions(element, written, out);
    }
    out.endTag();
}

void DefineSectionWriter::writeTransition(const TransitionCatalogPtr &transition, PageDefinitionIds &ids,
                                          XmlSerializer &out)
{
    // The check goes by the object's address, not by its id text; assign() then supplies the id to
    // write.
    if (!transition || ids.isWritten(transition.get()))
        return;
    out.startTag(QStringLiteral("transition"));
    out.attribute(QStringLiteral("id"), ids.assign(transition.get(), transition->getId()));
    out.attribute(QStringLiteral("type"), transition->getType());
    out.numberAttribute(QStringLiteral("transition-dur"), transition->getDuration());
    if (transition->isReverse())
        out.attribute(QStringLiteral("direction"), QStringLiteral("reverse"));
    if (transition->hasDhtmlTransition())
        out.attribute(QStringLiteral("alt-dhtml-trans"), transition->getDhtmlTransitionName());
    if (!transition->getStoredSvgImplFile().isEmpty())
        out.attribute(QStringLiteral("svgImpl-file"), transition->getStoredSvgImplFile());
    out.endTag();
}

void DefineSectionWriter::writeBackgroundTheme(const PageBackgroundPainterPtr &background,
                                               WrittenMap &written, PageDefinitionIds &ids,
                                               XmlSerializer &out)
{
    const auto theme = std::dynamic_pointer_cast<PageBackground>(background);
    // A theme without an element is read back as none: it is not written.
    if (!theme || !theme->getElement() || ids.isWritten(theme.get()))
        return;
    const XComponentPtr &element = theme->getElement();
    const XObjectWriter &writer = DefineWriter::getWriterForType(element->getTypeName());
    // These go out before "bgtheme" is opened, so they stand beside the theme in the section and
    // not inside it.
    writer.writeDefinitions(element, written, out);
    out.startTag(QStringLiteral("bgtheme"));
    out.attribute(QStringLiteral("id"), ids.assign(theme.get(), theme->getId()));
    // Width, one space, height: 800 by 600 becomes "800 600".
    if (theme->hasDimension())
        out.attribute(QStringLiteral("dimension"), XmlSerializer::integerText(theme->getDimension().width())
                                                       + u' '
                                                       + XmlSerializer::integerText(theme->getDimension().height()));
    if (theme->hasColor())
        out.attribute(QStringLiteral("bgcolor"), ColorText::format(theme->getColor()));
    // Comes after every attribute, because XML holds attributes in the start tag, ahead of any
    // child.
    writer.writeElement(element, written, out);
    out.endTag();
}
