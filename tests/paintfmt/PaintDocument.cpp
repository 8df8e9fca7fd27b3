#include "PaintDocument.h"

#include "format/AttributeParser.h"
#include "format/ContainerHandler.h"
#include "format/DelayedPaintAgent.h"
#include "format/DocumentReader.h"
#include "format/FrameworkRegistration.h"
#include "format/PaintFormatRegistration.h"
#include "format/XmlPullParser.h"
#include "paint/ColorPaintAgent.h"
#include "paint/GradientPaintAgent.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QPainter>
#include <QRectF>

namespace {

const QString ELEMENTS_KEY = QStringLiteral("paint.test.elements");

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
        context.insert(ReadContext::RESULT_PRESENTATION_KEY, deck);
        return deck;
    }
};

class DefineHandler : public ContainerHandler
{
public:
    const TagHandler *getSameNameChildHandler() const override { return this; }
    ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &) const override { return ReadValue(); }
};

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
    const TagHandler *getSameNameChildHandler() const override { return this; }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto group = std::make_shared<XCompound>();
        group->setChildren(elementsOf(properties));
        registerId(context, properties, group);
        applyPaints(context, properties, group);
        return group;
    }

    // What the common attributes do with "fill" and "stroke".
    static void applyPaints(ReadContext &context, const PropertyMap &properties, const XComponentPtr &element)
    {
        applyPaint(context, properties, QStringLiteral("fill"), DelayedPaintAgent::FILL, element);
        applyPaint(context, properties, QStringLiteral("stroke"), DelayedPaintAgent::STROKE, element);
    }

private:
    static void applyPaint(ReadContext &context, const PropertyMap &properties, const QString &key, int kind,
                           const XComponentPtr &element)
    {
        if (!properties.contains(key))
            return;
        const PaintAgentPtr paint = properties.paint(key);
        if (auto placeholder = std::dynamic_pointer_cast<DelayedPaintAgent>(paint)) {
            placeholder->addTarget(kind, element);
            context.addDelayed(placeholder);
        }
        setPaint(element, kind, paint);
    }

    static void setPaint(const XComponentPtr &element, int kind, const PaintAgentPtr &paint)
    {
        const auto gradient = std::dynamic_pointer_cast<GradientPaintAgent>(paint);
        if (gradient && gradient->isBoundingBoxUnits()) {
            if (element->getTypeName() == XCompound::typeName()) {
                for (const XComponentPtr &child : element->getChildren())
                    setPaint(child, kind, paint);
                return;
            }
            const PaintAgentPtr fitted = gradient->fitToBounds(element->getLocalBounds2D());
            if (kind == DelayedPaintAgent::FILL)
                element->setFillPaint(fitted);
            else
                element->setStrokePaint(fitted);
            element->setApplyTransformAll(true);
            return;
        }
        if (kind == DelayedPaintAgent::FILL)
            element->setFillPaint(paint);
        else
            element->setStrokePaint(paint);
    }
};

float lengthOf(const PropertyMap &properties, const QString &key, float fallback)
{
    if (const std::optional<float> value = properties.get<float>(key))
        return *value;
    return fallback;
}

class RectHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        auto shape = std::make_shared<XShape>();
        shape->setShape(ShapeBuilder::rectangle(lengthOf(properties, QStringLiteral("x"), 0),
                                                lengthOf(properties, QStringLiteral("y"), 0),
                                                lengthOf(properties, QStringLiteral("width"), 10),
                                                lengthOf(properties, QStringLiteral("height"), 10)));
        shape->setStrokePaint(nullptr);
        registerId(context, properties, shape);
        GroupHandler::applyPaints(context, properties, shape);
        return shape;
    }
};

// A length: a number, or a percentage of the view box's width or height
// (a hundredth without one).
class LengthParser : public AttributeParser
{
public:
    explicit LengthParser(bool horizontal) : m_horizontal(horizontal) {}
    ReadValue parse(ReadContext &context, const QString &text) const override
    {
        const QString trimmed = text.trimmed();
        if (trimmed.endsWith(u'%')) {
            const std::optional<float> number = NumberParser::parseFiniteFloat(trimmed.chopped(1));
            if (!number)
                throw FormatException(QStringLiteral("\"%1\" is no length").arg(text));
            const std::optional<QRectF> box = context.entries().get<QRectF>(QStringLiteral("_reserve.cur.viewdim"));
            const double extent = box ? (m_horizontal ? box->width() : box->height()) : 1.0;
            return ReadValue::of(float(*number * extent / 100));
        }
        if (const std::optional<float> number = NumberParser::parseFiniteFloat(trimmed))
            return ReadValue::of(*number);
        throw FormatException(QStringLiteral("\"%1\" is no length").arg(text));
    }

private:
    bool m_horizontal;
};

} // namespace

const ElementRegistry &paintTestRegistry()
{
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        PaintFormatRegistration::registerEntries(*table);
        table->registerRootHandler(QStringLiteral("zdq"), std::make_shared<RootHandler>());
        const auto define = std::make_shared<DefineHandler>();
        table->registerHandler(QStringLiteral("define"), define);
        table->registerHandler(QStringLiteral("defs"), define);
        table->registerHandler(QStringLiteral("g"), std::make_shared<GroupHandler>());
        table->registerHandler(QStringLiteral("rect"), std::make_shared<RectHandler>());
        const auto horizontal = std::make_shared<LengthParser>(true);
        const auto vertical = std::make_shared<LengthParser>(false);
        for (const char16_t *name : {u"x", u"width", u"cx", u"r", u"x1", u"x2", u"fx"})
            table->registerAttributeParser(QString::fromUtf16(name), horizontal);
        for (const char16_t *name : {u"y", u"height", u"cy", u"y1", u"y2", u"fy"})
            table->registerAttributeParser(QString::fromUtf16(name), vertical);
        return table;
    }();
    return *registry;
}

PaintReader::PaintReader() : context(paintTestRegistry(), &warnings) {}

XComponentList PaintReader::read(const QString &xml)
{
    deck = DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(xml);
        return DocumentReader::parseDocument(context, parser);
    });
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

QColor colorOf(const PaintAgentPtr &paint)
{
    const auto color = std::dynamic_pointer_cast<ColorPaintAgent>(paint);
    return color ? color->getColor() : QColor();
}

QImage render(const XComponentPtr &element, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    element->paint(painter);
    painter.end();
    return image;
}
