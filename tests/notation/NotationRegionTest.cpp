#include "notation/NotationLayout.h"
#include "notation/PathWalker.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
constexpr double LineHeight = 18.3984;
constexpr double Ascent = 14.2578;

struct WalkCase
{
    const char *name;
    QList<QRect> regionSlots;
    float startOffset;
    // Steps, each with or without leave to move on.
    QList<std::pair<double, bool>> steps;
    qsizetype index;
    double offset;
};

// The lines of a wrapped paragraph laid out in the region: each line's text,
// pen position.
struct RegionLine
{
    QString text;
    qreal x;
    qreal y;
};

std::vector<RegionLine> regionLines(const QString &markup, const QList<QRect> &regionSlots, float spacing = 1.0f,
                                    int alignment = 0)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    const TextRunList runs = NotationLayout::layoutInRegion(regionSlots, spacing, context);
    if (alignment != 0)
        NotationLayout::alignInRegion(regionSlots, alignment, runs, context);
    std::vector<RegionLine> lines;
    for (const TextRunPtr &run : runs) {
        if (run->getText().isEmpty())
            continue;
        if (run->getLines().isEmpty()) {
            lines.push_back({run->getText(), run->getX(), run->getY()});
            continue;
        }
        for (qsizetype i = 0; i < run->getLines().size(); ++i)
            lines.push_back({run->getLines().at(i), run->getLineXs().at(i), run->getLineYs().at(i)});
    }
    return lines;
}

const QString Paragraph = u"one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                           u"fifteen sixteen seventeen eighteen nineteen twenty"_s;

} // namespace

TEST(PathWalker, WalksDownTheSlotsAndMovesOnAtTheirEnd)
{
    const QList<QRect> stacked{QRect(0, 0, 200, 40), QRect(0, 40, 200, 40)};
    const QList<WalkCase> cases = {
        {"starts in the first slot at the start offset", stacked, 14.0f, {}, 0, 14.0},
        {"stays short of the height", stacked, 14.0f, {{25.9, true}}, 0, 39.9},
        // Below the next slot's top at 51, i.e. 11 into it, but never above
        // the start offset.
        {"moves on at the height, no higher than the start offset", stacked, 14.0f, {{37.0, true}}, 1, 14.0},
        {"carries the position into a slot below", stacked, 14.0f, {{60.0, true}}, 1, 34.0},
        {"without leave it stays", stacked, 14.0f, {{60.0, false}}, 0, 74.0},
        {"the last slot keeps the offset growing", stacked, 14.0f, {{60.0, true}, {40.0, true}}, 1, 74.0},
        // A slot beside the current one starts afresh.
        {"a slot beside starts at the start offset", {QRect(0, 0, 100, 30), QRect(150, 0, 100, 30)}, 14.0f,
         {{20.0, true}}, 1, 14.0},
        {"a slot starting at the right edge is beside", {QRect(0, 0, 100, 30), QRect(100, 30, 100, 30)}, 14.0f,
         {{40.0, true}}, 1, 14.0},
        {"a slot starting inside is below", {QRect(0, 0, 100, 30), QRect(99, 30, 100, 30)}, 14.0f, {{40.0, true}}, 1,
         24.0},
        // A position above the next slot's top (it starts further down).
        {"a slot further down starts afresh", {QRect(0, 0, 100, 30), QRect(0, 200, 100, 30)}, 14.0f, {{20.0, true}},
         1, 14.0},
        // Slots without area are left out.
        {"regionSlots of no height are skipped", {QRect(0, 0, 100, 30), QRect(0, 30, 100, 0), QRect(0, 30, 100, 30)}, 14.0f,
         {{20.0, true}, {20.0, true}}, 1, 34.0},
        {"a first slot of no height is skipped", {QRect(0, 0, 100, 0), QRect(5, 7, 100, 30)}, 14.0f, {}, 0, 14.0},
    };
    for (const WalkCase &c : cases) {
        PathWalker walker(c.regionSlots, c.startOffset);
        for (const auto &[d, mayMoveOn] : c.steps)
            walker.advance(d, mayMoveOn);
        EXPECT_EQ(walker.index(), c.index) << c.name;
        EXPECT_NEAR(walker.offset(), c.offset, 1e-9) << c.name;
        EXPECT_EQ(walker.current(), walker.lineSlots().at(walker.index())) << c.name;
        EXPECT_EQ(walker.baselineY(), walker.current().y() + walker.offset()) << c.name;
    }

    // A copy goes on where the walker stood.
    PathWalker walker(stacked, 14.0f);
    walker.advance(60.0, true);
    PathWalker copy = walker;
    copy.advance(1.0, true);
    EXPECT_EQ(copy.index(), 1);
    EXPECT_NEAR(copy.offset(), 35.0, 1e-9);
    EXPECT_NEAR(walker.offset(), 34.0, 1e-9);

    // No slot with an area: no slot at all. Long lists are cut.
    EXPECT_TRUE(PathWalker({QRect(0, 0, 0, 50), QRect(0, 0, 50, -3)}, 1.0f).isEmpty());
    EXPECT_TRUE(PathWalker({}, 1.0f).isEmpty());
    const QList<QRect> many(PathWalker::MAX_SLOTS + 50, QRect(0, 0, 10, 10));
    EXPECT_EQ(PathWalker(many, 1.0f).lineSlots().size(), PathWalker::MAX_SLOTS);
}

TEST(NotationRegion, LinesFillTheSlotsInOrder)
{
    // Two regionSlots on top of each other: the first baseline at the ascent, the
    // lines one line height apart, the one whose offset reaches 40 in the
    // second slot, its offset there carried but at least the ascent.
    const std::vector<RegionLine> stacked = regionLines(Paragraph, {QRect(0, 0, 200, 40), QRect(0, 40, 200, 40)});
    ASSERT_GE(stacked.size(), 4u);
    EXPECT_NEAR(stacked.at(0).y, Ascent, 1e-4);
    EXPECT_NEAR(stacked.at(1).y, Ascent + LineHeight, 1e-4);
    EXPECT_NEAR(stacked.at(2).y, 40.0 + Ascent, 1e-4);
    EXPECT_NEAR(stacked.at(3).y, 40.0 + Ascent + LineHeight, 1e-4);
    for (const RegionLine &line : stacked) {
        EXPECT_EQ(line.x, 0.0);
        EXPECT_LE(TextEngine::advance(Serif16, line.text.trimmed()), 200.0) << line.text.toStdString();
    }
    // Three line heights apart: the line is carried 29.45 into the second
    // slot.
    const std::vector<RegionLine> spaced = regionLines(Paragraph, {QRect(0, 0, 200, 40), QRect(0, 40, 200, 40)}, 3.0f);
    ASSERT_GE(spaced.size(), 2u);
    EXPECT_NEAR(spaced.at(1).y, Ascent + 3.0 * LineHeight, 1e-3);

    // Side by side: each slot wraps at its own width, the second starting
    // afresh at the ascent.
    const std::vector<RegionLine> beside = regionLines(Paragraph, {QRect(0, 0, 100, 30), QRect(150, 0, 250, 200)});
    ASSERT_GE(beside.size(), 3u);
    EXPECT_EQ(beside.at(0).x, 0.0);
    EXPECT_NEAR(beside.at(0).y, Ascent, 1e-4);
    EXPECT_LE(TextEngine::advance(Serif16, beside.at(0).text.trimmed()), 100.0);
    EXPECT_EQ(beside.at(1).x, 150.0);
    EXPECT_NEAR(beside.at(1).y, Ascent, 1e-4);
    EXPECT_GT(TextEngine::advance(Serif16, beside.at(1).text.trimmed()), 100.0) << "wrapped at the second width";
    EXPECT_LE(TextEngine::advance(Serif16, beside.at(1).text.trimmed()), 250.0);
    EXPECT_EQ(beside.at(2).x, 150.0);
    EXPECT_NEAR(beside.at(2).y, Ascent + LineHeight, 1e-4);

    // The first line of a run that starts after others fits the rest of its
    // slot.
    const std::vector<RegionLine> after = regionLines(u"{$bold$Go:} "_s + Paragraph, {QRect(20, 0, 120, 300)});
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after.at(0).text, u"Go:"_s);
    EXPECT_LE(after.at(1).x + TextEngine::advance(Serif16, after.at(1).text.trimmed()), 140.0);
    EXPECT_EQ(after.at(2).x, 20.0);

    // Without a slot that has an area, the runs are laid out unwrapped.
    const std::vector<RegionLine> none = regionLines(Paragraph, {QRect(0, 0, 0, 0)});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none.at(0).text, Paragraph);
    EXPECT_EQ(none.at(0).y, 0.0);
}

TEST(NotationRegion, EachLineIsAlignedInTheSlotItFallsIn)
{
    // A slot of 100, then one of 300 from x 50 below it.
    const QList<QRect> regionSlots{QRect(0, 0, 100, 20), QRect(50, 20, 300, 200)};
    const std::vector<RegionLine> centred = regionLines(u"abc\nabcd\nab"_s, regionSlots, 1.0f, 1);
    ASSERT_EQ(centred.size(), 3u);
    const auto width = [](const QString &text) { return TextEngine::advance(Serif16, text); };
    EXPECT_NEAR(centred.at(0).x, (100.0 - width(u"abc"_s)) / 2.0, 1e-6);
    EXPECT_NEAR(centred.at(1).x, 50.0 + (300.0 - width(u"abcd"_s)) / 2.0, 1e-6);
    EXPECT_NEAR(centred.at(2).x, 50.0 + (300.0 - width(u"ab"_s)) / 2.0, 1e-6);
    const std::vector<RegionLine> right = regionLines(u"abc\nabcd"_s, regionSlots, 1.0f, 2);
    EXPECT_NEAR(right.at(0).x + width(u"abc"_s), 100.0, 1e-6);
    EXPECT_NEAR(right.at(1).x + width(u"abcd"_s), 350.0, 1e-6);
    const std::vector<RegionLine> left = regionLines(u"abc\nabcd"_s, regionSlots, 1.0f, 0);
    EXPECT_EQ(left.at(1).x, 50.0);

    // Without a slot the lines align within the text's width.
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(u"abcd\nab"_s, context);
    const TextRunList runs = NotationLayout::layoutInRegion({QRect(5, 5, 0, 10)}, 1.0f, context);
    NotationLayout::alignInRegion({QRect(5, 5, 0, 10)}, 2, runs, context);
    const int textWidth = NotationLayout::textBounds(false, Serif16, runs, context).width();
    EXPECT_GT(textWidth, 20);
    EXPECT_NEAR(runs.at(1)->getLineXs().at(1), textWidth - width(u"ab"_s), 1e-3);
}
