// The named arrowhead shapes, the predefined arrowheads and style sets, and
// preview images of style sets.
#include "ArrowTestSupport.h"

#include "util/ShapeBuilder.h"
#include "xcomponent/ArrowheadFactory.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using arrowtest::segments;

// Length 10 and width 8 differ on purpose: a shape that mixed them up would give other
// coordinates.
std::string shapeOf(const QString &name)
{
    return segments(ArrowheadFactory::createArrowhead(name, 10, 8, Arrowhead::PAINT_NONE, QColor(),
                                                      Arrowhead::PAINT_OUTLINE, QColor())
                        ->getShape());
}

// Two separate strokes that each start at the tip, not one bent line, so the tip appears twice.
const std::string kChevron = "M 0 0, L -10 4, M 0 0, L -10 -4";

} // namespace

TEST(ArrowheadFactory, NamesGiveTheirShapesAndAnythingElseTheChevron)
{
    // The shapes use the size differently. Circle and square are centred on the origin, while the
    // arrows and the triangle reach back from a tip at the origin. The verbar shows only the
    // width, as 4 to each side; the slash goes 5 each way along both axes. The doublearrow splits
    // the length of 10 into two chevrons of 5.
    const struct {
        const char *name;
        std::string shape;
    } cases[] = {
        {"circle", segments(ShapeBuilder::ellipse(-5, -4, 10, 8))},
        {"verbar", "M 0 -4, L 0 4"},
        {"slash", "M 5 -5, L -5 5"},
        {"arrow", kChevron},
        {"doublearrow", "M 0 0, L -5 4, M 0 0, L -5 -4, M -5 0, L -10 4, M -5 0, L -10 -4"},
        {"triangle", "M 0 0, L -10 4, L -10 -4, Z"},
        {"square", segments(ShapeBuilder::rectangle(-5, -4, 10, 8))},
        // Names are compared exactly.
        {"Arrow", kChevron},
        {"TRIANGLE", kChevron},
        {" circle", kChevron},
        {"", kChevron},
        {"star", kChevron},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shapeOf(QString::fromLatin1(c.name)), c.shape) << c.name;
}

TEST(ArrowheadFactory, MadeArrowheadsAnchorAtTheOriginWithoutOwnStroke)
{
    const ArrowheadPtr head = ArrowheadFactory::createArrowhead(
        QStringLiteral("square"), 6, 4, Arrowhead::PAINT_OWN, QColor(Qt::red), Arrowhead::PAINT_FILL, QColor());
    // The square's centre would be (0, 0) anyway; a triangle's is not.
    EXPECT_EQ(head->getAnchor(), QPointF(0, 0));
    // This triangle spans x from -10 to 0, so an anchor at its centre would be (-5, 0) and the tip
    // would reach 5 units past the chosen place on the outline.
    EXPECT_EQ(ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 10, 8, 0, QColor(), 0, QColor())
                  ->getAnchor(),
              QPointF(0, 0));
    EXPECT_EQ(head->getFillMode(), Arrowhead::PAINT_OWN);
    EXPECT_EQ(head->getFillPaint(), QColor(Qt::red));
    EXPECT_EQ(head->getDrawMode(), Arrowhead::PAINT_FILL);
    EXPECT_FALSE(head->getDrawPaint().isValid());
    EXPECT_FALSE(head->getStroke());
    EXPECT_TRUE(head->isUseOutlineStroke());
}

TEST(ArrowheadFactory, TenPredefinedArrowheadsMadeOnce)
{
    const QList<ArrowheadPtr> &heads = ArrowheadFactory::getPredefinedArrowheads();
    ASSERT_EQ(heads.size(), 10);
    // Compares addresses, not contents: a second call has to hand out the same list, which also
    // lets the styles test below compare heads by pointer.
    EXPECT_EQ(&heads, &ArrowheadFactory::getPredefinedArrowheads());

    const int own = Arrowhead::PAINT_OWN, outline = Arrowhead::PAINT_OUTLINE, none = Arrowhead::PAINT_NONE;
    // The order matters because other tests pick by index: head 5 is the filled triangle used in
    // sets 10 and 11, and head 7 is the 6 x 6 square.
    const struct {
        const char *name;
        double length, width;
        int fill, draw;
    } table[] = {
        {"circle", 4, 4, own, outline},     {"circle", 4, 4, outline, none},
        {"arrow", 10, 8, none, outline},    {"doublearrow", 16, 8, none, outline},
        {"triangle", 10, 8, none, outline}, {"triangle", 10, 8, outline, outline},
        {"triangle", 10, 8, own, outline},  {"square", 6, 6, own, outline},
        {"slash", 8, 8, none, outline},     {"verbar", 8, 8, none, outline},
    };
    QStringList ids;
    for (int i = 0; i < 10; ++i) {
        const auto &row = table[i];
        const Arrowhead &head = *heads[i];
        // The fresh head supplies only the expected shape. It gets no fill colour, whereas the
        // predefined heads with an own fill carry white, so the paints are checked separately.
        const ArrowheadPtr expected = ArrowheadFactory::createArrowhead(
            QString::fromLatin1(row.name), row.length, row.width, row.fill, QColor(), row.draw, QColor());
        EXPECT_EQ(segments(head.getShape()), segments(expected->getShape())) << i;
        EXPECT_EQ(head.getFillMode(), row.fill) << i;
        EXPECT_EQ(head.getDrawMode(), row.draw) << i;
        EXPECT_EQ(head.getFillPaint(), row.fill == own ? QColor(Qt::white) : QColor()) << i;
        EXPECT_FALSE(head.getDrawPaint().isValid()) << i;
        EXPECT_EQ(head.getAnchor(), QPointF(0, 0)) << i;
        ids << head.getId();
    }
    // Heads that share a shape, such as the three triangles, still need ids of their own; a
    // repeated id would make the list shorter than 10.
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 10);
}

TEST(ArrowheadFactory, PredefinedStylesAndStyleSets)
{
    const QList<ArrowheadPtr> &heads = ArrowheadFactory::getPredefinedArrowheads();
    const QList<ArrowStyle> styles = ArrowheadFactory::getPredefinedArrowStyles();
    ASSERT_EQ(styles.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(styles[i].getArrowhead(), heads[i]);
        EXPECT_EQ(styles[i].getPosition(), 1.0f);
        EXPECT_EQ(styles[i].getRotation(), 0.0f);
    }

    // There are two sets for each head: set 2i has it at the end only and set 2i + 1 at both ends,
    // so head 4 has sets 8 and 9.
    const QList<QList<ArrowStyle>> sets = ArrowheadFactory::getPredefinedStyleSets();
    ASSERT_EQ(sets.size(), 20);
    for (int i = 0; i < 10; ++i) {
        const QList<ArrowStyle> &end = sets[2 * i];
        ASSERT_EQ(end.size(), 1);
        EXPECT_EQ(end[0].getArrowhead(), heads[i]);
        EXPECT_EQ(end[0].getPosition(), 1.0f);
        EXPECT_EQ(end[0].getRotation(), 0.0f);
        const QList<ArrowStyle> &both = sets[2 * i + 1];
        ASSERT_EQ(both.size(), 2);
        EXPECT_EQ(both[0].getArrowhead(), heads[i]);
        EXPECT_EQ(both[1].getArrowhead(), heads[i]);
    }
    // 9 = 2 x 4 + 1, a set for both ends. The start comes first, at position 0 and given a half
    // turn so that it points out of the line, and the end follows.
    const QList<ArrowStyle> &set9 = sets[9];
    EXPECT_EQ(set9[0].getPosition(), 0.0f);
    EXPECT_EQ(set9[0].getRotation(), 3.1415927f);
    EXPECT_EQ(set9[1].getPosition(), 1.0f);
    EXPECT_EQ(set9[1].getRotation(), 0.0f);
}

TEST(ArrowheadFactory, PreviewDrawsTheSetOnABlackLine)
{
    // Set 11: the filled triangle at both ends.
    const QList<ArrowStyle> set = ArrowheadFactory::getPredefinedStyleSets()[11];
    // The height is passed before the width, the reverse of QSize below.
    const QImage image = ArrowheadFactory::createPreviewImage(set, 20, 60);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(60, 20));
    EXPECT_TRUE(image.hasAlphaChannel());

    const QColor line = image.pixelColor(30, 10);
    // A thin line may cover its pixel row only in part, so thresholds are used; the heads cover
    // their pixels fully and have to match black exactly.
    EXPECT_GT(line.alpha(), 100);
    EXPECT_LT(line.lightness(), 60);
    EXPECT_EQ(image.pixelColor(48, 10), QColor(Qt::black)); // inside the end's head
    EXPECT_EQ(image.pixelColor(11, 10), QColor(Qt::black)); // inside the start's head
    // Six units above the line, beyond the head's half width of 4.
    EXPECT_EQ(image.pixelColor(48, 4).alpha(), 0);
    EXPECT_EQ(image.pixelColor(3, 10).alpha(), 0);  // before the margin
    EXPECT_EQ(image.pixelColor(57, 10).alpha(), 0); // after it
    EXPECT_EQ(image.pixelColor(30, 2).alpha(), 0);

    // The styles given are not placed themselves: copies are.
    EXPECT_FALSE(set[0].getPlacedOn());

    // Only the end: nothing at the start.
    const QImage endOnly = ArrowheadFactory::createPreviewImage(ArrowheadFactory::getPredefinedStyleSets()[10], 20, 60);
    EXPECT_EQ(endOnly.pixelColor(48, 10), QColor(Qt::black));
    // Row 8 is two above the line, so only a head can colour it. In row 10 the line itself could
    // cover x = 11 and hide whether a head is there.
    EXPECT_EQ(endOnly.pixelColor(11, 8).alpha(), 0);
    EXPECT_EQ(image.pixelColor(11, 8), QColor(Qt::black));

    // A wider margin moves the line's ends in.
    const QImage wide = ArrowheadFactory::createPreviewImage(set, 20, 60, 20.0);
    // A margin of 20 at both sides of a 60 wide image leaves the line x = 20 to 40, so x = 12 has
    // to be blank.
    EXPECT_EQ(wide.pixelColor(12, 10).alpha(), 0);
    EXPECT_GT(wide.pixelColor(30, 10).alpha(), 0);
}

TEST(ArrowheadFactory, NoPreviewForAnEmptySet)
{
    // A null image tells the caller that there is no style to show, where a bare line would look
    // like a valid preview.
    EXPECT_TRUE(ArrowheadFactory::createPreviewImage({}, 20, 60).isNull());
    EXPECT_TRUE(ArrowheadFactory::createPreviewImage({}, 20, 60, 2.0).isNull());
}

// Markers rendered for a slider: the line runs from the left edge to the
// shortening before the right one, so a marker at p sits at p x (width -
// shortening).
TEST(ArrowheadFactory, RenderedMarkersLineUpWithTheLineFromTheLeftEdge)
{
    // Its own fill is white, which is still opaque, so the alpha checks below can see it.
    const ArrowheadPtr square = ArrowheadFactory::getPredefinedArrowheads()[7]; // filled 6 x 6 square
    const QList<ArrowStyle> markers = {ArrowStyle(0.5f, 0.0f, square)};
    // The line takes 130 - 30 = 100 units, so position 0.5 puts the marker at x = 50 and its
    // square from 47 to 53.
    const QImage image = ArrowheadFactory::renderMarkers(30.0, 20, 130, markers);
    ASSERT_EQ(image.size(), QSize(130, 20));
    EXPECT_GT(image.pixelColor(1, 10).alpha(), 100);   // the line starts at the edge
    EXPECT_GT(image.pixelColor(98, 10).alpha(), 100);
    EXPECT_EQ(image.pixelColor(104, 10).alpha(), 0);   // and ends 30 before the right one
    EXPECT_GT(image.pixelColor(50, 8).alpha(), 100);   // the square around x = 50
    // Row 8 is off the line, so paint here or at x = 44 could only come from a marker that is too
    // large or shifted.
    EXPECT_EQ(image.pixelColor(56, 8).alpha(), 0);
    EXPECT_EQ(image.pixelColor(44, 8).alpha(), 0);
    EXPECT_TRUE(ArrowheadFactory::renderMarkers(30.0, 20, 130, {}).isNull());
}
