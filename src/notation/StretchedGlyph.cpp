#include "notation/StretchedGlyph.h"

#include "util/TextEngine.h"
#include "util/TransformUtil.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace {

// The radical sign.
constexpr char16_t Radical = u'\u221A';

// The line metrics that the font's line of letters has.
TextMetrics letterMetrics(const TextFont &font)
{
    // The engine's line metrics are those of every sample string.
    return TextEngine::lineMetrics(font);
}

} // namespace

StretchedGlyph::StretchedGlyph()
    : StretchedGlyph(true, true, QChar(Radical))
{
}

StretchedGlyph::StretchedGlyph(bool uniform, bool opening, QChar ch)
    : m_glyphChar(ch)
    , m_uniform(uniform)
    , m_opening(opening)
{
}

TextFont StretchedGlyph::glyphFontFor(const TextFont &f) const
{
    if (m_glyphFont) {
        const TextFont preferred(m_glyphFont->family(), f.isBold(), f.isItalic(), f.size());
        if (TextEngine::canDisplay(preferred, m_glyphChar.unicode()))
            return preferred;
    }
    if (TextEngine::canDisplay(f, m_glyphChar.unicode()))
        return f;
    return defaultFontLike(f);
}

void StretchedGlyph::setFont(const std::optional<TextFont> &font)
{
    if (font)
        TextRun::setFont(glyphFontFor(*font));
}

qreal StretchedGlyph::getRight(bool actual) const
{
    if (!actual && isExtentCached())
        return getExtent();
    return getX() + getDx() - m_leftBearing + getXOffset() + bounds2D().width();
}

QRectF StretchedGlyph::logicalBounds() const
{
    return SymbolShape::logicalBounds().adjusted(-qreal(m_leftBearing), 0.0, qreal(m_rightBearing), 0.0);
}

GeneralPath StretchedGlyph::naturalOutline(const TextFont &font)
{
    if (!getFont())
        setFont(font);
    // Texts of formulas stretch the same few characters in the same few
    // fonts over and over: each thread keeps the outlines it made.
    thread_local QHash<std::pair<TextFont, char16_t>, GeneralPath> outlines;
    const std::pair<TextFont, char16_t> key{fontFor(), m_glyphChar.unicode()};
    if (const auto found = outlines.constFind(key); found != outlines.constEnd())
        return *found;
    if (outlines.size() >= OUTLINE_CACHE_SIZE)
        outlines.clear();
    const GeneralPath outline = TextEngine::glyphOutline(key.first, QString(m_glyphChar), QPointF());
    outlines.insert(key, outline);
    return outline;
}

void StretchedGlyph::fit(const TextFont &font, qreal bottom, qreal h)
{
    GeneralPath outline = naturalOutline(font);
    const QRectF natural = pathBounds(outline);
    qreal sy = 1.0;
    if (natural.height() > 0.0 && h > 0.0 && std::isfinite(h))
        sy = std::min(h / natural.height(), MAX_STRETCH);
    const qreal sx = m_uniform ? sy : 1.0 + 0.1 * (sy - 1.0);

    // The left edge to x 0, then the stretch.
    QTransform stretch = TransformUtil::translation(-natural.x(), 0.0);
    TransformUtil::preConcatenate(stretch, TransformUtil::scaling(sx, sy));
    outline.transform(stretch);
    if (std::isfinite(bottom)) {
        const qreal lowest = pathBounds(outline).bottom();
        outline.transform(TransformUtil::translation(0.0, bottom - lowest));
    }
    setPath(outline);

    const float bearing = h > 0.0 && std::isfinite(h) ? float(BEARING * h) : 0.0f;
    m_leftBearing = bearing;
    m_rightBearing = bearing;
    setXOffset(bearing);

    // The font's line metrics grow to cover the glyph.
    const TextFont glyphFont = fontFor();
    const TextMetrics metrics = letterMetrics(glyphFont);
    if (metrics.ascent > 0.0) {
        const qreal k = (h - bottom + metrics.descent + metrics.leading) / metrics.ascent;
        const float size = float(qreal(glyphFont.size()) * k);
        if (k > 0.0 && std::isfinite(size) && size > 0.0f)
            TextRun::setFont(glyphFont.withSize(size));
    }
    invalidate();
}

void StretchedGlyph::fitNatural(const TextFont &font)
{
    const GeneralPath outline = naturalOutline(font);
    const QRectF natural = pathBounds(outline);
    // A blank glyph has nothing to fit its font to.
    if (natural.height() > 0.0)
        fit(font, natural.bottom(), natural.height());
    else
        setPath(outline);
}
