#pragma once

#include "notation/MarkupTokenizer.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

// What one parse of notation markup works with, made by the parse and
// handed down to every box: the tokenizer over the text, the element's font,
// the last run of the box that parsed last and the groups open. The boxes
// themselves keep nothing between calls, so parses on several threads never
// meet.
class NotationParseState
{
public:
    // The most groups open at once: a group deeper down is read as the plain
    // text runs of its content, so that no markup can exhaust the stack.
    static constexpr int MAX_NESTING = 256;

    explicit NotationParseState(const TextFont &elementFont);
    NotationParseState(const NotationParseState &) = delete;
    NotationParseState &operator=(const NotationParseState &) = delete;

    MarkupTokenizer &tokenizer() { return m_tokenizer; }
    // The font of the runs without a font of their own.
    const TextFont &getElementFont() const { return m_elementFont; }

    // Appends the run to the list as the run after prev: its index is its
    // place in the list, and it falls back on the element's font.
    void append(TextRunList &runs, const TextRunPtr &run, TextRun *prev, bool attached) const;

    // The run that the runs after a box's group link to, left by the box's
    // parse for its caller.
    void setLastRun(TextRun *run) { m_lastRun = run; }
    // Gives the last run and forgets it.
    TextRun *takeLastRun();

    // A group open while it lives.
    class Nesting
    {
    public:
        explicit Nesting(NotationParseState &state)
            : m_state(state)
        {
            ++m_state.m_nesting;
        }
        ~Nesting() { --m_state.m_nesting; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        NotationParseState &m_state;
    };
    // True when no further group may open: a box reads the next group's
    // content as its own instead.
    bool atNestingLimit() const { return m_nesting >= MAX_NESTING; }
    // Says once a parse that groups were read flat.
    void warnNestingLimit();

    // The arrow kind of the last extensible and of the last over or under
    // arrow keyword of this text: a plain line keyword keeps it.
    int getExtArrowKind() const { return m_extArrowKind; }
    void setExtArrowKind(int kind) { m_extArrowKind = kind; }
    int getOverArrowKind() const { return m_overArrowKind; }
    void setOverArrowKind(int kind) { m_overArrowKind = kind; }

private:
    MarkupTokenizer m_tokenizer;
    TextFont m_elementFont;
    TextRun *m_lastRun = nullptr;
    int m_nesting = 0;
    bool m_nestingWarned = false;
    int m_extArrowKind = 0;
    int m_overArrowKind = 0;
};
