/*
 * Checks how gradient definitions become linear or radial paints: stop offsets, colours and
 * opacities, end points, focus, spread and colour space. Each test reads a piece of markup with a
 * PaintReader and then looks up the paint in its context by id. Bad input is handled at the
 * smallest level that allows it: a failing stop keeps what it had already read, a bad attribute is
 * left out with a warning, and a gradient lacking something essential defines nothing.
 */
#include "PaintDocument.h"

#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Null when the id is unknown and also when it names a paint that is not a gradient.
std::shared_ptr<GradientPaintAgent> gradient(const PaintReader &reader, const QString &id)
{
    return std::dynamic_pointer_cast<GradientPaintAgent>(reader.context.paint(id));
}

// Wraps the stops in a gradient with valid points, so the stops alone decide the outcome. If no
// paint was defined the list is empty, and the caller's size check fails without touching a null
// pointer.
QList<float> fractionsOf(const QString &stops)
{
    PaintReader reader;
    reader.readContent(QStringLiteral("<gradient id=\"g\" start-point=\"0 0\" end-point=\"1 0\">") + stops
                       + QStringLiteral("</gradient>"));
    const auto paint = gradient(reader, QStringLiteral("g"));
    return paint ? paint->getFractions() : QList<float>();
}

} // namespace

TEST(GradientReadTest, FractionsOfStopsWithoutOffsets)
{
    struct Case
    {
        const char *stops;
        QList<float> fractions;
    };
    // A first stop without an offset goes to 0 and a last one to 1. A single free stop between 0
    // and 50% lands at 0.25. Offsets outside the range are clamped, so -1 becomes 0 and 7 becomes
    // 1.
    const Case cases[] = {
        {"<stop/><stop/><stop/>", {0.0f, 0.5f, 1.0f}},
        {"<stop/><stop/>", {0.0f, 1.0f}},
        {"<stop/><stop offset=\"0.8\"/><stop/>", {0.0f, 0.8f, 1.0f}},
        {"<stop/><stop/><stop offset=\"50%\"/><stop/><stop/>", {0.0f, 0.25f, 0.5f, 0.625f, 1.0f}},
        {"<stop offset=\"-1\"/><stop offset=\"7\"/>", {0.0f, 1.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stops);
        const QList<float> fractions = fractionsOf(QString::fromUtf8(c.stops));
        // Must stop the test on a mismatch, since the loop below indexes both lists with the same
        // counter.
        ASSERT_EQ(fractions.size(), c.fractions.size());
        for (qsizetype i = 0; i < fractions.size(); ++i)
            EXPECT_NEAR(fractions[i], c.fractions[i], 1e-6) << i;
    }
}

TEST(GradientReadTest, StopColoursOpacitiesAndStyle)
{
    PaintReader reader;
    reader.readContent(QStringLiteral(
        "<gradient id=\"g\" start-point=\"0 0\" end-point=\"1 0\">"
        "<stop stop-color=\"red\" stop-opacity=\"0.5\"/>"
        "<stop stop-color=\"red\" stop-opacity=\"1.5\"/>"
        "<stop stop-color=\"red\" stop-opacity=\"-2\"/>"
        "<stop style=\"stop-color: blue\" stop-color=\"lime\"/>"
        "<stop stop-color=\"lime\" style=\"stop-color: blue; stop-opacity: 0.2; offset: 90%\"/>"
        "<stop stop-opacity=\"0.5\"/>"
        "<stop/>"
        "</gradient>"));
    const auto paint = gradient(reader, QStringLiteral("g"));
    ASSERT_TRUE(paint);
    // Alpha is cut, not rounded: 0.5 * 255 = 127.5 gives 127. Opacity 1.5 is held to 1 and -2 to
    // 0. Where style and stop-color both set the colour, the one written later wins: lime in the
    // fourth stop, blue in the fifth. Without a colour the stop is black, and its opacity still
    // applies.
    const QList<QColor> expected = {QColor(255, 0, 0, 127), QColor(255, 0, 0, 255), QColor(255, 0, 0, 0),
                                    QColor(0, 255, 0),      QColor(0, 0, 255, 51),  QColor(0, 0, 0, 127),
                                    QColor(0, 0, 0)};
    ASSERT_EQ(paint->getColors().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(paint->getColors()[i].rgba(), expected[i].rgba()) << i;
    // The offset too may come from the style text.
    EXPECT_NEAR(paint->getFractions()[4], 0.9f, 1e-6);
    // Clamping an opacity that is out of range is silent.
    EXPECT_TRUE(reader.warnings.getText().isEmpty()) << reader.warnings.getText().toStdString();
}

TEST(GradientReadTest, AFailingStopKeepsWhatItHadRead)
{
    PaintReader reader;
    reader.readContent(QStringLiteral("<gradient id=\"g\" start-point=\"0 0\" end-point=\"1 0\">\n"
                                      "<stop stop-color=\"blue\"/>\n"
                                      "<stop offset=\"0.25\" stop-color=\"rgb(300,0,0)\" stop-opacity=\"0.5\"/>\n"
                                      "<stop offset=\"NaN\" stop-color=\"lime\"/>\n"
                                      "<stop stop-color=\"red\"/>\n"
                                      "</gradient>"));
    const auto paint = gradient(reader, QStringLiteral("g"));
    ASSERT_TRUE(paint);
    // Failing stops are kept, not dropped, so all four are counted.
    ASSERT_EQ(paint->getColors().size(), 4);
    // The offset is read ahead of the colour, so it survives the colour's failure.
    EXPECT_NEAR(paint->getFractions()[1], 0.25f, 1e-6);
    // The colour failed, so the opacity after it was not read either.
    EXPECT_EQ(paint->getColors()[1].rgba(), QColor(Qt::black).rgba());
    // A number that is not finite is refused before the colour is read.
    EXPECT_EQ(paint->getColors()[2].rgba(), QColor(Qt::black).rgba());
    const QString warnings = reader.warnings.getText();
    EXPECT_TRUE(warnings.contains(QStringLiteral("Warning> Something is not right at line #3. Message: stop...")))
        << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("Warning> Something is not right at line #4. Message: stop...")))
        << warnings.toStdString();
}

TEST(GradientReadTest, ZdqGradientDefinitions)
{
    PaintReader reader;
    // The points use a comma, a semicolon and a space between their numbers, and all three must be
    // accepted. The last three gradients each lack one thing: a second stop, a start point, and a
    // finite end point.
    reader.readContent(QStringLiteral(
        "<gradient id=\"lin\" type=\"linear\" start-point=\"1,2\" end-point=\"3;4\" focus-point=\"5 5\" "
        "spread-method=\"pad\" color-interpolation=\"linearRGB\">"
        "<stop stop-color=\"red\"/><stop stop-color=\"blue\"/></gradient>"
        "<gradient id=\"rad\" start-point=\"10 10\" end-point=\"13 14\" focus-point=\"11 12\" "
        "spread-method=\"repeat\"><stop/><stop/></gradient>"
        "<gradient id=\"reflect\" type=\"linear\" start-point=\"0 0\" end-point=\"1 0\" spread-method=\"bogus\">"
        "<stop/><stop/></gradient>"
        "<gradient id=\"plain\" type=\"radial\" start-point=\"0 0\" end-point=\"1 0\"><stop/><stop/></gradient>"
        "<gradient id=\"one\" start-point=\"0 0\" end-point=\"1 0\"><stop/></gradient>"
        "<gradient id=\"nostart\" end-point=\"1 0\"><stop/><stop/></gradient>"
        "<gradient id=\"badend\" start-point=\"0 0\" end-point=\"1 Infinity\"><stop/><stop/></gradient>"));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();

    const auto linear = std::dynamic_pointer_cast<LinearGradientPaintAgent>(reader.context.paint(QStringLiteral("lin")));
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->getId(), QStringLiteral("lin"));
    EXPECT_EQ(QPointF(linear->getStartX(), linear->getStartY()), QPointF(1, 2));
    EXPECT_EQ(QPointF(linear->getEndX(), linear->getEndY()), QPointF(3, 4));
    // The spread codes seen here are 0 for pad, 1 for reflect and 2 for repeat.
    EXPECT_EQ(linear->getCycleMethod(), 0);
    EXPECT_FALSE(linear->isSRGB());
    // A linear gradient drops the focus-point although the markup gives one.
    EXPECT_FALSE(linear->getFocus().has_value());
    EXPECT_EQ(linear->getColors(), (QList<QColor>{QColor(Qt::red), QColor(Qt::blue)}));

    // This gradient names no type, and radial is the default.
    const auto radial = std::dynamic_pointer_cast<RadialGradientPaintAgent>(reader.context.paint(QStringLiteral("rad")));
    ASSERT_TRUE(radial);
    // The radius is the distance from start to end: (13 - 10, 14 - 10) is (3, 4), whose length is
    // 5.
    EXPECT_FLOAT_EQ(radial->getRadius(), 5.0f);
    EXPECT_EQ(QPointF(radial->getStartX(), radial->getStartY()), QPointF(10, 10));
    EXPECT_EQ(radial->getFocus(), std::optional<QPointF>(QPointF(11, 12)));
    EXPECT_EQ(radial->getCycleMethod(), 2);
    EXPECT_TRUE(radial->isSRGB());
    EXPECT_TRUE(radial->getTransform().isIdentity());

    // An unknown spread name falls back to 1, the same value "plain" gets below with no spread at
    // all.
    EXPECT_EQ(gradient(reader, QStringLiteral("reflect"))->getCycleMethod(), 1);
    const auto plain = gradient(reader, QStringLiteral("plain"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getKind(), RadialGradientPaintAgent::kind());
    EXPECT_EQ(plain->getCycleMethod(), 1);
    EXPECT_FALSE(plain->getFocus().has_value());
    // Checking the context shows that the whole definition is absent, not merely unusable.
    for (const char *missing : {"one", "nostart", "badend"})
        EXPECT_FALSE(reader.context.contains(QString::fromUtf8(missing))) << missing;
    // The infinite coordinate is reported as a bad attribute, and the gradient then fails for want
    // of an end point.
    EXPECT_TRUE(reader.warnings.getText().contains(QStringLiteral("\"end-point\" of element \"gradient\"")));
}

TEST(GradientReadTest, ValuesThatAreNotFiniteAndOffsetsThatGoBack)
{
    PaintReader reader;
    reader.readContent(QStringLiteral(
        "<gradient id=\"back\" type=\"linear\" start-point=\"0 0\" end-point=\"100 0\">"
        "<stop offset=\"0.8\" stop-color=\"red\"/><stop offset=\"0.2\" stop-color=\"blue\"/></gradient>"
        "<gradient id=\"opacity\" type=\"linear\" start-point=\"0 0\" end-point=\"1 0\">"
        "<stop stop-color=\"red\" stop-opacity=\"Infinity\"/><stop/></gradient>"
        "<radialGradient id=\"radius\" r=\"NaN\" cx=\"0.25\">"
        "<stop stop-color=\"red\"/><stop stop-color=\"blue\"/></radialGradient>"));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();

    // Offsets that go back make a hard edge instead of no paint.
    const auto back = gradient(reader, QStringLiteral("back"));
    ASSERT_TRUE(back);
    // A brush style of NoBrush would mean that nothing is painted at all.
    EXPECT_NE(back->getPaint().style(), Qt::NoBrush);

    const auto opacity = gradient(reader, QStringLiteral("opacity"));
    ASSERT_TRUE(opacity);
    // The colour was read before the infinite opacity failed, so red stays, at full alpha.
    EXPECT_EQ(opacity->getColors().first().rgba(), QColor(Qt::red).rgba());

    // The radius is left out with a warning and takes its default.
    const auto radius = std::dynamic_pointer_cast<RadialGradientPaintAgent>(reader.context.paint(QStringLiteral("radius")));
    ASSERT_TRUE(radius);
    // The valid cx is kept beside the refused r, so one bad attribute does not reset the others.
    EXPECT_FLOAT_EQ(radius->getStartX(), 0.25f);
    // The end point lies one radius to the right of the centre, so the difference is the radius,
    // here the default 0.5.
    EXPECT_FLOAT_EQ(radius->getEndX() - radius->getStartX(), 0.5f);
    const QString warnings = reader.warnings.getText();
    EXPECT_TRUE(warnings.contains(QStringLiteral("Something is not right at line #1. Message: stop...")))
        << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("\"r\" of element \"radialGradient\""))) << warnings.toStdString();
}
