/*
 * Builds two kinds of result from the same child list. Primitive children are collected under
 * FilterElementHandler's key, and createResult wraps them as a ComplexFilterParam or a
 * FilterDefinition, depending on the element's name. The handler keeps no state of its own, so one
 * shared instance can serve nested compounds as well.
 */
#include "format/AppendFilterHandler.h"

#include "filter/ComplexFilterParam.h"
#include "filter/FilterDefinition.h"
#include "filter/FilterFactory.h"
#include "filter/FilterParam.h"
#include "format/FilterElementHandler.h"
#include "format/XmlPullParser.h"
#include "util/IdGenerator.h"

const std::shared_ptr<const AppendFilterHandler> &AppendFilterHandler::instance()
{
    static const std::shared_ptr<const AppendFilterHandler> handler = std::make_shared<AppendFilterHandler>();
    return handler;
}

QString AppendFilterHandler::getListKey(const QString &childName) const
{
    // createResult fetches the list through FilterElementHandler::primitivesOf, so the key has to
    // be that class's own.
    return FilterFactory::isFilterElement(childName) ? FilterElementHandler::LIST_KEY : QString();
}

ReadValue AppendFilterHandler::createResult(ReadContext &context, XmlPullParser &parser,
                                            PropertyMap &properties) const
{
    Q_UNUSED(context);
    const QList<FilterParamPtr> primitives = FilterElementHandler::primitivesOf(properties);
    // Tested before the name, so neither kind of element gives a result without primitives, and no
    // id is generated for one that is dropped.
    if (primitives.isEmpty())
        return ReadValue();
    // Any other element name takes the filter path below.
    if (parser.getName() == COMPOUND_ELEMENT) {
        const FilterParamPtr compound = std::make_shared<ComplexFilterParam>(primitives);
        const QString desc = properties.text(QStringLiteral("desc"));
        if (!desc.isEmpty())
            compound->setDesc(desc);
        return ReadValue::of(compound);
    }
    auto filter = std::make_shared<FilterDefinition>();
    filter->setPrimitives(primitives);
    filter->setObjectBoundingBoxUnits(true);
    filter->setId(IdGenerator::generateId(FilterParam::resultPrefix(), 6));
    const QString desc = properties.text(QStringLiteral("desc"));
    if (!desc.isEmpty())
        filter->setDesc(desc);
    return filter;
}

const TagHandler *AppendFilterHandler::getSameNameChildHandler() const
{
    return this;
}
