#pragma once

#include "stroke/StrokeControl.h"

#include <QBrush>
#include <QString>
#include <QVariant>

#include <memory>

class GenericStroke;
class QPainter;
class QPainterPath;
class QRectF;

class PaintAgent;
using PaintAgentPtr = std::shared_ptr<PaintAgent>;

// The paint an element fills its interior or draws its outline with: a solid
// colour, a gradient, an image texture or an object pattern. Paint objects are
// shared between elements and immutable once shared (setId and setFlag are for
// the code that makes one, before it hands it out); an edit makes a new one.
// "No paint" is a null PaintAgentPtr. Always held by std::shared_ptr.
class PaintAgent : public std::enable_shared_from_this<PaintAgent>
{
public:
    virtual ~PaintAgent() = default;
    PaintAgent &operator=(const PaintAgent &) = delete;

    // Paint objects are immutable: most kinds answer the object itself.
    virtual PaintAgentPtr clone() const = 0;
    // Identity unless a kind compares values.
    virtual bool equals(const PaintAgent &other) const;
    // Consistent with equals; an identity hash unless a kind overrides it.
    virtual qint32 hashCode() const;
    // The brush this paint fills with; Qt::NoBrush when the kind has none to
    // give (such a paint paints nothing).
    virtual QBrush getPaint() const = 0;
    virtual bool isDefaultRendering() const { return true; }
    virtual QVariant deriveFor(const QVariant &value) const { return value; }
    // Fills `shape` with this paint at opacity `alpha`: nothing at alpha <= 0
    // or NaN, translucent below 0.99, opaque from 0.99 on. The painter's
    // opacity, pen and brush are left as they were.
    virtual void fill(QPainter &painter, const QPainterPath &shape, double alpha) const;
    // The kind name, the registry key of PaintAgentFactory.
    virtual QString getKind() const = 0;
    // Draws the outline of `shape` with the painter's current pen, whose brush
    // becomes this paint (width, cap, join and dashes stay), at `alpha` with
    // the rule of fill.
    virtual void draw(QPainter &painter, const QPainterPath &shape, double alpha) const;
    virtual int getLevel() const { return 0; }

    // True for a paint whose geometry is in fractions of the bounds of each
    // element it paints: it is never painted itself, each element gets the
    // copy fitToBounds makes for it. No by default.
    virtual bool isBoundingBoxUnits() const { return false; }
    // The paint for an element whose outline (before the element transform)
    // has `bounds`; null when it cannot be fitted to them. A paint that is
    // not in bounding-box units answers clone().
    virtual PaintAgentPtr fitToBounds(const QRectF &bounds) const;
    // True for a paint whose geometry is in the element's own coordinates,
    // so that the element must paint it under its transform (the element's
    // apply-transform-all). No by default.
    virtual bool asksForBinding() const { return false; }

    // Draws the outline of `shape` with `stroke` in this paint, normalised or
    // pure as `control` says, at `alpha` with the rule of fill. This is how an
    // element draws its outline.
    void draw(QPainter &painter, const QPainterPath &shape, double alpha, const GenericStroke &stroke,
              StrokeControl control) const;

    const QString &getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    bool isFlag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }

    // The opacity a fill or draw at `alpha` paints with; 0 for nothing.
    static double effectiveOpacity(double alpha);

protected:
    // A new paint object with a fresh identifier and the flag cleared.
    PaintAgent();
    // A copy keeps the identifier and the flag.
    PaintAgent(const PaintAgent &) = default;

private:
    QString m_id;
    bool m_flag = false;
};
