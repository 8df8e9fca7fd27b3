/*
 * Parses a fenced group by appending the opening glyph, letting the base class parse the content
 * behind it and then appending the closing glyph. The glyphs can be sized only when the content's
 * runs exist, so the stretch comes last and works on the index range that the content takes up in
 * the run list. The table of keywords and characters feeds both the keyword list and the instances
 * that select hands out.
 */
#include "notation/FenceBox.h"

#include "notation/FenceStretch.h"
#include "notation/NotationParseState.h"

#include <QHash>

#include <memory>

namespace {

constexpr char16_t DoubleBar = u'\u2225';

struct Pair
{
    const char16_t *keyword;
    char16_t opening;
    char16_t closing;
};

constexpr Pair Pairs[] = {
    {u"parths", u'(', u')'},     {u"brace", u'{', u'}'},         {u"verbar", u'|', u'|'},
    {u"abs", u'|', u'|'},        {u"sqbrack", u'[', u']'},       {u"Verbar", DoubleBar, DoubleBar},
    {u"angbrack", u'<', u'>'},
};

} // namespace

FenceBox::FenceBox(QChar opening, QChar closing)
    : m_opening(opening)
    , m_closing(closing)
{
}

const FenceBox &FenceBox::getInstance()
{
    static const FenceBox instance(QChar(u'('), QChar(u')'));
    return instance;
}

const QStringList &FenceBox::keywords()
{
    static const QStringList names = [] {
        QStringList made;
        for (const Pair &pair : Pairs)
            made.append(QString::fromUtf16(pair.keyword));
        return made;
    }();
    return names;
}

const NotationBox &FenceBox::select(const QString &keyword) const
{
    static const auto instances = [] {
        QHash<QString, std::shared_ptr<const FenceBox>> made;
        for (const Pair &pair : Pairs)
            made.insert(QString::fromUtf16(pair.keyword),
                        std::shared_ptr<const FenceBox>(new FenceBox(QChar(pair.opening), QChar(pair.closing))));
        return made;
    }();
    // Answered before the lookup, so that this keyword yields the same object as getInstance and
    // not the map's equal one.
    if (keyword == u"parths")
        return getInstance();
    const auto found = instances.constFind(keyword);
    return found != instances.constEnd() ? **found : *this;
}

int FenceBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                    std::optional<MarkupAttributeMap> attributes, TextRun *prevRun, NotationParseState &state) const
{
    // Read before the glyphs are made, because making them can take keys out of the attributes.
    const bool small = FenceStretch::isSmall(attributes);
    const std::shared_ptr<StretchedGlyph> opening = FenceStretch::glyph(m_opening, true, context, font, attributes);
    state.append(runs, opening, prevRun, false);

    const qsizetype start = runs.size();
    const int count = NotationBox::parse(context, font, runs, attributes, opening.get(), state);
    // The content's last run is not used: the closing glyph links to the opening one, and both
    // branches below set the last run anew.
    state.takeLastRun();
    const bool hasContent = count > 0 && showsContent(runs, start, runs.size());
    // Runs that show nothing go before the closing glyph is appended. With the opening glyph at 4
    // and blank runs at 5 to 7, the closing glyph lands at 5.
    if (!hasContent)
        runs.remove(start, runs.size() - start);
    const qsizetype end = runs.size();

    const std::shared_ptr<StretchedGlyph> closing = FenceStretch::glyph(m_closing, false, context, font, attributes);
    state.append(runs, closing, opening.get(), false);
    if (hasContent) {
        FenceStretch::stretch({opening.get(), closing.get()}, runs, start, end, font, context, small);
        state.setLastRun(closing.get());
        // The two fences count as well: content of 3 runs returns 5.
        return count + 2;
    }
    FenceStretch::keepNatural({opening.get(), closing.get()}, font);
    state.setLastRun(opening.get());
    return 2;
}
