/*
 * Numbers and links runs as they join the list, and hands a box's last run to its caller just
 * once.
 */
#include "notation/NotationParseState.h"

#include <QtGlobal>

NotationParseState::NotationParseState(const TextFont &elementFont)
    : m_elementFont(elementFont)
{
}

void NotationParseState::append(TextRunList &runs, const TextRunPtr &run, TextRun *prev, bool attached) const
{
    // The size is read before the run is added, so a run joining a list of 5 gets index 5.
    run->setIndex(int(runs.size()));
    run->setPrev(prev);
    run->setAttached(attached);
    run->setFallbackFont(m_elementFont);
    runs.append(run);
}

TextRun *NotationParseState::takeLastRun()
{
    TextRun *run = m_lastRun;
    m_lastRun = nullptr;
    return run;
}

void NotationParseState::warnNestingLimit()
{
    if (m_nestingWarned)
        return;
    m_nestingWarned = true;
    qWarning("Notation markup nests groups deeper than %d levels; the deeper groups are shown as plain text.",
             MAX_NESTING);
}
