/*
 * Parses the group first and builds the square root around the result, because the sign's place
 * and size depend on the runs found. The list ends up as index runs, sign, radicand, bar and an
 * empty closing run, or stops at the sign when the radicand shows nothing. The sign is fitted to
 * the measured radicand before the index is raised against it, and the run that later text links
 * to is left in the state.
 */
#include "notation/RadicalBox.h"

#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/RadicalBar.h"
#include "notation/RadicalSign.h"
#include "notation/RunMetrics.h"
#include "notation/RunRange.h"

#include <QSet>

#include <memory>

namespace {

const QString Sup = QStringLiteral("sup");

void keepTogether(const TextRunList &runs, qsizetype start, qsizetype end)
{
    for (qsizetype i = start; i < end; ++i) {
        runs.at(i)->invalidate();
        runs.at(i)->setBreakable(false);
    }
}

} // namespace

const RadicalBox &RadicalBox::getInstance()
{
    static const RadicalBox instance;
    return instance;
}

int RadicalBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                      std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                      NotationParseState &state) const
{
    const auto sign = std::make_shared<RadicalSign>();
    NotationBoxRegistry::applyAttributes(true, font, *sign, attributes);
    NotationBoxRegistry::applyContext(context, font, *sign);

    // The index: a superscript before any other run of the group.
    const qsizetype start = runs.size();
    qsizetype indexEnd = start;
    const auto watchIndex = [&](const QString &keyword, qsizetype groupStart, qsizetype groupEnd) {
        // The superscript must open the group and have runs of its own; one further on stays in
        // the radicand.
        if (keyword == Sup && groupStart == start && indexEnd == start && groupEnd > groupStart)
            indexEnd = groupEnd;
    };
    int count = parseGroup(context, font, runs, attributes, prevRun, state, watchIndex);
    TextRun *last = state.takeLastRun();

    // The sign goes between the index and the radicand, and the radicand's
    // links to what came before it now lead to the sign.
    state.append(runs, sign, prevRun, false);
    sign->setBreakable(false);
    // With the group starting at 4, an index of 2 runs and a radicand of 4, the sign moves from 10
    // to 6 and the radicand takes 7 to 10.
    runs.move(runs.size() - 1, indexEnd);
    // RadicalBar cuts its range by these indexes, so they must match the places after the move.
    for (qsizetype i = indexEnd; i < runs.size(); ++i)
        runs.at(i)->setIndex(int(i));
    const qsizetype radicandStart = indexEnd + 1;
    QSet<const TextRun *> radicand;
    for (qsizetype i = radicandStart; i < runs.size(); ++i)
        radicand.insert(runs.at(i).get());
    for (qsizetype i = radicandStart; i < runs.size(); ++i) {
        TextRun &run = *runs.at(i);
        // Links within the radicand stay; a link to an index run, to prevRun or to nothing now
        // leads to the sign.
        if (!radicand.contains(run.getPrev()))
            run.setPrev(sign.get());
    }

    if (showsContent(runs, radicandStart, runs.size())) {
        // Taken before the bar and the closing run are added, so that neither is measured as
        // content.
        const qsizetype end = runs.size();
        keepTogether(runs, radicandStart, end);
        const RunRange::VerticalExtents content = RunRange::measureVertical(font, end, radicandStart, runs);
        // With an ascent of 12, a descent of 4, a leading of 2 and no offset, fit is given 5 and
        // 16.
        sign->fit(font, 0.5 * content.maxLeading + content.maxDescent - sign->getYOffset(),
                  content.maxAscent + content.maxDescent);

        const auto bar = std::make_shared<RadicalBar>();
        NotationBoxRegistry::applyAttributes(true, font, *bar, attributes);
        bar->setUpFont(font, content.maxAscent);
        state.append(runs, bar, sign.get(), true);
        const TextRunPtr endRun = createRun(context, font, attributes, QString(), *this);
        state.append(runs, endRun, bar.get(), false);
        last = endRun.get();
        count += 2;
    } else {
        // Nothing under the sign: only the empty runs that close groups.
        count -= int(runs.size() - radicandStart);
        runs.remove(radicandStart, runs.size() - radicandStart);
        sign->fitNatural(font);
        last = sign.get();
    }

    if (indexEnd > start) {
        keepTogether(runs, start, indexEnd);
        const RunRange::VerticalExtents index = RunRange::measureVertical(font, indexEnd, start, runs);
        // Uses the ascent of the sign, which must be fitted by now. If the raise comes to 10 and
        // the index has ascent 6, descent 2 and leading 1, the shift is -10 + 2 - 1 = -9, which is
        // upward.
        const qreal shift = -INDEX_RAISE * RunMetrics::of(font, *sign).ascent
                            + (index.maxAscent - index.maxDescent) / 2.0 - index.maxLeading;
        for (qsizetype i = start; i < indexEnd; ++i)
            runs.at(i)->setYOffset(runs.at(i)->getYOffset() + shift);
        sign->setIndexRuns(runs.mid(start, indexEnd - start));
    }
    state.setLastRun(last ? last : sign.get());
    return count + 1;
}
