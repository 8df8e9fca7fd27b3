/*
 * Implements a toy vocabulary: handlers that turn elements into model objects, the table that
 * names them, and a reader that runs documents over that table. Children are built before their
 * parent, whose handler finds them as a list in its property map. Objects with an id also go into
 * the ReadContext under that id. What refers to another object by id is queued there as delayed
 * work, so that its target may come later in the document. The handlers are shared by the reads
 * and keep no state of their own; what belongs to one read lives in its context.
 */
#include "ToyDocument.h"

#include "filter/FilterDefinition.h"
#include "format/AttributeParser.h"
#include "format/DelayedFilterAssignment.h"
#include "format/DelayedObject.h"
#include "format/DocumentReader.h"
#include "format/FrameworkRegistration.h"
#include "format/ReadContext.h"
#include "format/XmlPullParser.h"
#include "paint/ColorPaintAgent.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"
#include "xcomponent/XCompound.h"

namespace {

// A missing list gives an empty result, and values that hold no element are passed over.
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
    ReadValue createResult(ReadContext &context, XmlPullParser &,
                           PropertyMap &properties) const override
    {
        auto presentation = std::make_shared<PresentationModel>(SlideModelPtr());
        if (const ValueListPtr pages = properties.list(PAGE_LIST_KEY)) {
            for (const ReadValue &value : *pages)
                presentation->addPage(value.page());
        }
        // Elements outside a page are gathered on one extra page, which comes after the real pages
        // wherever the elements stood in the document.
        const XComponentList loose = elementsOf(properties);
        if (!loose.isEmpty()) {
            auto page = std::make_shared<SlideModel>();
            page->setElements(loose);
            presentation->addPage(page);
        }
        presentation->selectPage(0);
        // The presentation is both returned and stored in the context, so it can be fetched there
        // by key.
        context.insert(ReadContext::RESULT_PRESENTATION_KEY, presentation);
        return presentation;
    }
};

class PageHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &properties) const override
    {
        auto page = std::make_shared<SlideModel>();
        page->setElements(elementsOf(properties));
        return page;
    }
};

// The id is used as the context key without a "#", which is why ReferenceHandler cuts that
// character off its href. An element without an id is left unregistered.
void registerId(ReadContext &context, const PropertyMap &properties, const XComponentPtr &element)
{
    const QString id = properties.text(QStringLiteral("id"));
    if (!id.isEmpty()) {
        element->setId(id);
        context.insert(id, element);
    }
}

class GroupHandler : public ContainerHandler
{
public:
    // Handing out this same handler for a child of the same name is what lets groups nest.
    // PageHandler does not override this method, so an inner page is not read.
    const TagHandler *getSameNameChildHandler() const override { return this; }
    ReadValue createResult(ReadContext &context, XmlPullParser &,
                           PropertyMap &properties) const override
    {
        auto group = std::make_shared<XCompound>();
        group->setChildren(elementsOf(properties));
        registerId(context, properties, group);
        return group;
    }
};

// A name Qt does not know gives an invalid QColor, but still a paint object and not null.
PaintAgentPtr paintFor(const QString &colourName)
{
    return std::make_shared<ColorPaintAgent>(QColor::fromString(colourName));
}

class ShapeHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &,
                           PropertyMap &properties) const override
    {
        auto shape = std::make_shared<ToyShape>();
        // The outline is a fixed 10 by 10 square for "rect" and "circle" alike; size attributes
        // only show up in the property map.
        shape->setShape(ShapeBuilder::rectangle(0, 0, 10, 10));
        shape->properties.insertAll(properties);
        const QString fill = properties.text(QStringLiteral("fill"));
        if (!fill.isEmpty())
            shape->setFillPaint(paintFor(fill));
        registerId(context, properties, shape);
        const QString filterId = properties.text(QStringLiteral("filter"));
        if (!filterId.isEmpty()) {
            auto assignment = std::make_shared<DelayedFilterAssignment>(filterId);
            // The shape is entered twice, so every assignment made here has a duplicate target.
            // ToyShape counts its filter refreshes, which makes the effect of the duplicate
            // visible to a test.
            assignment->addTarget(shape);
            assignment->addTarget(shape);
            context.addDelayed(assignment);
        }
        return shape;
    }
};

class ReferenceHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &,
                           PropertyMap &properties) const override
    {
        const QString href = properties.text(QStringLiteral("href"));
        // "#a" becomes "a", the key under which registerId stores the target.
        auto placeholder = DelayedObject::create(href.mid(1));
        const QString fill = properties.text(QStringLiteral("fill"));
        if (!fill.isEmpty())
            placeholder->setFillPaint(paintFor(fill));
        // Without a readable number the opacity is left alone. For dx and dy such a value counts
        // as 0, and a transform is set only if at least one of them is not 0.
        if (const auto opacity = NumberParser::parseFloat(properties.text(QStringLiteral("opacity"))))
            placeholder->multiplyOpacity(*opacity);
        const double dx = NumberParser::parseDouble(properties.text(QStringLiteral("dx"))).value_or(0);
        const double dy = NumberParser::parseDouble(properties.text(QStringLiteral("dy"))).value_or(0);
        if (dx != 0 || dy != 0)
            placeholder->setTransform(TransformUtil::translation(dx, dy));
        // The placeholder takes the id of the reference itself, so another reference can point to
        // this one.
        registerId(context, properties, placeholder);
        // The same placeholder is queued for resolving and returned as the element, so it holds
        // the place in the tree until then.
        context.addDelayed(XComponentPtr(placeholder));
        return placeholder;
    }
};

class FilterHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &,
                           PropertyMap &properties) const override
    {
        auto filter = std::make_shared<FilterDefinition>();
        // A missing or unreadable count gives a filter without primitives, as does a negative one,
        // since the loop then does not run.
        const int count = NumberParser::parseInt(properties.text(QStringLiteral("count"))).value_or(0);
        for (int i = 0; i < count; ++i)
            filter->getPrimitives().append(std::make_shared<CountedPrimitive>());
        context.insert(properties.text(QStringLiteral("id")), filter);
        // The empty value adds no element to the parent; the filter is reached through the context
        // by its id.
        return ReadValue();
    }

private:
    class CountedPrimitive : public FilterParam
    {
    public:
        QString getKind() const override { return QStringLiteral("offset"); }
        bool isTranslationInvariant() const override { return true; }
    };
};

class NumberParserR : public AttributeParser
{
public:
    ReadValue parse(ReadContext &, const QString &text) const override
    {
        if (const auto number = NumberParser::parseFiniteDouble(text))
            return ReadValue::of(*number);
        // Rejects the value with an exception that quotes the text, where the number lookups in
        // the handlers fall back to a default.
        throw FormatException(QStringLiteral("\"%1\" is not a number").arg(text));
    }
};

} // namespace

// The property map goes along with the common attributes, so a copy can still be checked for what
// its original was read with.
XComponentPtr ToyShape::clone() const
{
    auto copy = std::make_shared<ToyShape>();
    copyAttributesTo(*copy);
    copy->properties.insertAll(properties);
    return copy;
}

// The bounds are those of the transformed outline, worked out anew on each call, so a changed
// transform needs no refresh.
QRectF ToyShape::getBounds2D()
{
    return updateShape().getTightBounds();
}

void ToyShape::setShape(const GeneralPath &newShape)
{
    shape = newShape;
}

GeneralPathD ToyShape::updateShape()
{
    return TransformUtil::createTransformedShape(transform, shape);
}

// Only counts the calls; no filter is run.
void ToyShape::updateFilterResult()
{
    ++filterRefreshes;
}

// The table is built once, on the first call, and deliberately not deleted, so references to it
// stay valid until the program ends. The framework's entries go in first and the toy ones after
// them.
const ElementRegistry &toyRegistry()
{
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        table->registerRootHandler(QStringLiteral("zdq"), std::make_shared<RootHandler>());
        table->registerHandler(QStringLiteral("page"), std::make_shared<PageHandler>());
        table->registerHandler(QStringLiteral("g"), std::make_shared<GroupHandler>());
        const auto shapes = std::make_shared<ShapeHandler>();
        table->registerHandler(QStringLiteral("rect"), shapes);
        table->registerHandler(QStringLiteral("circle"), shapes);
        table->registerHandler(QStringLiteral("use"), std::make_shared<ReferenceHandler>());
        table->registerHandler(QStringLiteral("filter"), std::make_shared<FilterHandler>());
        table->registerAttributeParser(QStringLiteral("r"), std::make_shared<NumberParserR>());
        return table;
    }();
    return *registry;
}

// The context is given the address of warnings, which is declared before it in the class and so is
// constructed first and destroyed last.
ToyReader::ToyReader(const ReadLimits &limits) : context(toyRegistry(), &warnings, limits) {}

PresentationModelPtr ToyReader::readText(const QString &xml)
{
    // On failure the result is null and reason holds the message, so callers test the pointer
    // before using the deck.
    return DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(xml);
        return DocumentReader::parseDocument(context, parser);
    });
}

PresentationModelPtr ToyReader::readFile(const QString &name, bool compressed)
{
    return compressed ? DocumentReader::readCompressedWithContext(context, name, &reason)
                      : DocumentReader::readWithContext(context, name, &reason);
}

// An element comes directly before its own descendants: a group g holding a and b, followed by c,
// gives g, a, b, c.
XComponentList allElements(const XComponentList &list)
{
    XComponentList result;
    for (const XComponentPtr &element : list) {
        result.append(element);
        result.append(allElements(element->getChildren()));
    }
    return result;
}
