#include "format/ShapeFormatRegistration.h"

#include "format/AppendOutlineHandler.h"
#include "format/DefinitionWriters.h"
#include "format/ElementRegistry.h"
#include "format/LineStyleAttributeReader.h"
#include "format/LineStyleDefinitionHandler.h"
#include "format/LineStyleWriter.h"
#include "format/PathDataParser.h"
#include "format/PathHandler.h"
#include "format/PointsParser.h"

namespace {

// A table entry for a shared instance the table does not own.
std::shared_ptr<const AttributeParser> shared(const AttributeParser &parser)
{
    return std::shared_ptr<const AttributeParser>(std::shared_ptr<void>(), &parser);
}

} // namespace

void ShapeFormatRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerAttributeParser(QStringLiteral("d"), shared(PathDataParser::getInstance()));
    registry.registerAttributeParser(QStringLiteral("points"), shared(PointsParser::getInstance()));
    for (const AppendOutlineHandler::Kind kind : AppendOutlineHandler::kinds())
        registry.registerHandler(AppendOutlineHandler::elementName(kind),
                                 std::make_shared<AppendOutlineHandler>(kind));
    for (const PathHandler::Entry &entry : PathHandler::entries())
        registry.registerHandler(entry.elementName, std::make_shared<PathHandler>(entry.kind, entry.dialect));
    registry.registerHandler(QStringLiteral("basicLineStyle"), std::make_shared<LineStyleDefinitionHandler>());
    registry.registerStrokeAttributeReader(std::make_shared<LineStyleAttributeReader>());
}

void ShapeFormatRegistration::registerWriters(DefinitionWriters &writers)
{
    writers.registerLineStyleWriter(&LineStyleWriter::write);
}
