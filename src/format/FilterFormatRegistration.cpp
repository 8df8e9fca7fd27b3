/*
 * Enters the filter element handlers and the filter writer in the tables passed in. Reading and
 * writing are registered separately, so a caller that needs both has to call both functions.
 */
#include "format/FilterFormatRegistration.h"

#include "format/AppendFilterHandler.h"
#include "format/DefinitionWriters.h"
#include "format/ElementRegistry.h"
#include "format/FilterElementHandler.h"
#include "format/filters/FilterDefinitionXml.h"
#include "format/filters/FilterFactoryXml.h"

void FilterFormatRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerHandler(QStringLiteral("filter"), std::make_shared<FilterElementHandler>());
    registry.registerHandler(QStringLiteral("appendFilter"), AppendFilterHandler::instance());
    FilterFactoryXml::registerTagHandlers(registry);
}

void FilterFormatRegistration::registerWriters(DefinitionWriters &writers)
{
    writers.registerFilterWriter(&FilterDefinitionXml::writeXml);
}
