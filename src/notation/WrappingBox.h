#pragma once

#include "notation/NotationBox.h"
#include "notation/RunRange.h"

// What the boxes share that draw a shape over, under or around their
// content (over and under arrows, accents, frames): the plain group parse,
// then, when the group shows something, its runs kept together on one line
// and the shape appended after them, attached to the run before the
// content so that it starts where the content does. A group that shows
// nothing adds no run.
class WrappingBox : public NotationBox
{
public:
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

    // The font derived so that its line metrics reach descents of its
    // descent over content of the ascent: size (descents d + ascent) s / a
    // for its ascent a, descent d and size s; a font that measures no
    // ascent keeps its size.
    static TextFont coveringFont(const TextFont &font, qreal descents, qreal ascent);

protected:
    WrappingBox() = default;

    // The shape over the content runs, measured as content, with the
    // group's attributes (but for the position, which the content took)
    // and the context applied.
    virtual TextRunPtr createShape(const TextRunList &content, const RunRange::VerticalExtents &extents,
                                   const std::optional<QTransform> &context, const TextFont &font,
                                   std::optional<MarkupAttributeMap> &attributes,
                                   const NotationParseState &state) const = 0;
    // Whether what follows the group follows the shape; else it follows the
    // content.
    virtual bool shapeIsLastRun() const = 0;
};
