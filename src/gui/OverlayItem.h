#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class XorPainter;

// One transient item of a canvas's overlay, in page coordinates: an outline,
// a rectangle or a text, with its own colour and pen (texts: font), drawn in
// XOR; or an element painted as it is, without its fill, in normal mode
// (a preview that crosses itself, which XOR would blank where it crosses).
class OverlayItem
{
public:
    enum class Kind { Shape, Rect, Text, Painted };

    static OverlayItem shape(const QPainterPath &path, const QColor &colour, const QPen &pen);
    static OverlayItem rect(const QRectF &rect, const QColor &colour, const QPen &pen);
    static OverlayItem text(const QString &text, const QPointF &position, const QFont &font, const QColor &colour);
    // The element's outline in its line style and outline paint; the item
    // follows the element's changes. Equal to another of the same element.
    static OverlayItem painted(const XComponentPtr &element);

    Kind getKind() const { return m_kind; }
    bool isPainted() const { return m_kind == Kind::Painted; }

    // The XOR kinds; nothing for a painted item.
    void paint(XorPainter &painter) const;
    // A painted item, in normal mode; nothing for the XOR kinds.
    void paintPlain(QPainter &painter) const;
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
    XComponentPtr m_element;
};
