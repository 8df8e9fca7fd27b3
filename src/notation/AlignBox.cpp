/*
 * Parses a group just as the base class does, then gives the instance's alignment code to the runs
 * that parse added and left without one. Inner groups have finished by then, so the innermost code
 * wins. The three instances are constant and shared, so select only picks one and a parse stores
 * nothing in the box.
 */
#include "notation/AlignBox.h"

AlignBox::AlignBox(int alignment)
    : m_alignment(alignment)
{
}

const AlignBox &AlignBox::getInstance()
{
    static const AlignBox instance(LEFT);
    return instance;
}

const QStringList &AlignBox::keywords()
{
    static const QStringList names{QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
    return names;
}

const NotationBox &AlignBox::select(const QString &keyword) const
{
    static const AlignBox center(CENTER);
    static const AlignBox right(RIGHT);
    if (keyword == u"center")
        return center;
    if (keyword == u"right")
        return right;
    return getInstance();
}

int AlignBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                    std::optional<MarkupAttributeMap> attributes, TextRun *prevRun, NotationParseState &state) const
{
    // Runs before this index come from earlier markup and must keep their state.
    const qsizetype start = runs.size();
    const int count = NotationBox::parse(context, font, runs, std::move(attributes), prevRun, state);
    // A code given deeper inside stays.
    for (qsizetype i = start; i < runs.size(); ++i) {
        TextRun &run = *runs.at(i);
        if (!run.isAlignSet())
            run.setAlign(m_alignment);
    }
    return count;
}
