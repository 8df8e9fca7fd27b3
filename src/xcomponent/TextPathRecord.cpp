#include "xcomponent/TextPathRecord.h"

#include "util/TextEngine.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

TextPathRecord::TextPathRecord(const QPainterPath &path, float startOffset)
    : m_path(path)
    , m_startOffset(std::isnan(startOffset) ? 0.0f : std::clamp(startOffset, 0.0f, 1.0f))
{
}

QPainterPath TextPathRecord::textAlongPath(const QStringList &lines, const TextFont &font) const
{
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    const qreal length = m_path.length();
    if (!(length > 0.0))
        return shape;
    const GlyphRun run = TextEngine::layoutLine(font, lines.join(u' '));
    const qreal start = qreal(m_startOffset) * length;
    for (int i = 0; i < run.glyphCount(); ++i) {
        const qreal advance = run.glyphAdvance(i);
        const QPointF position = run.glyphPosition(i);
        const qreal middle = start + position.x() + advance / 2.0;
        if (middle < 0.0 || middle > length)
            continue;
        const qreal percent = m_path.percentAtLength(middle);
        const QPointF at = m_path.pointAtPercent(percent);
        // Qt counts the angle counter-clockwise on screen, the transform
        // turns clockwise.
        QTransform place;
        place.translate(at.x(), at.y());
        place.rotate(-m_path.angleAtPercent(percent));
        place.translate(-advance / 2.0, position.y());
        shape.addPath(place.map(run.glyphOutline(i)));
    }
    return shape;
}
