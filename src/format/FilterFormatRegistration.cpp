#include "format/FilterFormatRegistration.h"

#include "filter/FilterDefinition.h"
#include "filter/FilterFactory.h"
#include "format/AppendFilterHandler.h"
#include "format/DefinitionWriters.h"
#include "format/ElementRegistry.h"
#include "format/FilterElementHandler.h"

void FilterFormatRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerHandler(QStringLiteral("filter"), std::make_shared<FilterElementHandler>());
    registry.registerHandler(QStringLiteral("appendFilter"), AppendFilterHandler::instance());
    FilterFactory::registerTagHandlers(registry);
}

void FilterFormatRegistration::registerWriters(DefinitionWriters &writers)
{
    writers.registerFilterWriter(&FilterDefinition::writeXml);
}
