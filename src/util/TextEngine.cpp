#include "util/TextEngine.h"

#include "util/TextMeasuringSurface.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// With wrapping off a line holds all of its text whatever its width; the
// width only has to keep inside Qt's fixed-point range.
constexpr qreal UnboundedWidth = 1.0e7;

bool usable(const TextFont &font)
{
    return std::isfinite(font.size()) && font.size() > 0.0f;
}

// Paragraph and line separators would open a second line in QTextLayout.
QString singleLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

// Lays the text out as one line at the reference size.
void layOut(QTextLayout &layout)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(UnboundedWidth);
    layout.endLayout();
}

QList<qreal> designAdvances(const QRawFont &raw, const QList<quint32> &glyphs)
{
    QList<qreal> advances;
    advances.reserve(glyphs.size());
    for (const QPointF &a : raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics))
        advances.append(a.x());
    return advances;
}

// A glyph of the line at its reference position, for moving the glyphs
// that follow a missing glyph whose advance changed.
struct PlacedGlyph
{
    qreal x;
    qsizetype segment;
    qsizetype index;
    // Reference advance the layout gave the glyph, and the one it has now.
    qreal laidOut;
    qreal now;
};


// prefixAdvances shapes pieces of up to LongPiece characters at once where
// every character makes a glyph of its own, and pieces of up to ShortPiece
// otherwise, whose characters are measured by a walk from the piece's start
// each.
constexpr int LongPiece = 4096;
constexpr int ShortPiece = 64;

// The places where prefixAdvances cuts the text into pieces: where a line
// may break and, asked for only where those are too far apart, between
// graphemes.
class PieceBoundaries
{
public:
    explicit PieceBoundaries(const QString &text)
        : m_text(text)
        , m_lineBreaks(QTextBoundaryFinder::Line, text)
    {
    }

    QTextBoundaryFinder &graphemes()
    {
        if (!m_graphemes)
            m_graphemes.emplace(QTextBoundaryFinder::Grapheme, m_text);
        return *m_graphemes;
    }

    // The end of the piece that starts at `start` and is at most `reach`
    // characters long: the last place there where a line may break, else
    // the last grapheme boundary there, else the end of the grapheme at
    // `start`.
    int pieceEnd(int start, int reach)
    {
        const int length = int(m_text.size());
        const int end = start + reach;
        if (end >= length)
            return length;
        for (QTextBoundaryFinder *finder : {&m_lineBreaks, &graphemes()}) {
            finder->setPosition(end);
            const int at = int(finder->isAtBoundary() ? end : finder->toPreviousBoundary());
            if (at > start)
                return at;
        }
        graphemes().setPosition(start);
        const int at = int(graphemes().toNextBoundary());
        return at > start ? at : length;
    }

private:
    const QString &m_text;
    QTextBoundaryFinder m_lineBreaks;
    std::optional<QTextBoundaryFinder> m_graphemes;
};

bool isRightToLeft(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

// Whether each character of the piece makes one glyph of its own in reading
// order: no surrogates, marks or right-to-left characters.
bool mapsOneToOne(QStringView piece)
{
    return std::none_of(piece.begin(), piece.end(),
                        [](QChar c) { return c.isSurrogate() || c.isMark() || isRightToLeft(c); });
}

// The natural width of a text laid out on one line, in reference pixels.
qreal referenceWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layOut(layout);
    return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0.0;
}

// Fills prefix[start + 1 .. start + piece.size()] with the advances of the
// beginnings of the piece, added to base (in reference pixels), when each of
// its characters makes one glyph; answers the piece's advance then.
std::optional<qreal> measureByGlyphs(const QString &piece, int start, const QFont &font, qreal base,
                                     QList<qreal> &prefix)
{
    if (!mapsOneToOne(piece))
        return std::nullopt;
    QTextLayout layout(piece, font);
    layOut(layout);
    if (layout.lineCount() == 0)
        return std::nullopt;
    const QTextLine line = layout.lineAt(0);
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != piece.size())
        return std::nullopt;
    const QList<QPointF> positions = runs.first().positions();
    for (int i = 1; i < int(piece.size()); ++i)
        prefix[start + i] = base + positions.at(i).x() - positions.first().x();
    const qreal width = line.naturalTextWidth();
    prefix[start + int(piece.size())] = base + width;
    return width;
}

// The same for any piece: ligatures, fallback fonts, clusters. Each grapheme
// boundary is measured by the cursor; right-to-left text by the width of
// each beginning, as the cursor of a mixed line moves in visual order.
qreal measureByGraphemes(const QString &piece, int start, const QFont &font, QTextBoundaryFinder &graphemes,
                         qreal base, QList<qreal> &prefix)
{
    QTextLayout layout(piece, font);
    layOut(layout);
    if (layout.lineCount() == 0)
        return 0.0;
    const QTextLine line = layout.lineAt(0);
    const bool rightToLeft = std::any_of(piece.begin(), piece.end(), isRightToLeft);
    const int end = start + int(piece.size());
    graphemes.setPosition(start);
    qreal at = base;
    for (int i = start + 1; i < end; ++i) {
        if (graphemes.position() < i)
            graphemes.toNextBoundary();
        if (graphemes.position() == i) {
            const int length = i - start;
            at = base + (rightToLeft ? referenceWidth(piece.left(length), font) : line.cursorToX(length));
        }
        prefix[i] = at;
    }
    const qreal width = line.naturalTextWidth();
    prefix[end] = base + width;
    return width;
}

} // namespace

qreal TextEngine::referenceScale(const TextFont &font)
{
    return usable(font) ? TextMeasuringSurface::ReferencePixelSize / qreal(font.size()) : 0.0;
}

TextMetrics TextEngine::lineMetrics(const TextFont &font)
{
    if (!usable(font))
        return {};
    const TextMetrics reference = TextMeasuringSurface::current().referenceMetrics(font);
    const qreal s = qreal(font.size()) / TextMeasuringSurface::ReferencePixelSize;
    return TextMetrics{reference.ascent * s, reference.descent * s, reference.leading * s,
                       reference.underlineThickness * s};
}

qreal TextEngine::advance(const TextFont &font, const QString &text)
{
    // Measured as drawn: the layout's own width counts missing glyphs with
    // the stand-in's advance.
    return layoutLine(font, text).advance();
}

QRectF TextEngine::stringBounds(const TextFont &font, const QString &text)
{
    const TextMetrics metrics = lineMetrics(font);
    return QRectF(0.0, -metrics.ascent, advance(font, text), metrics.height());
}

QList<qreal> TextEngine::prefixAdvances(const TextFont &font, const QString &text)
{
    const int length = int(text.size());
    QList<qreal> prefix(length + 1, 0.0);
    if (!usable(font) || length == 0)
        return prefix;
    const QFont &reference = TextMeasuringSurface::current().referenceFont(font);
    PieceBoundaries boundaries(text);
    qreal base = 0.0;
    for (int start = 0; start < length;) {
        const int end = boundaries.pieceEnd(start, LongPiece);
        if (const std::optional<qreal> width =
                measureByGlyphs(singleLine(text.mid(start, end - start)), start, reference, base, prefix)) {
            base += *width;
            start = end;
            continue;
        }
        for (; start < end;) {
            const int shortEnd = std::min(boundaries.pieceEnd(start, ShortPiece), end);
            const QString piece = singleLine(text.mid(start, shortEnd - start));
            const std::optional<qreal> width = measureByGlyphs(piece, start, reference, base, prefix);
            base += width ? *width
                          : measureByGraphemes(piece, start, reference, boundaries.graphemes(), base, prefix);
            start = shortEnd;
        }
    }
    const qreal s = qreal(font.size()) / TextMeasuringSurface::ReferencePixelSize;
    for (qreal &advance : prefix)
        advance *= s;
    return prefix;
}

GlyphRun TextEngine::layoutLine(const TextFont &font, const QString &text)
{
    GlyphRun run;
    run.m_text = text;
    run.m_font = font;
    if (!usable(font) || text.isEmpty())
        return run;
    TextMeasuringSurface &surface = TextMeasuringSurface::current();
    QTextLayout layout(singleLine(text), surface.referenceFont(font));
    layOut(layout);
    if (layout.lineCount() == 0)
        return run;
    const QTextLine line = layout.lineAt(0);
    qreal width = line.naturalTextWidth();
    const qreal baseline = line.ascent();
    // Reference units until every glyph has its place.
    QList<QList<qreal>> laidOut;
    bool replaced = false;
    const QList<QGlyphRun> shaped = layout.glyphRuns();
    for (const QGlyphRun &piece : shaped) {
        const QRawFont raw = piece.rawFont();
        GlyphRun::Segment segment;
        segment.glyphs = piece.glyphIndexes();
        QList<qreal> advances;
        if (TextMeasuringSurface::isRealFace(raw)) {
            segment.face = TextMeasuringSurface::faceOf(raw);
            segment.advances = designAdvances(raw, segment.glyphs);
            advances = segment.advances;
        } else {
            // Characters no font covers show the missing-glyph form of the
            // element's own font, with that font's advance; the text keeps
            // them as they are.
            const TextMeasuringSurface::MissingGlyph &missing = surface.missingGlyph(font);
            if (!missing.face)
                continue;
            segment.face = *missing.face;
            segment.advances = QList<qreal>(segment.glyphs.size(), missing.advance);
            advances = raw.isValid() ? designAdvances(raw, segment.glyphs) : segment.advances;
            segment.glyphs = QList<quint32>(segment.glyphs.size(), TextMeasuringSurface::MissingGlyphIndex);
            replaced = true;
        }
        const QList<QPointF> positions = piece.positions();
        segment.positions.reserve(positions.size());
        for (const QPointF &p : positions)
            segment.positions.append(QPointF(p.x(), p.y() - baseline));
        run.m_glyphCount += int(segment.glyphs.size());
        run.m_segments.append(std::move(segment));
        laidOut.append(std::move(advances));
    }
    if (replaced)
        width += moveFollowingGlyphs(run.m_segments, laidOut);

    const qreal s = qreal(font.size()) / TextMeasuringSurface::ReferencePixelSize;
    run.m_advance = width * s;
    for (GlyphRun::Segment &segment : run.m_segments) {
        for (QPointF &p : segment.positions)
            p *= s;
        for (qreal &a : segment.advances)
            a *= s;
    }
    return run;
}

qreal TextEngine::moveFollowingGlyphs(QList<GlyphRun::Segment> &segments, const QList<QList<qreal>> &laidOut)
{
    QList<PlacedGlyph> placed;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const GlyphRun::Segment &segment = segments.at(i);
        for (qsizetype j = 0; j < segment.glyphs.size(); ++j)
            placed.append(PlacedGlyph{segment.positions.at(j).x(), i, j, laidOut.at(i).at(j), segment.advances.at(j)});
    }
    // Visual order; glyphs at one place keep the order of the layout.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedGlyph &a, const PlacedGlyph &b) { return a.x < b.x; });
    qreal shift = 0.0;
    for (const PlacedGlyph &glyph : placed) {
        segments[glyph.segment].positions[glyph.index].rx() += shift;
        shift += glyph.now - glyph.laidOut;
    }
    return shift;
}

void TextEngine::drawString(QPainter &painter, const TextFont &font, const QString &text, const QPointF &baseline)
{
    layoutLine(font, text).draw(painter, baseline);
}

GeneralPath TextEngine::glyphOutline(const TextFont &font, const QString &text, const QPointF &origin)
{
    return layoutLine(font, text).outline(origin);
}

bool TextEngine::canDisplay(const TextFont &font, char32_t codePoint)
{
    TextMeasuringSurface &surface = TextMeasuringSurface::current();
    const std::optional<TextMeasuringSurface::Face> &face = surface.missingGlyph(font).face;
    if (!face)
        return false;
    const QRawFont raw = surface.referenceRawFont(*face);
    return TextMeasuringSurface::isRealFace(raw) && raw.supportsCharacter(uint(codePoint));
}
