#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

class XorPainter;

// One transient item of a canvas's overlay, in page coordinates: an outline,
// a rectangle or a text, with its own colour and pen (texts: font).
class OverlayItem
{
public:
    enum class Kind { Shape, Rect, Text };

    static OverlayItem shape(const QPainterPath &path, const QColor &colour, const QPen &pen);
    static OverlayItem rect(const QRectF &rect, const QColor &colour, const QPen &pen);
    static OverlayItem text(const QString &text, const QPointF &position, const QFont &font, const QColor &colour);

    Kind getKind() const { return m_kind; }

    void paint(XorPainter &painter) const;
    // The area the item covers in page coordinates, with room for its pen
    // (at least one unit on every side).
    QRectF coveredArea() const;

    friend bool operator==(const OverlayItem &a, const OverlayItem &b);

private:
    OverlayItem() = default;

    Kind m_kind = Kind::Shape;
    QPainterPath m_path;
    QRectF m_rect;
    QString m_text;
    QPointF m_position;
    QFont m_font;
    QColor m_colour;
    QPen m_pen;
};
