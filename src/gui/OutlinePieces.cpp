/*
 * Breaks outlines into comparable pieces and keeps the parity of each in an ordered map, so that
 * an outline erased and drawn again cancels out. Toggling a path runs it through piecesOf, addLine
 * and addAxisLine, then flips each resulting piece; a path that yields no usable list goes into
 * m_whole by its bounds instead. The area methods turn what has gathered since the last clear into
 * rectangles.
 */
#include "gui/OutlinePieces.h"

#include <algorithm>
#include <cmath>

void OutlinePieces::toggle(const QPainterPath &outline)
{
    const QList<Piece> pieces = piecesOf(outline);
    // An empty list can mean too many pieces, a curve cut short or nothing to draw. Unless the
    // path itself is empty, its bounds are kept, so the change still gets repainted.
    if (pieces.isEmpty()) {
        if (!outline.isEmpty())
            m_whole.append(outline.controlPointRect());
        return;
    }
    for (const Piece &piece : pieces)
        toggle(piece);
}

void OutlinePieces::toggle(const Piece &piece)
{
    // The first toggle inserts true (odd), the second makes it false, the third true again. Even
    // entries stay in the map because allAreas still reports them.
    const auto [entry, added] = m_pieces.try_emplace(piece, true);
    if (!added)
        entry->second = !entry->second;
}

void OutlinePieces::clear()
{
    m_pieces.clear();
    m_whole.clear();
}

QList<QRectF> OutlinePieces::areas(double margin, double cornerMargin) const
{
    QList<QRectF> result;
    for (const auto &[piece, odd] : m_pieces) {
        if (odd)
            result.append(piece.area(margin, cornerMargin));
    }
    // Whole outlines have no parity: the same one toggled twice is listed twice and still
    // repainted.
    for (const QRectF &bounds : m_whole)
        result.append(bounds.adjusted(-cornerMargin, -cornerMargin, cornerMargin, cornerMargin));
    return result;
}

QList<QRectF> OutlinePieces::allAreas(double margin, double cornerMargin) const
{
    QList<QRectF> result;
    for (const auto &entry : m_pieces)
        result.append(entry.first.area(margin, cornerMargin));
    for (const QRectF &bounds : m_whole)
        result.append(bounds.adjusted(-cornerMargin, -cornerMargin, cornerMargin, cornerMargin));
    return result;
}

QRectF OutlinePieces::Piece::area(double margin, double cornerMargin) const
{
    switch (kind) {
    case Horizontal:
        return QRectF(QPointF(values[1], values[0]), QPointF(values[2], values[0]))
            .adjusted(-margin, -margin, margin, margin);
    case Vertical:
        return QRectF(QPointF(values[0], values[1]), QPointF(values[0], values[2]))
            .adjusted(-margin, -margin, margin, margin);
    case Segment:
        break;
    }
    // A Bézier curve stays within the box around its end and control points, so the extremes of
    // the four points bound it without solving the curve.
    double left = values[0];
    double right = values[0];
    double top = values[1];
    double bottom = values[1];
    for (std::size_t i = 2; i < values.size(); i += 2) {
        left = std::min(left, values[i]);
        right = std::max(right, values[i]);
        top = std::min(top, values[i + 1]);
        bottom = std::max(bottom, values[i + 1]);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom))
        .adjusted(-cornerMargin, -cornerMargin, cornerMargin, cornerMargin);
}

QList<OutlinePieces::Piece> OutlinePieces::piecesOf(const QPainterPath &outline)
{
    QList<Piece> pieces;
    QPointF current;
    const int count = outline.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            current = element;
            break;
        case QPainterPath::LineToElement:
            addLine(pieces, current, element);
            current = element;
            break;
        case QPainterPath::CurveToElement: {
            // A curve takes three elements, this one and two data elements holding the second
            // control point and the end; i skips those two below.
            if (i + 2 >= count)
                return {};
            const QPointF c1 = element;
            const QPointF c2 = outline.elementAt(i + 1);
            const QPointF end = outline.elementAt(i + 2);
            Piece piece{Segment, {current.x(), current.y(), c1.x(), c1.y(), c2.x(), c2.y(), end.x(), end.y()}};
            pieces.append(piece);
            current = end;
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        // 256 pieces are still accepted; the 257th discards the list.
        if (pieces.size() > MAX_PIECES)
            return {};
    }
    return pieces;
}

void OutlinePieces::addLine(QList<Piece> &pieces, const QPointF &from, const QPointF &to)
{
    // A line of no length has equal y values too, so it becomes a horizontal piece.
    if (from.y() == to.y()) {
        addAxisLine(pieces, Horizontal, from.y(), from.x(), to.x());
    } else if (from.x() == to.x()) {
        addAxisLine(pieces, Vertical, from.x(), from.y(), to.y());
    } else {
        // A segment is the same piece whichever way it runs; its other four
        // values repeat its end so that its bounds are its own.
        const QPointF first = std::min(from, to, [](const QPointF &a, const QPointF &b) {
            return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
        });
        // From (10, 5) to (2, 9) or back, first is (2, 9) and last is (10, 5), so both directions
        // give the same key.
        const QPointF last = first == from ? to : from;
        pieces.append(
            Piece{Segment, {first.x(), first.y(), last.x(), last.y(), last.x(), last.y(), last.x(), last.y()}});
    }
}

void OutlinePieces::addAxisLine(QList<Piece> &pieces, Kind kind, double at, double from, double to)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // A NaN has no place in the map's order, and an infinite end would be cut until the piece
    // limit.
    if (!std::isfinite(at) || !std::isfinite(low) || !std::isfinite(high))
        return;
    // A line of no length is a piece of its own: its cap shows.
    if (low == high) {
        pieces.append(Piece{kind, {at, low, high}});
        return;
    }
    double start = low;
    while (start < high) {
        // A line from 20 to 70 gives 20–32, 32–64 and 64–70. Grown to 90, it shares the first two,
        // and only 64–70 and 64–90 remain to repaint. Taking the floor keeps the cuts on the same
        // grid below zero: from -10 the next cut is 0.
        const double cellEnd = (std::floor(start / CELL) + 1.0) * CELL;
        // Far from the origin the grid is finer than the numbers: one piece.
        const double end = cellEnd > start ? std::min(high, cellEnd) : high;
        pieces.append(Piece{kind, {at, start, end}});
        // Stops one piece over the limit, which piecesOf then sees and answers with an empty list.
        if (pieces.size() > MAX_PIECES)
            return;
        start = end;
    }
}
