/*
 * Writes a text object's own attributes and child elements under the names XTextHandler looks up.
 * The base class drives it, asking for the attributes first and the content after the tooltip.
 * Settings that match the reader's defaults are mostly left out to keep the output short. An
 * object that is not a text gets neither attributes nor content from here.
 */
#include "format/XTextWriter.h"

#include "format/PathDataWriter.h"
#include "format/XmlSerializer.h"
#include "util/NumberText.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XText.h"

#include <QRect>

namespace {

// The characters XML 1.0 allows (a file holding others cannot be read
// back): tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD
// and whole surrogate pairs.
QString xmlCharacters(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Pairs are taken before the range test, which would drop both halves; a lone half falls
        // through to it and is dropped. The text "a", U+0001, "b" comes out as "ab".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
            continue;
        }
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD))
            result.append(c);
    }
    return result;
}

} // namespace

const XTextWriter &XTextWriter::getInstance()
{
    // Made on the first call and shared from then on; the writer holds no state, so one instance
    // serves all outputs.
    static const XTextWriter instance;
    return instance;
}

void XTextWriter::writeAttributes(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const
{
    Q_UNUSED(written);
    const auto *text = dynamic_cast<const XText *>(object.get());
    if (!text)
        return;
    if (text->isSyntax())
        out.attribute(QStringLiteral("syntax"), QStringLiteral("stml"));
    // Codes 1 and 2 are the ones XTextHandler sets for these words; any other alignment is left
    // out.
    if (text->getAlignment() == 1)
        out.attribute(QStringLiteral("text-align"), QStringLiteral("center"));
    else if (text->getAlignment() == 2)
        out.attribute(QStringLiteral("text-align"), QStringLiteral("right"));
    // The width goes out together with the wrapping flag, so the width of a text that does not
    // wrap is not stored.
    if (text->isWordWrap()) {
        out.attribute(QStringLiteral("word-wrap"), QStringLiteral("true"));
        out.attribute(QStringLiteral("wrap-width"), NumberText::toString(text->getWrapWidth()));
    }
    // The point font is asked for so that the number agrees with the "pt" suffix written after it.
    const TextFont &font = text->getPointFont();
    out.attribute(QStringLiteral("font-family"), font.family());
    out.attribute(QStringLiteral("font-size"), NumberText::toString(font.size()) + QStringLiteral("pt"));
    if (font.isBold())
        out.attribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    if (font.isItalic())
        out.attribute(QStringLiteral("font-style"), QStringLiteral("italic"));
    // An exact comparison: 1 is left out, while 1.2 is written.
    if (text->getLineSpacing() != 1.0f)
        out.attribute(QStringLiteral("line-spacing"), NumberText::toString(text->getLineSpacing()));
    // The column direction is part of the orientation value, so it is not stored for horizontal
    // text.
    if (text->isVertical())
        out.attribute(QStringLiteral("glyph-orient"),
                      text->isLeftToRightColumns() ? QStringLiteral("lrVertical") : QStringLiteral("rlVertical"));
}

void XTextWriter::writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const
{
    Q_UNUSED(written);
    const auto *text = dynamic_cast<const XText *>(object.get());
    if (!text)
        return;
    // Written even for an empty text. The characters are filtered here because one forbidden
    // character would make the whole file unreadable.
    out.startTag(QStringLiteral("text-content"));
    out.text(xmlCharacters(text->getText()));
    out.endTag();
    // A record may exist without a path; it is then left out like a missing one.
    if (const TextPathRecordPtr &path = text->getTextPath(); path && path->hasPath()) {
        out.startTag(QStringLiteral("text-flow-path"));
        // Attributes must follow their start tag directly, before any content or end tag.
        out.attribute(QStringLiteral("start-offset"), NumberText::toString(path->getStartOffset()));
        out.attribute(QStringLiteral("d"), PathDataWriter::pathData(path->getPath()));
        out.endTag();
    }
    // Without regions the enclosing element is left out as well.
    if (!text->getFlowRegions().isEmpty()) {
        out.startTag(QStringLiteral("text-flow-region"));
        for (const QRect &region : text->getFlowRegions()) {
            out.startTag(QStringLiteral("region-rect"));
            out.integerAttribute(QStringLiteral("x"), region.x());
            out.integerAttribute(QStringLiteral("y"), region.y());
            out.integerAttribute(QStringLiteral("width"), region.width());
            out.integerAttribute(QStringLiteral("height"), region.height());
            out.endTag();
        }
        out.endTag();
    }
}

bool XTextWriter::writesLineStyle(const XComponent &object) const
{
    Q_UNUSED(object);
    // Keeps the base class from writing "line-style" among the common attributes.
    return false;
}

QString XTextWriter::elementName(const XComponent &object) const
{
    Q_UNUSED(object);
    return QStringLiteral("xtext");
}
