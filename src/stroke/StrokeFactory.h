#pragma once

#include "stroke/GenericStroke.h"
#include "stroke/StrokeGenerator.h"

#include <QImage>
#include <QString>

class StrokeParam;

// The stroke registry: a closed table from kind name to generator, filled at
// start with "Classic". An unknown kind gives no generator.
class StrokeFactory
{
public:
    StrokeFactory() = delete;

    // Width 1, butt caps, miter joins, miter limit 2, solid; a fresh id.
    static GenericStrokePtr createDefaultStroke();
    // The stroke for `param`, or null when its kind has no generator. Invalid
    // values throw StellarcException.
    static GenericStrokePtr createStroke(const StrokeParam &param);
    // The generator of `kind`, or null when none is registered.
    static StrokeGeneratorPtr getGenerator(const QString &kind);
    // Enters `generator` under its kind, replacing an earlier one.
    static void registerGenerator(const StrokeGeneratorPtr &generator);

    // A width x height ARGB image, transparent, with one antialiased black
    // line from (1, height / 2) to (width - 1, height / 2) in the stroke,
    // normalised. A record with invalid values throws StellarcException; a
    // kind without generator or a null stroke gives a transparent image.
    static QImage createPreviewImage(const StrokeParam &param, int width, int height);
    static QImage createPreviewImage(const GenericStrokePtr &stroke, int width, int height);
};
