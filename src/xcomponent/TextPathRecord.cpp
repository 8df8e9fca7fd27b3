/*
 * Sets text along a path by moving each glyph outline on its own: the layout gives its place on a
 * straight line, the path the point and direction at that distance.
 */
#include "xcomponent/TextPathRecord.h"

#include "util/TextEngine.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

// NaN is tested first because clamp would hand it back unchanged.
TextPathRecord::TextPathRecord(const GeneralPath &path, float startOffset)
    : m_path(path)
    , m_measured(path.toPainterPath())
    , m_startOffset(std::isnan(startOffset) ? 0.0f : std::clamp(startOffset, 0.0f, 1.0f))
{
}

GeneralPath TextPathRecord::textAlongPath(const QStringList &lines, const TextFont &font) const
{
    GeneralPath shape(GeneralPath::WIND_NON_ZERO);
    const qreal length = m_measured.length();
    // The negated test also catches a NaN length.
    if (!(length > 0.0))
        return shape;
    const GlyphRun run = TextEngine::layoutLine(font, lines.join(u' '));
    const qreal start = qreal(m_startOffset) * length;
    for (int i = 0; i < run.glyphCount(); ++i) {
        const qreal advance = run.glyphAdvance(i);
        const QPointF position = run.glyphPosition(i);
        // On a path of length 200 with offset 0.25, a glyph at 10 with advance 8 has its midpoint
        // at 50 + 10 + 4 = 64.
        const qreal middle = start + position.x() + advance / 2.0;
        if (middle < 0.0 || middle > length)
            continue;
        const qreal percent = m_measured.percentAtLength(middle);
        const QPointF at = m_measured.pointAtPercent(percent);
        // Qt counts the angle counter-clockwise on screen, the transform
        // turns clockwise.
        QTransform place;
        place.translate(at.x(), at.y());
        place.rotate(-m_measured.angleAtPercent(percent));
        // Called last but applied first: it centres the glyph on its advance, so the rotation
        // turns it about its midpoint.
        place.translate(-advance / 2.0, position.y());
        shape.append(run.glyphOutline(i).transformed(place), false);
    }
    return shape;
}
