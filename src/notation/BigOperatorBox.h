#pragma once

#include "notation/NotationBox.h"

#include <QChar>
#include <QStringList>

// The box of the big operators ("\sum{...}", "\int{...}" and the other
// integrals, "\prod{...}"): the operator's glyph, then the group's content
// after it, the glyph stretched to half the sum of the line's height in the
// group's font and the content's height. A group without content leaves
// the glyph at its natural size.
//
// One instance stands for every operator keyword in the table; select
// gives the instance of the keyword's operator character (the character
// that the symbol table gives for it), and the parse takes the character
// from the instance it runs on, so no parse hands anything to another.
class BigOperatorBox : public NotationBox
{
public:
    // The instance of "∑", which the table registers for every keyword.
    static const BigOperatorBox &getInstance();
    // The keywords it is registered for.
    static const QStringList &keywords();

    // The instance of the first character of the keyword's symbol; a
    // keyword without a symbol keeps this one.
    const NotationBox &select(const QString &keyword) const override;
    int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
              std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
              NotationParseState &state) const override;

    QChar getOperatorChar() const { return m_operatorChar; }

private:
    explicit BigOperatorBox(QChar operatorChar);

    const QChar m_operatorChar;
};
