/*
 * Drives the page dimension panel as a user would, through its fields, buttons and scope menu, and
 * checks the pages, elements and undo list that result. The panel is a singleton reached through
 * setup(), so what a step types or picks stays in force for the steps after it. Applying takes two
 * steps: the apply or colour button notes a pending property and opens the scope menu, and the
 * chosen scope then carries that property out on the open document. The table of preset sizes is
 * tested on its own first.
 */
#include "PagesTestSupport.h"

#include "gui/DimensionSetupPanel.h"
#include "page/PopularDimension.h"
#include "paint/LinearGradientPaintAgent.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

DimensionSetupPanel *setup()
{
    return DimensionSetupPanel::getInstance();
}

// Types the text into the field key by key, as a user would.
void typeInto(QLineEdit *field, const QString &text)
{
    // A disabled field ignores key events, and percentage mode disables the width field, so the
    // field is enabled first.
    field->setEnabled(true);
    field->clear();
    QTest::keyClicks(field, text);
}

// Triggers the menu entry by its position, without the menu having to be open. Entry 0 covers all
// pages, 1 the current page, 3 the even and 4 the odd pages, counted from one.
void chooseScope(int scope)
{
    setup()->scopeMenu()->actions().at(scope)->trigger();
}

void expectRect(const QRectF &actual, const QRectF &expected, double tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

} // namespace

TEST(PopularDimensionTest, TheTableInPixels)
{
    ASSERT_EQ(POPULAR_DIMENSIONS.size(), 31);
    EXPECT_EQ(POPULAR_DIMENSIONS.first().getName(), QStringLiteral("648x486 NTSC Video Slide"));
    EXPECT_EQ(POPULAR_DIMENSIONS.at(12).getName(), QStringLiteral("Business Card (3.5''x2'')"));
    struct Case
    {
        int row;
        const char *name;
        QSize size;
        std::array<int, 4> margins;
    };
    // Inches count 96 pixels: US Letter is 8.5 x 96 = 816 by 11 x 96 = 1056, and A4 rounds 793.7
    // to 794 and 1122.5 to 1123. Margins come as left, top, right, bottom.
    const Case cases[] = {
        {1, "US Letter (8.5\"x11\")", {816, 1056}, {96, 72, 72, 72}},
        {8, "A4 (8.268\"x11.693\")", {794, 1123}, {94, 75, 75, 75}},
        {5, "Magazine (8.375\"x10.875\")", {804, 1044}, {84, 64, 115, 64}},
        {30, "Tabloid (11\"x17\")", {1056, 1632}, {96, 72, 72, 72}},
        {0, "648x486 NTSC Video Slide", {648, 486}, {16, 16, 16, 16}},
        {26, "Small Icon (16x16)", {16, 16}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const PopularDimension &row = POPULAR_DIMENSIONS.at(c.row);
        EXPECT_EQ(row.getName(), QString::fromUtf8(c.name));
        EXPECT_EQ(row.getPixelSize(), c.size) << c.name;
        EXPECT_EQ(row.getPixelMargins(), c.margins) << c.name;
    }
    // Other units: points times 4/3 and centimetres times 37.795, in floats.
    EXPECT_EQ(PopularDimension(1, 12, 9, 0, 0, 0, 0, QString()).getPixelSize(), QSize(16, 12));
    EXPECT_EQ(PopularDimension(3, 12, 1, 1, 0, 0, 0, QString()).getPixelSize(), QSize(454, 38));
    // Sizes are rounded but margins are cut off: the same 1 cm, 37.795 pixels, gives a height of
    // 38 and a margin of 37.
    EXPECT_EQ(PopularDimension(3, 12, 1, 1, 0, 0, 0, QString()).getPixelMargins()[0], 37);
}

class DimensionSetupTest : public PagesTest
{
};

TEST_F(DimensionSetupTest, TypedLengthsInEveryUnit)
{
    struct Case
    {
        const char *text;
        int pixels;
    };
    // A number without a unit means pixels, and outer spaces are ignored. The lengths end as whole
    // pixels: 12 cm is 453.54 and gives 454, 10 mm is 37.795 and gives 38.
    const Case good[] = {{"8.5\"", 816}, {"11 in", 1056}, {"12 cm", 454}, {"12 point", 16}, {"12 pt", 16},
                         {"600 pixel", 600}, {"600 px", 600}, {"600", 600}, {"10 mm", 38}, {" 72 ", 72}};
    for (const Case &c : good) {
        typeInto(setup()->widthField(), QString::fromUtf8(c.text));
        EXPECT_EQ(setup()->statusLine()->text(), QStringLiteral("Width: %1 pixels").arg(c.pixels)) << c.text;
        EXPECT_EQ(setup()->getWidth(), c.pixels) << c.text;
        EXPECT_FALSE(setup()->hasInputError());
    }
    typeInto(setup()->heightField(), QStringLiteral("11 in"));
    EXPECT_EQ(setup()->statusLine()->text(), QStringLiteral("Height: 1056 pixels"));
    EXPECT_EQ(setup()->getHeight(), 1056);

    const char *bad[] = {"0 px", "-3 cm", "0", "-3", "abc", "px12", "0.3", "1e10", "100001", "NaN", "Infinity", "in"};
    for (const char *text : bad) {
        // Every key re-parses: the width kept is the one before the last key.
        const QString typed = QString::fromUtf8(text);
        typeInto(setup()->widthField(), QStringLiteral("321"));
        typeInto(setup()->widthField(), typed.chopped(1));
        // Read from the panel and not fixed at 321, because the text without its last key may be a
        // valid width itself: "100001" passes through 10000 before the last digit makes it
        // invalid.
        const int kept = setup()->getWidth();
        QTest::keyClicks(setup()->widthField(), typed.right(1));
        EXPECT_EQ(setup()->statusLine()->text(), QStringLiteral("Invalid width number.")) << text;
        EXPECT_TRUE(setup()->hasInputError()) << text;
        EXPECT_EQ(setup()->getWidth(), kept) << text;
    }
    typeInto(setup()->heightField(), QStringLiteral("-1"));
    EXPECT_EQ(setup()->statusLine()->text(), QStringLiteral("Invalid height number."));

    typeInto(setup()->marginField(0), QStringLiteral("72"));
    EXPECT_EQ(setup()->statusLine()->text(), QStringLiteral("Top margin: 72.0 pixels"));
    // The fields and getMargins number the margins differently: field 0 is the top margin, which
    // getMargins holds at index 1, and field 2 is the left one, held at index 0. Margins are
    // floats, so their status line shows a decimal.
    EXPECT_EQ(setup()->getMargins()[1], 72.0f);
    typeInto(setup()->marginField(2), QStringLiteral("1\""));
    EXPECT_EQ(setup()->statusLine()->text(), QStringLiteral("Left margin: 96.0 pixels"));
    typeInto(setup()->marginField(3), QStringLiteral("x"));
    EXPECT_EQ(setup()->statusLine()->text(), QStringLiteral("Invalid right margin number."));
}

TEST_F(DimensionSetupTest, PresetsSwapAndLoadingAPage)
{
    struct Case
    {
        int item;
        QSize size;
        QList<float> margins; // left, top, right, bottom
        const char *widthText;
    };
    // Combo entry 0 is not a preset, so entry n stands for table row n - 1: entry 2 is US Letter
    // in row 1, entry 31 is Tabloid in row 30.
    const Case cases[] = {{2, {816, 1056}, {96, 72, 72, 72}, "816 px"},
                          {9, {794, 1123}, {94, 75, 75, 75}, "794 px"},
                          {31, {1056, 1632}, {96, 72, 72, 72}, "1056 px"}};
    for (const Case &c : cases) {
        setup()->presetCombo()->setCurrentIndex(c.item);
        // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user,
        // so the test emits it.
        emit setup()->presetCombo()->activated(c.item);
        EXPECT_EQ(QSize(setup()->getWidth(), setup()->getHeight()), c.size);
        EXPECT_EQ(setup()->getMargins(), c.margins);
        EXPECT_EQ(setup()->widthField()->text(), QString::fromUtf8(c.widthText));
        EXPECT_EQ(setup()->marginField(2)->text(), QStringLiteral("%1 px").arg(int(c.margins[0])));
    }
    emit setup()->presetCombo()->activated(0);
    EXPECT_EQ(setup()->getWidth(), 1056);

    emit setup()->presetCombo()->activated(2);
    QTest::mouseClick(setup()->swapButton(), Qt::LeftButton);
    EXPECT_EQ(QSize(setup()->getWidth(), setup()->getHeight()), QSize(1056, 816));
    // Left and top change places along with width and height. Right and bottom are both 72 in this
    // preset, so nothing can be told about them here.
    EXPECT_EQ(setup()->getMargins(), (QList<float>{72, 96, 72, 72}));
    EXPECT_EQ(setup()->widthField()->text(), QStringLiteral("1056 px"));
    EXPECT_EQ(setup()->marginField(0)->text(), QStringLiteral("96 px"));

    setup()->loadFromPage(std::make_shared<SlideModel>(QSize(816, 1056)));
    EXPECT_EQ(setup()->widthField()->text(), QStringLiteral("816 px"));
    EXPECT_EQ(setup()->heightField()->text(), QStringLiteral("1056 px"));
    EXPECT_EQ(setup()->marginField(0)->text(), QStringLiteral("18.0 px"));
    // Loading a page sets the combo back to entry 0 even though 816 x 1056 is the US Letter size:
    // no preset is looked up from the dimensions.
    EXPECT_EQ(setup()->presetCombo()->currentIndex(), 0);
}

TEST_F(DimensionSetupTest, PercentageMode)
{
    QTest::mouseClick(setup()->percentBox(), Qt::LeftButton);
    EXPECT_TRUE(setup()->percentField()->isEnabled());
    EXPECT_FALSE(setup()->widthField()->isEnabled());
    for (const char *ignored : {"abc%", "0%", "-5"}) {
        setup()->percentField()->clear();
        QTest::keyClicks(setup()->percentField(), QString::fromUtf8(ignored));
    }
    setup()->percentField()->clear();
    // The stray x after the sign does not spoil the ratio, and the text without a number typed
    // next leaves it at 0.5.
    QTest::keyClicks(setup()->percentField(), QStringLiteral("50%x"));
    EXPECT_FLOAT_EQ(setup()->getRatio(), 0.5f);
    setup()->percentField()->clear();
    QTest::keyClicks(setup()->percentField(), QStringLiteral("abc"));
    EXPECT_FLOAT_EQ(setup()->getRatio(), 0.5f);
    QTest::mouseClick(setup()->percentBox(), Qt::LeftButton);
    EXPECT_FALSE(setup()->percentField()->isEnabled());
    EXPECT_TRUE(setup()->widthField()->isEnabled());
}

TEST_F(DimensionSetupTest, ResizingTheCurrentPageWithItsElements)
{
    PresentationModelPtr presentation = pagesOfSize(1, QSize(816, 1056));
    auto rectangle = filledRectangle(100, 100, 50, 50, Qt::red);
    rectangle->setFillPaint(std::make_shared<LinearGradientPaintAgent>(
        0.0f, 0.0f, 10.0f, 0.0f, QList<QColor>{Qt::red, Qt::blue}, QList<float>{0.0f, 1.0f}, 0));
    ASSERT_FALSE(rectangle->isApplyTransformAll());
    presentation->getPages()[0]->addElement(rectangle);
    CanvasInternalFrame *frame = open(presentation);
    const SlideModelPtr page = presentation->getPages()[0];
    const QList<float> oldMargins = {page->getLeftMargin(), page->getTopMargin(), page->getRightMargin(),
                                     page->getBottomMargin()};
    const QRectF before = rectangle->getTransformedShape().getTightBounds();

    emit setup()->presetCombo()->activated(2);
    QTest::mouseClick(setup()->swapButton(), Qt::LeftButton);
    setup()->resizeBox()->setChecked(true);
    QTest::mouseClick(setup()->applyDimensionButton(), Qt::LeftButton);
    EXPECT_EQ(setup()->getPendingProperty(), QStringLiteral("dimension"));
    EXPECT_EQ(setup()->lastMenuOffset(), QPoint(0, 24));
    setup()->scopeMenu()->hide();
    chooseScope(1);

    EXPECT_EQ(page->getDimension(), QSize(1056, 816));
    // Elements scale by the ratio of new to old page size on each axis: 1056 / 816 = 1.2941 and
    // 816 / 1056 = 0.7727, so x goes from 100 to 129.41, y to 77.27, the width from 50 to 64.71
    // and the height to 38.64.
    expectRect(rectangle->getTransformedShape().getTightBounds(), QRectF(129.41, 77.27, 64.71, 38.64), 0.01);
    EXPECT_TRUE(rectangle->isApplyTransformAll());
    EXPECT_EQ(page->getLeftMargin(), 72.0f);

    UndoManager *undo = frame->getUndoManager();
    // The page size, its margins and the scaled elements make up one entry, a compound whose first
    // part is itself a compound, so a single undo takes them all back.
    ASSERT_EQ(undo->getUndoList().size(), 1);
    auto top = std::dynamic_pointer_cast<UndoAtomCompound>(undo->getUndoList().first());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getPresentationName(), QStringLiteral("Page Dimension"));
    ASSERT_EQ(top->getAtoms().size(), 2);
    auto dimension = std::dynamic_pointer_cast<UndoAtomCompound>(top->getAtoms()[0]);
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->getPresentationName(), QStringLiteral("Page Dimension"));
    EXPECT_EQ(dimension->getAtoms().size(), 2);

    undo->undo();
    EXPECT_EQ(page->getDimension(), QSize(816, 1056));
    expectRect(rectangle->getTransformedShape().getTightBounds(), before, 1e-6);
    EXPECT_FALSE(rectangle->isApplyTransformAll());
    EXPECT_EQ((QList<float>{page->getLeftMargin(), page->getTopMargin(), page->getRightMargin(),
                            page->getBottomMargin()}),
              oldMargins);
    undo->redo();
    EXPECT_EQ(page->getDimension(), QSize(1056, 816));
    expectRect(rectangle->getTransformedShape().getTightBounds(), QRectF(129.41, 77.27, 64.71, 38.64), 0.01);
    EXPECT_TRUE(rectangle->isApplyTransformAll());
}

TEST_F(DimensionSetupTest, ScopesOfTheDimension)
{
    // All pages at 50 %: each page halves, the default takes the panel's size.
    PresentationModelPtr presentation = pagesOfSize(2, QSize(816, 1056));
    // Pages of different size show that the percentage works on each page's own dimension: 816 x
    // 1056 becomes 408 x 528 and 600 x 800 becomes 300 x 400.
    presentation->getPages()[1]->setDimension(QSize(600, 800));
    CanvasInternalFrame *frame = open(presentation);
    QTest::mouseClick(setup()->percentBox(), Qt::LeftButton);
    setup()->percentField()->clear();
    QTest::keyClicks(setup()->percentField(), QStringLiteral("50%"));
    QTest::mouseClick(setup()->applyDimensionButton(), Qt::LeftButton);
    setup()->scopeMenu()->hide();
    chooseScope(0);
    EXPECT_EQ(presentation->getPages()[0]->getDimension(), QSize(408, 528));
    EXPECT_EQ(presentation->getPages()[1]->getDimension(), QSize(300, 400));
    EXPECT_EQ(presentation->getDefaultDimension(), QSize(setup()->getWidth(), setup()->getHeight()));
    frame->getUndoManager()->undo();
    EXPECT_EQ(presentation->getPages()[0]->getDimension(), QSize(816, 1056));
    EXPECT_EQ(presentation->getPages()[1]->getDimension(), QSize(600, 800));
    QTest::mouseClick(setup()->percentBox(), Qt::LeftButton);

    // Factors within 0.01 of 1 move nothing, nor do their undo and redo.
    auto rectangle = filledRectangle(100, 100, 50, 50, Qt::red);
    presentation->getPages()[0]->addElement(rectangle);
    setup()->resizeBox()->setChecked(true);
    // 820 / 816 = 1.0049 and 1060 / 1056 = 1.0038, both within the 0.01 band, so the page takes
    // the new size while the rectangle stays put.
    typeInto(setup()->widthField(), QStringLiteral("820"));
    typeInto(setup()->heightField(), QStringLiteral("1060"));
    // No new press of the apply button is needed: the pending property is still the dimension from
    // before.
    chooseScope(1);
    EXPECT_EQ(presentation->getPages()[0]->getDimension(), QSize(820, 1060));
    expectRect(rectangle->getTransformedShape().getTightBounds(), QRectF(100, 100, 50, 50), 1e-9);
    frame->getUndoManager()->undo();
    frame->getUndoManager()->redo();
    expectRect(rectangle->getTransformedShape().getTightBounds(), QRectF(100, 100, 50, 50), 1e-9);
}

TEST_F(DimensionSetupTest, EvenAndOddPages)
{
    PresentationModelPtr single = pagesOfSize(1, QSize(816, 1056));
    CanvasInternalFrame *frame = open(single);
    typeInto(setup()->widthField(), QStringLiteral("500"));
    QTest::mouseClick(setup()->applyDimensionButton(), Qt::LeftButton);
    setup()->scopeMenu()->hide();
    // The document's one page is page 1, an odd one, so the even scope matches nothing. The undo
    // list still gains an entry, holding an empty compound.
    chooseScope(3);
    EXPECT_EQ(single->getPages()[0]->getDimension(), QSize(816, 1056));
    ASSERT_EQ(frame->getUndoManager()->getUndoList().size(), 1);
    auto top = std::dynamic_pointer_cast<UndoAtomCompound>(frame->getUndoManager()->getUndoList().first());
    ASSERT_TRUE(top);
    // value(0) yields a null pointer on an empty list, where first() would not be allowed, so the
    // ASSERT below can report the failure.
    auto pages = std::dynamic_pointer_cast<UndoAtomCompound>(top->getAtoms().value(0));
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->getAtoms().isEmpty());
    EXPECT_EQ(pages->getPresentationName(), QStringLiteral("Page Dimension"));

    PresentationModelPtr three = pagesOfSize(3, QSize(816, 1056));
    open(three);
    typeInto(setup()->widthField(), QStringLiteral("500"));
    chooseScope(4);
    EXPECT_EQ(three->getPages()[0]->getDimension().width(), 500);
    EXPECT_EQ(three->getPages()[1]->getDimension().width(), 816);
    EXPECT_EQ(three->getPages()[2]->getDimension().width(), 500);
}

TEST_F(DimensionSetupTest, NothingWithoutADocument)
{
    CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
    QTest::mouseClick(setup()->applyDimensionButton(), Qt::LeftButton);
    setup()->scopeMenu()->hide();
    // The range takes in -1, which is no menu entry, besides the entries 0 to 4. There is no
    // result to compare: the test passes if the calls return.
    for (int scope = -1; scope < 5; ++scope)
        setup()->applyScope(scope);
    SUCCEED();
}

TEST_F(DimensionSetupTest, BackgroundColour)
{
    PresentationModelPtr presentation = pagesOfSize(3, QSize(816, 1056));
    // A page of another colour shows that undo restores each page's own background and not one
    // common colour.
    presentation->getPages()[1]->setBackgroundColor(Qt::yellow);
    CanvasInternalFrame *frame = open(presentation);
    UndoManager *undo = frame->getUndoManager();

    // Cancel: nothing changes and no menu opens.
    QTest::mouseClick(setup()->editColorButton(), Qt::LeftButton);
    EXPECT_FALSE(setup()->scopeMenu()->isVisible());
    EXPECT_EQ(setup()->getBackgroundColor(), QColor(Qt::white));

    // Two answers are queued: the first click below takes the green, the click at the end of the
    // test takes the colour that is not valid.
    log->colorChoices = {{1, QColor(0, 128, 0), 1.0f}, {1, QColor(), 1.0f}};
    QTest::mouseClick(setup()->editColorButton(), Qt::LeftButton);
    EXPECT_EQ(setup()->getBackgroundColor(), QColor(0, 128, 0));
    EXPECT_EQ(setup()->lastMenuOffset(), QPoint(-100, -50));
    EXPECT_EQ(setup()->getPendingProperty(), QStringLiteral("background"));
    // The style sheet writes alpha first: ff, then 00, 80 and 00 for red 0, green 128 and blue 0.
    EXPECT_TRUE(setup()->swatch()->styleSheet().contains(QStringLiteral("#ff008000")));
    setup()->scopeMenu()->hide();
    chooseScope(0);
    for (const SlideModelPtr &page : presentation->getPages())
        EXPECT_EQ(page->getBackgroundColor(), QColor(0, 128, 0));
    EXPECT_EQ(presentation->getDefaultBackgroundColor(), QColor(0, 128, 0));
    ASSERT_EQ(undo->getUndoList().size(), 1);
    EXPECT_EQ(undo->getUndoList().first()->getPresentationName(), QStringLiteral("Page Background"));
    undo->undo();
    EXPECT_EQ(presentation->getPages()[0]->getBackgroundColor(), QColor(Qt::white));
    EXPECT_EQ(presentation->getPages()[1]->getBackgroundColor(), QColor(Qt::yellow));

    presentation->setCurrentIndex(1);
    // The scope can be triggered again without a new colour choice, since the panel still holds
    // the green and the pending background.
    chooseScope(2);
    EXPECT_EQ(presentation->getPages()[1]->getBackgroundColor(), QColor(0, 128, 0));
    EXPECT_EQ(presentation->getPages()[0]->getBackgroundColor(), QColor(Qt::white));
    EXPECT_EQ(undo->getUndoList().last()->getPresentationName(), QStringLiteral("Page Background"));

    QTest::mouseClick(setup()->editColorButton(), Qt::LeftButton);
    // An accepted choice with an invalid QColor is taken as fully transparent black.
    EXPECT_EQ(setup()->getBackgroundColor(), QColor(0, 0, 0, 0));
    setup()->scopeMenu()->hide();
}
