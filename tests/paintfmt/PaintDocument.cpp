/*
 * Reads a small XML vocabulary into presentation elements and gives tests the means to inspect
 * them. Handlers gather child elements in a list under ContainerHandler::OBJECT_LIST_KEY; the
 * group and the root take them out with elementsOf, and the root wraps them in one page of a
 * PresentationModel. PaintReader::read runs the parse inside DocumentReader::guarded and returns
 * that page's elements. The context stays in the reader, so paints and elements can still be
 * looked up by id after the read.
 */
#include "PaintDocument.h"

#include "format/CommonAttributeRegistration.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/FrameworkRegistration.h"
#include "format/PaintFormatRegistration.h"
#include "format/XObjectHandler.h"
#include "format/XmlPullParser.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QPainter>

namespace {

const QString ELEMENTS_KEY = QStringLiteral("paint.test.elements");

// A missing list gives an empty result. Values that hold no element are skipped, and the rest keep
// their reading order.
XComponentList elementsOf(const PropertyMap &properties)
{
    XComponentList elements;
    if (const ValueListPtr list = properties.list(ContainerHandler::OBJECT_LIST_KEY)) {
        for (const ReadValue &value : *list) {
            if (XComponentPtr element = value.element())
                elements.append(element);
        }
    }
    return elements;
}

class RootHandler : public ContainerHandler
{
public:
    bool keepsParentProperties() const override { return true; }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto deck = std::make_shared<PresentationModel>(SlideModelPtr());
        auto page = std::make_shared<SlideModel>();
        page->setElements(elementsOf(properties));
        deck->addPage(page);
        deck->selectPage(0);
        // The deck goes into the context as well as into the return value, so it can also be found
        // by key.
        context.insert(ReadContext::RESULT_PRESENTATION_KEY, deck);
        return deck;
    }
};

class DefineHandler : public ContainerHandler
{
public:
    // The same object serves nested elements of its own name, so a handler like this must not keep
    // data about one element in its fields.
    const TagHandler *getSameNameChildHandler() const override { return this; }
    // The empty value holds no element, so what was read inside is not passed on for drawing.
    // Paints defined there can still be reached by id through the context.
    ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &) const override { return ReadValue(); }
};

// A group that takes the common attributes.
class GroupHandler : public XObjectHandler
{
public:
    const TagHandler *getSameNameChildHandler() const override { return this; }
    QString getListKey(const QString &childName) const override
    {
        // These two names go to the list that createResult reads; a new drawable child has to be
        // added here or the group will not pick it up under that key.
        if (childName == u"rect" || childName == u"g")
            return ContainerHandler::OBJECT_LIST_KEY;
        return listKeyForChild(childName);
    }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto group = std::make_shared<XCompound>();
        group->setChildren(elementsOf(properties));
        // The object has to be in the properties first, since applyCommonAttributes is handed only
        // the context and the properties.
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(group));
        return applyCommonAttributes(context, properties);
    }
};

// A key without a float value gives the fallback: a "rect" with only width 5 becomes 5 x 10 at 0,
// 0.
float lengthOf(const PropertyMap &properties, const QString &key, float fallback)
{
    return properties.get<float>(key).value_or(fallback);
}

// A rectangle that takes the common attributes; without a stroke unless it
// is given one.
class RectHandler : public XObjectHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto shape = std::make_shared<XShape>();
        shape->setShape(ShapeBuilder::rectangle(lengthOf(properties, QStringLiteral("x"), 0),
                                                lengthOf(properties, QStringLiteral("y"), 0),
                                                lengthOf(properties, QStringLiteral("width"), 10),
                                                lengthOf(properties, QStringLiteral("height"), 10)));
        // Cleared before the common attributes are applied; in the other order a stroke given in
        // the XML would be wiped out.
        shape->setStrokePaint(nullptr);
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(shape));
        return applyCommonAttributes(context, properties);
    }
};

} // namespace

const ElementRegistry &paintTestRegistry()
{
    // Built on the first call only. The table is not deleted, so the returned reference stays
    // valid until the process ends.
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        CommonAttributeRegistration::registerEntries(*table);
        PaintFormatRegistration::registerEntries(*table);
        // One root object answers to both names, so the two kinds of document are read alike.
        const auto root = std::make_shared<RootHandler>();
        table->registerRootHandler(QStringLiteral("zdq"), root);
        table->registerRootHandler(QStringLiteral("svg"), root);
        const auto define = std::make_shared<DefineHandler>();
        table->registerHandler(QStringLiteral("define"), define);
        table->registerHandler(QStringLiteral("defs"), define);
        table->registerHandler(QStringLiteral("g"), std::make_shared<GroupHandler>());
        table->registerHandler(QStringLiteral("rect"), std::make_shared<RectHandler>());
        return table;
    }();
    return *registry;
}

// The context receives a pointer to warnings, so warnings has to stay declared before context in
// the class: members are built in declaration order and destroyed in reverse.
PaintReader::PaintReader() : context(paintTestRegistry(), &warnings) {}

XComponentList PaintReader::read(const QString &xml)
{
    deck = DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(xml);
        return DocumentReader::parseDocument(context, parser);
    });
    // A null deck gives an empty list, just as a document without elements does. Tests look at
    // reason to tell the two apart.
    if (!deck || deck->getPages().isEmpty())
        return {};
    return deck->getPages().first()->getElements();
}

XComponentList PaintReader::readContent(const QString &content)
{
    return read(QStringLiteral("<zdq>") + content + QStringLiteral("</zdq>"));
}

XComponentPtr PaintReader::element(const QString &id) const
{
    return context.element(id);
}

// A null paint also gives the invalid colour, because casting a null pointer yields null.
QColor colorOf(const PaintAgentPtr &paint)
{
    const auto color = std::dynamic_pointer_cast<ColorPaintAgent>(paint);
    return color ? color->getColor() : QColor();
}

QImage render(const XComponentPtr &element, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage of this kind has uninitialised pixels, so without the fill the untouched area
    // would differ from run to run.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    element->paint(painter);
    // Painting is ended before the image is handed out, so no painter is still active on it.
    painter.end();
    return image;
}
