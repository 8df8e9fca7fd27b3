#pragma once

#include "paint/PaintAgent.h"
#include "paint/PaintAgentGenerator.h"

#include <QColor>
#include <QImage>
#include <QString>

class PaintParam;

// The paint registry: a closed table from kind name to generator, filled at
// start with the built-in kinds. An unknown kind gives no generator; a name
// read from a file never selects anything else.
class PaintAgentFactory
{
public:
    PaintAgentFactory() = delete;

    // Enters `generator` under its kind, replacing an earlier one. For start-up
    // code that adds a built-in kind.
    static void registerGenerator(const PaintAgentGeneratorPtr &generator);
    // The generator of `kind`, or null when none is registered.
    static PaintAgentGeneratorPtr getGenerator(const QString &kind);
    // The paint for `param`, or null when its kind has no generator.
    static PaintAgentPtr createPaintAgent(const PaintParam &param);
    // A "color" paint (fresh id) of `color`; null for an invalid colour.
    static PaintAgentPtr createDefaultPaintAgent(const QColor &color);

    // A width x height ARGB image, transparent, filled with the paint made
    // from `param` (or, with none, a cross drawn as createPreviewImage(null)).
    static QImage createPreviewImage(const PaintParam &param, int width, int height);
    // A width x height ARGB image, transparent, filled with `paint` at full
    // opacity; a null paint gives a white cross corner to corner.
    static QImage createPreviewImage(const PaintAgentPtr &paint, int width, int height);
};
