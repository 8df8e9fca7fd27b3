#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class ReadContext;

// The current view box of a read: the rectangle of the innermost element
// being read that set one, against which percentages are resolved. Kept in
// the read's context under KEY as a QRectF (a QSizeF is taken as a box at
// the origin).
class ViewBox
{
public:
    ViewBox() = delete;

    static inline const QString KEY = QStringLiteral("_reserve.cur.viewdim");
    // Where an element remembers the enclosing view box in its own map.
    static inline const QString LAST_KEY = QStringLiteral("_reserve.last.viewdim");

    // The current view box, or nullopt when there is none.
    static std::optional<QRectF> current(const ReadContext &context);
    // nullopt removes the entry.
    static void setCurrent(ReadContext &context, const std::optional<QRectF> &box);
};
