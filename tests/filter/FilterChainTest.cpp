/*
 * Runs whole filter chains over a plain rectangle and checks what comes out: pixels, warnings,
 * status, and through paintCount whether the source was painted at all. paintScene() takes the
 * path of a normal repaint, where the element applies its filter while it is painted onto a page.
 * Other tests call renderFilteredObject() and look at the image, its origin and its status. Where
 * a test has to see inside the evaluation, it puts a ProbeTestParam into the chain, whose lambda
 * receives the context, the region and the inputs and decides what the step returns.
 */
#include "FilterTestElements.h"
#include "WarningCounter.h"

#include "filter/ComplexFilterParam.h"
#include "filter/FilterDefinition.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FilterNode.h"
#include "filter/FloodParam.h"
#include "filter/OffsetParam.h"
#include "filter/ParallelRows.h"
#include "paint/PaintAgentFactory.h"
#include "util/TransformUtil.h"

#include <QLinearGradient>
#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

const QColor seagreen(46, 139, 87);

// The trailing arguments go to the constructor of the primitive. With none given it uses its own
// defaults, which for OffsetParam means an input passed on unmoved.
template <class Param, class... Args>
FilterParamPtr primitive(const QString &in, const QString &result, Args... args)
{
    auto p = std::make_shared<Param>(args...);
    p->setIn(in);
    p->setResult(result);
    return p;
}

// The rectangle (20, 20, 160, 160) with a filter of the chain over the
// default region (4, 4, 192, 192), painted onto a white 200 x 200 page.
struct Scene {
    // Kept with the page so that a test can read the paint count and the filter image after
    // painting, or paint the same element again.
    std::shared_ptr<FilterTestShape> element;
    QImage page;
};

Scene paintScene(const QList<FilterParamPtr> &chain, const QColor &fill = seagreen)
{
    Scene scene;
    scene.element = FilterTestShape::rectangle(20, 20, 160, 160, fill);
    auto filter = std::make_shared<FilterDefinition>();
    filter->setPrimitives(chain);
    scene.element->setFilter(filter);
    scene.page = QImage(200, 200, QImage::Format_ARGB32);
    // An opaque white ground makes transparent filter output visible as white, and lets near()
    // leave alpha out of the comparison.
    scene.page.fill(Qt::white);
    QPainter painter(&scene.page);
    scene.element->paint(painter);
    return scene;
}

::testing::AssertionResult near(QRgb actual, QColor expected, int tolerance)
{
    // The largest difference of the three colour channels decides, not their sum, so the tolerance
    // holds for each channel by itself.
    const int d = std::max({std::abs(qRed(actual) - expected.red()), std::abs(qGreen(actual) - expected.green()),
                            std::abs(qBlue(actual) - expected.blue())});
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << qRed(actual) << "," << qGreen(actual) << "," << qBlue(actual)
                                         << ") is not within " << tolerance << " of (" << expected.red() << ","
                                         << expected.green() << "," << expected.blue() << ")";
}

FilterImagePtr transparent(FilterContext &context, const QRect &region)
{
    // The builder clears the pixels itself with this fill, so the image can be frozen without a
    // row being written.
    FilterImageBuilder builder(region, context, FilterImageBuilder::Fill::Transparent);
    return builder.freeze();
}

TEST(FilterChain, OffsetAndFloodPixels)
{
    const QColor white(Qt::white);
    // The first offset moves the rectangle to start at (40, 60), and the region cuts it at x =
    // 196. The offset of 1.5 puts the left edge at 21.5, so column 21 is half covered: (46 + 255)
    // / 2 gives about 150. The flood has alpha 127 and blends to 46 * 0.498 + 255 * 0.502 = 151,
    // starting at the region's own edge x = 4.
    const struct
    {
        QList<FilterParamPtr> chain;
        QList<std::pair<QPoint, QColor>> pixels;
        int tolerance;
    } cases[] = {
        {{std::make_shared<OffsetParam>(20, 40)},
         {{{50, 70}, seagreen},
          {{30, 50}, white},
          {{195, 100}, seagreen},
          {{196, 100}, white}, // outside the region
          {{100, 59}, white},
          {{100, 60}, seagreen}},
         0},
        {{std::make_shared<OffsetParam>(1.5, 0)}, {{{21, 100}, QColor(150, 197, 171)}, {{22, 100}, seagreen}}, 2},
        {{std::make_shared<FloodParam>(QColor(46, 139, 87, 127))},
         {{{30, 30}, QColor(151, 197, 171)}, {{4, 4}, QColor(151, 197, 171)}, {{3, 100}, white}},
         1},
    };
    for (const auto &c : cases) {
        const Scene scene = paintScene(c.chain);
        for (const auto &[at, colour] : c.pixels)
            EXPECT_TRUE(near(scene.page.pixel(at), colour, c.tolerance)) << at.x() << "," << at.y();
    }
}

TEST(FilterChain, FloodAloneNeverPaintsTheSource)
{
    const Scene scene = paintScene({std::make_shared<FloodParam>(Qt::red)});
    // A flood reads no input, so rendering the source would be wasted work.
    EXPECT_EQ(scene.element->paintCount, 0);
    // This point is in the region but outside the rectangle, so the flood fills the region and not
    // the shape.
    EXPECT_EQ(scene.page.pixel(10, 10), qRgb(255, 0, 0));
}

TEST(FilterChain, InputNames)
{
    const QColor white(Qt::white);
    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    // The pixels tell which input was read. For the unknown name, a red flood over the region from
    // x = 4 is moved by 10, so x = 13 is white and x = 14 is red; the moved source would start at
    // x = 30. The two cases that repeat or reuse the name x tell by blue or red which flood it
    // stood for when it was read.
    const struct
    {
        QList<FilterParamPtr> chain;
        QList<std::pair<QPoint, QColor>> pixels;
    } cases[] = {
        // The background is transparent black, not an error.
        {{primitive<OffsetParam>(QStringLiteral("BackgroundImage"), QStringLiteral("r"), 100.0, 0.0)},
         {{{100, 100}, white}, {{30, 30}, white}}},
        // An unknown name takes the previous output.
        {{primitive<FloodParam>(QString(), QStringLiteral("a"), red),
          primitive<OffsetParam>(QStringLiteral("nosuch"), QStringLiteral("b"), 10.0, 0.0)},
         {{{13, 100}, white}, {{14, 100}, red}, {{195, 100}, red}, {{100, 4}, red}}},
        // A later result of the same name replaces the earlier one.
        {{primitive<FloodParam>(QString(), QStringLiteral("x"), red),
          primitive<FloodParam>(QString(), QStringLiteral("x"), blue),
          primitive<OffsetParam>(QStringLiteral("x"), QStringLiteral("y"), 0.0, 0.0)},
         {{{100, 100}, blue}}},
        // A named result read after another primitive.
        {{primitive<FloodParam>(QString(), QStringLiteral("x"), red),
          primitive<FloodParam>(QString(), QStringLiteral("y"), blue),
          primitive<OffsetParam>(QStringLiteral("x"), QStringLiteral("z"), 0.0, 0.0)},
         {{{100, 100}, red}}},
        {{primitive<OffsetParam>(QStringLiteral("SourceGraphic"), QStringLiteral("r"), 0.0, 0.0)},
         {{{100, 100}, seagreen}, {{10, 10}, white}}},
    };
    for (const auto &c : cases) {
        const Scene scene = paintScene(c.chain);
        for (const auto &[at, colour] : c.pixels)
            EXPECT_TRUE(near(scene.page.pixel(at), colour, 0)) << at.x() << "," << at.y();
    }
}

TEST(FilterChain, SourceAlphaIsBlackAtTheSourcesAlpha)
{
    auto element = FilterTestShape::rectangle(0, 0, 50, 50);
    element->setFillOpacity(0.5f);
    // Rendered while the element has no filter, as the reference for its alpha. This image starts
    // at page (0, 0), while the filtered one starts 5 pixels further out, a tenth of 50.
    const FilterRendering plain = FilterDefinition::renderToImage(*element);
    auto filter = std::make_shared<FilterDefinition>();
    filter->getPrimitives().append(primitive<OffsetParam>(QStringLiteral("SourceAlpha"), QStringLiteral("r")));
    element->setFilter(filter);
    const FilterRendering rendering = filter->renderFilteredObject(*element);
    ASSERT_TRUE(rendering.isRendered());
    const QRgb pixel = rendering.image.pixel(30, 30); // page (25, 25)
    EXPECT_EQ(qAlpha(pixel), qAlpha(plain.image.pixel(25, 25)));
    // Keeps the comparison above from passing with two empty pixels: half opacity should give an
    // alpha of about 128.
    EXPECT_GT(qAlpha(pixel), 120);
    EXPECT_EQ(qRed(pixel) + qGreen(pixel) + qBlue(pixel), 0);
}

TEST(FilterChain, PaintInputsFloodTheRegionWithThePaint)
{
    QLinearGradient gradient(0, 0, 200, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    const PaintAgentPtr paint = std::make_shared<GradientTestPaint>(gradient);

    auto element = FilterTestShape::rectangle(20, 20, 160, 160);
    element->setFillPaint(paint);
    element->setFillOpacity(0.3f); // without opacity
    // Prepares the second half of the test, where the StrokePaint input finds no paint.
    element->setStrokePaint(nullptr);
    auto filter = std::make_shared<FilterDefinition>();
    filter->getPrimitives().append(primitive<OffsetParam>(QStringLiteral("FillPaint"), QStringLiteral("r")));
    element->setFilter(filter);
    const FilterRendering rendering = filter->renderFilteredObject(*element);
    ASSERT_TRUE(rendering.isRendered());
    EXPECT_EQ(rendering.origin, QPoint(4, 4));

    // The gradient is painted over a whole page in page coordinates. The rendering starts at page
    // (4, 4), so its pixel (x - 4, 10) belongs to page pixel (x, 14).
    QImage expected(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&expected);
    painter.fillRect(QRect(0, 0, 200, 200), gradient);
    painter.end();
    // Columns 4 and 195 are the first and last of the region. They lie outside the rectangle,
    // which starts at 20 and ends at 180, so the paint has to fill the region and not the shape.
    for (int x : {4, 50, 100, 195}) {
        EXPECT_EQ(rendering.image.pixel(x - 4, 10), expected.pixel(x, 14)) << x;
        EXPECT_EQ(rendering.image.pixel(x - 4, 0), expected.pixel(x, 4)) << x;
    }

    // Without a paint the input is transparent.
    filter->getPrimitives() = {primitive<OffsetParam>(QStringLiteral("StrokePaint"), QStringLiteral("r"))};
    const FilterRendering none = filter->renderFilteredObject(*element);
    ASSERT_TRUE(none.isRendered());
    EXPECT_EQ(none.image.pixel(100, 100), 0u);
}

TEST(FilterChain, KindWithoutGeneratorGivesNoImageAndOneWarning)
{
    class UnknownParam : public FilterParam
    {
    public:
        QString getKind() const override { return QStringLiteral("noSuchKind"); }
    };
    // Created before the scene is painted, as the warning arises during painting.
    WarningCounter warnings;
    // The offset in front is valid. One kind without a generator still makes the whole chain give
    // no image.
    const Scene scene = paintScene({std::make_shared<OffsetParam>(), std::make_shared<UnknownParam>()});
    EXPECT_TRUE(scene.element->getFilterImage().isNull());
    ASSERT_EQ(WarningCounter::count(), 1);
    EXPECT_TRUE(WarningCounter::messages().first().contains(QLatin1String("noSuchKind")));
    EXPECT_TRUE(WarningCounter::messages().first().contains(scene.element->getId()));
    EXPECT_EQ(scene.page.pixel(100, 100), seagreen.rgb()); // painted without the filter

    // A list entry that is not a primitive.
    EXPECT_EQ(paintScene({nullptr}).element->getFilterImage().isNull(), true);
}

// The counterpart of a kind without a generator: there the element is painted without its filter,
// here it is not painted at all.
TEST(FilterChain, InvalidParametersLeaveTheElementUnpainted)
{
    // The number after the lambda is 0 for the probes of these tests that read no input and 1 for
    // those that read their last argument. It is also part of the name in the warning, testProbe0.
    const auto invalid = std::make_shared<ProbeTestParam>(
        [](FilterContext &context, const QRect &, const FilterImagePtr &, const FilterImagePtr &) {
            // The context carries the reason and the null image just ends the step. The reason is
            // what turns into the Invalid status and the wording of the warning.
            context.fail(FilterContext::Failure::InvalidParameters);
            return FilterImagePtr();
        },
        0);
    invalid->setResult(QStringLiteral("bad"));
    WarningCounter warnings;
    Scene scene = paintScene({invalid});
    EXPECT_EQ(scene.page.pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_EQ(scene.element->paintCount, 0);
    ASSERT_EQ(WarningCounter::count(), 1);
    EXPECT_TRUE(WarningCounter::messages().first().contains(QLatin1String("testProbe0(bad) has invalid parameters")))
        << qPrintable(WarningCounter::messages().first());
    // Neither this direct evaluation nor the second painting below adds a warning: the count is
    // still 1 at the end.
    EXPECT_EQ(scene.element->getFilter()->renderFilteredObject(*scene.element).status,
              FilterRendering::Status::Invalid);

    QPainter painter(&scene.page);
    scene.element->paint(painter); // remembered: no new evaluation
    painter.end();
    EXPECT_EQ(WarningCounter::count(), 1);
}

TEST(FilterChain, ResultsAreReleasedAfterTheirLastReader)
{
    // The chain is a, readA, third. Without the extra offset readA is the last reader of a, so the
    // image has to be gone when third runs. With the offset at the end a is still needed and has
    // to be alive then.
    for (bool readAgain : {false, true}) {
        std::weak_ptr<const FilterImage> first;
        bool firstAliveAtThird = false;
        const auto make = std::make_shared<ProbeTestParam>(
            [&](FilterContext &context, const QRect &region, const FilterImagePtr &, const FilterImagePtr &) {
                FilterImagePtr image = transparent(context, region);
                // Just a weak pointer is kept outside. A shared one would hold the image alive and
                // the test could not see its release.
                first = image;
                return image;
            },
            0);
        make->setResult(QStringLiteral("a"));
        const auto readA = std::make_shared<ProbeTestParam>(
            [](FilterContext &context, const QRect &region, const FilterImagePtr &, const FilterImagePtr &in) {
                EXPECT_TRUE(in);
                // Returns a new image and not its input, because passing the input on would keep
                // the first image alive as the result of this step.
                return transparent(context, region);
            },
            1);
        readA->setIn(QStringLiteral("a"));
        const auto third = std::make_shared<ProbeTestParam>(
            [&](FilterContext &, const QRect &, const FilterImagePtr &, const FilterImagePtr &in) {
                firstAliveAtThird = !first.expired();
                return in;
            },
            1);
        QList<FilterParamPtr> chain{make, readA, third};
        if (readAgain)
            chain.append(primitive<OffsetParam>(QStringLiteral("a"), QStringLiteral("z")));
        auto element = FilterTestShape::rectangle(0, 0, 20, 20);
        auto filter = std::make_shared<FilterDefinition>();
        filter->setPrimitives(chain);
        ASSERT_TRUE(filter->renderFilteredObject(*element).isRendered());
        EXPECT_EQ(firstAliveAtThird, readAgain);
        // No step in either chain reads the source, so it must not be rendered.
        EXPECT_EQ(element->paintCount, 0);
    }
}

TEST(FilterChain, ProbesSeeTheGridOfTheEvaluation)
{
    struct Seen {
        QRect input;
        double scaleX = 0;
        double scaleY = 0;
    };
    // Left empty on purpose: the cases that use it keep the default region, which is the bounding
    // box with a tenth added on each side.
    const std::optional<QRectF> bboxRegion;
    const QRectF square(0, 0, 100, 100);
    // The outline 100 x 50 gives the region (-10, -5, 120, 60). An element evaluated separately at
    // scale 2 doubles this to (-20, -10, 240, 120). A resolution of 60 x 30 for a region of 120 x
    // 60 gives scale 0.5 on a grid that starts at (0, 0). If either number is 0, the resolution is
    // ignored and the plain grid returns, as with -1.
    const struct
    {
        QRectF outline;
        QTransform transform;
        bool separate;
        std::optional<QRectF> userRegion;
        int resX, resY;
        Seen expected;
    } cases[] = {
        {QRectF(0, 0, 100, 50), QTransform(), false, bboxRegion, -1, -1, {QRect(-10, -5, 120, 60), 1, 1}},
        {QRectF(0, 0, 100, 50), QTransform::fromScale(2, 2), true, bboxRegion, -1, -1,
         {QRect(-20, -10, 240, 120), 2, 2}},
        {QRectF(0, 0, 100, 50), QTransform(), false, bboxRegion, 60, 30, {QRect(0, 0, 60, 30), 0.5, 0.5}},
        {QRectF(0, 0, 50, 100), QTransform(), false, square, 10, 10, {QRect(0, 0, 10, 10), 0.1, 0.1}},
        {QRectF(0, 0, 50, 100), QTransform(), false, square, 100, 0, {QRect(0, 0, 100, 100), 1, 1}},
        {QRectF(0, 0, 100, 50), QTransform(), false, bboxRegion, 60, 0, {QRect(-10, -5, 120, 60), 1, 1}},
    };
    for (const auto &c : cases) {
        Seen seen;
        const auto probe = std::make_shared<ProbeTestParam>(
            [&](FilterContext &context, const QRect &region, const FilterImagePtr &, const FilterImagePtr &in) {
                EXPECT_EQ(region, in->rect());
                EXPECT_EQ(region, context.region());
                seen = {in->rect(), context.scaleX(), context.scaleY()};
                // Passes the input through, so the chain ends with an image and counts as
                // rendered.
                return in;
            },
            1);
        auto element = FilterTestShape::rectangle(c.outline.x(), c.outline.y(), c.outline.width(),
                                                  c.outline.height());
        element->separate = c.separate;
        element->setTransform(c.transform);
        auto filter = std::make_shared<FilterDefinition>();
        if (c.userRegion) {
            // The user region is given in user units. With bounding box units still on, its 100
            // would be read as a multiple of the outline's size.
            filter->setObjectBoundingBoxUnits(false);
            filter->setFilterRegion(c.userRegion);
        }
        filter->setFilterResX(c.resX);
        filter->setFilterResY(c.resY);
        filter->getPrimitives().append(probe);
        ASSERT_TRUE(filter->renderFilteredObject(*element).isRendered());
        EXPECT_EQ(seen.input, c.expected.input) << c.resX;
        EXPECT_DOUBLE_EQ(seen.scaleX, c.expected.scaleX);
        EXPECT_DOUBLE_EQ(seen.scaleY, c.expected.scaleY);
    }
}

TEST(FilterChain, FilterResolutionRunsTheChainOnItsOwnGrid)
{
    auto element = FilterTestShape::rectangle(0, 0, 50, 100);
    auto filter = std::make_shared<FilterDefinition>();
    filter->setObjectBoundingBoxUnits(false);
    filter->setFilterRegion(QRectF(0, 0, 100, 100));
    filter->setFilterResX(10);
    filter->setFilterResY(10);
    // The offset is in user units. At 10 cells for 100 units the 50 becomes 5 cells, and the
    // source from x = 0 to 50 ends up at 50 to 100.
    filter->getPrimitives().append(std::make_shared<OffsetParam>(50, 0));
    element->setFilter(filter);

    const FilterRendering rendering = filter->renderFilteredObject(*element);
    ASSERT_TRUE(rendering.isRendered());
    // The 10 x 10 result is scaled back to the region's size on the page.
    EXPECT_EQ(QRect(rendering.origin, rendering.image.size()), QRect(0, 0, 100, 100));
    const QImage &image = rendering.image;
    EXPECT_EQ(qAlpha(image.pixel(25, 50)), 0);
    EXPECT_EQ(image.pixel(75, 50), qRgba(255, 0, 0, 255));
    // The edge spreads over about one cell of 10 pixels.
    EXPECT_EQ(qAlpha(image.pixel(44, 50)), 0);
    EXPECT_GT(qAlpha(image.pixel(47, 50)), 0);
    EXPECT_LT(qAlpha(image.pixel(52, 50)), 255);
    EXPECT_EQ(qAlpha(image.pixel(56, 50)), 255);

    // A resolution beyond the limits is refused before anything is made.
    filter->setFilterResX(100000);
    filter->setFilterResY(100000);
    const FilterRendering refused = filter->renderFilteredObject(*element);
    EXPECT_EQ(refused.status, FilterRendering::Status::Refused);
    EXPECT_TRUE(refused.problem.contains(QLatin1String("100000 x 100000"))) << qPrintable(refused.problem);
    // The one painting comes from the first evaluation, so the refusal happened before the source
    // was rendered again.
    EXPECT_EQ(element->paintCount, 1);
}

TEST(FilterChain, CancelFromAnotherThreadStopsAtTheNextBand)
{
    // Atomic because the bands run on several threads while the canceller reads the count.
    std::atomic<int> bandsStarted{0};
    std::atomic<bool> nextPrimitiveRan{false};
    const auto looping = std::make_shared<ProbeTestParam>(
        [&](FilterContext &context, const QRect &region, const FilterImagePtr &, const FilterImagePtr &) {
            FilterImageBuilder builder(region, context);
            // A band does not return until the context says stop, so the workers stay busy with
            // their first band. The rest of the bands should then not be started at all.
            const bool done = parallelRows(region.height(), context, [&](int, int) {
                ++bandsStarted;
                while (!context.shouldStop())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            // parallelRows() reports false when it was stopped. The half-made image is dropped and
            // a null result ends the chain.
            return done ? builder.freeze() : FilterImagePtr();
        },
        0);
    const auto next = std::make_shared<ProbeTestParam>(
        [&](FilterContext &, const QRect &, const FilterImagePtr &, const FilterImagePtr &in) {
            nextPrimitiveRan = true;
            return in;
        },
        1);
    // The region adds 100 rows above and below the 1000, and a band has 16 rows: 1200 / 16 = 75.
    auto element = FilterTestShape::rectangle(0, 0, 1000, 1000); // 1200 rows: 75 bands
    auto filter = std::make_shared<FilterDefinition>();
    filter->setPrimitives({looping, next});

    // Shared between the evaluation, which watches it, and the canceller, which sets it.
    const auto token = std::make_shared<std::atomic<bool>>(false);
    // Cancels once the primitive runs (or after 10 s, which fails the test).
    std::thread canceller([&] {
        for (int waited = 0; bandsStarted.load() == 0 && waited < 10000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Gives the other workers time to begin a band too, so that the upper bound below is
        // tested with more than one of them running.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        token->store(true);
    });
    const FilterRendering rendering = filter->renderFilteredObject(*element, FilterContext::exportDeadlineMs, token);
    // Joined before the first check. The thread holds references to locals of this test, and
    // destroying a std::thread that is still joinable ends the program.
    canceller.join();
    EXPECT_EQ(rendering.status, FilterRendering::Status::Refused);
    EXPECT_TRUE(rendering.image.isNull());
    EXPECT_TRUE(rendering.problem.contains(QLatin1String("cancelled"))) << qPrintable(rendering.problem);
    EXPECT_GT(bandsStarted.load(), 0);
    // One band for each worker, plus one for the calling thread.
    EXPECT_LE(bandsStarted.load(), QThread::idealThreadCount() + 1);
    EXPECT_LT(bandsStarted.load(), 75);
    EXPECT_FALSE(nextPrimitiveRan.load());
}

// The offset sits two compounds deep and still has to give the pixels of the bare offset by (20,
// 40): the shape moved to (50, 70) and nothing left at (30, 50).
TEST(FilterChain, CompoundsEvaluateAsTheirContents)
{
    const auto inner = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{std::make_shared<OffsetParam>(20, 40)});
    const auto outer = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{inner});
    const Scene scene = paintScene({outer});
    EXPECT_EQ(scene.page.pixel(50, 70), seagreen.rgb());
    EXPECT_EQ(scene.page.pixel(30, 50), qRgb(255, 255, 255));
}

} // namespace
