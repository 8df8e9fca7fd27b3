#include "FilterXmlFixture.h"

#include "format/CommonAttributeRegistration.h"
#include "format/ContainerHandler.h"
#include "format/FilterFormatRegistration.h"
#include "format/DefinitionWriters.h"
#include "format/DocumentReader.h"
#include "format/WrittenMap.h"
#include "format/XObjectHandler.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

namespace {

const QString OBJECT_LIST = QStringLiteral("xobject.list");

class RootHandler : public ContainerHandler
{
public:
    bool keepsParentProperties() const override { return true; }
    QString getListKey(const QString &childName) const override
    {
        if (childName == u"testobj")
            return OBJECT_LIST;
        return ContainerHandler::getListKey(childName);
    }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        XComponentList elements;
        if (const ValueListPtr list = properties.list(OBJECT_LIST)) {
            for (const ReadValue &value : *list) {
                if (XComponentPtr element = value.element())
                    elements.append(element);
            }
        }
        auto page = std::make_shared<SlideModel>();
        page->setElements(elements);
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
        auto element = std::make_shared<FilterTestElement>();
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(element));
        applyCommonAttributes(context, properties);
        return element;
    }
};

// A "define" section: its children are read for their entries in the
// context.
class DefineHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &) const override { return ReadValue(); }
};

} // namespace

FilterTestElement::FilterTestElement()
{
    shape = ShapeBuilder::rectangle(0, 0, 10, 10);
}

XComponentPtr FilterTestElement::clone() const
{
    auto copy = std::make_shared<FilterTestElement>();
    copyAttributesTo(*copy);
    copy->setShape(shape);
    return copy;
}

QRectF FilterTestElement::getBounds2D()
{
    return updateShape().getTightBounds();
}

GeneralPathD FilterTestElement::updateShape()
{
    return TransformUtil::createTransformedShape(transform, shape);
}

const ElementRegistry &filterTestRegistry()
{
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        CommonAttributeRegistration::registerEntries(*table);
        FilterFormatRegistration::registerEntries(*table);
        table->registerRootHandler(QStringLiteral("zdq"), std::make_shared<RootHandler>());
        table->registerHandler(QStringLiteral("testobj"), std::make_shared<TestObjectHandler>());
        table->registerHandler(QStringLiteral("define"), std::make_shared<DefineHandler>());
        return table;
    }();
    return *registry;
}

FilterReader::FilterReader() : context(filterTestRegistry(), &warnings) {}

PresentationModelPtr FilterReader::read(const QString &xml)
{
    const QString text = QStringLiteral("<zdq>") + xml + QStringLiteral("</zdq>");
    deck = DocumentReader::guarded(&reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(text);
        return DocumentReader::parseDocument(context, parser);
    });
    return deck;
}

ReadValue FilterReader::readElement(const QString &xml)
{
    XmlPullParser parser;
    DocumentReader::prepareParser(context, parser);
    parser.setInput(xml);
    while (parser.next() != XmlPullParser::START_TAG) {
    }
    const TagHandler *handler = context.registry().getHandler(parser.getName());
    if (!handler)
        return ReadValue();
    return handler->handle(context, parser);
}

XComponentList FilterReader::elements() const
{
    if (!deck || deck->getPages().isEmpty())
        return {};
    return deck->getPages().constFirst()->getElements();
}

int FilterReader::warningCount() const
{
    return int(warnings.getText().count(QStringLiteral("Warning> ")));
}

QString writeFilterText(const FilterDefinitionPtr &filter)
{
    QString text;
    XmlSerializer out(&text);
    WrittenMap written;
    written.definitionWriters().writeFilter(filter, written, out);
    out.endDocument();
    // The end of the document adds a line break.
    return text.trimmed();
}
