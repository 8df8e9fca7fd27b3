#include "format/FrameworkRegistration.h"

#include "format/DisplayHandler.h"
#include "format/ElementRegistry.h"
#include "format/StyleDeclarationParser.h"
#include "format/StyleElementHandler.h"

void FrameworkRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerHandler(QStringLiteral("style"), std::make_shared<StyleElementHandler>());
    registry.registerHandler(QStringLiteral("display"), std::make_shared<DisplayHandler>());
    // The shared instance, which the style-sheet reader uses too; the table
    // does not own it.
    registry.registerAttributeParser(
        QStringLiteral("style"),
        std::shared_ptr<const AttributeParser>(std::shared_ptr<void>(),
                                               &StyleDeclarationParser::getInstance()));
}
