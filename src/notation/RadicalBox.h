#pragma once

#include "notation/NotationBox.h"

// The box of "\sqrt{...}" and of a root with an index, "\sqrt{^{3}x}": a
// superscript group before anything else in the group is the index. The
// runs it adds, in list order: the index's, the sign (RadicalSign), the
// radicand's, the bar (RadicalBar, attached to the sign) and an empty end
// run that what follows links to. The sign spans the radicand's height;
// the index is raised towards the sign's top and handed to the sign, which
// places it over its left part. Without a radicand only the index and the
// sign at its natural size are added, and what follows links to the sign.
class RadicalBox : public NotationBox
{
public:
    // The part of the sign's ascent that the index is raised by, on top of
    // its place as a superscript.
    static constexpr qreal INDEX_RAISE = 0.667;

    static const RadicalBox &getInstance();

    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

private:
    RadicalBox() = default;
};
