#include "ShapeReading.h"

#include "format/AttributeParser.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/OutlineBuilder.h"
#include "format/ShapeFormatRegistration.h"
#include "format/XmlPullParser.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "xcomponent/XShape.h"

namespace {

class PageRootHandler : public ContainerHandler
{
public:
    bool keepsParentProperties() const override { return true; }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        XComponentList elements;
        if (const ValueListPtr list = properties.list(OBJECT_LIST_KEY)) {
            for (const ReadValue &value : *list) {
                if (XComponentPtr element = value.element())
                    elements.append(element);
            }
        }
        auto page = std::make_shared<SlideModel>();
        page->setElements(elements);
        auto presentation = std::make_shared<PresentationModel>(SlideModelPtr());
        presentation->addPage(page);
        presentation->selectPage(0);
        context.insert(ReadContext::RESULT_PRESENTATION_KEY, presentation);
        return presentation;
    }
};

class OutlineProbeHandler : public ContainerHandler
{
public:
    QString getListKey(const QString &childName) const override
    {
        return childName.startsWith(QStringLiteral("append")) ? OutlineBuilder::APPEND_LIST_KEY : QString();
    }
    ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &properties) const override
    {
        const std::optional<OutlineBuilder::Outline> outline = OutlineBuilder::build(properties);
        if (!outline)
            return ReadValue();
        auto shape = std::make_shared<XShape>();
        shape->setShape(outline->path, outline->origin);
        return shape;
    }
};

class FillRuleStandIn : public AttributeParser
{
public:
    ReadValue parse(ReadContext &, const QString &text) const override
    {
        const QString rule = text.trimmed();
        return ReadValue::of(rule == u"evenodd" || rule == u"even-odd" ? 0 : 1);
    }
};

} // namespace

const ElementRegistry &shapeTestRegistry()
{
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        ShapeFormatRegistration::registerEntries(*table);
        const auto root = std::make_shared<PageRootHandler>();
        table->registerRootHandler(QStringLiteral("zdq"), root);
        table->registerRootHandler(QStringLiteral("svg"), root);
        // "xshape" is one of the names a container collects.
        table->registerHandler(QStringLiteral("xshape"), std::make_shared<OutlineProbeHandler>());
        table->registerAttributeParser(QStringLiteral("fill-rule"), std::make_shared<FillRuleStandIn>());
        return table;
    }();
    return *registry;
}

ShapeReading::ShapeReading() : context(shapeTestRegistry(), &warnings) {}

XComponentList ShapeReading::read(const QString &body)
{
    const QString xml = QStringLiteral("<zdq xmlns=\"http://www.w3.org/2000/svg\">%1</zdq>").arg(body);
    const PresentationModelPtr presentation = DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(xml);
        return DocumentReader::parseDocument(context, parser);
    });
    if (!presentation || presentation->getPages().isEmpty())
        return {};
    return presentation->getPages().first()->getElements();
}
