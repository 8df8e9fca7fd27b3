#pragma once

#include "stroke/StrokeControl.h"

#include <QBrush>
#include <QList>
#include <QPen>
#include <QString>

#include <memory>

class BasicStrokeParam;
class QPainter;
class QPainterPath;
class QPainterPathStroker;
class QTransform;

// A line style with an identifier: width, end cap, line join, miter limit,
// dash lengths and dash phase, in user units. Strokes are shared between
// elements and immutable once shared (setId is for the code that makes one).
// Turned into a QPen or a stroked outline, both configured the same way, and
// drawn normalised or pure (see StrokeControl).
class GenericStroke
{
public:
    static constexpr int CAP_BUTT = 0;
    static constexpr int CAP_ROUND = 1;
    static constexpr int CAP_SQUARE = 2;
    static constexpr int JOIN_MITER = 0;
    static constexpr int JOIN_ROUND = 1;
    static constexpr int JOIN_BEVEL = 2;

    // Takes the record's six values and a fresh identifier. Throws
    // StellarcException for a negative width, a cap or join outside 0..2, a
    // miter limit below 1 with miter joins, a negative dash phase, or dash
    // lengths that are empty, negative or all zero (NaN counts as invalid).
    explicit GenericStroke(const BasicStrokeParam &param);
    virtual ~GenericStroke() = default;

    GenericStroke &operator=(const GenericStroke &) = delete;

    // The values only; the identifier takes no part.
    virtual bool equals(const GenericStroke &other) const;
    virtual qint32 hashCode() const;

    float getLineWidth() const { return m_width; }
    int getEndCap() const { return m_cap; }
    int getLineJoin() const { return m_join; }
    float getMiterLimit() const { return m_miterLimit; }
    // Empty for a solid line.
    const QList<float> &getDashArray() const { return m_dashArray; }
    bool isDashed() const { return !m_dashArray.isEmpty(); }
    float getDashPhase() const { return m_dashPhase; }

    const QString &getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

    // A pen of this stroke in `brush`. Width 0 is a cosmetic hairline.
    QPen createPen(const QBrush &brush) const;
    // Sets width, cap, join, miter limit and dashes of `stroker` as createPen
    // does; width 0 strokes as width 1.
    void configureStroker(QPainterPathStroker &stroker) const;
    // The area the stroke of `shape` covers, exact (never normalised).
    QPainterPath createStrokedShape(const QPainterPath &shape) const;
    // Strokes `shape` with this stroke in `brush`. With Normalize and an
    // antialiasing painter the outline is first normalised for the painter's
    // device transform. The painter's pen and brush are left as they were.
    void draw(QPainter &painter, const QPainterPath &shape, const QBrush &brush, StrokeControl control) const;

    // `shape` with every end point moved to a pixel centre of the device that
    // `toDevice` maps onto (floor(v) + 0.5 in device coordinates), each control
    // point moved along with its neighbouring end point. A transform that
    // cannot be inverted leaves the shape as it is.
    static QPainterPath normalize(const QPainterPath &shape, const QTransform &toDevice);

protected:
    GenericStroke(const GenericStroke &) = default;

private:
    // Dash lengths and phase in units of the pen width, as Qt takes them.
    QList<qreal> qtDashPattern() const;
    qreal qtDashOffset() const;

    float m_width;
    int m_cap;
    int m_join;
    float m_miterLimit;
    QList<float> m_dashArray;
    float m_dashPhase;
    QString m_id;
};

using GenericStrokePtr = std::shared_ptr<GenericStroke>;
