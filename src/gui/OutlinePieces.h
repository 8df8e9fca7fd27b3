#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>

#include <array>
#include <map>

// The pieces of the outlines that a batch of overlay changes toggled, so
// that the batch repaints only where the outlines differ. An outline stroked
// once covers the union of what its pieces cover: its straight segments
// along an axis, cut where they cross a fixed grid (so that a line that
// grows keeps its old pieces), and each of its other segments whole. A piece
// toggled twice (erased and drawn again) changes no pixel and is dropped; an
// outline of too many pieces counts by its bounds, never dropped.
//
// Pieces are kept in page coordinates.
class OutlinePieces
{
public:
    // Pieces beyond this count make an outline count by its bounds.
    static constexpr int MAX_PIECES = 256;
    // The grid that cuts axis-parallel segments, in page units.
    static constexpr double CELL = 32.0;

    // Toggles the pieces of the outline.
    void toggle(const QPainterPath &outline);
    // No piece toggled.
    bool isEmpty() const { return m_pieces.empty() && m_whole.isEmpty(); }
    void clear();
    // The page areas to repaint: every piece toggled an odd number of times
    // and every outline counted whole, each grown by `margin` (axis-parallel
    // pieces) or `cornerMargin` (the others, whose joins reach further).
    QList<QRectF> areas(double margin, double cornerMargin) const;
    // The same with every piece toggled, dropped or not.
    QList<QRectF> allAreas(double margin, double cornerMargin) const;

private:
    enum Kind { Horizontal, Vertical, Segment };
    struct Piece
    {
        Kind kind;
        // Horizontal: y, x0, x1; vertical: x, y0, y1; a segment: its points.
        std::array<double, 8> values{};
        auto operator<=>(const Piece &other) const = default;
        QRectF area(double margin, double cornerMargin) const;
    };

    static QList<Piece> piecesOf(const QPainterPath &outline);
    static void addLine(QList<Piece> &pieces, const QPointF &from, const QPointF &to);
    // The axis-parallel line from `from` to `to` along one axis at `at`,
    // cut at the grid.
    static void addAxisLine(QList<Piece> &pieces, Kind kind, double at, double from, double to);
    void toggle(const Piece &piece);

    // The toggle count of each piece, odd or even.
    std::map<Piece, bool> m_pieces;
    // Outlines of too many pieces, by their bounds.
    QList<QRectF> m_whole;
};
