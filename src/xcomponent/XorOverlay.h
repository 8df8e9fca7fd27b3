#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

// Feedback drawn "in XOR" over a view between its repaints: a tool toggles
// items on the view's overlay, and the view paints them last, exclusive-or
// against its background. Toggling an item that is shown removes it again,
// as drawing twice in XOR does. Coordinates are page coordinates; pens are in
// page units (a 1/zoom width is one device pixel).
class XorOverlay
{
public:
    virtual ~XorOverlay() = default;

    // The outline of `path`, stroked with `pen` in `colour`.
    virtual void toggleShape(const QPainterPath &path, const QColor &colour, const QPen &pen) = 0;
    // The outline of `rect`, stroked with `pen` in `colour`.
    virtual void toggleRect(const QRectF &rect, const QColor &colour, const QPen &pen) = 0;
    // `text` with its base line starting at `position`.
    virtual void toggleText(const QString &text, const QPointF &position, const QFont &font,
                            const QColor &colour) = 0;

    // The colour outlines are drawn in by default on this view.
    virtual QColor getXorColor() const = 0;

protected:
    XorOverlay() = default;
    XorOverlay(const XorOverlay &) = default;
    XorOverlay &operator=(const XorOverlay &) = default;
};
