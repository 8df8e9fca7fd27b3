#pragma once

#include <QColor>
#include <QPen>
#include <QRegion>

#include <optional>

class QFont;
class QLineF;
class QPainter;
class QPainterPath;
class QPointF;
class QRect;
class QRectF;
class QString;
class QTransform;

// Draws primitives exclusive-or onto a painter, as the classic XOR mode does
// against `background`: a pixel of colour d drawn over in colour c becomes
// d ^ c ^ background, so drawing the same primitive twice restores it.
// Antialiasing is off while it draws. Each call is its own primitive: where
// two of them cross, the pixels flip twice (a hairline along the axes sets
// each of its pixels once, also where its own lines cross).
//
// Pens are in the painter's user units; one no wider than a device pixel is
// drawn as a 1-pixel cosmetic pen. The painter's state is restored when the
// XorPainter goes away.
class XorPainter
{
public:
    XorPainter(QPainter &painter, const QColor &background);
    ~XorPainter();
    XorPainter(const XorPainter &) = delete;
    XorPainter &operator=(const XorPainter &) = delete;

    void strokePath(const QPainterPath &path, const QColor &colour, const QPen &pen);
    void drawLine(const QLineF &line, const QColor &colour, const QPen &pen);
    // The outline of the rectangle, drawn once around (no corner twice).
    void drawRect(const QRectF &rect, const QColor &colour, const QPen &pen);
    void fillRect(const QRectF &rect, const QColor &colour);
    void drawText(const QString &text, const QPointF &position, const QFont &font, const QColor &colour);

    // The frame figure of a rectangle (x, y, w, h), a = w / 2, b = h / 2:
    // each side in two pieces leaving 4 units at the corners and 8 around the
    // middle, eight 6 x 6 handles on the corners and side middles (filled in
    // `handleFill`, outlined in `colour`), and a 6 x 6 cross at the centre.
    void drawFrame(const QRect &rect, const QColor &colour, const QColor &handleFill, const QPen &pen);

    // The device pixels that a solid one-pixel line with square caps along
    // the path sets, as the platform's aliased lines set them (from
    // floor(start) to floor(end) on the row or column floor(at)): when the
    // transform only scales and moves and every segment of a short path runs
    // along an axis. None otherwise.
    static std::optional<QRegion> hairlinePixels(const QPainterPath &path, const QTransform &toDevice);

private:
    // The colour that, XORed onto the destination, gives the classic result.
    QColor xorColour(const QColor &colour) const;
    QPen devicePen(const QPen &pen, const QColor &colour) const;

    QPainter &m_painter;
    QColor m_background;
};
