/*
 * Builds the arrow's path once its labels have their places. The build measures both labels first,
 * then shifts their runs to centre them, and last derives the line's height and length. The runs
 * are shared with the run list, so shifting them here moves the text of the line itself.
 */
#include "notation/ExtArrow.h"

#include "notation/RunRange.h"
#include "util/TextEngine.h"

#include <algorithm>

namespace {

QRectF boundsUnion(const TextRunList &runs)
{
    // QRectF::united ignores a null rectangle, so the empty start does not pull the origin into
    // the bounds.
    QRectF united;
    for (const TextRunPtr &run : runs)
        united = united.united(run->bounds2D());
    return united;
}

void addXOffset(const TextRunList &runs, qreal d)
{
    for (const TextRunPtr &run : runs) {
        run->setXOffset(run->getXOffset() + d);
        run->invalidate();
    }
}

} // namespace

ExtArrow::ExtArrow(bool hasHeads, int arrowKind, const TextRunList &underRuns, const TextRunList &overRuns)
    : m_hasHeads(hasHeads)
    , m_arrowKind(arrowKind)
    , m_underRuns(underRuns)
    , m_overRuns(overRuns)
{
}

void ExtArrow::setMinLength(float length)
{
    m_minLength = std::max(length, 0.0f);
}

GeneralPath ExtArrow::arrowPath(qreal length, qreal y, qreal head, int arrowKind, bool hasHeads)
{
    GeneralPath path;
    path.moveTo(0.0, y);
    path.lineTo(length, y);
    if (!hasHeads)
        return path;
    // A head is one stroke through the tip: length 20, y 0 and head 3 give (17, -3), (20, 0), (17,
    // 3) on the right.
    if (arrowKind == LEFT || arrowKind == BOTH) {
        path.moveTo(head, y - head);
        path.lineTo(0.0, y);
        path.lineTo(head, y + head);
    }
    if (arrowKind == RIGHT || arrowKind == BOTH) {
        path.moveTo(length - head, y - head);
        path.lineTo(length, y);
        path.lineTo(length - head, y + head);
    }
    return path;
}

void ExtArrow::build(const RunRange &range)
{
    const TextFont font = getFont().value_or(range.getFont());
    setShapeStroke(basicStroke(qreal(font.size()) / 32.0 + 0.5));
    const TextMetrics letters = TextEngine::lineMetrics(font);
    const qreal a = letters.ascent;
    qreal margin = a / 2.0;
    const qreal head = 0.8 * letters.descent;
    const qreal origin = getX() + getXOffset() + getDx();

    const bool hasOver = !m_overRuns.isEmpty();
    const bool hasUnder = !m_underRuns.isEmpty();
    const QRectF over = boundsUnion(m_overRuns);
    const QRectF under = boundsUnion(m_underRuns);
    // Without labels this makes the line minLength plus two margins long.
    qreal right = origin + m_minLength;
    if (hasOver)
        right = over.right();
    // A label narrower than the least length is centred on it.
    const auto widenTo = [&](qreal width) {
        // For a minLength of 40 and a label 30 wide, the margin grows by 5 at either end.
        if (width < m_minLength)
            margin += (m_minLength - width) / 2.0;
    };
    if (hasOver && hasUnder) {
        // With widths 30 over and 20 under and a margin of 6, the upper label moves by 6 and the
        // lower by 11.
        if (under.width() <= over.width()) {
            widenTo(over.width());
            addXOffset(m_underRuns, margin + (over.width() - under.width()) / 2.0);
            addXOffset(m_overRuns, margin);
        } else {
            right = under.right();
            widenTo(under.width());
            addXOffset(m_overRuns, margin + (under.width() - over.width()) / 2.0);
            addXOffset(m_underRuns, margin);
        }
    } else if (hasUnder) {
        right = under.right();
        widenTo(under.width());
        addXOffset(m_underRuns, margin);
    } else if (hasOver) {
        widenTo(over.width());
        addXOffset(m_overRuns, margin);
    }

    // The labels measured where the line layout and the shifts left them.
    qreal y = -0.33 * (a + getYOffset());
    // With both labels present, the lower one alone sets the height of the line.
    if (hasUnder) {
        const RunRange labels = RunRange::create(range.getFont(), m_underRuns.size(), 0, m_underRuns);
        y = -(getYOffset() + labels.getMaxAscent());
    } else if (hasOver) {
        const RunRange labels = RunRange::create(range.getFont(), m_overRuns.size(), 0, m_overRuns);
        y = 3.0 * labels.getMaxLeading() + labels.getMaxDescent() - getYOffset();
    }
    const qreal length = (right - origin) + 2.0 * margin;
    setPath(arrowPath(length, y, head, m_arrowKind, m_hasHeads));
    invalidate();
    // Comes last, since the measuring above still reads the lists.
    m_overRuns.clear();
    m_underRuns.clear();
}
