#pragma once

#include "notation/NotationLayoutContext.h"

#include <QString>

// Reads notation markup into the runs of a layout context, in reading order.
// The list starts with an empty run; top-level text and symbols become runs
// in the context's font (the element's), and every group is parsed by the
// box of its keyword, or shown by name and parsed as a plain group when the
// keyword is unknown. A closing brace without a group is left out, a group
// that is not closed ends with the text. Every call keeps its state to
// itself, so texts may be parsed on several threads at once.
class NotationParser
{
public:
    NotationParser() = delete;

    static void parse(const QString &text, NotationLayoutContext &context);
};
