#pragma once

#include "util/TextFont.h"
#include "util/TextMetrics.h"

#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <optional>

// The fonts one thread measures and draws text with. Qt's font engines belong
// to the thread that made them, so every thread has a surface of its own;
// what text layout keeps (glyph indexes, positions, family names) is plain
// data that any thread can draw through its own surface.
//
// Measuring happens at one fixed reference pixel size, unhinted, and the
// results are scaled to the document size: QFont only takes whole pixel sizes
// and quantises small metrics, a reference size large enough makes both
// harmless. Drawing uses raw fonts at the exact fractional size.
class TextMeasuringSurface
{
public:
    // Large enough for 1/64-pixel metrics to vanish, small enough that a line
    // of a quarter million glyphs stays inside Qt's fixed-point range.
    static constexpr int ReferencePixelSize = 256;

    // The surface of the calling thread, made on first use and released when
    // the thread ends (for the GUI thread: with the application object).
    static TextMeasuringSurface &current();

    // The reference font for a document font: resolved family, style, the
    // reference size, no hinting.
    const QFont &referenceFont(const TextFont &font);
    // The metrics of the reference font (not scaled).
    TextMetrics referenceMetrics(const TextFont &font);

    // An installed family with a style, as glyph runs record it.
    struct Face
    {
        QString family;
        bool bold = false;
        bool italic = false;
        friend bool operator==(const Face &, const Face &) = default;
        friend size_t qHash(const Face &face, size_t seed = 0) { return qHashMulti(seed, face.family, face.bold, face.italic); }
    };

    // Whether a raw font from Qt stands for a real face. Qt shapes
    // characters that no installed font covers with a stand-in engine whose
    // raw font answers invalid, or valid with no family, tables or size;
    // asking it for its family dereferences nothing. A raw font is used
    // beyond this test only when it passed.
    static bool isRealFace(const QRawFont &raw) { return raw.isValid() && raw.pixelSize() > 0.0; }
    // The face of a real raw font.
    static Face faceOf(const QRawFont &raw);

    // Glyph 0, the form every font shows for a character it lacks.
    static constexpr quint32 MissingGlyphIndex = 0;
    // The face of a document font's own glyphs and the reference advance of
    // its missing glyph; no face when Qt finds no real font for it.
    struct MissingGlyph
    {
        std::optional<Face> face;
        qreal advance = 0.0;
    };
    const MissingGlyph &missingGlyph(const TextFont &font);

    // The face's raw font at the reference size (glyph outlines).
    QRawFont referenceRawFont(const Face &face);
    // The face's raw font at a document pixel size, with or without
    // anti-aliased glyphs (Qt only switches that off through the font);
    // an invalid raw font when Qt has no real font for the face.
    QRawFont drawingFont(const Face &face, bool antiAliased, qreal pixelSize);
    // The outline of one glyph of the face at the reference size. Outlines
    // are kept for the next request: making one runs the font's
    // instructions each time. Empty when Qt has no real font for the face.
    QPainterPath referenceGlyphPath(const Face &face, quint32 glyph);

private:
    struct GlyphKey
    {
        Face face;
        quint32 glyph;
        friend bool operator==(const GlyphKey &, const GlyphKey &) = default;
        friend size_t qHash(const GlyphKey &key, size_t seed = 0) { return qHashMulti(seed, key.face, key.glyph); }
    };
    // Outlines kept at most; the store starts afresh when full.
    static constexpr qsizetype MaxGlyphPaths = 4096;

    struct DrawingKey
    {
        Face face;
        bool antiAliased;
        qreal pixelSize;
        friend bool operator==(const DrawingKey &, const DrawingKey &) = default;
        friend size_t qHash(const DrawingKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.face, key.antiAliased, key.pixelSize);
        }
    };

    struct Reference
    {
        QFont font;
        TextMetrics metrics;
        MissingGlyph missing;
    };

    const Reference &reference(const TextFont &font);
    static QFont faceFont(const Face &face);

    QHash<TextFont, Reference> m_references;
    QHash<Face, QRawFont> m_referenceRawFonts;
    QHash<DrawingKey, QRawFont> m_drawingFonts;
    QHash<GlyphKey, QPainterPath> m_glyphPaths;
};
