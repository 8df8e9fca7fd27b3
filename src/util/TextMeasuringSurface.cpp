/*
 * Turns document fonts and faces into Qt fonts, metrics and glyph outlines, filling hash caches on
 * demand. Document fonts go through reference(), which resolves the family once and stores font,
 * metrics and missing glyph together; requests by face skip that step and start from faceFont().
 * The caches take no lock because current() gives each thread its own instance.
 */
#include "util/TextMeasuringSurface.h"

#include "util/FontResolver.h"

#include <QFontMetricsF>
#include <QThreadStorage>

namespace {

// Sizes far beyond any page are not kept apart; a surface that has drawn at
// this many sizes starts its cache afresh.
constexpr qsizetype MaxDrawingFonts = 512;

QFont unhinted(const QString &family, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(TextMeasuringSurface::ReferencePixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

TextMeasuringSurface &TextMeasuringSurface::current()
{
    static QThreadStorage<TextMeasuringSurface *> surfaces;
    if (!surfaces.hasLocalData())
        surfaces.setLocalData(new TextMeasuringSurface);
    return *surfaces.localData();
}

const TextMeasuringSurface::Reference &TextMeasuringSurface::reference(const TextFont &font)
{
    // The size is zeroed in the key, so 12 and 30 point text of one family and style share an
    // entry.
    const TextFont key(font.family(), font.isBold(), font.isItalic(), 0.0f);
    auto it = m_references.constFind(key);
    if (it == m_references.constEnd()) {
        Reference made;
        made.font = unhinted(FontResolver::resolveFamily(font.family()), font.isBold(), font.isItalic());
        const QFontMetricsF metrics(made.font);
        made.metrics = TextMetrics{metrics.ascent(), metrics.descent(), metrics.leading(), metrics.lineWidth()};
        const QRawFont own = QRawFont::fromFont(made.font);
        // The test must come before faceOf(), which asks the raw font for its family. When it
        // fails, the face stays unset and the advance 0, and that result is cached too.
        if (isRealFace(own)) {
            made.missing.face = faceOf(own);
            const QList<QPointF> advance = own.advancesForGlyphIndexes(
                QList<quint32>{MissingGlyphIndex}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
            made.missing.advance = advance.isEmpty() ? 0.0 : advance.first().x();
        }
        it = m_references.insert(key, made);
    }
    // This refers into the hash, and a later insertion may move entries, so a caller should not
    // hold it across a request for another font.
    return *it;
}

const QFont &TextMeasuringSurface::referenceFont(const TextFont &font)
{
    return reference(font).font;
}

TextMetrics TextMeasuringSurface::referenceMetrics(const TextFont &font)
{
    return reference(font).metrics;
}

const TextMeasuringSurface::MissingGlyph &TextMeasuringSurface::missingGlyph(const TextFont &font)
{
    return reference(font).missing;
}

TextMeasuringSurface::Face TextMeasuringSurface::faceOf(const QRawFont &raw)
{
    // Weight and slant collapse to two flags: anything from Bold upwards counts as bold, and
    // oblique counts as italic.
    return Face{raw.familyName(), raw.weight() >= QFont::Bold, raw.style() != QFont::StyleNormal};
}

QFont TextMeasuringSurface::faceFont(const Face &face)
{
    // The family is used as given, without FontResolver.
    return unhinted(face.family, face.bold, face.italic);
}

QRawFont TextMeasuringSurface::referenceRawFont(const Face &face)
{
    auto it = m_referenceRawFonts.constFind(face);
    // An unusable raw font is stored and returned like any other, so callers test it with
    // isRealFace() first.
    if (it == m_referenceRawFonts.constEnd())
        it = m_referenceRawFonts.insert(face, QRawFont::fromFont(faceFont(face)));
    return *it;
}

QPainterPath TextMeasuringSurface::referenceGlyphPath(const Face &face, quint32 glyph)
{
    const GlyphKey key{face, glyph};
    auto it = m_glyphPaths.constFind(key);
    if (it == m_glyphPaths.constEnd()) {
        // Emptying comes before the insertion, so the new entry survives and its iterator stays
        // valid.
        if (m_glyphPaths.size() >= MaxGlyphPaths)
            m_glyphPaths.clear();
        const QRawFont raw = referenceRawFont(face);
        it = m_glyphPaths.insert(key, isRealFace(raw) ? raw.pathForGlyph(glyph) : QPainterPath());
    }
    return *it;
}

QRawFont TextMeasuringSurface::drawingFont(const Face &face, bool antiAliased, qreal pixelSize)
{
    const DrawingKey key{face, antiAliased, pixelSize};
    auto it = m_drawingFonts.constFind(key);
    if (it == m_drawingFonts.constEnd()) {
        // The key holds the exact pixel size, so each new zoom level can add an entry; this bound
        // keeps them from piling up.
        if (m_drawingFonts.size() >= MaxDrawingFonts)
            m_drawingFonts.clear();
        QFont font = faceFont(face);
        if (!antiAliased)
            font.setStyleStrategy(QFont::NoAntialias);
        QRawFont raw = QRawFont::fromFont(font);
        if (isRealFace(raw))
            raw.setPixelSize(pixelSize);
        else
            raw = QRawFont();
        it = m_drawingFonts.insert(key, raw);
    }
    return *it;
}
