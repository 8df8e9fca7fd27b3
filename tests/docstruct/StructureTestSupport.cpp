/*
 * Builds the pieces the structure tests share: a handler table, one guarded read of a text, and
 * the way back from a presentation to text. The table joins the standard registrations with a
 * handler that turns a test element into a rectangle shape, so a test can place something drawable
 * without the real shape formats. A read runs through a context that holds the table and the
 * warning collector, and a failure leaves its text in the reason beside them.
 */
#include "StructureTestSupport.h"

#include "format/CommonAttributeRegistration.h"
#include "format/DocumentReader.h"
#include "format/FrameworkRegistration.h"
#include "format/StructureRegistration.h"
#include "format/XObjectHandler.h"
#include "format/XmlPullParser.h"
#include "format/ZdqDocumentWriter.h"
#include "util/GeneralPathD.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QBuffer>

namespace {

class ProbeHandler : public XObjectHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto shape = std::make_shared<XShape>();
        const auto length = [&properties](const char *key, float fallback) {
            return properties.get<float>(QString::fromLatin1(key)).value_or(fallback);
        };
        // Missing lengths fall back one by one: with x 5 and width 20 the shape is (5, 0, 20, 10).
        shape->setShape(ShapeBuilder::rectangle(length("x", 0), length("y", 0), length("width", 10),
                                                length("height", 10)));
        applyCommonAttributes(context, properties, shape);
        return XComponentPtr(shape);
    }
};

} // namespace

const ElementRegistry &probeRegistry()
{
    // Built on the first call and then shared by the tests. The table is not deleted, so the
    // reference stays valid until the process ends.
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        CommonAttributeRegistration::registerEntries(*table);
        StructureRegistration::registerEntries(*table);
        table->registerHandler(QStringLiteral("xrect"), std::make_shared<ProbeHandler>());
        return table;
    }();
    return *registry;
}

// The class declares the collector before the context, so it exists when its address is passed
// here and is destroyed after the context. Keep that order.
DocumentText::DocumentText(const ElementRegistry &registry, const ReadLimits &limits)
    : context(registry, &warnings, limits)
{
}

PresentationModelPtr DocumentText::read(const QString &xml)
{
    return DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(xml);
        return DocumentReader::parseDocument(context, parser);
    });
}

QString writtenText(const PresentationModel &presentation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ZdqDocumentWriter(&buffer).writePresentation(presentation);
    return QString::fromUtf8(buffer.data());
}

const XComponentList &elementsOf(const PresentationModelPtr &presentation, int page)
{
    return presentation->getPages().at(page)->getElements();
}

QRectF pageBounds(const XComponentPtr &element)
{
    return element->getTransformedShape().getBounds2D();
}

void PrintTo(const QRectF &rect, std::ostream *out)
{
    *out << "QRectF(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

void PrintTo(const QPointF &point, std::ostream *out)
{
    *out << "QPointF(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
