#include "PresentationTestSupport.h"

#include "page/PresentationModel.h"
#include "xundo/UndoAtomBackground.h"
#include "xundo/UndoAtomBackgroundTheme.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomDesignTheme.h"
#include "xundo/UndoAtomMargins.h"
#include "xundo/UndoAtomPageColor.h"
#include "xundo/UndoAtomPageSetup.h"
#include "xundo/UndoManager.h"

#include <gtest/gtest.h>

namespace {

PresentationModelPtr blankDeck()
{
    return std::make_shared<PresentationModel>();
}

} // namespace

TEST(PresentationUndoTest, NamesAndNoPage)
{
    auto deck = blankDeck();
    auto page = deck->getPages().first();
    const QList<UndoAtomPtr> records{
        std::make_shared<UndoAtomMargins>(deck, deck->getMargins(), deck->getMargins()),
        std::make_shared<UndoAtomBackground>(deck, QColor(Qt::white), QColor(Qt::red)),
        std::make_shared<UndoAtomPageSetup>(deck, QSize(816, 1056), QSize(100, 100)),
        std::make_shared<UndoAtomDesignTheme>(0, 0, nullptr, nullptr, deck),
    };
    const QStringList names{"margins", "background", "dimension", "Design theme"};
    for (qsizetype i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records.at(i)->getPresentationName(), names.at(i));
        EXPECT_FALSE(records.at(i)->getObserver());
        EXPECT_FALSE(records.at(i)->refersTo(page.get()));
    }
    records.first()->setPresentationName(QStringLiteral("Page Margins"));
    EXPECT_EQ(records.first()->getPresentationName(), QStringLiteral("Page Margins"));
}

TEST(PresentationUndoTest, MarginsWriteEachValuePresentOnEveryCall)
{
    auto deck = blankDeck();
    const QList<float> before = deck->getMargins();
    deck->setMargins(10, 20, 30, 40);
    UndoAtomMargins record(deck, before, deck->getMargins());
    record.undo();
    EXPECT_EQ(deck->getMargins(), before);
    record.undo();
    EXPECT_EQ(deck->getMargins(), before);
    record.redo();
    EXPECT_EQ(deck->getMargins(), (QList<float>{10, 20, 30, 40}));
    record.redo();
    EXPECT_EQ(deck->getMargins(), (QList<float>{10, 20, 30, 40}));

    UndoAtomMargins partial(deck, QList<float>{1, 2}, QList<float>{5, 6, 7, 8, 9});
    partial.undo();
    EXPECT_EQ(deck->getMargins(), (QList<float>{1, 2, 30, 40}));
    partial.redo();
    EXPECT_EQ(deck->getMargins(), (QList<float>{5, 6, 7, 8}));
}

TEST(PresentationUndoTest, BackgroundSetsTheTemplateColour)
{
    auto deck = blankDeck();
    deck->setDefaultBackgroundColor(Qt::red);
    UndoAtomBackground record(deck, QColor(Qt::white), QColor(Qt::red));
    record.undo();
    EXPECT_EQ(deck->getDefaultBackgroundColor(), QColor(Qt::white));
    record.redo();
    EXPECT_EQ(deck->getDefaultBackgroundColor(), QColor(Qt::red));

    UndoAtomBackground toNone(deck, QColor(Qt::red), QColor());
    toNone.redo();
    EXPECT_FALSE(deck->getDefaultBackgroundColor().isValid());
    EXPECT_EQ(deck->createPage()->getBackgroundColor().rgba(), qRgba(0, 0, 0, 0));
}

TEST(PresentationUndoTest, PageSetupSetsTheDimensionUnlessInvalid)
{
    auto deck = blankDeck();
    deck->setDefaultDimension(QSize(640, 480));
    UndoAtomPageSetup record(deck, QSize(816, 1056), QSize(640, 480));
    record.undo();
    EXPECT_EQ(deck->getDefaultDimension(), QSize(816, 1056));
    record.redo();
    EXPECT_EQ(deck->getDefaultDimension(), QSize(640, 480));

    UndoAtomPageSetup noOld(deck, QSize(), QSize(300, 200));
    noOld.undo();
    EXPECT_EQ(deck->getDefaultDimension(), QSize(640, 480));
    noOld.redo();
    EXPECT_EQ(deck->getDefaultDimension(), QSize(300, 200));
}

TEST(PresentationUndoTest, DesignThemeRestoresTheTemplateBackgroundAndPosition)
{
    auto deck = blankDeck();
    auto oldBackground = std::make_shared<PageBackground>();
    deck->setDefaultBackground(oldBackground);
    deck->setDefaultBackgroundPosition(PageBackground::CENTER);

    auto newBackground = std::make_shared<PageBackground>();
    deck->setDefaultBackground(newBackground);
    deck->setDefaultBackgroundPosition(PageBackground::TILE);
    UndoAtomDesignTheme record(PageBackground::TILE, PageBackground::CENTER, newBackground, oldBackground, deck);

    record.undo();
    EXPECT_EQ(deck->getDefaultBackground(), oldBackground);
    EXPECT_EQ(deck->getDefaultBackgroundPosition(), PageBackground::CENTER);
    record.redo();
    EXPECT_EQ(deck->getDefaultBackground(), newBackground);
    EXPECT_EQ(deck->getDefaultBackgroundPosition(), PageBackground::TILE);

    UndoAtomDesignTheme toBlank(PageBackground::STRETCH, PageBackground::TILE, nullptr, newBackground, deck);
    toBlank.redo();
    EXPECT_FALSE(deck->getDefaultBackground());
    toBlank.undo();
    EXPECT_EQ(deck->getDefaultBackground(), newBackground);
}

TEST(PresentationUndoTest, ThemeOnCurrentPageAndMasterUndoesAndRedoesAsOneEdit)
{
    // What applying a theme to the current page and the template records.
    auto deck = blankDeck();
    auto page = deck->getCurrentPage();
    auto theme = std::make_shared<PageBackground>();
    theme->setColor(Qt::blue);

    const QColor oldTemplateColor = deck->getDefaultBackgroundColor();
    const auto oldTemplateBackground = deck->getDefaultBackground();
    const int oldTemplatePosition = deck->getDefaultBackgroundPosition();
    auto themeRecord = std::make_shared<UndoAtomDesignTheme>(PageBackground::TILE, oldTemplatePosition, theme,
                                                             oldTemplateBackground, deck);
    deck->setDefaultBackground(theme);
    deck->setDefaultBackgroundPosition(PageBackground::TILE);
    const QColor oldPageColor = page->getBackgroundColor();
    const auto oldPageBackground = page->getBackground();
    const int oldPagePosition = page->getBackgroundPosition();
    page->setBackgroundPosition(PageBackground::TILE);
    page->setBackground(theme);
    auto compound = std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{
        std::make_shared<UndoAtomPageColor>(page->getBackgroundColor(), oldPageColor, page),
        std::make_shared<UndoAtomBackgroundTheme>(PageBackground::TILE, oldPagePosition, theme, oldPageBackground,
                                                  page),
        std::make_shared<UndoAtomBackground>(deck, oldTemplateColor, deck->getDefaultBackgroundColor()),
        themeRecord,
    });
    compound->setPresentationName(QStringLiteral("Background Theme"));
    UndoManager manager;
    manager.addEdit(compound);

    manager.undo();
    EXPECT_EQ(deck->getDefaultBackground(), oldTemplateBackground);
    EXPECT_EQ(deck->getDefaultBackgroundPosition(), oldTemplatePosition);
    EXPECT_EQ(deck->getDefaultBackgroundColor(), oldTemplateColor);
    EXPECT_EQ(page->getBackgroundColor(), oldPageColor);
    EXPECT_EQ(page->getBackground(), oldPageBackground);
    EXPECT_EQ(page->getBackgroundPosition(), oldPagePosition);

    manager.redo();
    EXPECT_EQ(deck->getDefaultBackground(), theme);
    EXPECT_EQ(deck->getDefaultBackgroundPosition(), PageBackground::TILE);
    EXPECT_EQ(deck->getDefaultBackgroundColor(), QColor(Qt::blue));
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::blue));
    EXPECT_EQ(page->getBackground(), theme);
    EXPECT_EQ(page->getBackgroundPosition(), PageBackground::TILE);
}

TEST(PresentationUndoTest, DisposedRecordsAndGonePresentationsDoNothing)
{
    auto deck = blankDeck();
    UndoAtomBackground record(deck, QColor(Qt::black), QColor(Qt::red));
    record.dispose();
    record.dispose();
    record.undo();
    EXPECT_EQ(deck->getDefaultBackgroundColor(), QColor(Qt::white));

    auto gone = blankDeck();
    auto orphan = std::make_shared<UndoAtomMargins>(gone, QList<float>{1, 1, 1, 1}, QList<float>{2, 2, 2, 2});
    gone.reset();
    orphan->undo();
    orphan->redo();

    // A page removed from the manager leaves the template records alone.
    auto other = blankDeck();
    UndoManager manager;
    manager.addEdit(std::make_shared<UndoAtomPageSetup>(other, QSize(816, 1056), QSize(10, 10)));
    manager.removeEditsReferringTo(other->getCurrentPage().get());
    EXPECT_TRUE(manager.canUndo());
}
