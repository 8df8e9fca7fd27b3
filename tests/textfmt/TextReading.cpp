/*
 * Gives the text tests a reader over a handler table of their own and a writer for the result. The
 * table is built on first use and shared by the readings; read wraps a fragment in a root and
 * passes it to readDocument, which returns the elements of the first page. writeTexts goes the
 * other way, under a zdq root.
 */
#include "TextReading.h"

#include "DocumentTextRead.h"

#include "support/PageRootHandler.h"

#include "format/CommonAttributeRegistration.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/FrameworkRegistration.h"
#include "format/PaintFormatRegistration.h"
#include "format/ShapeFormatRegistration.h"
#include "format/TextContentHandler.h"
#include "format/TextFormatRegistration.h"
#include "format/WrittenMap.h"
#include "format/XTextWriter.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

namespace {

const ElementRegistry &textTestRegistry()
{
    // The table is never deleted, so it outlives the contexts built on it.
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        CommonAttributeRegistration::registerEntries(*table);
        PaintFormatRegistration::registerEntries(*table);
        ShapeFormatRegistration::registerEntries(*table);
        TextFormatRegistration::registerEntries(*table);
        // The structure tables own "text-content"; the text elements read it.
        table->registerHandler(QStringLiteral("text-content"), std::make_shared<TextContentHandler>());
        const auto root = std::make_shared<PageRootHandler>();
        table->registerRootHandler(QStringLiteral("zdq"), root);
        table->registerRootHandler(QStringLiteral("svg"), root);
        return table;
    }();
    return *registry;
}

} // namespace

// Relies on the member order: warnings is declared before context, so the collector exists when
// its address is handed over and is destroyed after the context.
TextReading::TextReading() : context(textTestRegistry(), &warnings) {}

XComponentList TextReading::read(const QString &body, const QString &root)
{
    // The two-argument arg fills the places in one pass, so a %1 inside body stays as it is.
    const QString xml = QStringLiteral("<%1 xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\">%2</%1>")
                            .arg(root, body);
    return readDocument(xml);
}

XComponentList TextReading::readDocument(const QString &xml)
{
    return readFirstPageElements(context, xml, &reason);
}

QString writeTexts(const XComponentList &elements)
{
    QString text;
    XmlSerializer out(&text);
    WrittenMap written;
    // Tests strip this root by length, 5 characters in front and 6 at the end, so attributes on it
    // would break them.
    out.startTag(QStringLiteral("zdq"));
    for (const XComponentPtr &element : elements)
        XTextWriter::getInstance().writeElement(element, written, out);
    out.endTag();
    return text;
}
