#pragma once

#include "notation/TextRun.h"
#include "util/GeneralPath.h"
#include "util/TextFont.h"

#include <QPen>
#include <QRectF>
#include <QString>

#include <optional>

// A run that draws a shape instead of text: fraction bars, frames, stretched
// glyphs, symbols drawn from an outline. The path is in the symbol's own
// coordinates, drawn at the run's draw origin (x + xOffset + dx,
// y + yOffset + dy); its logical bounds are the path's bounds there.
//
// A filled symbol fills its path, any other strokes it with the shape
// stroke; both use the run's fill, else the default fill, else the
// painter's pen brush. The run's stroke colour plays no part. A background
// fills the logical bounds first unless paintsBackground says not to.
class SymbolShape : public TextRun
{
public:
    // The family that draws what a font lacks: one fixed family with a wide
    // coverage of symbols, installed with the program.
    static const QString &defaultFamily();
    // The class-wide font: the default family, plain, size 12.
    static TextFont defaultFont();
    // The default family in the style and at the size of the font.
    static TextFont defaultFontLike(const TextFont &font);
    // A solid stroke of the width with round caps and round joins.
    static QPen basicStroke(qreal width);

    // An empty path and text, stroked with basicStroke(1.0).
    SymbolShape();
    explicit SymbolShape(const QString &text);

    QRectF bounds2D() const override;
    // The path at the draw origin; stroked by the shape stroke when the
    // symbol is not filled and has one.
    GeneralPath getOutline() const override;
    // Draws as draw does: the symbol takes none of the defaults but the
    // fill.
    void paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const override;
    void draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const override;
    // The rectangle of the logical bounds.
    GeneralPath getBounds() const override;
    void invalidate() override;
    bool isBreakable() const override { return false; }
    bool isSymbolShape() const override { return true; }
    bool wrapsContent() const override { return false; }

    // Whether draw fills the path (else it strokes it).
    virtual bool isFilled() const { return true; }

    const std::optional<QPen> &getShapeStroke() const { return m_shapeStroke; }
    // None strokes with the painter's pen.
    void setShapeStroke(const std::optional<QPen> &stroke);
    const GeneralPath &getPath() const { return m_path; }
    void setPath(const GeneralPath &path);

protected:
    // The logical bounds before caching: here the path's bounds at the draw
    // origin.
    virtual QRectF logicalBounds() const;
    QPointF drawOrigin() const { return drawPosition(0); }
    // The outline's own bounds (curve extremes, not control points).
    static QRectF pathBounds(const GeneralPath &path);

private:
    std::optional<QPen> m_shapeStroke;
    GeneralPath m_path;
    mutable std::optional<QRectF> m_cachedBounds2D;
    mutable std::optional<GeneralPath> m_cachedBounds;
};
