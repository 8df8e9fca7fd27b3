#pragma once

#include "notation/NotationBox.h"

#include <QChar>
#include <QStringList>

// The box of a single closing fence after content, "\rparths{...}" and
// its kin: the content, then the glyph linked to the content's last run
// and stretched to the content's height (FenceStretch); what follows links
// to the glyph. Around nothing the glyph keeps its natural size.
//
// One instance per character, made once and never changed; select gives
// the keyword's and keeps this one for a keyword of none.
class RightFenceBox : public NotationBox
{
public:
    // The instance of "rparths", ).
    static const RightFenceBox &getInstance();
    static const QStringList &keywords();

    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

    QChar getClosing() const { return m_closing; }

private:
    explicit RightFenceBox(QChar closing);

    const QChar m_closing;
};
