/*
 * Reads a text object tag by tag into local values and a shared record, then makes the element and
 * applies the values to it. The helpers for the font and the text path consume their blocks up to
 * the closing tag, so the main loop goes on right behind them. Tags are compared with their
 * leading "<" but without the closing ">".
 */
#include "format/XTextReader.h"

#include "config/UIResources.h"
#include "xcomponent/XGenerator.h"
#include "format/XObjectReader.h"
#include "format/XObjectRecord.h"
#include "format/XReadContext.h"
#include "util/TextFont.h"
#include "util/XTokenizer.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XText.h"

namespace {

struct FontRecord
{
    QString family;
    bool bold = false;
    bool italic = false;
    float size = 12.0f;
};

FontRecord readFont(XTokenizer &tokenizer)
{
    FontRecord font;
    const QString &tags = XTokenizer::tagTokenDelimiters();
    for (;;) {
        const QString tag = tokenizer.next(tags);
        // The end token stops the loop too, so a block that is cut short still gives what was read
        // so far.
        if (tag == XTokenizer::endToken() || tag == QLatin1String("</font"))
            break;
        if (tag == QLatin1String("<font-family")) {
            font.family = tokenizer.readWords();
        } else if (tag == QLatin1String("<font-style")) {
            const QString style = tokenizer.next(tags);
            // Both flags are set anew by each style tag: "bold+italic" sets both, an unknown word
            // clears both.
            font.bold = style == QLatin1String("bold") || style == QLatin1String("bold+italic");
            font.italic = style == QLatin1String("italic") || style == QLatin1String("bold+italic");
        } else if (tag == QLatin1String("<font-size")) {
            font.size = float(
                qBound(double(TextFont::SMALLEST_SIZE), tokenizer.readNumber(tag), double(TextFont::LARGEST_SIZE)));
        }
    }
    // The default family fills in for a font block that names none. A text without a font block
    // does not come here and keeps the element's own font.
    if (font.family.isEmpty())
        font.family = UIResources::getFontName(QStringLiteral("DefaultFont"));
    return font;
}

TextPathRecordPtr readTextPath(XTokenizer &tokenizer)
{
    GeneralPath path;
    float offset = 0.0f;
    const QString &tags = XTokenizer::tagTokenDelimiters();
    for (;;) {
        const QString tag = tokenizer.next(tags);
        if (tag == XTokenizer::endToken() || tag == QLatin1String("</textPath"))
            break;
        if (tag == QLatin1String("<path")) {
            path = tokenizer.readPath();
        } else if (tag == QLatin1String("<align")) {
            const QString align = tokenizer.next(tags);
            // The alignment becomes a start offset: 0.5 for "MIDDLE", 1 for "END" and 0 for
            // anything else.
            offset = align == QLatin1String("MIDDLE") ? 0.5f : align == QLatin1String("END") ? 1.0f : 0.0f;
        }
    }
    return std::make_shared<const TextPathRecord>(path, offset);
}

} // namespace

XComponentPtr XTextReader::read(const XGenerator &generator, XReadContext &context, XTokenizer &tokenizer)
{
    // Counted before anything is read, so the element bound throws before the work is done.
    context.countElement();
    XObjectRecord record;
    // The optional values tell "not given" from a given value; the flags below need no such state
    // because they are applied in any case.
    std::optional<FontRecord> font;
    std::optional<float> lineSpacing;
    TextPathRecordPtr textPath;
    bool vertical = false;
    bool rightToLeft = false;
    bool syntax = false;
    QString content;
    for (;;) {
        const QString tag = tokenizer.next(XTokenizer::tagTokenDelimiters());
        if (XObjectReader::endsObject(tag))
            break;
        // A repeated block replaces the earlier one whole. Line spacing is held within 0 to 100,
        // so 250 becomes 100. Path and marker tags at this level are passed over, and what is left
        // goes to the shared record.
        if (tag == QLatin1String("<font"))
            font = readFont(tokenizer);
        else if (tag == QLatin1String("<content"))
            content = tokenizer.readText(QStringLiteral("</content"), QStringLiteral("<content"));
        else if (tag == QLatin1String("<lineSpacingF"))
            lineSpacing = float(qBound(0.0, tokenizer.readNumber(tag), 100.0));
        else if (tag == QLatin1String("<textPath"))
            textPath = readTextPath(tokenizer);
        else if (tag == QLatin1String("<verticalWriting/"))
            vertical = true;
        else if (tag == QLatin1String("<fromRightToLeft/"))
            rightToLeft = true;
        else if (tag == QLatin1String("<parserEnabled/"))
            syntax = true;
        else if (tag != QLatin1String("<path") && !tag.startsWith(QLatin1String("<marker")))
            record.readTag(tag, context, tokenizer);
    }
    XComponentPtr element = record.makeElement(generator, false);
    auto *text = dynamic_cast<XText *>(element.get());
    // An element of another kind, or none at all, is returned with just what the shared record
    // gave it.
    if (!text)
        return element;
    // False marks the size as points, the value XTextHandler also passes for its point unit.
    if (font)
        text->setFont(false, TextFont(font->family, font->bold, font->italic, font->size));
    if (lineSpacing)
        text->setLineSpacing(*lineSpacing);
    if (textPath)
        text->setTextPath(textPath);
    // Applied even when the tags were absent: the text is then horizontal, with its columns set to
    // run left to right.
    text->setVertical(vertical);
    text->setLeftToRightColumns(!rightToLeft);
    text->setSyntax(syntax);
    text->setText(content);
    return element;
}
