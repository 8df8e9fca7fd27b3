#pragma once

#include "notation/TextRun.h"
#include "util/TextFont.h"

// The state of one notation layout: the font that runs without a font of
// their own are laid out in and the runs the markup was parsed into (in
// reading order). Every layout makes its own context, so texts may be laid
// out on several threads at once.
class NotationLayoutContext
{
public:
    NotationLayoutContext() = default;
    explicit NotationLayoutContext(const TextFont &font)
        : m_font(font)
    {
    }

    const TextFont &getFont() const { return m_font; }
    void setFont(const TextFont &font) { m_font = font; }

    // The run list owns its runs.
    const TextRunList &getRuns() const { return m_runs; }
    void setRuns(const TextRunList &runs) { m_runs = runs; }

private:
    TextFont m_font;
    TextRunList m_runs;
};
