/*
 * Tests the named colour panel and its parts: the combo and the list of colour names, the hit test
 * of the two cell grids, and the selection model that grids, list and sliders all work on. A test
 * acts on one widget of PanelFixture and reads the outcome from the model, the sliders and the
 * recent colours. Signal counts on the model show whether an action told its change once, step by
 * step or not at all.
 */
#include "ChooserTestSupport.h"

#include "gui/dialog/ColorSelectionModel.h"
#include "gui/dialog/NamedColorChooserPanel.h"
#include "gui/dialog/NamedColorCombo.h"
#include "gui/dialog/NamedColorList.h"
#include "gui/dialog/RecentPalatte.h"
#include "gui/dialog/ScaleSlider.h"
#include "gui/dialog/WebPalatte.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace chooser_test;

namespace {

// A shown panel on its own model.
struct PanelFixture
{
    // Must stand before the panel, which is built with its address. Members are destroyed in
    // reverse order, so the model outlives the panel.
    ColorSelectionModel model;
    NamedColorChooserPanel panel{&model};

    PanelFixture()
    {
        panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    RecentPalatte &recent() { return *panel.recentPalette(); }
    WebPalatte &web() { return *panel.webPalette(); }
    // Puts the three slider values into one opaque colour, so that a single comparison with the
    // model covers them all.
    QColor sliders() const
    {
        return QColor(panel.redSlider()->value(), panel.greenSlider()->value(), panel.blueSlider()->value());
    }
};

TEST(NamedColorsTest, TheComboListsNoneThenEveryNamedColourInOrder)
{
    NamedColorCombo combo;
    // The entry "none" comes first and 147 names follow, so the last index is 147.
    ASSERT_EQ(combo.count(), 148);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("none"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("aliceblue"));
    EXPECT_EQ(combo.itemText(147), QStringLiteral("yellowgreen"));
    for (const char *name : {"fuchsia", "olive", "teal"})
        EXPECT_GE(combo.findText(QString::fromLatin1(name)), 0) << name;

    const struct
    {
        const char *name;
        QColor expected;
    } picks[] = {{"none", QColor()},
                 {"fuchsia", QColor(255, 0, 255)},
                 {"darkgrey", QColor(169, 169, 169)},
                 {"yellowgreen", QColor(154, 205, 50)}};
    for (const auto &pick : picks) {
        combo.setCurrentText(QString::fromLatin1(pick.name));
        EXPECT_EQ(combo.getSelectedColor(), pick.expected) << pick.name;
    }

    NamedColorList list;
    ASSERT_EQ(list.count(), 147);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("aliceblue"));
    // The list has no entry for "none", so no current row is what gives an invalid colour here.
    EXPECT_FALSE(list.getSelectedColor().isValid());
    list.setCurrentRow(list.count() - 1);
    EXPECT_EQ(list.getSelectedColor(), QColor(154, 205, 50));
}

// The recent grid starts at x = 20 and the web grid at x = 40, with cells of 8 pixels. Integer
// division cuts toward zero: -7 / 8 is column 0, while -8 / 8 is column -1 and lies outside.
TEST(NamedColorsTest, ThePaletteHitTestTruncatesTowardZero)
{
    RecentPalatte recent;
    WebPalatte web;
    const struct
    {
        const ColorCellGrid *grid;
        QPoint point;
        // The row times the number of columns plus the column, or -1 outside the grid. The last
        // recent cell is 3 * 12 + 11 = 47, the last web cell 5 * 36 + 35 = 215.
        int cell;
    } cases[] = {
        {&recent, {13, 3}, 0},   // 7 pixels left of the grid: still column 0
        {&recent, {12, 3}, -1},  // 8 pixels left: nothing
        {&recent, {20 + 8 * 11 + 7, 8 * 3 + 7}, 47},
        {&recent, {20 + 8 * 12, 3}, -1},
        {&recent, {25, 8 * 4}, -1},
        {&web, {33, 3}, 0},
        {&web, {32, 3}, -1},
        {&web, {40 + 8 * 35 + 1, 8 * 5 + 1}, 215},
        {&web, {40 + 8 * 36, 3}, -1},
        {&web, {41, -1}, 0},     // -1 / 8 is 0 as well
        {&web, {41, 8 * 6}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.grid->cellAt(c.point), c.cell) << c.point.x() << "," << c.point.y();

    // The web colours: (51 (c / 6), 51 (c mod 6), 51 r) at 36 r + c.
    EXPECT_EQ(web.colorAt(0), QColor(0, 0, 0));
    EXPECT_EQ(web.colorAt(36 * 2 + 7), QColor(51, 51, 102));
    EXPECT_EQ(web.colorAt(36 * 5 + 35), QColor(255, 255, 255));
    // Column 20 gives red 51 * (20 / 6) = 153 and green 51 * (20 mod 6) = 102, and row 3 gives
    // blue 153.
    EXPECT_EQ(web.colorAt(36 * 3 + 20), QColor(153, 102, 153));
    // The recent colours start empty.
    for (const QColor &color : colorsOf(recent))
        EXPECT_FALSE(color.isValid());
}

TEST(NamedColorsTest, WebPicksGoToTheFrontOfTheRecentColoursAndTheLastFallsOut)
{
    PanelFixture f;
    QList<QColor> picked;
    // Cell 0 is black, the model's colour already: the picks start at 1.
    for (int i = 1; i <= 49; ++i) {
        const int row = i / 36;
        const int column = i % 36;
        clickAt(&f.web(), cellCentre(f.web(), row, column));
        // Newest first, the order of the recent colours, so both lists can be compared as they
        // are.
        picked.prepend(f.web().colorAt(row * 36 + column));
        ASSERT_EQ(f.model.getSelectedColor(), picked.first()) << i;
    }
    EXPECT_EQ(colorsOf(f.recent()), picked.mid(0, 48));
    EXPECT_EQ(f.sliders(), picked.first());

    // A recent colour is selected where it stands.
    const QList<QColor> before = colorsOf(f.recent());
    clickAt(&f.recent(), cellCentre(f.recent(), 0, 3));
    EXPECT_EQ(f.model.getSelectedColor(), before.at(3));
    EXPECT_EQ(colorsOf(f.recent()), before);
    // 7 pixels left of the grid picks column 0, 8 pixels nothing.
    clickAt(&f.recent(), QPoint(13, 3));
    EXPECT_EQ(f.model.getSelectedColor(), before.at(0));
    // Moves the selection off column 0 first. Otherwise a click at x = 12 wrongly taken for column
    // 0 would select the same colour again and go unnoticed.
    clickAt(&f.recent(), cellCentre(f.recent(), 0, 5));
    clickAt(&f.recent(), QPoint(12, 3));
    EXPECT_EQ(f.model.getSelectedColor(), before.at(5));
    EXPECT_EQ(colorsOf(f.recent()), before);
}

TEST(NamedColorsTest, AnEmptyRecentCellSelectsNothing)
{
    PanelFixture f;
    clickAt(&f.web(), cellCentre(f.web(), 1, 1));
    const QColor picked = f.model.getSelectedColor();
    // The spy starts after the web pick, so it counts only the click on the recent cell. One pick
    // fills one cell, and index 2 * 12 + 4 = 28 is still empty.
    QSignalSpy changes(&f.model, &ColorSelectionModel::changed);
    clickAt(&f.recent(), cellCentre(f.recent(), 2, 4));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(f.model.getSelectedColor(), picked);
}

TEST(NamedColorsTest, ASliderDragAddsOneRecentColour)
{
    PanelFixture f;
    QSignalSpy changes(&f.model, &ColorSelectionModel::changed);
    dragToEnd(f.panel.redSlider());
    EXPECT_GT(changes.count(), 2); // the model followed the drag step by step
    EXPECT_EQ(f.model.getSelectedColor(), QColor(255, 0, 0));
    // The reds passed on the way must not be kept: only the colour at the release becomes a recent
    // one, and the second cell stays empty.
    const QList<QColor> recent = colorsOf(f.recent());
    EXPECT_EQ(recent.at(0), QColor(255, 0, 0));
    EXPECT_FALSE(recent.at(1).isValid());

    // A press and release that changes nothing adds nothing.
    dragToEnd(f.panel.redSlider());
    EXPECT_FALSE(colorsOf(f.recent()).at(1).isValid());
}

TEST(NamedColorsTest, AListPickMovesTheSlidersWithoutASecondRecentColour)
{
    PanelFixture f;
    QSignalSpy changes(&f.model, &ColorSelectionModel::changed);
    NamedColorList *list = f.panel.colorList();
    const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("darkgrey"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found.first());
    EXPECT_EQ(f.model.getSelectedColor(), QColor(169, 169, 169));
    // All three sliders move to 169 for this pick. A count of one means that mixed states such as
    // (169, 0, 0) were not told as changes of their own.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f.sliders(), QColor(169, 169, 169));
    const QList<QColor> recent = colorsOf(f.recent());
    EXPECT_EQ(recent.at(0), QColor(169, 169, 169));
    EXPECT_FALSE(recent.at(1).isValid());

    // The same colour by another name changes nothing.
    const QList<QListWidgetItem *> gray = list->findItems(QStringLiteral("darkgray"), Qt::MatchExactly);
    list->setCurrentItem(gray.first());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(colorsOf(f.recent()).at(1).isValid());
}

TEST(NamedColorsTest, TheModelFollowsTheSlidersAndTellsOnlyRealChanges)
{
    PanelFixture f;
    QSignalSpy changes(&f.model, &ColorSelectionModel::changed);
    f.panel.greenSlider()->setValue(128);
    EXPECT_EQ(f.model.getSelectedColor(), QColor(0, 128, 0));
    f.model.setSelectedColor(QColor(0, 128, 0, 17)); // the alpha takes no part
    f.model.setSelectedColor(QColor());              // nor does an invalid colour
    // The one change is the slider's move. Neither the same colour with alpha 17 nor the invalid
    // colour adds a signal.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f.model.getSelectedColor().alpha(), 255);
}

} // namespace
