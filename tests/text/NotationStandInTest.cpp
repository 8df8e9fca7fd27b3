/*
 * Checks the notation layout, which gives one run per line of text and shows markup such as braces
 * literally. A text is parsed into a context, laid out from that context into runs, and the runs
 * are then measured, aligned or drawn. Positions are checked against the line metrics and advances
 * of TextEngine for the same font, and drawings against its drawString. The last test repeats the
 * layout on many threads and compares it with the GUI thread's.
 */
#include "notation/NotationLayout.h"
#include "util/TextEngine.h"

#include "TextTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

const TextFont Serif16(QStringLiteral("Times New Roman"), false, false, 16.0f);

// Parsing has to come first, since layoutLines takes the parsed text from the context. The context
// is local, so the returned runs are used after it is gone.
TextRunList layOut(const QString &text, float spacing = 1.0f)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(text, context);
    return NotationLayout::layoutLines(true, 508.0f, spacing, context);
}

struct Placed
{
    QString text;
    qreal x;
    qreal y;
    int line;
    // Compares x and y without a tolerance, so two layouts are equal only when their coordinates
    // match exactly.
    friend bool operator==(const Placed &, const Placed &) = default;
};

// Copies the runs into plain values, so that two layouts compare by content and not by pointer.
std::vector<Placed> placed(const TextRunList &runs)
{
    std::vector<Placed> result;
    for (const TextRunPtr &run : runs)
        result.push_back({run->getText(), run->getX(), run->getY(), run->getLineNumber()});
    return result;
}

} // namespace

TEST(NotationStandIn, OneRunPerLineShownAsWritten)
{
    // The first baseline lies at y 0 and each further one a full line height lower.
    const qreal step = TextEngine::lineMetrics(Serif16).height();
    const TextRunList runs = layOut(QStringLiteral("{$bold;$x}\nab"));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(placed(runs), (std::vector<Placed>{{QStringLiteral("{$bold;$x}"), 0.0, 0.0, 0},
                                                  {QStringLiteral("ab"), 0.0, step, 1}}));
    // Spacing multiplies the whole line height: a height of 18.4 puts the second baseline at 27.6.
    EXPECT_NEAR(layOut(QStringLiteral("a\nb"), 1.5f).at(1)->getY(), step * 1.5, 1e-9);
    // An empty text has its one empty run.
    const TextRunList empty = layOut(QString());
    ASSERT_EQ(empty.size(), 1);
    EXPECT_TRUE(empty.first()->getText().isEmpty());
    EXPECT_TRUE(empty.first()->getOutline().isEmpty());

    // The braces are drawn as written.
    QImage drawn = texttest::whiteImage(200, 60);
    QImage expected = texttest::whiteImage(200, 60);
    {
        QPainter painter(&drawn);
        // The runs carry positions relative to the first baseline, so the painter is moved to (5,
        // 20), where the reference below passes the same offset as a point. The images must then
        // match pixel for pixel.
        painter.translate(5.0, 20.0);
        painter.setPen(Qt::black);
        for (const TextRunPtr &run : runs)
            run->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
    }
    {
        QPainter painter(&expected);
        painter.setPen(Qt::black);
        TextEngine::drawString(painter, Serif16, QStringLiteral("{$bold;$x}"), QPointF(5.0, 20.0));
        TextEngine::drawString(painter, Serif16, QStringLiteral("ab"), QPointF(5.0, 20.0 + step));
    }
    EXPECT_EQ(drawn, expected);
}

TEST(NotationStandIn, RunsMeasureAndOutlineAtTheirPosition)
{
    const TextRunList runs = layOut(QStringLiteral("ab\ncd"));
    const TextMetrics m = TextEngine::lineMetrics(Serif16);
    const QRectF second = runs.at(1)->bounds2D();
    // The second baseline is one height down and the box starts an ascent above it: about 18.40 -
    // 14.26 = 4.14.
    EXPECT_NEAR(second.top(), m.height() - m.ascent, 1e-9);
    EXPECT_NEAR(second.width(), TextEngine::advance(Serif16, QStringLiteral("cd")), 1e-9);
    EXPECT_TRUE(second.contains(runs.at(1)->getOutline().getTightBounds()));
    EXPECT_EQ(runs.at(1)->getOutline().getWindingRule(), GeneralPath::WIND_NON_ZERO);

    NotationLayoutContext context(Serif16);
    const QRect bounds = NotationLayout::textBounds(false, Serif16, runs, context);
    // The union runs from about -14.26 to 22.54, which is 36.8 high, and is about 15.1 wide; the
    // expected integers drop the fractions.
    EXPECT_EQ(bounds, QRect(0, -14, 15, 36));

    // Far from the origin the union is still right.
    runs.at(0)->setX(false, 150000.0);
    // Both runs move, so a union that also took in the origin would report x as 0 here.
    runs.at(1)->setX(false, 150000.0);
    EXPECT_EQ(NotationLayout::textBounds(false, Serif16, runs, context).x(), 150000);
}

TEST(NotationStandIn, AlignsLinesWithinTheTextAndWithinRegions)
{
    const TextRunList runs = layOut(QStringLiteral("a\nmmmm\nbb"));
    NotationLayoutContext context(Serif16);
    const QRect bounds = NotationLayout::textBounds(false, Serif16, runs, context);
    const qreal wide = runs.at(1)->bounds2D().width();
    // Alignment 1 centres a line and 2 sets it flush right. The width used is the integer one of
    // the bounds, so if that dropped a fraction, the widest line is centred at an x just below 0.
    runs.at(0)->setAlign(1);
    runs.at(1)->setAlign(1);
    runs.at(2)->setAlign(2);
    NotationLayout::alignLines(float(bounds.width()), runs);
    EXPECT_NEAR(runs.at(0)->getX(), (bounds.width() - runs.at(0)->bounds2D().width()) / 2.0, 1e-6);
    EXPECT_NEAR(runs.at(1)->getX(), (bounds.width() - wide) / 2.0, 1e-6);
    EXPECT_NEAR(runs.at(2)->bounds2D().right(), bounds.width(), 1e-6);

    // Widths under 1 align nothing.
    const TextRunList narrow = layOut(QStringLiteral("a"));
    narrow.first()->setAlign(2);
    NotationLayout::alignLines(0.5f, narrow);
    EXPECT_EQ(narrow.first()->getX(), 0.0);

    // Regions: the lines stack from the first region's top and align in it.
    const QList<QRect> regions{QRect(40, 100, 300, 200), QRect(400, 100, 50, 50)};
    NotationLayoutContext regionContext(Serif16);
    NotationLayout::parse(QStringLiteral("a\nbb"), regionContext);
    const TextRunList inRegion = NotationLayout::layoutInRegion(regions, 1.0f, regionContext);
    ASSERT_EQ(inRegion.size(), 2);
    const TextMetrics m = TextEngine::lineMetrics(Serif16);
    // In a region the ascent is added to the top, so that the first line lies inside: about 100 +
    // 14.26 = 114.26, and the next baseline at about 132.66.
    EXPECT_NEAR(inRegion.at(0)->getY(), 100.0 + m.ascent, 1e-9);
    EXPECT_NEAR(inRegion.at(1)->getY(), 100.0 + m.ascent + m.height(), 1e-9);
    EXPECT_EQ(inRegion.at(0)->getX(), 40.0);
    // An alignment set on the run wins over the 2 passed below, which applies to the first run
    // only. That run ends at the region's right edge, 40 + 300 = 340.
    inRegion.at(1)->setAlign(0);
    NotationLayout::alignInRegion(regions, 2, inRegion, regionContext);
    EXPECT_NEAR(inRegion.at(0)->bounds2D().right(), 340.0, 1e-6);
    EXPECT_EQ(inRegion.at(1)->getX(), 40.0) << "a run's own alignment stays";
}

TEST(NotationStandIn, ThreadsLayOutWhatTheGuiThreadLaysOut)
{
    const QString text = QStringLiteral("{$frac;1;2}\nsecond line\n\nfourth");
    const std::vector<Placed> expected = placed(layOut(text));
    constexpr int Threads = 8;
    std::vector<int> mismatches(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 1000; ++i) {
                const TextRunList runs = layOut(text);
                if (placed(runs) != expected)
                    ++mismatches[t];
                // Iterations 0, 100 and so on up to 900 also build an outline, ten times a thread.
                // The result is dropped, as the call is there to run beside the other threads'
                // layouts.
                if (i % 100 == 0)
                    runs.first()->getOutline();
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(mismatches[t], 0) << t;
}
