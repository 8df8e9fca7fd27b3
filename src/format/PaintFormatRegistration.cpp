/*
 * Enters the handlers for colour, gradient and pattern elements, the parsers for attributes that
 * hold a colour or a paint, and the writer for paint definitions into the tables passed in.
 * Reading and writing are registered separately, and nothing is kept here between the two calls.
 */
#include "format/PaintFormatRegistration.h"

#include "format/ColorValueParser.h"
#include "format/DefinitionWriters.h"
#include "format/ElementRegistry.h"
#include "format/LinearGradientHandler.h"
#include "format/PaintDefinitionWriter.h"
#include "format/PaintValueParser.h"
#include "format/PatternHandler.h"
#include "format/RadialGradientHandler.h"
#include "format/SolidColorHandler.h"
#include "format/ZdqGradientHandler.h"

namespace {

// The shared instance of a parser, which the table does not own.
template <typename Parser>
std::shared_ptr<const AttributeParser> shared(const Parser &parser)
{
    // The pointer is built on an empty owner, so it counts no references and never deletes the
    // parser. The parser therefore has to live at least as long as any table that holds the
    // pointer.
    return std::shared_ptr<const AttributeParser>(std::shared_ptr<void>(), &parser);
}

} // namespace

void PaintFormatRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerHandler(QStringLiteral("solidColor"), std::make_shared<SolidColorHandler>());
    registry.registerHandler(QStringLiteral("gradient"), std::make_shared<ZdqGradientHandler>());
    registry.registerHandler(QStringLiteral("linearGradient"), std::make_shared<LinearGradientHandler>());
    registry.registerHandler(QStringLiteral("radialGradient"), std::make_shared<RadialGradientHandler>());
    registry.registerHandler(PatternHandler::ELEMENT_NAME, std::make_shared<PatternHandler>());

    const auto color = shared(ColorValueParser::getInstance());
    // One parser serves all three names, so a colour is read alike in each of them.
    for (const char16_t *name : {u"bgcolor", u"background-fill", u"stop-color"})
        registry.registerAttributeParser(QString::fromUtf16(name), color);
    const auto paint = shared(PaintValueParser::getInstance());
    for (const char16_t *name : {u"fill", u"stroke", u"page-border-paint"})
        registry.registerAttributeParser(QString::fromUtf16(name), paint);
}

void PaintFormatRegistration::registerWriters(DefinitionWriters &writers)
{
    // The function is static and keeps no state, so its plain address is enough.
    writers.registerPaintWriter(&PaintDefinitionWriter::writePaint);
}
