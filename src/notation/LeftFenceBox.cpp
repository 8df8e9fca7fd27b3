/*
 * Parses a group that has an opening fence only: the glyph is appended first, the base class
 * parses the content behind it, and the glyph is then stretched over the runs that were added.
 * With no closing glyph to take over, the end of the content is passed on as the run that follows
 * the box links to.
 */
#include "notation/LeftFenceBox.h"

#include "notation/FenceStretch.h"
#include "notation/NotationParseState.h"

#include <QHash>

#include <memory>

namespace {

struct Fence
{
    const char16_t *keyword;
    char16_t character;
};

constexpr Fence Fences[] = {
    {u"lparths", u'('}, {u"lbrace", u'{'},    {u"lverbar", u'|'},
    {u"lsqbrack", u'['}, {u"langbrack", u'<'}, {u"lVerbar", u'\u2225'},
};

} // namespace

LeftFenceBox::LeftFenceBox(QChar opening)
    : m_opening(opening)
{
}

const LeftFenceBox &LeftFenceBox::getInstance()
{
    static const LeftFenceBox instance{QChar(u'(')};
    return instance;
}

const QStringList &LeftFenceBox::keywords()
{
    static const QStringList names = [] {
        QStringList made;
        for (const Fence &fence : Fences)
            made.append(QString::fromUtf16(fence.keyword));
        return made;
    }();
    return names;
}

const NotationBox &LeftFenceBox::select(const QString &keyword) const
{
    // Filled on first use and only read afterwards; the shared pointers keep the instances alive
    // for the references that select returns.
    static const auto instances = [] {
        QHash<QString, std::shared_ptr<const LeftFenceBox>> made;
        for (const Fence &fence : Fences)
            made.insert(QString::fromUtf16(fence.keyword),
                        std::shared_ptr<const LeftFenceBox>(new LeftFenceBox(QChar(fence.character))));
        return made;
    }();
    if (keyword == u"lparths")
        return getInstance();
    const auto found = instances.constFind(keyword);
    return found != instances.constEnd() ? **found : *this;
}

int LeftFenceBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                        std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                        NotationParseState &state) const
{
    // Has to be read before the attributes are changed by making the glyph and moved into the
    // content's parse.
    const bool small = FenceStretch::isSmall(attributes);
    const std::shared_ptr<StretchedGlyph> opening = FenceStretch::glyph(m_opening, true, context, font, attributes);
    state.append(runs, opening, prevRun, false);

    const qsizetype start = runs.size();
    const int count = NotationBox::parse(context, font, runs, std::move(attributes), opening.get(), state);
    // Kept for the branch with content, where the next run continues from it; the opening glyph
    // stands in when there is none.
    TextRun *last = state.takeLastRun();
    // A count above 0 is not enough, since the added runs may show nothing.
    if (count > 0 && showsContent(runs, start, runs.size())) {
        FenceStretch::stretch({opening.get()}, runs, start, runs.size(), font, context, small);
        state.setLastRun(last ? last : opening.get());
        return count + 1;
    }
    // The range starts behind the opening glyph, so the glyph stays and is the one run counted.
    // The last run is then set to it, as the content's own may be among those removed.
    runs.remove(start, runs.size() - start);
    FenceStretch::keepNatural({opening.get()}, font);
    state.setLastRun(opening.get());
    return 1;
}
