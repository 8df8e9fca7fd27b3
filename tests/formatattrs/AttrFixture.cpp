/*
 * Supplies a test vocabulary for common attributes, covering both reading and writing.
 * testRegistry combines the framework's entries with simple handlers and parsers, and TestReader
 * parses text over that table and keeps the resulting deck for its element lookups. An object
 * handler builds its element, puts it into the property map as the current object and then has the
 * common attributes applied to it. Definitions with an id go through the ReadContext, and a paint
 * that is not known yet is represented by a placeholder. For writing, testWriters and TestWriter
 * put out small, fixed forms of definitions and attributes.
 */
#include "AttrFixture.h"

#include "filter/FilterDefinition.h"
#include "format/AttributeParser.h"
#include "format/ColorText.h"
#include "format/CommonAttributeRegistration.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/FrameworkRegistration.h"
#include "format/PaintPlaceholder.h"
#include "format/ReferenceText.h"
#include "format/StrokeAttributeReader.h"
#include "format/XObjectHandler.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "util/NumberParser.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"
#include "xcomponent/XCompound.h"

#include <QXmlStreamReader>

namespace {

// The getListKey overrides file children under this key and elementsOf reads them back, so both
// sides must use the same one.
const QString OBJECT_LIST = QStringLiteral("xobject.list");

XComponentList elementsOf(const PropertyMap &properties)
{
    XComponentList elements;
    if (const ValueListPtr list = properties.list(OBJECT_LIST)) {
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
    // Only "testobj" and "g" are directed to the object list; other children keep the key the base
    // class gives them.
    QString getListKey(const QString &childName) const override
    {
        if (childName == u"testobj" || childName == u"g")
            return OBJECT_LIST;
        return ContainerHandler::getListKey(childName);
    }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        // One page is made in any case, so a document without objects still gives a deck with an
        // empty page.
        auto page = std::make_shared<SlideModel>();
        page->setElements(elementsOf(properties));
        auto presentation = std::make_shared<PresentationModel>(page);
        context.insert(ReadContext::RESULT_PRESENTATION_KEY, presentation);
        return presentation;
    }
};

class TestObjectHandler : public XObjectHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto element = std::make_shared<TestElement>();
        // A size that is absent, or not held as a float, counts as 10.
        const float width = properties.get<float>(QStringLiteral("width")).value_or(10.0f);
        const float height = properties.get<float>(QStringLiteral("height")).value_or(10.0f);
        element->setShape(ShapeBuilder::rectangle(0, 0, width, height));
        // Has to come before applyCommonAttributes, which receives no element and can only find
        // its target in the map.
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(element));
        applyCommonAttributes(context, properties);
        // Copied after the attributes are applied, so the element shows the map as that step left
        // it. The current object entry is then removed; otherwise the element would own a shared
        // pointer to itself and not be freed.
        element->properties.insertAll(properties);
        element->properties.remove(ReadContext::CURRENT_OBJECT_KEY);
        return element;
    }
};

class GroupHandler : public XObjectHandler
{
public:
    QString getListKey(const QString &childName) const override
    {
        if (childName == u"testobj")
            return OBJECT_LIST;
        return listKeyForChild(childName);
    }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto group = std::make_shared<XCompound>();
        // The children are in place before the common attributes are applied, so those act on a
        // filled group.
        group->setChildren(elementsOf(properties));
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(group));
        applyCommonAttributes(context, properties);
        return group;
    }
};

class CountedPrimitive : public FilterParam
{
public:
    QString getKind() const override { return QStringLiteral("offset"); }
};

// Only the number of primitives matters here. A missing or unreadable count, like one of 0 or
// less, gives a filter without any.
FilterDefinitionPtr countedFilter(const PropertyMap &properties)
{
    auto filter = std::make_shared<FilterDefinition>();
    const int count = NumberParser::parseInt(properties.text(QStringLiteral("count"))).value_or(0);
    for (int i = 0; i < count; ++i)
        filter->getPrimitives().append(std::make_shared<CountedPrimitive>());
    return filter;
}

class FilterHandler : public ContainerHandler
{
public:
    // The filter is stored under its id and an empty value is returned, so it is reached by
    // reference and not as a child's value.
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        const FilterDefinitionPtr filter = countedFilter(properties);
        const QString id = properties.text(QStringLiteral("id"));
        filter->setId(id);
        context.insert(id, filter);
        return ReadValue();
    }
};

class AppendFilterHandler : public ContainerHandler
{
public:
    // The opposite of FilterHandler: the filter is handed on as this element's value and is not
    // entered in the context.
    ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &properties) const override
    {
        return countedFilter(properties);
    }
};

// Stands for a paint defined later; gives it to its targets when resolved.
class TestPaintPlaceholder : public ColorPaintAgent, public PaintPlaceholder
{
public:
    // Until it is resolved, the placeholder acts as a black paint with alpha 102 of 255, which is
    // 0.4.
    explicit TestPaintPlaceholder(const QString &id) : ColorPaintAgent(QColor(0, 0, 0, 102)), m_id(id) {}

    void addTarget(int kind, const XComponentPtr &element) override
    {
        m_targets.append({kind, element});
    }
    void resolve(ReadContext &context) override
    {
        const PaintAgentPtr paint = context.paint(m_id);
        // If the id is still unknown, the targets are kept, so a later call can still serve them.
        if (!paint)
            return;
        for (const auto &[kind, element] : m_targets) {
            // Any kind other than FILL is treated as a stroke.
            if (kind == FILL)
                element->setFillPaint(paint);
            else
                element->setStrokePaint(paint);
        }
        // Lets go of the elements and makes a further call without new targets do nothing.
        m_targets.clear();
    }

private:
    QString m_id;
    QList<std::pair<int, XComponentPtr>> m_targets;
};

class TestPaintParser : public AttributeParser
{
public:
    // Four outcomes: "none" gives an empty value, a reference to a known id gives that very paint,
    // a reference to an unknown id gives a placeholder, and other text is read as a colour.
    ReadValue parse(ReadContext &context, const QString &text) const override
    {
        if (text == u"none")
            return ReadValue();
        const QString id = ReferenceText::idOf(text);
        // Tests for null and not for empty, so only a null id sends the text on to the colour
        // branch.
        if (!id.isNull()) {
            if (const PaintAgentPtr paint = context.paint(id))
                return paint;
            // Wrapped as a PaintAgentPtr so that the value is held as a paint, like those of the
            // other branches, and not under the placeholder's own type.
            return ReadValue(PaintAgentPtr(std::make_shared<TestPaintPlaceholder>(id)));
        }
        return ReadValue(PaintAgentPtr(std::make_shared<ColorPaintAgent>(QColor::fromString(text))));
    }
};

// The text of an element ("tooltip", "desc").
class TextHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &, XmlPullParser &parser) const override { return parser.readElementText(); }
};

// A colour paint under its id.
class PaintHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto paint = std::make_shared<ColorPaintAgent>(QColor::fromString(properties.text(QStringLiteral("color"))));
        const QString id = properties.text(QStringLiteral("id"));
        paint->setId(id);
        // Registered for references by id and also returned, so the parent receives the paint as
        // well.
        context.insert(id, paint);
        return paint;
    }
};

// A line style of the "stroke-width" text.
class WidthReader : public StrokeAttributeReader
{
public:
    GenericStrokePtr read(ReadContext &, const PropertyMap &properties) const override
    {
        const auto width = NumberParser::parseFloat(properties.text(QStringLiteral("stroke-width")));
        // Null means that this reader finds no line style, which differs from a style of width 0.
        if (!width)
            return nullptr;
        return std::make_shared<GenericStroke>(BasicStrokeParam(*width));
    }
};

// Gives a bare colour where TestPaintParser gives a paint object; it serves "background-fill".
class TestColorParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &, const QString &text) const override
    {
        return ReadValue::of(QColor::fromString(text));
    }
};

} // namespace

TestElement::TestElement()
{
    // A new element has an outline from the start, so its bounds are not empty even if setShape is
    // not called.
    shape = ShapeBuilder::rectangle(0, 0, 10, 10);
}

// The outline is copied explicitly. The property map is not copied here, so checks on what was
// read belong on the original.
XComponentPtr TestElement::clone() const
{
    auto copy = std::make_shared<TestElement>();
    copyAttributesTo(*copy);
    copy->setShape(shape);
    return copy;
}

QRectF TestElement::getBounds2D()
{
    return updateShape().getTightBounds();
}

// Applies the current transform to the stored outline without changing it, so repeated calls do
// not add up.
GeneralPathD TestElement::updateShape()
{
    return TransformUtil::createTransformedShape(transform, shape);
}

// Built on the first call and kept until the program ends, so contexts can hold on to the
// reference. The framework and common attribute entries are registered before the test's own.
const ElementRegistry &testRegistry()
{
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        CommonAttributeRegistration::registerEntries(*table);
        table->registerRootHandler(QStringLiteral("zdq"), std::make_shared<RootHandler>());
        table->registerHandler(QStringLiteral("testobj"), std::make_shared<TestObjectHandler>());
        table->registerHandler(QStringLiteral("g"), std::make_shared<GroupHandler>());
        table->registerHandler(QStringLiteral("filter"), std::make_shared<FilterHandler>());
        table->registerHandler(QStringLiteral("appendFilter"), std::make_shared<AppendFilterHandler>());
        const auto texts = std::make_shared<TextHandler>();
        table->registerHandler(QStringLiteral("tooltip"), texts);
        table->registerHandler(QStringLiteral("desc"), texts);
        table->registerHandler(QStringLiteral("paint"), std::make_shared<PaintHandler>());
        // Registered without an attribute name, because a stroke reader looks at the whole
        // property map and not at one attribute's text.
        table->registerStrokeAttributeReader(std::make_shared<WidthReader>());
        const auto paints = std::make_shared<TestPaintParser>();
        table->registerAttributeParser(QStringLiteral("fill"), paints);
        table->registerAttributeParser(QStringLiteral("stroke"), paints);
        table->registerAttributeParser(QStringLiteral("background-fill"), std::make_shared<TestColorParser>());
        return table;
    }();
    return *registry;
}

// Passing its own collector keeps this reader's warnings out of the shared reporter.
TestReader::TestReader() : context(testRegistry(), &warnings) {}

PresentationModelPtr TestReader::read(const QString &xml)
{
    // A fragment is wrapped in a root element: "<testobj/>" is parsed as "<zdq><testobj/></zdq>".
    // Text that contains "<zdq" anywhere is taken as a whole document.
    const QString text = xml.contains(QStringLiteral("<zdq")) ? xml : QStringLiteral("<zdq>") + xml + QStringLiteral("</zdq>");
    // Replaces the deck of an earlier read; after a failure it is null and reason tells why.
    deck = DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(text);
        return DocumentReader::parseDocument(context, parser);
    });
    return deck;
}

// Gives an empty list after a failed read or before the first one, and otherwise looks at the
// first page only.
XComponentList TestReader::elements() const
{
    if (!deck || deck->getPages().isEmpty())
        return {};
    return deck->getPages().constFirst()->getElements();
}

// Null stands for an index out of range as well as for an element of another type, such as a
// group.
std::shared_ptr<TestElement> TestReader::element(int index) const
{
    const XComponentList list = elements();
    if (index < 0 || index >= list.size())
        return nullptr;
    return std::dynamic_pointer_cast<TestElement>(list.at(index));
}

// The same attribute is written whatever the element is, which marks the place in the output where
// a writer's own attributes land.
void TestWriter::writeAttributes(const XComponentPtr &, WrittenMap &, XmlSerializer &out) const
{
    out.attribute(QStringLiteral("own"), QStringLiteral("1"));
}

const DefinitionWriters &testWriters()
{
    static const DefinitionWriters *const writers = [] {
        auto *table = new DefinitionWriters;
        table->registerPaintWriter([](const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out) {
            const auto colour = std::dynamic_pointer_cast<ColorPaintAgent>(paint);
            // Paints of other types are skipped silently, and a paint already written is not
            // defined a second time.
            if (!colour || written.isWritten(paint))
                return;
            out.startTag(QStringLiteral("solidColor"));
            // The id comes from the shared map, so references written elsewhere can use the same
            // one.
            out.attribute(QStringLiteral("id"), written.assignId(paint));
            out.attribute(QStringLiteral("color-value"), ColorText::format(colour->getColor()));
            out.endTag();
        });
        // Writes an empty element with the id chosen by the caller; the clip shape itself is left
        // out.
        table->registerClipPathWriter(
            [](const XComponentPtr &, const QString &clipId, WrittenMap &, XmlSerializer &out) {
                out.startTag(QStringLiteral("clipPath"));
                out.attribute(QStringLiteral("id"), clipId);
                out.endTag();
            });
        return table;
    }();
    return *writers;
}

// Takes the first element of that name, in document order. Names are compared and returned without
// their prefix, so "xlink:href" is listed as "href". The list is also empty if no such element
// exists, or if the text breaks off in an error before it, since an error ends the loop too.
QStringList attributeNamesOf(const QString &xml, const QString &name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            QStringList names;
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                names.append(attribute.name().toString());
            return names;
        }
    }
    return {};
}
