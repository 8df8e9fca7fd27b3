/*
 * Exercises strokes that are mostly built by StrokeFactory::createStroke from BasicStrokeParam
 * records: which records are refused, how strokes compare and hash, and what they draw. Drawing is
 * checked first through the settings given to a QPen and a QPainterPathStroker, then by its
 * result, sampling the outline from createStrokedShape and the pixels painted by draw. Dash
 * lengths enter a record in user units but reach Qt in multiples of the pen width, so the tests
 * check both the converted numbers and where the dashes end up.
 */
#include "stroke/BasicStrokeParam.h"
#include "stroke/MyBasicStroke.h"
#include "stroke/StrokeFactory.h"
#include "util/MathUtil.h"
#include "util/StellarcException.h"

#include <QPainterPath>
#include <QPainter>
#include <QPainterPathStroker>

#include <gtest/gtest.h>

#include <limits>

TEST(GenericStroke, RejectsWhatTheClassicStrokeRejects)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Sets the limit after construction, because the constructor would raise 0.5 to 1 and the
    // record would no longer hold the value under test.
    auto withMiter = [](float limit, int join) {
        BasicStrokeParam p(1.0f, 0, join);
        p.setMiterLimit(limit);
        return p;
    };
    // NaN is refused as well as negative numbers, both for the width and inside a dash list. A
    // dash list must hold at least one length, and not all of them may be zero.
    const struct {
        const char *what;
        BasicStrokeParam param;
    } rejected[] = {
        {"width -1", BasicStrokeParam(-1.0f)},
        {"width NaN", BasicStrokeParam(nan)},
        {"dashes {0,0}", BasicStrokeParam(QList<float>{0.0f, 0.0f})},
        {"dashes {}", BasicStrokeParam(QList<float>{})},
        {"dashes {-1,2}", BasicStrokeParam(QList<float>{-1.0f, 2.0f})},
        {"dash NaN", BasicStrokeParam(QList<float>{nan, 2.0f})},
        {"phase -1", BasicStrokeParam(1.0f, 0, 0, 2.0f, QList<float>{1.0f}, -1.0f)},
        {"miter 0.5 with miter join", withMiter(0.5f, 0)},
        {"cap 3", BasicStrokeParam(1.0f, 3, 0)},
        {"join -1", BasicStrokeParam(1.0f, 0, -1)},
    };
    for (const auto &c : rejected)
        EXPECT_THROW(StrokeFactory::createStroke(c.param), StellarcException) << c.what;

    // Values near the ones above that must still pass: the miter limit counts only with a miter
    // join, a zero dash is fine beside a positive one, and a negative phase is ignored without
    // dashes.
    const struct {
        const char *what;
        BasicStrokeParam param;
    } accepted[] = {
        {"width 0", BasicStrokeParam(0.0f)},
        {"miter 0.5 with bevel join", withMiter(0.5f, 2)},
        {"dashes {0,3}", BasicStrokeParam(QList<float>{0.0f, 3.0f})},
        {"phase -1 without dashes", BasicStrokeParam(1.0f, 0, 0, 2.0f, std::nullopt, -1.0f)},
    };
    for (const auto &c : accepted)
        EXPECT_NO_THROW(StrokeFactory::createStroke(c.param)) << c.what;
}

TEST(GenericStroke, ValueEqualityAndHash)
{
    const BasicStrokeParam param(2.5f, 1, 2, 3.0f, QList<float>{6.0f, 2.0f}, 1.0f);
    const GenericStrokePtr a = StrokeFactory::createStroke(param);
    const GenericStrokePtr b = StrokeFactory::createStroke(param);
    // The identifiers differ, so equals and hashCode have to leave them out and go by the values
    // alone.
    ASSERT_NE(a->getId(), b->getId());
    EXPECT_TRUE(a->equals(*b));
    EXPECT_EQ(a->hashCode(), b->hashCode());

    // Changes width, cap, join, miter limit, dashes and phase in turn. The doubled list 6 2 6 2
    // would paint the same dashes as 6 2, yet it counts as a different value; the last record has
    // no dashes at all.
    const BasicStrokeParam different[] = {
        BasicStrokeParam(2.0f, 1, 2, 3.0f, QList<float>{6.0f, 2.0f}, 1.0f),
        BasicStrokeParam(2.5f, 0, 2, 3.0f, QList<float>{6.0f, 2.0f}, 1.0f),
        BasicStrokeParam(2.5f, 1, 1, 3.0f, QList<float>{6.0f, 2.0f}, 1.0f),
        BasicStrokeParam(2.5f, 1, 2, 4.0f, QList<float>{6.0f, 2.0f}, 1.0f),
        BasicStrokeParam(2.5f, 1, 2, 3.0f, QList<float>{6.0f, 3.0f}, 1.0f),
        BasicStrokeParam(2.5f, 1, 2, 3.0f, QList<float>{6.0f, 2.0f, 6.0f, 2.0f}, 1.0f),
        BasicStrokeParam(2.5f, 1, 2, 3.0f, QList<float>{6.0f, 2.0f}, 0.0f),
        BasicStrokeParam(2.5f, 1, 2, 3.0f),
    };
    for (const auto &p : different)
        EXPECT_FALSE(a->equals(*StrokeFactory::createStroke(p))) << p.getWidth();
}

TEST(GenericStroke, HashOfTheClassicStroke)
{
    // The classic stroke hash over (width, join, cap, miter[, phase, dashes])
    // as float bits, then spread by pi for MyBasicStroke.
    const struct {
        BasicStrokeParam param;
        qint32 baseHash;
    } cases[] = {
        {BasicStrokeParam(), -796917760},
        {BasicStrokeParam(QList<float>{5.0f}), 278921216},
    };
    for (const auto &c : cases) {
        const MyBasicStroke stroke(c.param);
        // The qualified name picks the hash of the base class, before MyBasicStroke multiplies it
        // by pi.
        EXPECT_EQ(stroke.GenericStroke::hashCode(), c.baseHash);
        // For the first row the product is about -2.5e9, which does not fit a qint32, so the
        // expected value goes through MathUtil::toInt instead of a plain cast.
        EXPECT_EQ(stroke.hashCode(), MathUtil::toInt(c.baseHash * 3.141592653589793));
    }
}

TEST(GenericStroke, PenAndStrokerConfiguration)
{
    const struct {
        BasicStrokeParam param;
        qreal width;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
        qreal miterLimit;
        // Dash lengths divided by the pen width, as Qt wants them: 8 and 4 at width 4 become 2 and
        // 1, and phase 2 becomes an offset of 0.5. A list of odd length is written twice so that
        // dashes and gaps pair up: 5 at width 2 becomes 2.5 and 2.5. At width 0 the lengths are
        // taken as they are.
        QList<qreal> pattern;
        qreal offset;
    } cases[] = {
        {BasicStrokeParam(4.0f, 0, 0, 3.0f), 4, Qt::FlatCap, Qt::SvgMiterJoin, 3, {}, 0},
        {BasicStrokeParam(4.0f, 1, 1, 3.0f, QList<float>{8.0f, 4.0f}, 2.0f), 4, Qt::RoundCap, Qt::RoundJoin, 3,
         {2, 1}, 0.5},
        {BasicStrokeParam(2.0f, 2, 2, 1.0f, QList<float>{5.0f}, 0.0f), 2, Qt::SquareCap, Qt::BevelJoin, 1,
         {2.5, 2.5}, 0},
        {BasicStrokeParam(0.0f, 0, 0, 1.0f, QList<float>{1.0f, 2.0f, 3.0f}, 1.0f), 0, Qt::FlatCap, Qt::SvgMiterJoin,
         1, {1, 2, 3, 1, 2, 3}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        const GenericStrokePtr stroke = StrokeFactory::createStroke(c.param);
        const QPen pen = stroke->createPen(QBrush(Qt::red));
        EXPECT_EQ(pen.brush().color(), QColor(Qt::red));
        EXPECT_EQ(pen.widthF(), c.width);
        // Width 0 must give a cosmetic pen, whose width does not follow the painter's transform.
        EXPECT_EQ(pen.isCosmetic(), c.width == 0);
        EXPECT_EQ(pen.capStyle(), c.cap);
        EXPECT_EQ(pen.joinStyle(), c.join);
        EXPECT_EQ(pen.miterLimit(), c.miterLimit);
        if (c.pattern.isEmpty()) {
            EXPECT_EQ(pen.style(), Qt::SolidLine);
        } else {
            EXPECT_EQ(pen.style(), Qt::CustomDashLine);
            EXPECT_EQ(pen.dashPattern(), c.pattern);
            EXPECT_EQ(pen.dashOffset(), c.offset);
        }

        QPainterPathStroker stroker;
        stroke->configureStroker(stroker);
        // A stroker has no hairline, so width 0 becomes 1 here. Its dash pattern can still equal
        // the pen's, since dividing by 1 changes nothing.
        EXPECT_EQ(stroker.width(), c.width > 0 ? c.width : 1.0);
        EXPECT_EQ(stroker.capStyle(), c.cap);
        EXPECT_EQ(stroker.joinStyle(), c.join);
        EXPECT_EQ(stroker.miterLimit(), c.miterLimit);
        if (!c.pattern.isEmpty()) {
            EXPECT_EQ(stroker.dashPattern(), c.pattern);
            EXPECT_EQ(stroker.dashOffset(), c.offset);
        }
    }
}

TEST(GenericStroke, MiterLimitBevelsLongCorners)
{
    // A right angle has a miter ratio of sqrt(2): mitered from a limit of 1.42,
    // bevelled below (not clipped, as Qt's own miter join would).
    QPainterPath corner;
    corner.moveTo(0, 20);
    corner.lineTo(20, 20);
    corner.lineTo(20, 0);
    const QPointF tip(21.9, 21.9); // inside the miter tip at (22, 22) only
    const QPointF flat(21.4, 21.4); // inside a bevel or a clipped miter
    // At width 4 the miter of this corner is about 5.66 long. The limit 1.45 allows 5.8 and keeps
    // it, while 1.4 allows 5.6 and does not. The bevel then runs along x + y = 42, from (22, 20)
    // to (20, 22), and both sample points lie beyond that edge.
    for (const auto &[limit, mitered] : {std::pair{1.45f, true}, std::pair{1.4f, false}}) {
        const GenericStrokePtr stroke = StrokeFactory::createStroke(BasicStrokeParam(4.0f, 0, 0, limit));
        const QPainterPath outline = stroke->createStrokedShape(corner);
        EXPECT_EQ(outline.contains(tip), mitered) << limit;
        EXPECT_EQ(outline.contains(flat), mitered) << limit;
    }
}

TEST(GenericStroke, DashRunsInUserUnits)
{
    QPainterPath line;
    line.moveTo(0, 10);
    line.lineTo(60, 10);
    struct Case {
        BasicStrokeParam param;
        QList<std::pair<qreal, bool>> samples; // x along the line, covered
    };
    const Case cases[] = {
        {BasicStrokeParam(4.0f, 0, 0, 1.0f, QList<float>{8.0f, 4.0f}, 0.0f),
         {{1, true}, {7.5, true}, {8.5, false}, {11.5, false}, {12.5, true}, {19.5, true}, {20.5, false}}},
        {BasicStrokeParam(2.0f, 0, 0, 1.0f, QList<float>{5.0f}, 0.0f),
         {{0.5, true}, {4.5, true}, {5.5, false}, {9.5, false}, {10.5, true}, {15.5, false}}},
        {BasicStrokeParam(4.0f, 0, 0, 1.0f, QList<float>{8.0f, 4.0f}, 6.0f), // the phase shifts the pattern
         {{1, true}, {2.5, false}, {5.5, false}, {6.5, true}, {13.5, true}, {14.5, false}}},
    };
    for (const Case &c : cases) {
        const GenericStrokePtr stroke = StrokeFactory::createStroke(c.param);
        const QPainterPath outline = stroke->createStrokedShape(line);

        QImage image(64, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        stroke->draw(painter, line, QBrush(Qt::black), StrokeControl::Pure);
        painter.end();

        for (const auto &[x, covered] : c.samples) {
            // Outline and painted pixels are held to the same samples, so the two cannot drift
            // apart.
            EXPECT_EQ(outline.contains(QPointF(x, 10)), covered) << "outline at " << x;
            EXPECT_EQ(qAlpha(image.pixel(MathUtil::toInt(x), 10)) > 0, covered) << "pen at " << x;
        }
    }
}

TEST(GenericStroke, ZeroWidthStrokesAsHairline)
{
    const GenericStrokePtr stroke = StrokeFactory::createStroke(BasicStrokeParam(0.0f));
    QPainterPath line;
    line.moveTo(0, 10);
    line.lineTo(20, 10);
    const QRectF bounds = stroke->createStrokedShape(line).boundingRect();
    // The outline is a real area one user unit high, matching the stroker width of 1 that stands
    // in for 0.
    EXPECT_NEAR(bounds.height(), 1.0, 1e-9);

    // A cosmetic pen stays one device pixel wide under zoom.
    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(4, 4);
    stroke->draw(painter, line, QBrush(Qt::black), StrokeControl::Pure);
    painter.end();
    int rows = 0;
    // Column 40 is user x 10, the middle of the line. At scale 4 a line one user unit wide would
    // cover four rows, so a single row shows that the zoom was not applied to the width.
    for (int y = 0; y < 80; ++y)
        rows += qAlpha(image.pixel(40, y)) > 0 ? 1 : 0;
    EXPECT_EQ(rows, 1);
}
