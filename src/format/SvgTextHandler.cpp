/*
 * Builds one text component from an SVG text element. readChildren sets the context entries that
 * hold while the content is read and lets SvgTextRuns collect the pieces, with getListKey and
 * getChildHandler naming the list and handler for each kind of child. createResult joins the
 * pieces into a markup and a plain version, trims the end and picks a layout: along a path or
 * vertical with the plain text, else horizontal with the markup.
 */
#include "format/SvgTextHandler.h"

#include "format/FontSizeValue.h"
#include "format/FontStyleParser.h"
#include "format/ReadContext.h"
#include "format/SvgLinkHandler.h"
#include "format/SvgTextPathHandler.h"
#include "format/SvgTextPiece.h"
#include "format/SvgTextPositionParser.h"
#include "format/SvgTextRuns.h"
#include "format/SvgTspanHandler.h"
#include "xcomponent/XGenerator.h"
#include "paint/PaintAgentFactory.h"
#include "util/NumberParser.h"
#include "util/TextFont.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XText.h"

#include <QColor>

namespace {

const QString TSPAN = QStringLiteral("tspan");
const QString LINK = QStringLiteral("a");
const QString TEXT_PATH = QStringLiteral("textPath");
const QString TEXT_PATH_LIST_KEY = QStringLiteral("xtext.textpath.list");
const QString X = QStringLiteral("x");
const QString Y = QStringLiteral("y");

float firstNumber(const PropertyMap &properties, const QString &key)
{
    if (const std::optional<float> value = properties.get<float>(key))
        return *value;
    return 0.0f;
}

// Restores a context entry on leaving the scope.
class SavedEntry
{
public:
    // The members are initialised before the caller can overwrite the entry. Presence is kept
    // apart from the value, so that an entry that was absent is removed again and not put back
    // empty.
    SavedEntry(ReadContext &context, const QString &key)
        : m_context(context), m_key(key), m_had(context.contains(key)), m_value(context.value(key))
    {
    }
    ~SavedEntry()
    {
        if (m_had)
            m_context.insert(m_key, m_value);
        else
            m_context.remove(m_key);
    }
    SavedEntry(const SavedEntry &) = delete;
    SavedEntry &operator=(const SavedEntry &) = delete;

private:
    ReadContext &m_context;
    QString m_key;
    bool m_had;
    ReadValue m_value;
};

// The text path of path in the text's coordinates: startOffset a percentage
// as a fraction, else a length along the outline.
TextPathRecordPtr pathRecord(const SvgTextPath &path, const QTransform &toText)
{
    // path.outline must not be null; createResult tests it before the call.
    const GeneralPath outline = path.outline->transformed(toText);
    float offset = 0.0f;
    const QString start = path.startOffset.trimmed();
    if (start.endsWith(u'%')) {
        // "25%" gives 0.25; a number that cannot be parsed gives 0.
        offset = NumberParser::parseFiniteFloat(QStringView(start).chopped(1)).value_or(0.0f) / 100.0f;
    } else if (const std::optional<float> length = NumberParser::parseFiniteFloat(start)) {
        const qreal total = outline.toPainterPath().length();
        // A length of 50 on an outline of 200 gives 0.25. An outline without length gives 0
        // instead of a division by zero.
        offset = total > 0.0 ? float(*length / total) : 0.0f;
    }
    return std::make_shared<TextPathRecord>(outline, offset);
}

} // namespace

QString SvgTextHandler::getListKey(const QString &childName) const
{
    // Spans and links share one list; text paths get their own, which createResult reads
    // separately.
    if (childName == TSPAN || childName == LINK)
        return SvgTextRuns::LIST_KEY;
    if (childName == TEXT_PATH)
        return TEXT_PATH_LIST_KEY;
    return XObjectHandler::getListKey(childName);
}

const TagHandler *SvgTextHandler::getChildHandler(const ReadContext &context, const QString &childName) const
{
    if (childName == TSPAN)
        return &SvgTspanHandler::getInstance();
    if (childName == LINK)
        return &SvgLinkHandler::getInstance();
    if (childName == TEXT_PATH)
        return &SvgTextPathHandler::getInstance();
    return XObjectHandler::getChildHandler(context, childName);
}

void SvgTextHandler::readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    // These must be saved before the inserts below. They restore the entries on return, so the
    // values set here end with this element.
    const SavedEntry x(context, SvgTextRuns::PARENT_X_KEY), y(context, SvgTextRuns::PARENT_Y_KEY);
    const SavedEntry blank(context, SvgTextRuns::LAST_BLANK_KEY), preserve(context, SvgTextRuns::PRESERVE_KEY);
    context.insert(SvgTextRuns::PARENT_X_KEY, ReadValue::of(firstNumber(properties, X)));
    context.insert(SvgTextRuns::PARENT_Y_KEY, ReadValue::of(firstNumber(properties, Y)));
    // Set anew for each text element, so no blank state carries over from text read earlier.
    context.insert(SvgTextRuns::LAST_BLANK_KEY, ReadValue::of(true));
    context.insert(SvgTextRuns::PRESERVE_KEY, ReadValue::of(properties.text(QStringLiteral("space")) == u"preserve"));
    SvgTextRuns::collect(context, parser, properties, *this);
}

QString SvgTextHandler::familyOf(const QString &list)
{
    // The first family of the list counts: "'My Font', serif" gives "My Font". The size test keeps
    // a lone quote from being taken for a pair.
    QString family = list.section(u',', 0, 0).trimmed();
    if (family.size() >= 2 && (family.front() == u'"' || family.front() == u'\'') && family.back() == family.front())
        family = family.mid(1, family.size() - 2);
    if (family == u"serif")
        return QStringLiteral("Serif");
    if (family == u"sans-serif")
        return QStringLiteral("SansSerif");
    if (family == u"monospace")
        return QStringLiteral("Monospaced");
    return family;
}

ReadValue SvgTextHandler::createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    Q_UNUSED(parser);
    // An element without the attribute passes; with it, "de,en" is kept and "de" gives nothing.
    if (properties.contains(QStringLiteral("systemLanguage"))
        && !properties.text(QStringLiteral("systemLanguage")).split(u',').contains(QStringLiteral("en")))
        return ReadValue();
    // Both versions are built side by side because the layout is chosen only later.
    QString markup, plain;
    for (const SvgTextPiece &piece : SvgTextRuns::pieces(properties)) {
        markup += piece.markup;
        plain += piece.plain;
    }
    std::optional<SvgTextPath> textPath;
    if (const ValueListPtr list = properties.list(TEXT_PATH_LIST_KEY)) {
        for (const ReadValue &value : *list) {
            if (const SvgTextPath *path = value.get<SvgTextPath>()) {
                // The text of each path is added, but only the first path gives the outline. The
                // markup gets none of it, since the path layout uses the plain text.
                plain += path->plain;
                if (!textPath)
                    textPath = *path;
            }
        }
    }
    const bool preserve = properties.text(QStringLiteral("space")) == u"preserve";
    if (!preserve) {
        while (plain.endsWith(u' '))
            plain.chop(1);
        // The last blank may stand inside the runs that close the text.
        qsizetype end = markup.size();
        // Steps back over closing braces but stops at an escaped one, which is text. For "{$b$x }"
        // end goes from 7 to 6, and the blank at index 5 is then removed, giving "{$b$x}".
        while (end > 0 && markup.at(end - 1) == u'}' && !(end > 1 && markup.at(end - 2) == u'\\'))
            --end;
        while (end > 0 && markup.at(end - 1) == u' ')
            markup.remove(--end, 1);
    }
    // The plain text decides, as the markup may hold braces and style items without a single
    // character.
    if (plain.isEmpty())
        return ReadValue();
    const auto text = std::dynamic_pointer_cast<XText>(XGenerator::findGenerator(QStringLiteral("Text")));
    if (!text)
        return ReadValue();
    // Black fill and no stroke are SVG's defaults; they are set before applyCommonAttributes so
    // that the element's attributes can replace them.
    text->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black)));
    text->setStrokePaint(nullptr);
    properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(text));
    applyCommonAttributes(context, properties);
    // The entry stands only while the attributes are applied, so the map does not go on holding
    // the component.
    properties.remove(ReadContext::CURRENT_OBJECT_KEY);

    // Both properties hold flag bits, so a bold weight and an italic style combine; an absent one
    // adds 0.
    const int style = properties.get<int>(QStringLiteral("font-weight")).value_or(0)
                      | properties.get<int>(QStringLiteral("font-style")).value_or(0);
    const float size = properties.get<FontSizeValue>(QStringLiteral("font-size"))
                           .value_or(FontSizeValue{16.0f, FontSizeValue::Unit::Pixel})
                           .toPixels();
    QString family = familyOf(properties.text(QStringLiteral("font-family")));
    if (family.isEmpty())
        family = QStringLiteral("SansSerif");
    text->setFont(true, TextFont(family, (style & FontStyleParser::BOLD) != 0,
                                 (style & FontStyleParser::ITALIC) != 0, size));

    const QString mode = properties.text(QStringLiteral("writing-mode"));
    if (textPath) {
        text->setSyntax(false);
        // The inverse transform brings the outline into the text's own coordinates, so it is taken
        // after the attributes are applied. For a singular transform QTransform::inverted gives
        // the identity. Without an outline the plain text is kept with no path.
        if (textPath->outline)
            text->setTextPath(pathRecord(*textPath, text->getTransform().inverted()));
        text->setText(plain);
        // Leaves before the anchor and the x, y shift, which therefore do not affect text on a
        // path.
        return XComponentPtr(text);
    }
    if (mode == u"tb" || mode == u"tb-rl" || mode == u"vertical-rl") {
        text->setVertical(true);
        text->setLeftToRightColumns(false);
        text->setSyntax(false);
        text->setText(plain);
    } else {
        // A map with just the decoration keeps the other properties out of the style items; the
        // font is already set on the component.
        PropertyMap decoration;
        decoration.insert(QStringLiteral("text-decoration"), properties.text(QStringLiteral("text-decoration")));
        const QString items = SvgTspanHandler::styleItems(context, decoration);
        // Items "u" around "ab" give "{$u$ab}", so the decoration encloses all runs.
        if (!items.isEmpty())
            markup = QStringLiteral("{$") + items + u'$' + markup + u'}';
        text->setSyntax(true);
        text->setText(markup);
    }

    float x = firstNumber(properties, X);
    const QString anchor = properties.text(QStringLiteral("text-anchor"));
    if (anchor == u"middle" || anchor == u"end") {
        // Measured only once font and text are set, as the width depends on them. With x at 100
        // and a width of 40, "middle" starts at 80 and "end" at 60.
        const double width = text->getBounds2D().width();
        x -= float(anchor == u"middle" ? width / 2.0 : width);
    }
    const QTransform own = text->getTransform();
    // QTransform applies the left factor first, so the shift happens in the text's own
    // coordinates: under a scale of 2, an x of 10 lands at 20.
    text->setTransform(QTransform::fromTranslate(x, firstNumber(properties, Y)) * own);
    return XComponentPtr(text);
}

const AttributeParser *SvgTextHandler::getAttributeParser(const ReadContext &context, const QString &name) const
{
    // Position names are looked up first and so take precedence over a base class parser for the
    // same name.
    if (const AttributeParser *position = SvgTextPositionParser::forName(name))
        return position;
    return XObjectHandler::getAttributeParser(context, name);
}
