#pragma once

#include "notation/NotationBox.h"

#include <QChar>
#include <QStringList>

// The box of a single opening fence before content, "\lparths{...}" and
// its kin: the glyph, stretched to the content's height (FenceStretch),
// then the content linked to it. Around nothing the glyph keeps its
// natural size and is what follows links to.
//
// One instance per character, made once and never changed; select gives
// the keyword's and keeps this one for a keyword of none.
class LeftFenceBox : public NotationBox
{
public:
    // The instance of "lparths", (.
    static const LeftFenceBox &getInstance();
    static const QStringList &keywords();

    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

    QChar getOpening() const { return m_opening; }

private:
    explicit LeftFenceBox(QChar opening);

    const QChar m_opening;
};
