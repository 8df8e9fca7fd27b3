/*
 * Enters the image and texture elements in the registry it is given, with one handler for each
 * image dialect and a single one shared by both texture names.
 */
#include "format/ImageFormatRegistration.h"

#include "format/ElementRegistry.h"
#include "format/ImageHandler.h"
#include "format/SkipElementHandler.h"
#include "format/TileHandler.h"

void ImageFormatRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerHandler(QStringLiteral("ximage"), std::make_shared<ImageHandler>(ImageHandler::Dialect::Zdq));
    registry.registerHandler(QStringLiteral("image"), std::make_shared<ImageHandler>(ImageHandler::Dialect::Svg));
    const auto tile = std::make_shared<TileHandler>();
    registry.registerHandler(QStringLiteral("tile"), tile);
    registry.registerHandler(QStringLiteral("mmedia"), tile);
    // The skip handler is a shared instance the table does not own.
    registry.registerHandler(QStringLiteral("depositObj"),
                             std::shared_ptr<const TagHandler>(std::shared_ptr<void>(),
                                                               &SkipElementHandler::getInstance()));
}
