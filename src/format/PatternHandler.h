#pragma once

#include "format/ContainerHandler.h"

// "pattern" (zdq and SVG): an object pattern paint of the elements inside
// (one element is the tile content itself, several make a group), entered
// under a non-empty "id". The element and its content are read with the
// unit view box current, so that percentages become fractions.
//
// Attributes: "x", "y" (0 by default), "width", "height" (the tile
// rectangle, present only when both are given), "patternTransform",
// "background-fill" or else "bgcolor", "patternUnits",
// "patternContentUnits", "viewBox" with "preserveAspectRatio", "id".
// A tile whose width times height is below 9 is in fractions of the bounds
// of each element the pattern paints unless "patternUnits" is
// "userSpaceOnUse"; the content is, when there is no "viewBox" and
// "patternContentUnits" is "objectBoundingBox". A "viewBox" is fitted into
// the tile: here for a user-space tile, by each fitted copy for a
// bounding-box one.
//
// Nothing is defined for a pattern without content, or (with a warning)
// for one whose tile width or height is not above 0.
class PatternHandler : public ContainerHandler
{
public:
    static inline const QString ELEMENT_NAME = QStringLiteral("pattern");

    // Reads the element under the unit view box.
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
