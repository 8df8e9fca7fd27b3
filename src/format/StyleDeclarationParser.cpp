/*
 * Builds a name-to-value map in one pass over the text, asking the registry for a parser by
 * property name. A value is therefore whatever kind that parser gives, or plain text. The shared
 * instance declares no fields; what differs between reads comes from the context.
 */
#include "format/StyleDeclarationParser.h"

#include "format/ElementRegistry.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"

const StyleDeclarationParser &StyleDeclarationParser::getInstance()
{
    static const StyleDeclarationParser instance;
    return instance;
}

ReadValue StyleDeclarationParser::parse(ReadContext &context, const QString &text) const
{
    PropertyMapPtr declarations;
    const QStringView trimmed = NumberParser::trim(text);
    for (const QStringView rawPiece : trimmed.split(u';')) {
        const QStringView piece = NumberParser::trim(rawPiece);
        const qsizetype colon = piece.indexOf(u':');
        // "a:b" has its colon at 1 of size 3 and passes; ":b" gives 0, "a:" gives size - 1 and "a"
        // gives -1, so they are skipped.
        if (colon <= 0 || colon == piece.size() - 1)
            continue;
        const QString name = NumberParser::trim(piece.left(colon)).toString();
        const QString valueText = NumberParser::trim(piece.mid(colon + 1)).toString();
        ReadValue value = valueText;
        if (const AttributeParser *parser = context.registry().getAttributeParser(name)) {
            try {
                value = parser->parse(context, valueText);
            } catch (const FormatException &failure) {
                context.warn(QStringLiteral("Style property \"%1\" is ignored: %2")
                                 .arg(name, failure.message()));
                continue;
            }
        }
        // Created at the first usable declaration, so a text without one returns a null pointer.
        if (!declarations)
            declarations = PropertyMap::create(12);
        declarations->insert(name, value);
    }
    return declarations;
}
