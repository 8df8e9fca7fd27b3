#pragma once

#include "notation/NotationBox.h"

#include <QChar>
#include <QStringList>

// The box of a pair of fences around content, "\parths{...}" and its
// kin: an opening glyph, the content, and a closing glyph that links to
// the opening one, both stretched to the content's height (FenceStretch).
// What follows the box follows the closing glyph; around nothing it
// follows the opening one, and both glyphs keep their natural size.
//
// One instance per pair, made once and never changed, so that parses on
// several threads share them safely; select gives the keyword's pair and
// keeps this one for a keyword of no pair.
class FenceBox : public NotationBox
{
public:
    // The instance of "parths", ( and ).
    static const FenceBox &getInstance();
    // The keywords of the pairs.
    static const QStringList &keywords();

    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

    QChar getOpening() const { return m_opening; }
    QChar getClosing() const { return m_closing; }

private:
    FenceBox(QChar opening, QChar closing);

    const QChar m_opening;
    const QChar m_closing;
};
