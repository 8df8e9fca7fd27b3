/*
 * Supplies the ellipse that goes around a group's content; the frame keeps the content's runs
 * until it is built.
 */
#include "notation/CircledBox.h"

#include "notation/CircleFrame.h"
#include "notation/NotationBoxRegistry.h"

const CircledBox &CircledBox::getInstance()
{
    static const CircledBox instance;
    return instance;
}

TextRunPtr CircledBox::createShape(const TextRunList &content, const RunRange::VerticalExtents &extents,
                                 const std::optional<QTransform> &context, const TextFont &font,
                                 std::optional<MarkupAttributeMap> &attributes, const NotationParseState &state) const
{
    Q_UNUSED(state);
    const auto frame = std::make_shared<CircleFrame>(content);
    NotationBoxRegistry::applyAttributes(true, font, *frame, attributes);
    NotationBoxRegistry::applyContext(context, font, *frame);
    // Comes after the attributes: setUpFont grows the font the frame has by then, and the passed
    // one only if it has none.
    frame->setUpFont(font, extents.maxAscent);
    return frame;
}
