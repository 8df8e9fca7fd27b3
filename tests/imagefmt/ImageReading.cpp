/*
 * Parses test markup against a registry built here and keeps the parse context, the warnings and
 * the failure reason in the object, where a test can inspect them after the read. The body form
 * wraps its text in a root element and hands over to the document form. Reads through one object
 * share the same context.
 */
#include "ImageReading.h"

#include "DocumentTextRead.h"

#include "support/PageRootHandler.h"

#include "format/CommonAttributeRegistration.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/FrameworkRegistration.h"
#include "format/ImageFormatRegistration.h"
#include "format/PaintFormatRegistration.h"
#include "format/ShapeFormatRegistration.h"
#include "format/XmlPullParser.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

namespace {

const ElementRegistry &imageTestRegistry()
{
    // Built on the first call and never deleted, so the reference stays valid until the process
    // ends. Both root names share one handler object.
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        CommonAttributeRegistration::registerEntries(*table);
        PaintFormatRegistration::registerEntries(*table);
        ShapeFormatRegistration::registerEntries(*table);
        ImageFormatRegistration::registerEntries(*table);
        const auto root = std::make_shared<PageRootHandler>();
        table->registerRootHandler(QStringLiteral("zdq"), root);
        table->registerRootHandler(QStringLiteral("svg"), root);
        return table;
    }();
    return *registry;
}

} // namespace

// The context is given the address of warnings, which is declared before it in the class and so is
// already constructed here.
ImageReading::ImageReading(const QString &base) : context(imageTestRegistry(), &warnings)
{
    if (!base.isEmpty())
        context.insert(ReadContext::DOCUMENT_BASE_KEY, base);
}

XComponentList ImageReading::read(const QString &body, const QString &root)
{
    // The two-argument arg() fills both %1 and the %2 in a single pass, so a body that itself
    // contains text such as %1 is left alone.
    const QString xml = QStringLiteral("<%1 xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\">%2</%1>")
                            .arg(root, body);
    return readDocument(xml);
}

XComponentList ImageReading::readDocument(const QString &xml)
{
    return readFirstPageElements(context, xml, &reason);
}
