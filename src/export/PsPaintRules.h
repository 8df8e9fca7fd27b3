#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QRect>

// How the PostScript output treats a paint, shared by the page analysis and
// the engine so that both decide alike. PostScript paints opaquely: what
// needs alpha makes the whole page a raster (PsPageAnalyzer), everything
// else is written as vectors, shadings and images.
class PsPaintRules
{
public:
    PsPaintRules() = delete;

    // How a paint covers what it paints.
    enum class Coverage {
        Invisible,   // draws nothing (alpha 0, no brush)
        Opaque,      // every pixel painted fully
        Binary,      // pixels painted fully or not at all (a 1-bit mask)
        Translucent  // partial alpha somewhere
    };

    // How the engine writes a brush.
    enum class BrushKind {
        None,    // nothing to paint
        Solid,   // setrgbcolor
        Shading, // a Level 3 shading: linear or radial gradient with pad spread
        Raster   // a clipped raster: conical gradients, repeat and reflect
                 // spreads, textures and patterns
    };

    static BrushKind brushKind(const QBrush &brush);
    static Coverage brushCoverage(const QBrush &brush);
    static Coverage colorCoverage(const QColor &color);
    // The alpha of the image's pixels within `area` (clipped to the image).
    static Coverage imageCoverage(const QImage &image, const QRect &area);
    // Whether painting with the opacity and composition mode only covers
    // (source over, fully opaque); opacity 0 draws nothing.
    static bool isPlainComposition(qreal opacity, QPainter::CompositionMode mode);
    // The colour a brush of kind Solid paints.
    static QColor solidColor(const QBrush &brush);
    // The gradient pieces are all of one colour: the brush paints as that.
    static bool isSingleColorGradient(const QGradient &gradient);
};
