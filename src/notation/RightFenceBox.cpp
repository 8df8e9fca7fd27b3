/*
 * Lays out content followed by one closing glyph that grows to the content's height. A keyword
 * picks a shared instance holding its character; parse then lets the base class add the content's
 * runs, appends the glyph after them and leaves it in the parse state as the last run.
 */
#include "notation/RightFenceBox.h"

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
    {u"rparths", u')'}, {u"rbrace", u'}'},    {u"rverbar", u'|'},
    {u"rsqbrack", u']'}, {u"rangbrack", u'>'}, {u"rVerbar", u'\u2225'},
};

} // namespace

RightFenceBox::RightFenceBox(QChar closing)
    : m_closing(closing)
{
}

const RightFenceBox &RightFenceBox::getInstance()
{
    static const RightFenceBox instance{QChar(u')')};
    return instance;
}

const QStringList &RightFenceBox::keywords()
{
    static const QStringList names = [] {
        QStringList made;
        for (const Fence &fence : Fences)
            made.append(QString::fromUtf16(fence.keyword));
        return made;
    }();
    return names;
}

const NotationBox &RightFenceBox::select(const QString &keyword) const
{
    // Built once, on the first call; the map keeps the instances alive, so the references handed
    // out stay valid.
    static const auto instances = [] {
        QHash<QString, std::shared_ptr<const RightFenceBox>> made;
        for (const Fence &fence : Fences)
            made.insert(QString::fromUtf16(fence.keyword),
                        std::shared_ptr<const RightFenceBox>(new RightFenceBox(QChar(fence.character))));
        return made;
    }();
    // Answered before the lookup, so that this keyword and getInstance give the same object.
    if (keyword == u"rparths")
        return getInstance();
    const auto found = instances.constFind(keyword);
    return found != instances.constEnd() ? **found : *this;
}

int RightFenceBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                         std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                         NotationParseState &state) const
{
    // The attributes are read here and for the rest below before they are moved into the base
    // parse.
    const bool small = FenceStretch::isSmall(attributes);
    // The content takes the position keys; the glyph the rest.
    std::optional<MarkupAttributeMap> rest = nestedAttributes(attributes, std::nullopt);
    const qsizetype start = runs.size();
    int count = NotationBox::parse(context, font, runs, std::move(attributes), prevRun, state);
    TextRun *last = state.takeLastRun();
    const bool hasContent = count > 0 && showsContent(runs, start, runs.size());
    // Content that shows nothing is taken out again. Its last run is forgotten with it, so the
    // glyph links to prevRun instead of a removed run, and the answer is 1, for the glyph alone.
    if (!hasContent) {
        runs.remove(start, runs.size() - start);
        count = 0;
        last = nullptr;
    }
    // Taken before the glyph is appended, so that the stretch measures the content without the
    // glyph.
    const qsizetype end = runs.size();

    const std::shared_ptr<StretchedGlyph> closing = FenceStretch::glyph(m_closing, false, context, font, rest);
    state.append(runs, closing, last ? last : prevRun, false);
    if (hasContent)
        FenceStretch::stretch({closing.get()}, runs, start, end, font, context, small);
    else
        FenceStretch::keepNatural({closing.get()}, font);
    state.setLastRun(closing.get());
    return count + 1;
}
