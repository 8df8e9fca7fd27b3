#include "notation/NotationBoxRegistry.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParseState.h"
#include "notation/NotationParser.h"
#include "notation/SpanBox.h"

#include "NotationTestSupport.h"
#include "filter/WarningCounter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using notationtest::runLines;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
const TextFont SerifBoldItalic16(u"Liberation Serif"_s, true, true, 16.0f);

TextRunList parsed(const QString &markup, const TextFont &font = Serif16)
{
    NotationLayoutContext context(font);
    NotationParser::parse(markup, context);
    return context.getRuns();
}

QStringList dump(const QString &markup, const TextFont &font = Serif16)
{
    return runLines(parsed(markup, font));
}

struct DumpCase
{
    QString markup;
    TextFont font;
    QStringList runs;
};

const QString First = u"'' #0 ^- x0 dx0 font:none fill:none"_s;

// Markups with their runs; the threads test parses them too.
const std::vector<DumpCase> &dumpCases()
{
    static const std::vector<DumpCase> cases = {
        {u"abc"_s, Serif16, {First, u"'abc' #1 ^0 x0 dx0 font:none fill:none"_s}},
        {QString(), Serif16, {First}},
        // An empty group leaves the run of its end.
        {u"{}"_s, Serif16, {First, u"'' #1 ^0 x0 dx0 font:none fill:none"_s}},
        // Position keys go to the group's first run only and are not
        // inherited.
        {u"{$x=5;dx=2$ab{c}}"_s,
         Serif16,
         {First, u"'ab' #1 ^0 x5! dx2 font:none fill:none"_s, u"'c' #2 ^1 x0 dx0 font:none fill:none"_s,
          u"'' #3 ^2 x0 dx0 font:none fill:none"_s}},
        // Each nested group takes a copy: dropping dx from the children's
        // maps leaves it in the parent's for its first own run.
        {u"{$dx=2;bold${a}{b}c}"_s,
         Serif16,
         {First, u"'a' #1 ^0 x0 dx0 font:bold 16 fill:none"_s, u"'b' #2 ^1 x0 dx0 font:bold 16 fill:none"_s,
          u"'c' #3 ^2 x0 dx2 font:bold 16 fill:none"_s}},
        // The nested group's attributes win over the parent's.
        {u"{$fg=red;italic$a{$fg=#00ff00$b}}"_s,
         Serif16,
         {First, u"'a' #1 ^0 x0 dx0 font:italic 16 fill:#ff0000"_s,
          u"'b' #2 ^1 x0 dx0 font:italic 16 fill:#00ff00"_s, u"'' #3 ^2 x0 dx0 font:italic 16 fill:#ff0000"_s}},
        // An unknown keyword shows its name, then its group as a plain one.
        {u"\\foo{bar}"_s,
         Serif16,
         {First, u"'foo' #1 ^0 x0 dx0 font:none fill:none"_s, u"'bar' #2 ^1 x0 dx0 font:none fill:none"_s}},
        {u"{$bold$\\foo{$x=3$bar}}"_s,
         Serif16,
         {First, u"'foo' #1 ^0 x0 dx0 font:bold 16 fill:none"_s, u"'bar' #2 ^1 x3! dx0 font:bold 16 fill:none"_s,
          u"'' #3 ^2 x0 dx0 font:bold 16 fill:none"_s}},
        {u"\\label{a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:none"_s}},
        // Unbalanced braces: the end closes a group, a stray close is left out.
        {u"{a"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:none"_s}},
        {u"a}b"_s,
         Serif16,
         {First, u"'a' #1 ^0 x0 dx0 font:none fill:none"_s, u"'b' #2 ^1 x0 dx0 font:none fill:none"_s}},
        // A symbol is followed by an empty run; in a group the close after
        // it adds the group's end run.
        {u"&alpha"_s, Serif16, {First, u"'\u03B1' #1 ^0 x0 dx0 font:none fill:none"_s, u"'' #2 ^1 x0 dx0 font:none fill:none"_s}},
        {u"{$size=20$&alpha}"_s,
         Serif16,
         {First, u"'\u03B1' #1 ^0 x0 dx0 font:plain 20 fill:none"_s, u"'' #2 ^1 x0 dx0 font:plain 20 fill:none"_s,
          u"'' #3 ^2 x0 dx0 font:plain 20 fill:none"_s}},
        // Math letters are italic in the math font; other text stays in the
        // element's font.
        {u"{$m$ab 2}"_s,
         Serif16,
         {First, u"'ab ' #1 ^0 x0 dx0 font:italic 16 fill:none"_s, u"'2' #2 ^1 x0 dx0 font:none fill:none"_s}},
        {u"{$m$a-b}"_s,
         Serif16,
         {First, u"'a' #1 ^0 x0 dx0 font:italic 16 fill:none"_s, u"'\u2212' #2 ^1 x0 dx0 font:none fill:none"_s,
          u"'b' #3 ^2 x0 dx0 font:italic 16 fill:none"_s}},
        // Text mode in a nested group; math mode again after it.
        {u"{$m$a{$t$b}c}"_s,
         Serif16,
         {First, u"'a' #1 ^0 x0 dx0 font:italic 16 fill:none"_s, u"'b' #2 ^1 x0 dx0 font:none fill:none"_s,
          u"'c' #3 ^2 x0 dx0 font:italic 16 fill:none"_s}},
        // Style arithmetic on the element's font.
        {u"{$bold=false$b}"_s, SerifBoldItalic16, {First, u"'b' #1 ^0 x0 dx0 font:italic 16 fill:none"_s}},
        {u"{$plain$b}"_s, SerifBoldItalic16, {First, u"'b' #1 ^0 x0 dx0 font:plain 16 fill:none"_s}},
        {u"{$italic=false;font=DejaVu Sans$b}"_s,
         SerifBoldItalic16,
         {First, u"'b' #1 ^0 x0 dx0 font:bold 16 fill:none"_s}},
        {u"{$size=10pt$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:plain 13.33333 fill:none"_s}},
        // A size that is no length above 0 is not taken.
        {u"{$size=0$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:none"_s}},
        {u"{$size=-3;bold$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:bold 16 fill:none"_s}},
        {u"{$size=3e38pt$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:none"_s}},
        // Links and fills.
        {u"{$href=u$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:#0000ff ul"_s}},
        {u"{$href=u;ul=false$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:#0000ff"_s}},
        {u"{$href=u;fg=red$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:#ff0000 ul"_s}},
        {u"{$fg=none$a}"_s, Serif16, {First, u"'a' #1 ^0 x0 dx0 font:none fill:null"_s}},
    };
    return cases;
}

} // namespace

TEST(NotationParser, RunsOfMarkups)
{
    for (const DumpCase &c : dumpCases())
        EXPECT_EQ(dump(c.markup, c.font), c.runs) << c.markup.toStdString();
}

TEST(NotationParser, RunsFallBackOnTheElementFont)
{
    const TextRunList runs = parsed(u"{$m$ab 2}"_s);
    ASSERT_EQ(runs.size(), 3);
    for (const TextRunPtr &run : runs)
        EXPECT_EQ(run->getFallbackFont(), Serif16);
    EXPECT_EQ(runs.at(1)->fontFor(), TextFont(u"Liberation Serif"_s, false, true, 16.0f));
    EXPECT_FALSE(runs.at(2)->getFont());
    EXPECT_EQ(runs.at(2)->fontFor(), Serif16);
    for (const TextRunPtr &run : runs)
        EXPECT_FALSE(run->isAttached());

    // "10pt" keeps its fraction.
    const TextRunList sized = parsed(u"{$size=10pt$a}"_s);
    EXPECT_EQ(sized.at(1)->getFont()->size(), 10.0f * 4.0f / 3.0f);
}

TEST(NotationParser, DecorationsAndColoursFromAttributes)
{
    const TextRunList runs = parsed(u"{$ol;cl;bg=#ff0;stroke=blue$a}{$ul;ul=false$b}"_s);
    ASSERT_EQ(runs.size(), 3);
    const TextRun &a = *runs.at(1);
    EXPECT_TRUE(a.isOverline());
    EXPECT_TRUE(a.isLineThrough());
    EXPECT_FALSE(a.isUnderline());
    EXPECT_EQ(a.getBackground(), QColor(255, 255, 0));
    EXPECT_EQ(a.getStroke(), QColor(0, 0, 255));
    EXPECT_FALSE(a.isFillSet());
    const TextRun &b = *runs.at(2);
    EXPECT_FALSE(b.isUnderline());
    EXPECT_TRUE(b.isUnderlineOff());
}

// A context scales the fonts of the group's runs and moves them; math
// letters stay italic at the scaled size.
TEST(NotationParser, ContextScalesAndMovesTheGroupsRuns)
{
    NotationParseState state(Serif16);
    state.tokenizer().setText(u"{$m$ab 2{$size=20$c}}"_s);
    ASSERT_EQ(state.tokenizer().next(), MarkupTokenizer::KEYWORD);
    TextRunList runs;
    const SpanBox &box = SpanBox::getInstance();
    const int added = box.parse(QTransform(0.5, 0.0, 0.0, 0.5, 3.0, 4.0), Serif16, runs,
                                state.tokenizer().parseAttributes(box.attributeParser()), nullptr, state);
    EXPECT_EQ(added, 4);
    EXPECT_EQ(runLines(runs), (QStringList{u"'ab ' #0 ^- x0 dx0 font:italic 8 fill:none"_s,
                                           u"'2' #1 ^0 x0 dx0 font:plain 8 fill:none"_s,
                                           u"'c' #2 ^1 x0 dx0 font:plain 10 fill:none"_s,
                                           u"'' #3 ^2 x0 dx0 font:plain 8 fill:none"_s}));
    for (const TextRunPtr &run : runs) {
        EXPECT_EQ(run->getXOffset(), 3.0);
        EXPECT_EQ(run->getYOffset(), 4.0);
    }
    EXPECT_EQ(box.takeLastRun(nullptr, state), runs.last().get());
    EXPECT_EQ(box.takeLastRun(nullptr, state), nullptr) << "the last run is handed out once";

    // A context that would make a size of 0 leaves the font alone.
    std::optional<MarkupAttributeMap> none;
    EXPECT_FALSE(NotationBoxRegistry::createRun(QTransform(0.0, 0.0, 0.0, 0.0, 0.0, 0.0), Serif16, none, u"a"_s)
                     ->getFont());
}

TEST(NotationParser, RegistryKnowsOnlyTheBoxesThatAreBuilt)
{
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    EXPECT_EQ(registry.lookup(u"tspan"_s), &SpanBox::getInstance());
    EXPECT_EQ(registry.lookup(u"label"_s), &SpanBox::getInstance());
    EXPECT_EQ(registry.lookup(u"nosuch"_s), nullptr);
    EXPECT_EQ(registry.lookup(u"Tspan"_s), nullptr);
}

// Markup comes from documents: nesting is capped, deeper groups are read as
// the text of the group at the limit, with one warning.
TEST(NotationParser, DeepNestingIsReadFlat)
{
    constexpr int Depth = 300;
    WarningCounter warnings;
    const TextRunList runs = parsed(QString(Depth, u'{') + u"a{b}c"_s + QString(Depth, u'}'));
    EXPECT_EQ(WarningCounter::count(), 1);
    // The first run, a, b and c at the limit, then one end run for each of
    // the groups that were parsed.
    ASSERT_EQ(runs.size(), 4 + NotationParseState::MAX_NESTING);
    EXPECT_EQ(runs.at(1)->getText(), u"a"_s);
    EXPECT_EQ(runs.at(2)->getText(), u"b"_s);
    EXPECT_EQ(runs.at(3)->getText(), u"c"_s);
    for (qsizetype i = 4; i < runs.size(); ++i)
        EXPECT_TRUE(runs.at(i)->getText().isEmpty());

    // A hundred thousand open groups neither overflow the stack nor make
    // runs.
    EXPECT_EQ(parsed(QString(100000, u'{')).size(), 1);
    EXPECT_EQ(parsed(QString(100000, u'{') + QString(100000, u'}')).size(), 1 + NotationParseState::MAX_NESTING);
    // An unknown keyword read flat shows no name; the outermost group is
    // left open.
    EXPECT_EQ(parsed(QString(50000, u'{') + u"\\foo{"_s + QString(50000, u'}')).size(),
              NotationParseState::MAX_NESTING);
}

// Each parse has its own state; the boxes and the registry are shared
// read-only, so threads parse as this one does.
TEST(NotationParser, ThreadsParseAlike)
{
    const std::vector<DumpCase> &cases = dumpCases();
    std::vector<QStringList> expected;
    for (const DumpCase &c : cases)
        expected.push_back(dump(c.markup, c.font));

    constexpr int Threads = 8;
    constexpr int Parses = 10000;
    std::vector<int> mismatches(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < Parses; ++n) {
                const std::size_t i = std::size_t(n + t) % cases.size();
                if (dump(cases.at(i).markup, cases.at(i).font) != expected.at(i))
                    ++mismatches[std::size_t(t)];
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(Threads, 0));
}
