/*
 * Fills a registry with the value parsers for attribute names that many elements share, plus one
 * element handler. Names are grouped by syntax, and the names of a group share one parser
 * instance. A handler can still answer for a name itself before the table is asked, as
 * BasicMarkerHandler does for its colours.
 */
#include "format/CommonAttributeRegistration.h"

#include "format/BooleanParser.h"
#include "format/DataUriParser.h"
#include "format/DimensionParser.h"
#include "format/EditControlParser.h"
#include "format/ElementRegistry.h"
#include "format/FillMethodParser.h"
#include "format/FillRuleParser.h"
#include "format/FilterValueParser.h"
#include "format/FontSizeParser.h"
#include "format/IntegerParser.h"
#include "format/LengthXParser.h"
#include "format/LengthYParser.h"
#include "format/NumberValueParser.h"
#include "format/RenderingHintsParser.h"
#include "format/TransformListParser.h"
#include "format/XStyleHandler.h"

#include <QStringList>

namespace {

// All names get the same parser object, so it must keep no state from one attribute to the next.
// No name stands in two groups below, which gives each a single syntax.
void registerFor(ElementRegistry &registry, const QStringList &names,
                 const std::shared_ptr<const AttributeParser> &parser)
{
    for (const QString &name : names)
        registry.registerAttributeParser(name, parser);
}

} // namespace

void CommonAttributeRegistration::registerEntries(ElementRegistry &registry)
{
    // Limiting this parser to the range of an opacity would also limit slideshow-repeat-limit and
    // page-dur.
    registerFor(registry,
                {QStringLiteral("fill-opacity"), QStringLiteral("stroke-opacity"), QStringLiteral("opacity"),
                 QStringLiteral("stop-opacity"), QStringLiteral("slideshow-repeat-limit"), QStringLiteral("page-dur")},
                std::make_shared<NumberValueParser>());
    // A value other than "true" counts as false, so visible="1" hides rather than shows.
    registerFor(registry, {QStringLiteral("visible"), QStringLiteral("locked"), QStringLiteral("antiAliasing")},
                std::make_shared<BooleanParser>());
    registerFor(registry, {QStringLiteral("fill-method")}, std::make_shared<FillMethodParser>());
    registerFor(registry, {QStringLiteral("depth")}, std::make_shared<IntegerParser>());
    // BasicMarkerHandler takes this value as an int and sets it as the winding rule, so the type
    // matters there.
    registerFor(registry, {QStringLiteral("fill-rule")}, std::make_shared<FillRuleParser>());
    // ClipPathHandler reads "transform" back as a QTransform.
    registerFor(registry,
                {QStringLiteral("transform"), QStringLiteral("gradientTransform"), QStringLiteral("patternTransform")},
                std::make_shared<TransformListParser>());
    registerFor(registry, {QStringLiteral("edit-control")}, std::make_shared<EditControlParser>());
    registerFor(registry,
                {QStringLiteral("rendering-hints"), QStringLiteral("shape-rendering"), QStringLiteral("text-rendering")},
                std::make_shared<RenderingHintsParser>());
    registerFor(registry, {QStringLiteral("font-size")}, std::make_shared<FontSizeParser>());
    // parse is not told the attribute's name, so the axis of a length is fixed by the parser
    // registered here. "r" belongs to no axis and is filed with the horizontal lengths.
    registerFor(registry,
                {QStringLiteral("x"), QStringLiteral("width"), QStringLiteral("cx"), QStringLiteral("r"),
                 QStringLiteral("rx"), QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("fx"),
                 QStringLiteral("margin-left"), QStringLiteral("margin-right")},
                std::make_shared<LengthXParser>());
    registerFor(registry,
                {QStringLiteral("y"), QStringLiteral("height"), QStringLiteral("cy"), QStringLiteral("ry"),
                 QStringLiteral("y1"), QStringLiteral("y2"), QStringLiteral("fy"), QStringLiteral("margin-top"),
                 QStringLiteral("margin-bottom")},
                std::make_shared<LengthYParser>());
    // BackgroundThemeHandler expects a QSize under this name.
    registerFor(registry, {QStringLiteral("dimension")}, std::make_shared<DimensionParser>());
    // Reading this attribute creates a file, and the value is its path.
    registerFor(registry, {QStringLiteral("data")}, std::make_shared<DataUriParser>());
    // The same text as ContainerHandler::FILTER_KEY, the list key of "appendFilter" children.
    registerFor(registry, {QStringLiteral("filter")}, std::make_shared<FilterValueParser>());
    registry.registerHandler(QStringLiteral("xstyle"), std::make_shared<XStyleHandler>());
}
