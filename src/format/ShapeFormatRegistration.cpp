/*
 * Fills the registry and the writer table with the entries for shapes, markers and line styles.
 * Parsers and handlers are either created here and owned by the table through shared pointers, or
 * are shared instances that the table merely points to. The writers are plain functions, so they
 * bring no object to own.
 */
#include "format/ShapeFormatRegistration.h"

#include "format/AppendMarkerHandler.h"
#include "format/AppendOutlineHandler.h"
#include "format/BasicMarkerHandler.h"
#include "format/DefinitionWriters.h"
#include "format/ElementRegistry.h"
#include "format/LineStyleAttributeReader.h"
#include "format/LineStyleDefinitionHandler.h"
#include "format/LineStyleWriter.h"
#include "format/MarkerWriter.h"
#include "format/PathDataParser.h"
#include "format/PathHandler.h"
#include "format/PointsParser.h"
#include "format/SkipElementHandler.h"
#include "format/SvgMarkerPropertyParser.h"

namespace {

// A table entry for a shared instance the table does not own.
std::shared_ptr<const AttributeParser> shared(const AttributeParser &parser)
{
    // Built on an empty owner, the pointer has an address but no control block, so dropping the
    // last copy deletes nothing. An ordinary shared_ptr would call delete on an instance it does
    // not own. The parser must therefore outlive the registry.
    return std::shared_ptr<const AttributeParser>(std::shared_ptr<void>(), &parser);
}

} // namespace

void ShapeFormatRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerAttributeParser(QStringLiteral("d"), shared(PathDataParser::getInstance()));
    registry.registerAttributeParser(QStringLiteral("points"), shared(PointsParser::getInstance()));
    // Name and handler come from the same kind, so a kind added to kinds() is registered without a
    // change here.
    for (const AppendOutlineHandler::Kind kind : AppendOutlineHandler::kinds())
        registry.registerHandler(AppendOutlineHandler::elementName(kind),
                                 std::make_shared<AppendOutlineHandler>(kind));
    // PathHandler serves several elements; the kind and dialect of the entry tell one instance
    // from another.
    for (const PathHandler::Entry &entry : PathHandler::entries())
        registry.registerHandler(entry.elementName, std::make_shared<PathHandler>(entry.kind, entry.dialect));
    registry.registerHandler(QStringLiteral("basicLineStyle"), std::make_shared<LineStyleDefinitionHandler>());
    registry.registerHandler(BasicMarkerHandler::ELEMENT_NAME, std::make_shared<BasicMarkerHandler>());
    registry.registerHandler(AppendMarkerHandler::ELEMENT_NAME, std::make_shared<AppendMarkerHandler>());
    // SVG markers are not drawn: the element is passed over with its
    // content, the properties that use one are read without effect.
    registry.registerHandler(QStringLiteral("marker"), std::shared_ptr<const TagHandler>(
                                                           std::shared_ptr<void>(), &SkipElementHandler::getInstance()));
    // One parser object serves the four marker properties, and the table entries share its
    // ownership.
    const auto markerProperty = std::make_shared<SvgMarkerPropertyParser>();
    for (const char16_t *name : {u"marker", u"marker-start", u"marker-mid", u"marker-end"})
        registry.registerAttributeParser(QString::fromUtf16(name), markerProperty);
    // A single reader takes the stroke attributes together, as they form one line style and not
    // one value per attribute.
    registry.registerStrokeAttributeReader(std::make_shared<LineStyleAttributeReader>());
}

void ShapeFormatRegistration::registerWriters(DefinitionWriters &writers)
{
    writers.registerLineStyleWriter(&LineStyleWriter::write);
    writers.registerMarkerWriter(&MarkerWriter::writeDefinitions);
}
