/*
 * Serves eight keywords with eight constant instances, and leaves the parsing of the content to
 * WrappingBox while supplying the shape that goes with it. The arrow kind travels through the
 * parse state: an arrow keyword records its kind there, and a line keyword reads it when its shape
 * is made. The instances themselves never change.
 */
#include "notation/OverArrowBox.h"

#include "notation/ExtArrow.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/OverArrow.h"

#include <array>

namespace {

// The eight instances: over then under, for right, left, both and a line.
const std::array<QString, 8> &names()
{
    // The order must match the boxes in instanceFor, which pairs the two arrays by position: index
    // 5, "ularrow", goes with under, LEFT and heads.
    static const std::array<QString, 8> keywords{
        QStringLiteral("orarrow"), QStringLiteral("olarrow"), QStringLiteral("olrarrow"), QStringLiteral("obline"),
        QStringLiteral("urarrow"), QStringLiteral("ularrow"), QStringLiteral("ulrarrow"), QStringLiteral("ubline")};
    return keywords;
}

} // namespace

OverArrowBox::OverArrowBox(bool isOver, std::optional<int> arrowKind, bool hasHeads)
    : m_isOver(isOver)
    , m_arrowKind(arrowKind)
    , m_hasHeads(hasHeads)
{
}

const OverArrowBox &OverArrowBox::getInstance()
{
    return instanceFor(names()[0]);
}

const QStringList &OverArrowBox::keywords()
{
    static const QStringList list(names().begin(), names().end());
    return list;
}

const NotationBox &OverArrowBox::select(const QString &keyword) const
{
    return instanceFor(keyword);
}

const OverArrowBox &OverArrowBox::instanceFor(const QString &keyword)
{
    static const std::array<OverArrowBox, 8> boxes{
        OverArrowBox(true, ExtArrow::RIGHT, true),  OverArrowBox(true, ExtArrow::LEFT, true),
        OverArrowBox(true, ExtArrow::BOTH, true),   OverArrowBox(true, std::nullopt, false),
        OverArrowBox(false, ExtArrow::RIGHT, true), OverArrowBox(false, ExtArrow::LEFT, true),
        OverArrowBox(false, ExtArrow::BOTH, true),  OverArrowBox(false, std::nullopt, false)};
    for (std::size_t i = 0; i < names().size(); ++i) {
        if (names()[i] == keyword)
            return boxes[i];
    }
    // A keyword outside the list gets the "orarrow" instance.
    return boxes[0];
}

int OverArrowBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                        std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                        NotationParseState &state) const
{
    // Recorded before the content is read, so an arrow nested in the content replaces it: a line
    // after a right arrow around a left one takes LEFT.
    if (m_arrowKind)
        state.setOverArrowKind(*m_arrowKind);
    return WrappingBox::parse(context, font, runs, std::move(attributes), prevRun, state);
}

TextRunPtr OverArrowBox::createShape(const TextRunList &content, const RunRange::VerticalExtents &extents,
                                     const std::optional<QTransform> &context, const TextFont &font,
                                     std::optional<MarkupAttributeMap> &attributes,
                                     const NotationParseState &state) const
{
    // The content is parsed by now, so a line around a left arrow takes LEFT as well; before the
    // text's first arrow the state gives 0.
    const int arrowKind = m_arrowKind.value_or(state.getOverArrowKind());
    const auto arrow = std::make_shared<OverArrow>(m_isOver, m_hasHeads, arrowKind, content);
    NotationBoxRegistry::applyAttributes(true, font, *arrow, attributes);
    NotationBoxRegistry::applyContext(context, font, *arrow);
    // Comes after the attributes, because it grows the font that they may have set.
    arrow->setUpFont(font, extents.maxAscent);
    return arrow;
}
