/*
 * Turns XML text into page elements for the shape tests. One element registry, built on first use,
 * combines the regular registrations with small parsers for paints and line style references. Each
 * ShapeReading has its own context over that shared registry, and both reading methods end in
 * readFirstPageElements, which gets the object's reason string to fill.
 */
#include "ShapeReading.h"

#include "DocumentTextRead.h"

#include "support/PageRootHandler.h"

#include "format/AttributeParser.h"
#include "format/CommonAttributeRegistration.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/FrameworkRegistration.h"
#include "format/ReferenceText.h"
#include "format/ShapeFormatRegistration.h"
#include "format/XmlPullParser.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/FormatException.h"

#include <QColor>

namespace {

// Tries "none" first, which gives an empty value, then a reference, then a colour. Text that fits
// none of them throws a FormatException.
class PaintStandIn : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override
    {
        if (text == u"none")
            return ReadValue();
        if (const QString id = ReferenceText::idOf(text); !id.isNull())
            return context.paint(id);
        const QColor color = QColor::fromString(text);
        if (!color.isValid())
            throw FormatException(QStringLiteral("not a colour"));
        return std::make_shared<ColorPaintAgent>(color);
    }
};

// Accepts nothing but a reference: a null id from idOf means the text has another form, and that
// throws.
class LineStyleReferenceStandIn : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override
    {
        const QString id = ReferenceText::idOf(text);
        if (id.isNull())
            throw FormatException(QStringLiteral("not a reference"));
        return context.stroke(id);
    }
};

} // namespace

const ElementRegistry &shapeTestRegistry()
{
    // Built once and never deleted, so the returned reference stays valid until the process ends,
    // even while other static objects are destroyed.
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        CommonAttributeRegistration::registerEntries(*table);
        ShapeFormatRegistration::registerEntries(*table);
        const auto root = std::make_shared<PageRootHandler>();
        table->registerRootHandler(QStringLiteral("zdq"), root);
        table->registerRootHandler(QStringLiteral("svg"), root);
        const auto paint = std::make_shared<PaintStandIn>();
        table->registerAttributeParser(QStringLiteral("fill"), paint);
        table->registerAttributeParser(QStringLiteral("stroke"), paint);
        table->registerAttributeParser(QStringLiteral("line-style"), std::make_shared<LineStyleReferenceStandIn>());
        return table;
    }();
    return *registry;
}

// The context is given the address of warnings, so warnings must stay declared before context:
// members are constructed in that order and destroyed in reverse.
ShapeReading::ShapeReading() : context(shapeTestRegistry(), &warnings) {}

XComponentList ShapeReading::read(const QString &body, const QString &root)
{
    // Both values go into one arg call, so a "%1" inside body is not replaced in turn. The body is
    // inserted unescaped and must be well-formed XML.
    return readDocument(QStringLiteral("<%1 xmlns=\"http://www.w3.org/2000/svg\">%2</%1>").arg(root, body));
}

XComponentList ShapeReading::readDocument(const QString &xml)
{
    return readFirstPageElements(context, xml, &reason);
}
