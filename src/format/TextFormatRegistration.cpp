/*
 * Enters the text-related handlers and the font attribute parser in the registry it is given. The
 * names used here are the element and attribute names that a lookup has to match.
 */
#include "format/TextFormatRegistration.h"

#include "format/ElementRegistry.h"
#include "format/FontStyleParser.h"
#include "format/SvgTextHandler.h"
#include "format/TextFlowPathHandler.h"
#include "format/TextFlowRegionHandler.h"
#include "format/XGlyphHandler.h"
#include "format/XTextHandler.h"

// "text-content" itself is a structure element (registered with the tooltip and
// description handlers).
void TextFormatRegistration::registerEntries(ElementRegistry &registry)
{
    // One parser serves both attributes because their values are bits of the same kind:
    // SvgTspanHandler tests BOLD in the weight and ITALIC in the style.
    const auto style = std::make_shared<FontStyleParser>();
    registry.registerAttributeParser(QStringLiteral("font-style"), style);
    registry.registerAttributeParser(QStringLiteral("font-weight"), style);
    registry.registerHandler(QStringLiteral("xtext"), std::make_shared<XTextHandler>());
    registry.registerHandler(QStringLiteral("xglyph"), std::make_shared<XGlyphHandler>());
    registry.registerHandler(QStringLiteral("text"), std::make_shared<SvgTextHandler>());
    registry.registerHandler(QStringLiteral("text-flow-path"), std::make_shared<TextFlowPathHandler>());
    registry.registerHandler(QStringLiteral("text-flow-region"), std::make_shared<TextFlowRegionHandler>());
}
