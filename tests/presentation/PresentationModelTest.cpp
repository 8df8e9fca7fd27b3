/*
 * Covers the deck: its list of pages with a current index, the template values that new pages are
 * made from, cloning, metadata and the print book. A deck built from a null page is empty, and the
 * tests use that to start from a known list, while the plain constructor makes one page. Template
 * values flow from the deck into createPage and back through copyTemplateFrom, with backgrounds,
 * transitions and borders handed on as the same objects and not as copies. Project numbers and the
 * print service are shared by the whole process, so the tests that depend on them reset them.
 */
#include "PresentationTestSupport.h"

#include "page/PresentationModel.h"
#include "page/PrintService.h"
#include "page/SlideModelPrintable.h"
#include "stroke/BasicStrokeParam.h"

#include <gtest/gtest.h>

namespace {

// A position to set, the value expected after clamping, and the name that belongs to the clamped
// value.
struct NavCase {
    int value;
    int stored;
    QString name;
};

// A presentation of `count` pages of 816 x 1056, current index 0.
PresentationModelPtr deckOf(int count)
{
    // The null page matters: the plain constructor would already put one page into the deck and
    // take a project number.
    auto deck = std::make_shared<PresentationModel>(SlideModelPtr());
    for (int i = 0; i < count; ++i)
        deck->addPage(SlideModel::createDefault());
    return deck;
}

// Answers with an odd paper size and area as well as landscape, so that a test can tell which
// parts of the service's format are used.
class LandscapeService : public PrintService
{
public:
    PageFormat defaultPage() const override
    {
        return PageFormat(QSizeF(100, 100), QRectF(0, 0, 10, 10), PageFormat::LANDSCAPE);
    }
};

} // namespace

// --- Construction and the project counter ---------------------------------------

TEST(PresentationModelTest, ProjectsAreNumberedInTheOrderTheyAreMade)
{
    // The counter runs on across decks made anywhere in the process, so fixed numbers can be
    // expected only after a restart.
    PresentationModel::restartProjectCountForTesting();
    PresentationModel first;
    EXPECT_EQ(first.getTitle(), QStringLiteral("Project #1"));
    PresentationModel second;
    EXPECT_EQ(second.getTitle(), QStringLiteral("Project #2"));
    // A clone counts as a new project and uses up a number, even though it is gone at the end of
    // this line.
    EXPECT_EQ(second.clone()->getTitle(), QStringLiteral("Project #3"));

    // A deck made from a given page has no project name and takes no number, which is why the next
    // one is #4 and not #5.
    PresentationModel onePage(SlideModel::createDefault());
    EXPECT_EQ(onePage.getTitle(), QString());
    EXPECT_EQ(onePage.getProjectName(), QString());
    PresentationModel sized(QSize(100, 100), nullptr);
    EXPECT_EQ(sized.getTitle(), QStringLiteral("Project #4"));

    // Once there is a file, the title is the last part of its path with the extension, whether or
    // not the deck has a project name.
    onePage.setFile(QStringLiteral("/tmp/x/deck.zdq"));
    EXPECT_EQ(onePage.getTitle(), QStringLiteral("deck.zdq"));
    first.setFile(QStringLiteral("/tmp/x/other.zdqa"));
    EXPECT_EQ(first.getTitle(), QStringLiteral("other.zdqa"));
}

TEST(PresentationModelTest, DefaultsOfABlankProject)
{
    PresentationModel deck;
    ASSERT_EQ(deck.getPages().size(), 1);
    EXPECT_EQ(deck.getCurrentIndex(), 0);
    // The blank project starts with its single page already current.
    EXPECT_EQ(deck.getCurrentPage(), deck.getPages().first());
    EXPECT_EQ(deck.getCurrentPage()->getDimension(), QSize(816, 1056));
    EXPECT_FALSE(deck.getDefaultBackground());
    EXPECT_EQ(deck.getDefaultDimension(), QSize(816, 1056));
    EXPECT_EQ(deck.getDefaultBackgroundPosition(), 0);
    EXPECT_FALSE(deck.getDefaultTransition());
    EXPECT_EQ(deck.getDefaultBackgroundColor(), QColor(Qt::white));
    EXPECT_EQ(deck.getMargins(), (QList<float>{18.0f, 18.0f, 18.0f, 18.0f}));
    EXPECT_EQ(deck.getSlideshowRepeatLimit(), 0);
    EXPECT_EQ(deck.getNavControlPosition(), 0);
    // Position 0 is a real place, the northeast, and not a sign that nothing was set.
    EXPECT_EQ(deck.getNavControlPositionName(), QStringLiteral("northeast"));
    EXPECT_FALSE(deck.getDefaultBorderStyle());
    EXPECT_FALSE(deck.getDefaultBorderPaint());
    EXPECT_FLOAT_EQ(deck.getDefaultPageDuration(), 0.2f);
    EXPECT_TRUE(deck.isGuidesVisible());
    EXPECT_FALSE(deck.isGuidesOnTop());
    EXPECT_FALSE(deck.isDefaultAutoplay());
    EXPECT_TRUE(deck.getFile().isEmpty());
    ASSERT_TRUE(deck.getMetaData());
    EXPECT_EQ(deck.getMetaData()->getTitle(), QStringLiteral("A Stellarc Presentation"));
}

TEST(PresentationModelTest, DimensionAndBackgroundConstructor)
{
    auto background = std::make_shared<PageBackground>();
    background->setColor(Qt::cyan);
    PresentationModel deck(QSize(640, 480), background);
    EXPECT_EQ(deck.getDefaultDimension(), QSize(640, 480));
    EXPECT_EQ(deck.getDefaultBackground(), background);
    // The deck takes the background's colour as its default, and the first page ends up with both
    // the background and the colour.
    EXPECT_EQ(deck.getDefaultBackgroundColor(), QColor(Qt::cyan));
    ASSERT_EQ(deck.getPages().size(), 1);
    EXPECT_EQ(deck.getPages().first()->getDimension(), QSize(640, 480));
    EXPECT_EQ(deck.getPages().first()->getBackground(), background);
    EXPECT_EQ(deck.getPages().first()->getBackgroundColor(), QColor(Qt::cyan));

    PresentationModel empty{SlideModelPtr()};
    EXPECT_TRUE(empty.getPages().isEmpty());
    // There is no page to return, so callers have to expect null here.
    EXPECT_FALSE(empty.getCurrentPage());
}

// --- Pages and the current page -------------------------------------------------

TEST(PresentationModelTest, CurrentIndexIsBoundsChecked)
{
    auto deck = deckOf(3);
    deck->setCurrentIndex(1);
    // Index 3 is the first one past the end of three pages. Such values leave the old index in
    // place; they are neither clamped nor reset.
    for (int index : {5, 3, -1}) {
        deck->setCurrentIndex(index);
        EXPECT_EQ(deck->getCurrentIndex(), 1) << index;
        deck->selectPage(index);
        EXPECT_EQ(deck->getCurrentIndex(), 1) << index;
    }
    deck->selectPage(2);
    EXPECT_EQ(deck->getCurrentPage(), deck->getPages().at(2));

    // Unlike a bad index, a page that is not in the deck does move the selection: the call returns
    // -1 and the index falls back to 0.
    EXPECT_EQ(deck->setCurrentPage(SlideModel::createDefault()), -1);
    EXPECT_EQ(deck->getCurrentIndex(), 0);
    // Moves away from 0 first, so that the reset caused by a null page can be seen.
    deck->setCurrentIndex(2);
    EXPECT_EQ(deck->setCurrentPage(nullptr), -1);
    EXPECT_EQ(deck->getCurrentIndex(), 0);
    EXPECT_EQ(deck->setCurrentPage(deck->getPages().at(1)), 1);
    EXPECT_EQ(deck->getCurrentIndex(), 1);
}

TEST(PresentationModelTest, InsertionsKeepTheIndexRemovalsClampIt)
{
    auto deck = deckOf(3);
    // Takes a copy on purpose, because getPages gives the deck's own list and the insertions below
    // would change it.
    const SlideModelList pages = deck->getPages();
    deck->setCurrentIndex(1);
    auto inserted = SlideModel::createDefault();
    deck->insertPage(inserted, 0);
    EXPECT_EQ(deck->getCurrentIndex(), 1);
    // The index stays at 1 while the pages move up, so the current page is now the one that used
    // to be at 0. Code that wants to stay on the same page has to select it again.
    EXPECT_EQ(deck->getCurrentPage(), pages.at(0));
    deck->insertPage(nullptr, 0);
    EXPECT_EQ(deck->getPages().size(), 4);
    auto last = SlideModel::createDefault();
    // An index past the end appends the page.
    deck->insertPage(last, 99);
    EXPECT_EQ(deck->getPages().last(), last);

    auto three = deckOf(3);
    three->setCurrentIndex(2);
    // Index 2 no longer exists once two pages are left, so it is pulled back to 1, the new last
    // one.
    three->removePageAt(0);
    EXPECT_EQ(three->getPages().size(), 2);
    EXPECT_EQ(three->getCurrentIndex(), 1);
    // Bad indexes, a page from elsewhere and null are all ignored without touching the list or the
    // index.
    three->removePageAt(5);
    three->removePageAt(-1);
    three->removePage(SlideModel::createDefault());
    three->removePage(nullptr);
    EXPECT_EQ(three->getPages().size(), 2);
    EXPECT_EQ(three->getCurrentIndex(), 1);
}

TEST(PresentationModelTest, RemovingTheLastPageLeavesNoCurrentPage)
{
    auto deck = deckOf(1);
    deck->removePage(deck->getPages().first());
    EXPECT_TRUE(deck->getPages().isEmpty());
    // The index reads 0 even with no pages, so it does not prove that a page exists; the current
    // page has to be asked for and checked.
    EXPECT_EQ(deck->getCurrentIndex(), 0);
    EXPECT_FALSE(deck->getCurrentPage());

    auto two = deckOf(2);
    two->setCurrentIndex(1);
    two->removeAllPages();
    EXPECT_TRUE(two->getPages().isEmpty());
    EXPECT_EQ(two->getCurrentIndex(), 0);
    EXPECT_FALSE(two->getCurrentPage());
}

TEST(PresentationModelTest, PageListIsTheListItself)
{
    auto deck = deckOf(0);
    auto a = SlideModel::createDefault();
    auto b = SlideModel::createDefault();
    deck->addPage(a);
    // Nulls are skipped both alone and inside a list, so code walking the pages need not expect
    // any from these calls.
    deck->addPage(nullptr);
    deck->addPages({nullptr, b});
    EXPECT_EQ(deck->getPages(), (SlideModelList{a, b}));

    auto c = SlideModel::createDefault();
    // Appending through the returned list changes the deck itself, without passing the null check
    // that addPage makes.
    deck->getPages().append(c);
    EXPECT_EQ(deck->getPageCount(), 3);

    deck->setCurrentIndex(2);
    deck->setPages({a});
    // The new list has no index 2, so the selection must come back to a page that exists.
    EXPECT_EQ(deck->getCurrentIndex(), 0);
    EXPECT_EQ(deck->getCurrentPage(), a);
}

TEST(PresentationModelTest, MaxPageSizeTakesEachSideOnItsOwn)
{
    auto deck = deckOf(0);
    // With no pages the search for the largest side returns its starting value. A caller that
    // sizes something by this result has to handle the empty deck first.
    EXPECT_EQ(deck->getMaxPageSize(), QSize(-99999, -99999));
    deck->addPage(makePage(816, 1056));
    deck->addPage(makePage(1200, 600));
    // The width comes from the second page and the height from the first, so no single page need
    // have this size.
    EXPECT_EQ(deck->getMaxPageSize(), QSize(1200, 1056));
}

// --- Navigation control ---------------------------------------------------------

TEST(PresentationModelTest, NavigationPositionIsClampedAndNamed)
{
    // Values are clamped to the range 0 to 5: 9 becomes 5 and -4 becomes 0, while values inside
    // pass through.
    const NavCase cases[] = {
        {9, 5, "southwest"}, {-4, 0, "northeast"}, {3, 3, "southeast"}, {1, 1, "north"}, {5, 5, "southwest"},
    };
    PresentationModel deck{SlideModelPtr()};
    for (const NavCase &c : cases) {
        deck.setNavControlPosition(c.value);
        EXPECT_EQ(deck.getNavControlPosition(), c.stored) << c.value;
        EXPECT_EQ(deck.getNavControlPositionName(), c.name) << c.value;
    }
}

TEST(PresentationModelTest, NavigationPositionByName)
{
    PresentationModel deck{SlideModelPtr()};
    deck.setNavControlPositionByName(QStringLiteral("North"));
    EXPECT_EQ(deck.getNavControlPosition(), 1);
    deck.setNavControlPositionByName(QStringLiteral("SOUTHWEST"));
    EXPECT_EQ(deck.getNavControlPosition(), 5);
    // The position stays at 5 from the step before. A name must match apart from its case; it is
    // not trimmed, and one that does not match changes nothing.
    for (const QString &name : {QString(), QStringLiteral("up"), QStringLiteral(""), QStringLiteral("north ")}) {
        deck.setNavControlPositionByName(name);
        EXPECT_EQ(deck.getNavControlPosition(), 5) << name.toStdString();
    }
}

// --- Template -------------------------------------------------------------------

TEST(PresentationModelTest, TemplateWithoutBackgroundOrColourGivesTransparentPages)
{
    PresentationModel deck;
    // An invalid QColor stands for no colour at all, and together with the absent background it
    // makes createPage fall back to full transparency.
    deck.setDefaultBackgroundColor(QColor());
    const SlideModelPtr page = deck.createPage();
    EXPECT_EQ(page->getBackgroundColor().rgba(), qRgba(0, 0, 0, 0));
    EXPECT_EQ(page->getDimension(), QSize(816, 1056));

    deck.setDefaultBackgroundColor(Qt::magenta);
    EXPECT_EQ(deck.createPage()->getBackgroundColor(), QColor(Qt::magenta));
}

TEST(PresentationModelTest, NewPagesTakeTheTemplateAndCopyTemplateFromRestoresIt)
{
    PresentationModel deck;
    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), 1.0f);
    auto border = std::make_shared<GenericStroke>(BasicStrokeParam(4.0f, GenericStroke::CAP_BUTT,
                                                                   GenericStroke::JOIN_MITER, 10.0f));
    auto borderPaint = std::make_shared<ColorPaintAgent>(Qt::blue);
    auto background = makeBackground(makeBox(0, 0, 10, 10), QSize(100, 100));
    background->setColor(Qt::darkGreen);
    // The order is left, top, right, bottom, as the four getters on the new page confirm.
    deck.setMargins(10, 20, 30, 40);
    deck.setDefaultPageDuration(3.5f);
    deck.setDefaultAutoplay(true);
    deck.setDefaultTransition(transition);
    deck.setDefaultBorderStyle(border);
    deck.setDefaultBorderPaint(borderPaint);
    deck.setDefaultBackgroundPosition(PageBackground::TILE);
    deck.setDefaultDimension(QSize(640, 480));
    // Sets the default colour as well, since the background has one. That is where the dark green
    // of the new page comes from, as no colour is set on the deck itself.
    deck.setDefaultBackground(background);

    const SlideModelPtr page = deck.createPage();
    EXPECT_EQ(page->getDimension(), QSize(640, 480));
    EXPECT_EQ(page->getLeftMargin(), 10.0f);
    EXPECT_EQ(page->getTopMargin(), 20.0f);
    EXPECT_EQ(page->getRightMargin(), 30.0f);
    EXPECT_EQ(page->getBottomMargin(), 40.0f);
    EXPECT_FLOAT_EQ(page->getPageDuration(), 3.5f);
    EXPECT_TRUE(page->isAutoplay());
    // From here on shared pointers are compared: the page refers to the template's own objects, so
    // a later change to one of them reaches the pages that use it.
    EXPECT_EQ(page->getTransition(), transition);
    EXPECT_EQ(page->getBorderStyle(), border);
    EXPECT_EQ(page->getBorderPaint(), borderPaint);
    EXPECT_EQ(page->getBackground(), background);
    EXPECT_EQ(page->getBackgroundPosition(), PageBackground::TILE);
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::darkGreen));

    PresentationModel fresh;
    fresh.copyTemplateFrom(page);
    // Null is ignored, and the checks below would fail if it reset what was copied one line
    // earlier.
    fresh.copyTemplateFrom(nullptr);
    EXPECT_EQ(fresh.getMargins(), (QList<float>{10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(fresh.getDefaultPageDuration(), 3.5f);
    EXPECT_TRUE(fresh.isDefaultAutoplay());
    EXPECT_EQ(fresh.getDefaultTransition(), transition);
    EXPECT_EQ(fresh.getDefaultBorderStyle(), border);
    EXPECT_EQ(fresh.getDefaultBorderPaint(), borderPaint);
    EXPECT_EQ(fresh.getDefaultBackground(), background);
    EXPECT_EQ(fresh.getDefaultBackgroundPosition(), PageBackground::TILE);
    EXPECT_EQ(fresh.getDefaultBackgroundColor(), QColor(Qt::darkGreen));
    // Nearly a full circle: what went from the first deck into the page has come back out into
    // another deck, size included.
    EXPECT_EQ(fresh.getDefaultDimension(), QSize(640, 480));
}

TEST(PresentationModelTest, DefaultBackgroundTakesOnlyAColourThatIsSet)
{
    PresentationModel deck;
    deck.setDefaultBackgroundColor(Qt::gray);
    deck.setDefaultBackground(std::make_shared<PageBackground>());
    // A background without a colour leaves the gray alone.
    EXPECT_EQ(deck.getDefaultBackgroundColor(), QColor(Qt::gray));

    auto red = std::make_shared<PageBackground>();
    red->setColor(Qt::red);
    deck.setDefaultBackground(red);
    EXPECT_EQ(deck.getDefaultBackgroundColor(), QColor(Qt::red));
    // Removing the background does not remove the colour it brought along. Whoever wants the
    // earlier colour back has to set it.
    deck.setDefaultBackground(nullptr);
    EXPECT_FALSE(deck.getDefaultBackground());
    EXPECT_EQ(deck.getDefaultBackgroundColor(), QColor(Qt::red));
}

TEST(PresentationModelTest, OneBackgroundAndOneTransitionForAllPages)
{
    auto deck = deckOf(3);
    // One page gets a different colour first, to show that the call overwrites what pages had
    // before.
    deck->getPages().at(1)->setBackgroundColor(Qt::black);
    auto background = makeBackground(makeBox(0, 0, 10, 10), QSize(100, 100));
    background->setColor(Qt::yellow);
    deck->applyBackgroundToAllPages(background, PageBackground::CENTER);
    // The template follows too, so pages created later match the ones already there.
    EXPECT_EQ(deck->getDefaultBackground(), background);
    EXPECT_EQ(deck->getDefaultBackgroundPosition(), PageBackground::CENTER);
    EXPECT_EQ(deck->getDefaultBackgroundColor(), QColor(Qt::yellow));
    for (const SlideModelPtr &page : deck->getPages()) {
        EXPECT_EQ(page->getBackground(), background);
        EXPECT_EQ(page->getBackgroundPosition(), PageBackground::CENTER);
        EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::yellow));
    }
    // One object: an edit shows everywhere.
    background->setMode(PageBackground::SOUTH);
    // The page hands its background out as a general painter, so reading the mode needs the cast.
    EXPECT_EQ(std::dynamic_pointer_cast<PageBackground>(deck->getPages().at(2)->getBackground())->getMode(),
              PageBackground::SOUTH);

    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("wipe"), 2.0f);
    deck->setTransitionForAllPages(transition);
    EXPECT_EQ(deck->getDefaultTransition(), transition);
    for (const SlideModelPtr &page : deck->getPages())
        EXPECT_EQ(page->getTransition(), transition);
}

TEST(PresentationModelTest, MarginsAsValuesOrAList)
{
    PresentationModel deck;
    deck.setMargins(QList<float>{1, 2, 3, 4, 5});
    // The first four values count and the fifth is dropped.
    EXPECT_EQ(deck.getMargins(), (QList<float>{1, 2, 3, 4}));
    // A list that is too short is refused as a whole; the first three margins are not overwritten.
    deck.setMargins(QList<float>{9, 9, 9});
    EXPECT_EQ(deck.getMargins(), (QList<float>{1, 2, 3, 4}));
    deck.setMargins(5, 6, 7, 8);
    EXPECT_EQ(deck.getMargins(), (QList<float>{5, 6, 7, 8}));
    deck.setDefaultDimension(QSize());
    // An invalid size is not stored, so pages made from the template still have a usable size.
    EXPECT_EQ(deck.getDefaultDimension(), QSize(816, 1056));
}

// --- Copying --------------------------------------------------------------------

TEST(PresentationModelTest, CloneSharesPagesAndMetadata)
{
    auto deck = deckOf(3);
    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), 1.0f);
    auto background = std::make_shared<PageBackground>();
    auto borderPaint = std::make_shared<ColorPaintAgent>(Qt::blue);
    auto border = std::make_shared<GenericStroke>(BasicStrokeParam(2.0f, GenericStroke::CAP_BUTT,
                                                                   GenericStroke::JOIN_MITER, 10.0f));
    // The values from here on differ from the defaults, so a field that clone forgot would show up
    // as a default in the copy.
    deck->setCurrentIndex(2);
    deck->setFile(QStringLiteral("/tmp/a/show.zdq"));
    deck->setDefaultTransition(transition);
    deck->setDefaultBackground(background);
    deck->setDefaultBackgroundColor(Qt::darkRed);
    deck->setDefaultBackgroundPosition(7);
    deck->setDefaultDimension(QSize(500, 400));
    deck->setNavControlPosition(4);
    deck->setDefaultPageDuration(2.5f);
    deck->setDefaultAutoplay(true);
    deck->setDefaultBorderStyle(border);
    deck->setDefaultBorderPaint(borderPaint);
    deck->setMargins(1, 2, 3, 4);
    deck->setSlideshowRepeatLimit(3);
    deck->setGuidesVisible(false);
    deck->setGuidesOnTop(true);

    const PresentationModelPtr copy = deck->clone();
    // The pages are the same objects, so an edit to a page shows in both decks.
    EXPECT_EQ(copy->getPages(), deck->getPages());
    EXPECT_EQ(copy->getMetaData(), deck->getMetaData());
    // The selection and the two guide settings belong to the single deck and start afresh,
    // although the source had 2, false and true.
    EXPECT_EQ(copy->getCurrentIndex(), 0);
    EXPECT_TRUE(copy->isGuidesVisible());
    EXPECT_FALSE(copy->isGuidesOnTop());
    EXPECT_EQ(copy->getFile(), deck->getFile());
    EXPECT_EQ(copy->getDefaultTransition(), transition);
    EXPECT_EQ(copy->getDefaultBackground(), background);
    EXPECT_EQ(copy->getDefaultBackgroundColor(), QColor(Qt::darkRed));
    EXPECT_EQ(copy->getDefaultBackgroundPosition(), 7);
    EXPECT_EQ(copy->getDefaultDimension(), QSize(500, 400));
    EXPECT_EQ(copy->getNavControlPosition(), 4);
    EXPECT_FLOAT_EQ(copy->getDefaultPageDuration(), 2.5f);
    EXPECT_TRUE(copy->isDefaultAutoplay());
    EXPECT_EQ(copy->getDefaultBorderStyle(), border);
    EXPECT_EQ(copy->getDefaultBorderPaint(), borderPaint);
    EXPECT_EQ(copy->getMargins(), (QList<float>{1, 2, 3, 4}));
    EXPECT_EQ(copy->getSlideshowRepeatLimit(), 3);
    // The source was built from a null page and has no project name, yet its clone gets a numbered
    // one.
    EXPECT_TRUE(copy->getProjectName().startsWith(QStringLiteral("Project #")));

    // The page list is a list of its own holding the same pages.
    copy->removePageAt(0);
    EXPECT_EQ(deck->getPages().size(), 3);
}

TEST(PresentationModelTest, MetadataSettersIgnoreNull)
{
    PresentationModel deck;
    const PresentationMetaDataPtr metaData = deck.getMetaData();
    EXPECT_EQ(metaData->getAbstractText(), QStringLiteral(""));
    EXPECT_TRUE(metaData->getAuthors().isEmpty());
    // A null string is ignored, while a string that is merely without characters is stored, as the
    // title shows below. A title can therefore be blanked but not set to null.
    metaData->setTitle(QString());
    metaData->setAbstractText(QString());
    EXPECT_EQ(metaData->getTitle(), QStringLiteral("A Stellarc Presentation"));
    EXPECT_EQ(metaData->getAbstractText(), QStringLiteral(""));
    metaData->setTitle(QStringLiteral(""));
    EXPECT_EQ(metaData->getTitle(), QStringLiteral(""));
    metaData->setAuthors({{QStringLiteral("Ann"), QStringLiteral("Dr"), QStringLiteral("Lab")}});
    EXPECT_EQ(metaData->getAuthors().first().organization, QStringLiteral("Lab"));

    deck.setMetaData(nullptr);
    // Passing null keeps the old object, so the deck goes on having metadata that callers can use.
    EXPECT_EQ(deck.getMetaData(), metaData);
    auto other = std::make_shared<PresentationMetaData>();
    deck.setMetaData(other);
    EXPECT_EQ(deck.getMetaData(), other);
}

// --- Printing -------------------------------------------------------------------

TEST(PresentationModelTest, PrintBookWithoutFormatFitsThePaperToTheCurrentPage)
{
    auto deck = deckOf(0);
    deck->addPage(makePage(816, 1056));
    deck->addPage(makePage(800, 600));
    deck->addPage(makePage(300, 300));
    // The second page, 800 x 600, is the current one and decides the paper for the whole book.
    deck->setCurrentIndex(1);

    const PrintBook book = deck->getPrintBook(std::nullopt);
    ASSERT_EQ(book.size(), 3);
    for (qsizetype i = 0; i < book.size(); ++i) {
        const auto printable = std::dynamic_pointer_cast<SlideModelPrintable>(book.at(i).printable);
        ASSERT_TRUE(printable);
        // Entry i prints page i, so the book follows the order of the deck.
        EXPECT_EQ(printable->getPage(), deck->getPages().at(i));
        // Page units are turned into points at 72 to 96, a factor of 0.75: 800 becomes 600 and 600
        // becomes 450. The first and third pages get this paper too, although their own sizes
        // differ.
        EXPECT_EQ(book.at(i).format.getPaperSize(), QSizeF(600, 450));
        EXPECT_EQ(book.at(i).format.getImageableArea(), QRectF(72, 72, 468, 648));
        EXPECT_EQ(book.at(i).format.getOrientation(), PageFormat::PORTRAIT);
    }

    PresentationModel blank;
    // The same factor on the default page: 816 x 0.75 = 612 and 1056 x 0.75 = 792.
    EXPECT_EQ(blank.getPrintBook(std::nullopt).at(0).format.getPaperSize(), QSizeF(612, 792));
    // Without pages there is no current page to measure, and the result is an empty book.
    EXPECT_TRUE(deckOf(0)->getPrintBook(std::nullopt).isEmpty());
}

TEST(PresentationModelTest, PrintBookUsesTheGivenFormatOrTheServicesOrientation)
{
    auto deck = deckOf(2);
    const PageFormat format(QSizeF(595, 842), QRectF(10, 10, 575, 822), PageFormat::REVERSE_LANDSCAPE);
    const PrintBook book = deck->getPrintBook(format);
    ASSERT_EQ(book.size(), 2);
    // A format given by the caller is used as it stands, whatever the size of the pages.
    EXPECT_EQ(book.at(1).format, format);

    // The installed service holds for the whole process, so it is taken out again as soon as the
    // book is made and before anything is checked.
    PrintService::install(std::make_shared<LandscapeService>());
    const PrintBook serviced = deck->getPrintBook(std::nullopt);
    PrintService::install(nullptr);
    EXPECT_EQ(serviced.at(0).format.getOrientation(), PageFormat::LANDSCAPE);
    // Just the orientation comes from the service. Its 100 x 100 paper is passed over in favour of
    // the size worked out from the current page.
    EXPECT_EQ(serviced.at(0).format.getPaperSize(), QSizeF(612, 792));
    EXPECT_EQ(serviced.at(0).format.getImageableArea(), QRectF(72, 72, 468, 648));
    // With the service gone the orientation is portrait again, so nothing of it was kept in the
    // deck.
    EXPECT_EQ(deck->getPrintBook(std::nullopt).at(0).format.getOrientation(), PageFormat::PORTRAIT);
}
