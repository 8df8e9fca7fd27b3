#include "format/StructureRegistration.h"

#include "format/BackgroundThemeReferenceParser.h"
#include "format/ElementRegistry.h"
#include "format/FileReferenceParser.h"
#include "format/GuideListParser.h"
#include "format/MetaDataHandler.h"
#include "format/ReferenceParser.h"
#include "format/TextContentHandler.h"
#include "format/TransitionHandler.h"
#include "format/ViewBoxParser.h"

void StructureRegistration::registerEntries(ElementRegistry &registry)
{
    const auto tooltip = std::make_shared<TextContentHandler>();
    registry.registerHandler(QStringLiteral("tooltip"), tooltip);
    registry.registerHandler(QStringLiteral("desc"), tooltip);
    registry.registerHandler(QStringLiteral("text-content"), std::make_shared<TextContentHandler>());
    registry.registerHandler(QStringLiteral("transition"), std::make_shared<TransitionHandler>());
    registry.registerHandler(QStringLiteral("meta-data"), std::make_shared<MetaDataHandler>());

    const auto reference = std::make_shared<ReferenceParser>();
    for (const char16_t *name :
         {u"page-border-style", u"line-style", u"src", u"transition", u"clip-path"})
        registry.registerAttributeParser(QString::fromUtf16(name), reference);
    registry.registerAttributeParser(QStringLiteral("bgtheme"),
                                     std::make_shared<BackgroundThemeReferenceParser>());
    const auto guides = std::make_shared<GuideListParser>();
    registry.registerAttributeParser(QStringLiteral("x-guides"), guides);
    registry.registerAttributeParser(QStringLiteral("y-guides"), guides);
    registry.registerAttributeParser(QStringLiteral("viewBox"), std::make_shared<ViewBoxParser>());
    registry.registerAttributeParser(QStringLiteral("source-file"),
                                     std::make_shared<FileReferenceParser>());
}
