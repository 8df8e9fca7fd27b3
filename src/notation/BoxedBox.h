#pragma once

#include "notation/WrappingBox.h"

// The box of "\boxed{...}": a rectangle (BoxFrame) around the content;
// what follows the group follows the frame.
class BoxedBox : public WrappingBox
{
public:
    static const BoxedBox &getInstance();

protected:
    TextRunPtr createShape(const TextRunList &content, const RunRange::VerticalExtents &extents,
                           const std::optional<QTransform> &context, const TextFont &font,
                           std::optional<MarkupAttributeMap> &attributes,
                           const NotationParseState &state) const override;
    bool shapeIsLastRun() const override { return true; }

private:
    BoxedBox() = default;
};
