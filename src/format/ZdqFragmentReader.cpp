/*
 * Turns a piece of markup into a whole document, reads it as a presentation and answers the
 * elements of its current page. Both a failed read and a presentation without a current page give
 * an empty list.
 */
#include "format/ZdqFragmentReader.h"

#include "util/WarningCollector.h"
#include "format/DocumentNamespaces.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/XmlPullParser.h"

QString ZdqFragmentReader::wrap(const QString &fragment)
{
    if (fragment.startsWith(QStringLiteral("<?xml")))
        return fragment;
    // XML allows one top element, while a fragment may hold several, so the root encloses them
    // all. Names without a prefix fall into the SVG namespace. The arg() calls apply to the single
    // literals, so a "%1" inside the fragment stays as it is.
    return QStringLiteral("<?xml version=\"1.0\" ?>") + QStringLiteral("<zdq ")
           + QStringLiteral("xmlns=\"%1\" ").arg(DocumentNamespaces::SVG)
           + QStringLiteral("xmlns:xlink=\"%1\" ").arg(DocumentNamespaces::XLINK)
           + QStringLiteral("xmlns:a=\"%1\" ").arg(DocumentNamespaces::EXTENSIONS)
           + QStringLiteral("xmlns:zdq=\"%1\" ").arg(DocumentNamespaces::ZDQ) + u'>' + fragment
           + QStringLiteral("</zdq>");
}

XComponentList ZdqFragmentReader::readFragment(const QString &fragment, QString *reason,
                                               WarningCollector *reporter)
{
    return readFragment(fragment, ElementRegistry::standard(), reason, reporter);
}

XComponentList ZdqFragmentReader::readFragment(const QString &fragment,
                                               const ElementRegistry &registry, QString *reason,
                                               WarningCollector *reporter)
{
    ReadContext context(registry, reporter);
    const PresentationModelPtr presentation = DocumentReader::guarded(reason, [&] {
        // The collector is emptied first, so the warnings in it afterwards belong to this fragment
        // alone.
        context.reporter().clear();
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(wrap(fragment));
        return DocumentReader::parseDocument(context, parser);
    });
    if (!presentation)
        return {};
    const SlideModelPtr page = presentation->getCurrentPage();
    if (!page)
        return {};
    return page->getElements();
}
