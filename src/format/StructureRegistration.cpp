/*
 * Connects the element and attribute names of the document structure with the objects that read
 * them, and adds the writers for groups and clip paths. Handlers that serve several names are
 * created once and shared, so they must not keep state about the element they are reading. Root
 * elements, nested elements and attributes are registered through separate calls, which lets one
 * name occur in more than one role.
 */
#include "format/StructureRegistration.h"

#include "format/BackgroundThemeHandler.h"
#include "format/BackgroundThemeReferenceParser.h"
#include "format/ClipPathHandler.h"
#include "format/ClipPathWriter.h"
#include "format/DefineHandler.h"
#include "format/DefineWriter.h"
#include "format/DefinitionWriters.h"
#include "format/ElementRegistry.h"
#include "format/GroupHandler.h"
#include "format/GroupWriter.h"
#include "format/GuideListParser.h"
#include "format/LinkHandler.h"
#include "format/MetaDataHandler.h"
#include "format/NestedSvgHandler.h"
#include "format/PageHandler.h"
#include "format/ReferenceParser.h"
#include "format/RootLayoutHandler.h"
#include "format/SvgRootHandler.h"
#include "format/SymbolHandler.h"
#include "format/TextContentHandler.h"
#include "format/TransitionHandler.h"
#include "format/UseHandler.h"
#include "format/ViewBoxParser.h"
#include "format/ZdqRootHandler.h"
#include "xcomponent/XCompound.h"

namespace {

// The names share the one handler passed in; no copy is made for each name.
void registerFor(ElementRegistry &registry, std::initializer_list<const char16_t *> names,
                 const std::shared_ptr<const TagHandler> &handler)
{
    for (const char16_t *name : names)
        registry.registerHandler(QString::fromUtf16(name), handler);
}

} // namespace

void StructureRegistration::registerEntries(ElementRegistry &registry)
{
    registry.registerRootHandler(QStringLiteral("zdq"), std::make_shared<ZdqRootHandler>());
    // "svg" is registered twice: as the document root with SvgRootHandler, and below as an element
    // inside the document with NestedSvgHandler.
    registry.registerRootHandler(QStringLiteral("svg"), std::make_shared<SvgRootHandler>());
    registry.registerHandler(QStringLiteral("svg"), std::make_shared<NestedSvgHandler>());
    registerFor(registry, {u"page", u"page-template"}, std::make_shared<PageHandler>());
    registry.registerHandler(QStringLiteral("bgtheme"), std::make_shared<BackgroundThemeHandler>());
    registry.registerHandler(QStringLiteral("root-layout"), std::make_shared<RootLayoutHandler>());
    registry.registerHandler(QStringLiteral("symbol"), std::make_shared<SymbolHandler>());

    registerFor(registry, {u"define", u"defs"}, std::make_shared<DefineHandler>());
    registerFor(registry, {u"xgroup", u"switch"}, std::make_shared<GroupHandler>());
    // "g" gets an instance of its own, but of the same class as "xgroup" and "switch", so a change
    // to GroupHandler reaches all three.
    registry.registerHandler(QStringLiteral("g"), std::make_shared<GroupHandler>());
    registry.registerHandler(QStringLiteral("a"), std::make_shared<LinkHandler>());
    registerFor(registry, {u"useObj", u"cloneObj", u"use"}, std::make_shared<UseHandler>());
    registry.registerHandler(QStringLiteral("clipPath"), std::make_shared<ClipPathHandler>());
    // "tooltip" and "desc" use the same object, while "text-content" has a separate one of the
    // same class.
    const auto tooltip = std::make_shared<TextContentHandler>();
    registry.registerHandler(QStringLiteral("tooltip"), tooltip);
    registry.registerHandler(QStringLiteral("desc"), tooltip);
    registry.registerHandler(QStringLiteral("text-content"), std::make_shared<TextContentHandler>());
    registry.registerHandler(QStringLiteral("transition"), std::make_shared<TransitionHandler>());
    registry.registerHandler(QStringLiteral("meta-data"), std::make_shared<MetaDataHandler>());

    // ReferenceParser has no fields and its parse is const, so one object can serve these five
    // attributes.
    const auto reference = std::make_shared<ReferenceParser>();
    // "transition" is also an element name above: the element defines a transition through
    // TransitionHandler, and the attribute refers to one by id. "bgtheme" has the same two roles,
    // but with a reference parser of its own.
    for (const char16_t *name :
         {u"page-border-style", u"line-style", u"src", u"transition", u"clip-path"})
        registry.registerAttributeParser(QString::fromUtf16(name), reference);
    registry.registerAttributeParser(QStringLiteral("bgtheme"),
                                     std::make_shared<BackgroundThemeReferenceParser>());
    // One parser reads both guide lists. It is given the text but not the attribute name, so it
    // cannot tell the axes apart; that is left to whoever reads the property.
    const auto guides = std::make_shared<GuideListParser>();
    registry.registerAttributeParser(QStringLiteral("x-guides"), guides);
    registry.registerAttributeParser(QStringLiteral("y-guides"), guides);
    registry.registerAttributeParser(QStringLiteral("viewBox"), std::make_shared<ViewBoxParser>());
}

void StructureRegistration::registerElementWriters(DefineWriter &writers)
{
    // The key comes from XCompound itself, so the writer stays tied to that class if its type name
    // changes.
    writers.registerWriter(XCompound::typeName(), std::make_shared<GroupWriter>());
}

void StructureRegistration::registerWriters(DefinitionWriters &writers)
{
    // A function is registered here, not an object, so there is no lifetime to look after.
    writers.registerClipPathWriter(&ClipPathWriter::write);
}
