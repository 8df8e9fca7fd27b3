/*
 * Scans the text once for braces, has StyleDeclarationParser read each closed block and gathers
 * the rules locally. Only at the end are they merged into the context's sheet, or stored as a new
 * one, so a text without usable rules leaves the context's sheet as it was.
 */
#include "format/StyleSheetReader.h"

#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "format/StyleDeclarationParser.h"
#include "util/NumberParser.h"

void StyleSheetReader::readStyleSheet(ReadContext &context, const QString &text)
{
    PropertyMap rules;
    qsizetype start = 0;
    bool inBlock = false;
    QString selector;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'{') {
            selector = text.mid(start, i - start);
            start = i + 1;
            inBlock = true;
        } else if (c == u'}' && inBlock) {
            const ReadValue declarations =
                StyleDeclarationParser::getInstance().parse(context, text.mid(start, i - start));
            QString key = NumberParser::trim(selector).toString();
            if (key.startsWith(QStringLiteral("*.")))
                key.remove(0, 1);
            // The map is null when no declaration of the block was usable; such a rule is not
            // stored.
            const PropertyMapPtr map = declarations.map();
            if (map && !map->isEmpty() && !key.isEmpty())
                rules.insert(key, map);
            start = i + 1;
            inBlock = false;
        }
    }
    if (rules.isEmpty())
        return;
    // The sheet is changed in place through the shared pointer, so it needs no new insert.
    if (const PropertyMapPtr sheet = context.styleSheet()) {
        sheet->insertAll(rules);
        return;
    }
    auto sheet = PropertyMap::create(rules.size());
    sheet->insertAll(rules);
    context.insert(ReadContext::STYLE_SHEET_KEY, sheet);
}
