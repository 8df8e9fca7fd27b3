/*
 * Exercises the background object: the mapping between position names and codes, the offset
 * computed for a position, painting onto a page, and building a background out of a whole page.
 * Painting tests draw red boxes onto images and count or probe red pixels, so most expected
 * figures follow from box size, tile size and page size. Building from a page also changes that
 * page, because copies of its old background elements are placed in front of its own. The last
 * tests look from the page's side at how it takes over colour and position from what it is given.
 */
#include "PresentationTestSupport.h"

#include "page/PageBackground.h"
#include "page/SlideModel.h"
#include "util/IdGenerator.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A position name and the code it should give. Names not in the table share code 0 with "stretch".
struct NameCase {
    QString name;
    int code;
};

// A position code and the top left corner it should give for a fixed page and background size.
struct OffsetCase {
    int code;
    QPoint offset;
};

// Paints the background onto a fresh image of the page size.
QImage paintBackground(PageBackground &background, int width, int height, int position)
{
    QImage image = transparentImage(width, height);
    QPainter painter(&image);
    background.paint(painter, width, height, position);
    // The painter must let go of the image before the image is handed on.
    painter.end();
    return image;
}

// Checks the whole shape of a generated id: the prefix, then exactly 16 characters, of which the
// first four are the run prefix. "Theme_" has 6 characters, so such an id is 22 long, and one with
// "Obj_" is 20. The length test also catches a prefix that was put on twice.
bool hasOnlyPrefix(const QString &id, const QString &prefix)
{
    return id.startsWith(prefix) && id.size() == prefix.size() + 16 && IdGenerator::isValidId(id)
           && id.mid(prefix.size(), 4) == IdGenerator::runPrefix();
}

} // namespace

// --- Names, codes and the mode --------------------------------------------------

TEST(PageBackgroundTest, NamesGiveCodesInAnyCase)
{
    // Case is ignored, and an unknown word, the word "default" and a null string all end at 0. A
    // caller therefore cannot tell a misspelt name from "stretch" by the code.
    const NameCase cases[] = {
        {QStringLiteral("TILE"), 11},      {QStringLiteral("tile"), 11},   {QStringLiteral("Center"), 1},
        {QStringLiteral("southEAST"), 9},  {QStringLiteral("none"), 10},   {QStringLiteral("stretch"), 0},
        {QStringLiteral("diagonal"), 0},   {QStringLiteral("default"), 0}, {QString(), 0},
        {QStringLiteral(""), 0},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(PageBackground::getPositionCode(c.name), c.code) << c.name.toStdString();
}

TEST(PageBackgroundTest, NameLookupIgnoresTheLocale)
{
    // The default locale belongs to the whole process. It is remembered here and put back straight
    // after the two lookups, so that no other test runs under Turkish rules.
    const QLocale kept;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const int tile = PageBackground::getPositionCode(QStringLiteral("TILE"));
    const int northwest = PageBackground::getPositionCode(QStringLiteral("NORTHWEST"));
    QLocale::setDefault(kept);
    EXPECT_EQ(tile, 11);
    EXPECT_EQ(northwest, 6);
}

TEST(PageBackgroundTest, CodesGiveNamesAndDefaultOutsideTheTable)
{
    const QStringList names{"stretch",   "center",    "west",      "east",      "north", "south",
                            "northwest", "northeast", "southwest", "southeast", "none",  "tile"};
    for (int code = 0; code < 12; ++code) {
        EXPECT_EQ(PageBackground::getPositionName(code), names.at(code));
        // Codes 0 to 11 survive the way to a name and back, so either form can stand for the other
        // inside the table.
        EXPECT_EQ(PageBackground::getPositionCode(names.at(code)), code);
    }
    // Outside the table there is no way back: 12 becomes "default", and "default" becomes 0.
    EXPECT_EQ(PageBackground::getPositionName(12), QStringLiteral("default"));
    EXPECT_EQ(PageBackground::getPositionName(-1), QStringLiteral("default"));
}

// As a mode, 0 cannot be stored, because code 0 given to offsetFor means "use the mode". Setting
// 0, directly or through a name that maps to it, leaves NONE. This includes "stretch", so
// stretching has to be asked for through the position code and not through the mode.
TEST(PageBackgroundTest, ModeZeroIsStoredAsNone)
{
    PageBackground background;
    EXPECT_EQ(background.getMode(), PageBackground::NONE);
    background.setModeByName(QStringLiteral("tile"));
    EXPECT_EQ(background.getMode(), PageBackground::TILE);
    background.setModeByName(QStringLiteral("stretch"));
    EXPECT_EQ(background.getMode(), PageBackground::NONE);
    // A valid mode goes in first, so the next step shows 0 turning into NONE and not simply being
    // ignored.
    background.setMode(3);
    EXPECT_EQ(background.getMode(), 3);
    background.setMode(0);
    EXPECT_EQ(background.getMode(), PageBackground::NONE);
    background.setModeByName(QStringLiteral("unknown"));
    EXPECT_EQ(background.getMode(), PageBackground::NONE);
}

TEST(PageBackgroundTest, DefaultsAndIdentifiers)
{
    PageBackground empty;
    EXPECT_FALSE(empty.getElement());
    EXPECT_FALSE(empty.hasColor());
    EXPECT_FALSE(empty.hasDimension());
    EXPECT_TRUE(hasOnlyPrefix(empty.getId(), QStringLiteral("Theme_"))) << empty.getId().toStdString();
    EXPECT_NE(PageBackground().getId(), empty.getId());

    auto box = makeBox(0, 0, 10, 10);
    const QString boxId = box->getId();
    PageBackground single(box);
    EXPECT_EQ(single.getElement(), box);
    // The constructor keeps the very element it was given and renames it, so the caller's box has
    // a new id afterwards.
    EXPECT_NE(box->getId(), boxId);
    EXPECT_TRUE(hasOnlyPrefix(box->getId(), QStringLiteral("Obj_"))) << box->getId().toStdString();

    // A null element is accepted. The braces keep the line from being read as a function
    // declaration.
    PageBackground none{XComponentPtr()};
    EXPECT_FALSE(none.getElement());
}

TEST(PageBackgroundTest, ListConstructorTakesNoneOneOrAGroup)
{
    EXPECT_FALSE(PageBackground(XComponentList{}).getElement());

    auto only = makeBox(0, 0, 10, 10);
    // Null entries are dropped before counting, so this list holds one element and is used as it
    // is, with no group around it.
    PageBackground one(XComponentList{nullptr, only});
    EXPECT_EQ(one.getElement(), only);

    auto a = makeBox(0, 0, 10, 10);
    auto b = makeBox(20, 0, 10, 10);
    PageBackground two(XComponentList{a, nullptr, b});
    ASSERT_TRUE(two.getElement());
    EXPECT_EQ(two.getElement()->getTypeName(), XCompound::typeName());
    // The group holds the same objects in list order, with the null in the middle gone.
    EXPECT_EQ(two.getElement()->getChildren(), (XComponentList{a, b}));
    EXPECT_TRUE(hasOnlyPrefix(two.getElement()->getId(), QStringLiteral("Obj_")));
}

// A size with either side at 1 or below is ignored as a whole. It does not clear an earlier size,
// as the last step shows: -5 x 100 leaves 2 x 2 in force.
TEST(PageBackgroundTest, DimensionNeedsBothSidesAboveOne)
{
    PageBackground background;
    background.setDimension(QSize(1, 50));
    EXPECT_FALSE(background.hasDimension());
    background.setDimension(QSize(50, 0));
    EXPECT_FALSE(background.hasDimension());
    background.setDimension(QSize(2, 2));
    EXPECT_EQ(background.getDimension(), QSize(2, 2));
    background.setDimension(QSize(-5, 100));
    EXPECT_EQ(background.getDimension(), QSize(2, 2));
}

// --- Offsets --------------------------------------------------------------------

TEST(PageBackgroundTest, OffsetsOfAllCodesOnAnEightHundredBySixHundredPage)
{
    // The room left over is 800 - 200 = 600 across and 600 - 100 = 500 down. Centred directions
    // use half of it, 300 and 250, and the far edges use all of it. Codes 10 and 11 and those
    // outside the table do not move.
    auto background = makeBackground(makeBox(0, 0, 200, 100), QSize(200, 100));
    const OffsetCase cases[] = {
        {1, {300, 250}}, {2, {0, 250}},   {3, {600, 250}}, {4, {300, 0}}, {5, {300, 500}}, {6, {0, 0}},
        {7, {600, 0}},   {8, {0, 500}},   {9, {600, 500}}, {10, {0, 0}}, {11, {0, 0}},    {12, {0, 0}},
        {-3, {0, 0}},
    };
    // Height comes before width in offsetFor, the other way round from the paint call.
    for (const OffsetCase &c : cases)
        EXPECT_EQ(background->offsetFor(c.code, 600, 800), c.offset) << "code " << c.code;
}

TEST(PageBackgroundTest, OffsetsUseIntegerDivisionAndCodeZeroTheMode)
{
    auto background = makeBackground(makeBox(0, 0, 200, 100), QSize(200, 100));
    // (801 - 200) / 2 = 300 and (601 - 100) / 2 = 250; larger than the page: -25.
    EXPECT_EQ(background->offsetFor(1, 601, 801), QPoint(300, 250));
    EXPECT_EQ(background->offsetFor(1, 50, 150), QPoint(-25, -25));

    // Code 0 hands the choice to the background's own mode, which is still NONE here. Once the
    // mode is SOUTHEAST the same call gives the far corner.
    EXPECT_EQ(background->offsetFor(0, 600, 800), QPoint(0, 0));
    background->setMode(PageBackground::SOUTHEAST);
    EXPECT_EQ(background->offsetFor(0, 600, 800), QPoint(600, 500));
    background->setMode(PageBackground::TILE);
    EXPECT_EQ(background->offsetFor(0, 600, 800), QPoint(0, 0));
}

TEST(PageBackgroundTest, NoElementOrNoDimensionDoesNotMove)
{
    PageBackground empty;
    // The size alone would allow an offset, so the zero results come from the absent element.
    empty.setDimension(QSize(200, 100));
    EXPECT_EQ(empty.offsetFor(1, 600, 800), QPoint(0, 0));
    EXPECT_EQ(empty.offsetFor(9, 600, 800), QPoint(0, 0));

    // Without a dimension the background counts as made for the page.
    PageBackground unsized(makeBox(0, 0, 200, 100));
    EXPECT_EQ(unsized.offsetFor(1, 600, 800), QPoint(0, 0));
    EXPECT_EQ(unsized.offsetFor(9, 600, 800), QPoint(0, 0));
}

// --- Painting -------------------------------------------------------------------

TEST(PageBackgroundTest, WithoutElementNoCodePaintsAnything)
{
    PageBackground background;
    background.setDimension(QSize(100, 100));
    // Runs one step past the table on both sides, so codes outside it are tried as well.
    for (int code = -1; code <= 12; ++code) {
        QImage image(50, 50, QImage::Format_ARGB32);
        // A partly transparent colour, so that clearing, filling or blending would all show up as
        // a difference.
        image.fill(qRgba(10, 20, 30, 40));
        // Stays as it was: the two images share their pixels until the painter starts on the other
        // one, which then takes a copy of its own.
        const QImage before = image;
        QPainter painter(&image);
        background.paint(painter, 50, 50, code);
        painter.end();
        EXPECT_EQ(image, before) << "code " << code;
    }
}

TEST(PageBackgroundTest, TilingPaintsAGridOfNineSquares)
{
    // The tile step is the background's size, 100, and not the box's 40. On a 250 page tiles start
    // at 0, 100 and 200, and the last box ends at 240, so all nine are whole.
    auto background = makeBackground(makeBox(0, 0, 40, 40), QSize(100, 100));
    const QImage image = paintBackground(*background, 250, 250, PageBackground::TILE);
    for (const QPoint p : {QPoint(20, 20), QPoint(120, 120), QPoint(220, 220), QPoint(220, 20), QPoint(20, 220)})
        EXPECT_TRUE(isRed(image, p.x(), p.y())) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(60, 60), QPoint(20, 60), QPoint(60, 20), QPoint(160, 120)})
        EXPECT_FALSE(isRed(image, p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_EQ(countRed(image), 9 * 40 * 40);
}

TEST(PageBackgroundTest, CenterMovesTheElement)
{
    auto background = makeBackground(makeBox(0, 0, 40, 40), QSize(100, 100));
    // The offset is (250 - 100) / 2 = 75. The box therefore covers pixels 75 to 114, and 114 is
    // the last red one.
    const QImage image = paintBackground(*background, 250, 250, PageBackground::CENTER);
    EXPECT_TRUE(isRed(image, 80, 80));
    EXPECT_TRUE(isRed(image, 114, 114));
    EXPECT_FALSE(isRed(image, 20, 20));
    EXPECT_EQ(countRed(image), 40 * 40);
}

TEST(PageBackgroundTest, StretchScalesToThePage)
{
    auto background = makeBackground(makeBox(0, 0, 100, 50), QSize(100, 50));
    // The two directions scale separately, 200 / 100 = 2 across and 200 / 50 = 4 down, so the box
    // fills the page to its last pixel.
    const QImage image = paintBackground(*background, 200, 200, PageBackground::STRETCH);
    EXPECT_TRUE(isRed(image, 0, 0));
    EXPECT_TRUE(isRed(image, 199, 199));
    EXPECT_EQ(countRed(image), 200 * 200);

    // A page smaller than the background: the scale is a real quotient.
    const QImage smaller = paintBackground(*background, 50, 80, PageBackground::STRETCH);
    // The factors are 50 / 100 = 0.5 and 80 / 50 = 1.6. Whole-number division would give 0 and 1,
    // and the box would vanish.
    EXPECT_EQ(countRed(smaller), 50 * 80);
}

TEST(PageBackgroundTest, WithoutDimensionTheElementStaysWhereItStands)
{
    PageBackground background(makeBox(0, 0, 10, 10));
    // Stretch, centre, southeast, none and tile: without a size each of them draws the box once,
    // unscaled and unmoved, which gives 10 x 10 = 100 red pixels.
    for (int code : {0, 1, 9, 10, 11}) {
        const QImage image = paintBackground(background, 200, 200, code);
        EXPECT_EQ(countRed(image), 100) << "code " << code;
        EXPECT_TRUE(isRed(image, 5, 5)) << "code " << code;
    }
}

TEST(PageBackgroundTest, PaintingStaysWithinThePageAndRestoresThePainter)
{
    // The box is larger than the 100 x 100 page, and the image is larger still, so anything drawn
    // past the page edge has room to show.
    auto background = makeBackground(makeBox(0, 0, 300, 300), QSize(100, 100));
    for (int code : {0, 1, 10, 11}) {
        QImage image = transparentImage(200, 200);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        background->paint(painter, 100, 100, code);
        // These checks must run before end(), while the painter still has the state that paint is
        // bound to restore.
        EXPECT_TRUE(painter.worldTransform().isIdentity()) << "code " << code;
        EXPECT_FALSE(painter.hasClipping()) << "code " << code;
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        painter.end();
        EXPECT_FALSE(isRed(image, 150, 150)) << "code " << code;
        // Pixel 100 is the first one outside the page and 99 the last one inside, so the two
        // probes fix the edge exactly.
        EXPECT_FALSE(isRed(image, 100, 10)) << "code " << code;
        EXPECT_TRUE(isRed(image, 99, 99)) << "code " << code;
    }
}

TEST(PageBackgroundTest, PaintingKeepsTheCallersClip)
{
    auto background = makeBackground(makeBox(0, 0, 40, 40), QSize(100, 100));
    QImage image = transparentImage(250, 250);
    QPainter painter(&image);
    // Of the nine tiles, the four starting at 100 or 200 in both directions lie inside this clip.
    // The clip to the page must narrow the caller's clip; replacing it would let the other five
    // appear.
    painter.setClipRect(QRect(100, 100, 150, 150));
    background->paint(painter, 250, 250, PageBackground::TILE);
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(100, 100, 150, 150));
    painter.end();
    EXPECT_FALSE(isRed(image, 20, 20));
    EXPECT_TRUE(isRed(image, 120, 120));
    EXPECT_EQ(countRed(image), 4 * 40 * 40);
}

TEST(PageBackgroundTest, TinyTilesOnAHugePagePaintOnlyWhatShows)
{
    // 50001 x 50001 tiles; only those inside the image are painted.
    auto background = makeBackground(makeBox(0, 0, 1, 1), QSize(2, 2));
    // The limit is generous on purpose. It need not measure speed, it just has to fail if the work
    // grows with the page instead of with the visible part.
    QElapsedTimer timer;
    timer.start();
    const QImage image = [&] {
        QImage target = transparentImage(100, 100);
        QPainter painter(&target);
        // Gives paint the visible region from which it can tell the few tiles worth drawing.
        painter.setClipRect(QRect(0, 0, 100, 100));
        background->paint(painter, 100000, 100000, PageBackground::TILE);
        return target;
    }();
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(isRed(image, 0, 0));
    // Tiles start at even coordinates and fill one pixel of their 2 x 2 cell, so a pixel is red
    // when both coordinates are even. That gives 50 by 50 in a 100 x 100 image.
    EXPECT_TRUE(isRed(image, 50, 98));
    EXPECT_FALSE(isRed(image, 1, 1));
    EXPECT_FALSE(isRed(image, 51, 50));
    EXPECT_EQ(countRed(image), 50 * 50);
}

// --- Made from a page -----------------------------------------------------------

class PageConstructorTest : public ::testing::Test
{
protected:
    // A 300 x 300 yellow page with one element of its own and a background
    // holding a 10 x 10 square made for 100 x 100.
    void SetUp() override
    {
        page = makePage(300, 300);
        page->setBackgroundColor(Qt::yellow);
        square = makeBox(0, 0, 10, 10);
        // This background has no colour of its own, so the yellow set above stays in force.
        page->setBackground(makeBackground(square, QSize(100, 100)));
        own = makeBox(200, 200, 20, 20, Qt::blue);
        page->addElement(own);
    }

    SlideModelPtr page;
    // The object the background itself holds, kept to show that the page receives copies and this
    // one does not move.
    XComponentPtr square;
    XComponentPtr own;
};

TEST_F(PageConstructorTest, CenterPutsTheMovedCopyFirst)
{
    page->setBackgroundPosition(PageBackground::CENTER);
    // Building from the page adds to the page's own element list as a side effect, so the list has
    // to be read after this line.
    PageBackground result(*page);

    const XComponentList &elements = page->getElements();
    ASSERT_EQ(elements.size(), 2);
    EXPECT_NE(elements.at(0), square);
    // The cell of 100 is centred on 300, which moves the copy by (300 - 100) / 2 = 100 each way.
    EXPECT_EQ(outlineBounds(elements.at(0)), QRectF(100, 100, 10, 10));
    EXPECT_EQ(outlineBounds(square), QRectF(0, 0, 10, 10));
    EXPECT_EQ(elements.at(1), own);

    ASSERT_TRUE(result.getElement());
    EXPECT_EQ(result.getElement()->getTypeName(), XCompound::typeName());
    // The group holds the same objects as the page's list, background copies first, so what lay
    // behind still lies behind.
    EXPECT_EQ(result.getElement()->getChildren(), elements);
    EXPECT_TRUE(hasOnlyPrefix(result.getElement()->getId(), QStringLiteral("Obj_")));
    EXPECT_EQ(result.getColor(), QColor(Qt::yellow));
    EXPECT_EQ(result.getDimension(), QSize(300, 300));
    EXPECT_TRUE(hasOnlyPrefix(result.getId(), QStringLiteral("Theme_")));
    // The position is already worked into the copies; another mode here would move them a second
    // time.
    EXPECT_EQ(result.getMode(), PageBackground::NONE);
}

TEST_F(PageConstructorTest, TileLaysCopiesOverThePage)
{
    page->setDimension(QSize(250, 250));
    page->setBackgroundPosition(PageBackground::TILE);
    PageBackground result(*page);

    const XComponentList &elements = page->getElements();
    // Nine tiles, since 250 needs three steps of 100 each way, and the page's own element after
    // them.
    ASSERT_EQ(elements.size(), 10);
    QList<QRectF> cells;
    for (int i = 0; i < 9; ++i)
        cells << outlineBounds(elements.at(i));
    // Row by row from the top, with x running fastest.
    const QList<QRectF> expected{QRectF(0, 0, 10, 10),     QRectF(100, 0, 10, 10),   QRectF(200, 0, 10, 10),
                                 QRectF(0, 100, 10, 10),   QRectF(100, 100, 10, 10), QRectF(200, 100, 10, 10),
                                 QRectF(0, 200, 10, 10),   QRectF(100, 200, 10, 10), QRectF(200, 200, 10, 10)};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(elements.at(9), own);
    EXPECT_EQ(result.getElement()->getChildren().size(), 10);
}

TEST_F(PageConstructorTest, StretchScalesTheCopy)
{
    page->setBackgroundPosition(PageBackground::STRETCH);
    PageBackground result(*page);
    ASSERT_EQ(page->getElements().size(), 2);
    // The factor is 300 / 100 = 3, so the square of 10 becomes 30.
    EXPECT_EQ(outlineBounds(page->getElements().at(0)), QRectF(0, 0, 30, 30));
}

TEST_F(PageConstructorTest, TheResultPaintsLikeThePage)
{
    page->setBackgroundPosition(PageBackground::EAST);
    // The expected picture is painted before anything is converted.
    const QImage expected = [&] {
        QImage image = transparentImage(300, 300);
        QPainter painter(&image);
        page->paintPage(painter);
        return image;
    }();
    // Converting a clone keeps the copies out of the original page.
    auto copy = page->clone();
    auto result = std::make_shared<PageBackground>(*copy);
    auto shown = makePage(300, 300);
    shown->setBackground(result);
    // The result is as large as the page and its elements are already in place, so it must be
    // drawn without a further offset.
    shown->setBackgroundPosition(PageBackground::NONE);
    QImage image = transparentImage(300, 300);
    QPainter painter(&image);
    shown->paintPage(painter);
    painter.end();
    EXPECT_EQ(image, expected);
    EXPECT_EQ(shown->getBackgroundColor(), QColor(Qt::yellow));
}

TEST(PageBackgroundFromPageTest, PlainPagesGiveTheirElements)
{
    auto page = makePage(300, 300);
    EXPECT_FALSE(PageBackground(*page).getElement());

    auto box = makeBox(0, 0, 10, 10);
    page->addElement(box);
    PageBackground single(*page);
    // A page with one element and no background gives that very element, without a group or a
    // copy. The page's element therefore ends up with the new id too.
    EXPECT_EQ(single.getElement(), box);
    EXPECT_TRUE(hasOnlyPrefix(box->getId(), QStringLiteral("Obj_")));
    EXPECT_EQ(page->getElements().size(), 1);
    EXPECT_EQ(single.getColor(), QColor(Qt::white));
}

TEST(PageBackgroundFromPageTest, TilingAHugePageMakesAtMostTheLimit)
{
    auto page = makePage(100000, 100000);
    page->setBackground(makeBackground(makeBox(0, 0, 1, 1), QSize(2, 2)));
    page->setBackgroundPosition(PageBackground::TILE);
    PageBackground result(*page);
    // Covering the page would take 50000 x 50000 copies, so the constructor stops at the limit.
    // The page has no elements of its own, which makes the size of the list the number of copies.
    EXPECT_EQ(page->getElements().size(), PageBackground::MAX_TILE_COPIES);
    // The second copy is one step to the right, so the list is cut off in the usual row order and
    // not thinned out.
    EXPECT_EQ(outlineBounds(page->getElements().at(1)), QRectF(2, 0, 1, 1));
}

TEST(PageBackgroundFromPageTest, AnUnsizedBackgroundIsCopiedWhereItStands)
{
    // Stretch, centre and tile all come down to one unmoved copy, matching how an unsized
    // background is painted.
    for (int code : {0, 1, 11}) {
        auto page = makePage(200, 200);
        page->setBackground(std::make_shared<PageBackground>(makeBox(5, 5, 10, 10)));
        page->setBackgroundPosition(code);
        PageBackground result(*page);
        ASSERT_EQ(page->getElements().size(), 1) << "code " << code;
        EXPECT_EQ(outlineBounds(page->getElements().at(0)), QRectF(5, 5, 10, 10)) << "code " << code;
    }
}

// --- The page's side ------------------------------------------------------------

// A painter that is not a PageBackground and has no colour to give.
class PlainPainter : public PageBackgroundPainter
{
public:
    // Draws nothing. It is enough for a page to accept the object as a background while finding no
    // colour in it.
    void paint(QPainter &, int, int, int) override {}
};

TEST(PageBackgroundOnPageTest, PagesTakeTheColourOfABackgroundThatHasOne)
{
    auto page = makePage(100, 100);
    auto colourless = std::make_shared<PageBackground>();
    page->setBackground(colourless);
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::white));

    auto green = std::make_shared<PageBackground>();
    green->setColor(Qt::green);
    page->setBackground(green);
    EXPECT_EQ(page->getBackground(), green);
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::green));

    // Neither a painter without a colour nor a background without one resets the page, so the
    // green from before remains.
    page->setBackground(std::make_shared<PlainPainter>());
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::green));
    page->setBackground(nullptr);
    EXPECT_FALSE(page->getBackground());

    // The constructor takes the colour over in the same way as the setter does.
    SlideModel made(QSize(50, 50), green);
    EXPECT_EQ(made.getBackgroundColor(), QColor(Qt::green));
}

TEST(PageBackgroundOnPageTest, PositionByName)
{
    auto page = makePage(100, 100);
    EXPECT_EQ(page->getBackgroundPositionName(), QStringLiteral("stretch"));
    page->setBackgroundPositionByName(QStringLiteral("TILE"));
    EXPECT_EQ(page->getBackgroundPosition(), 11);
    EXPECT_EQ(page->getBackgroundPositionName(), QStringLiteral("tile"));
    // An unknown name falls back to 0 and does not keep the 11 set before. The deck's navigation
    // position treats unknown names the other way.
    page->setBackgroundPositionByName(QStringLiteral("sideways"));
    EXPECT_EQ(page->getBackgroundPosition(), 0);
    // A code outside the table is not turned into a valid one, which is why the name reads
    // "default".
    page->setBackgroundPosition(12);
    EXPECT_EQ(page->getBackgroundPositionName(), QStringLiteral("default"));
}

TEST(PageBackgroundOnPageTest, PagePaintsItsBackgroundAtItsPosition)
{
    auto page = makePage(250, 250);
    page->setBackgroundColor(QColor());
    page->setBackground(makeBackground(makeBox(0, 0, 40, 40), QSize(100, 100)));
    page->setBackgroundPositionByName(QStringLiteral("tile"));
    QImage image = transparentImage(250, 250);
    QPainter painter(&image);
    page->paintPage(painter);
    painter.end();
    // The same figure as when the background is painted directly, so the page passes on its size
    // and position unchanged.
    EXPECT_EQ(countRed(image), 9 * 40 * 40);
}
