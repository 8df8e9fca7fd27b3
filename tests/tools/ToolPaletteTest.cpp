/*
 * Checks the tool palette from the outside: its buttons, icons and grid layout, the single checked
 * button, and the forwarding of clicks to a listener. A table of expected rows is compared with
 * the buttons by index, so table order, button order and grid position have to agree. Clicks are
 * sent as mouse events and their effect is read back from the checked states and from a listener
 * that records key and source. The last tests cover the shared palette, whose life is tied to an
 * ApplicationOwner and, once it is given a parent widget, to that parent as well.
 */
#include "gui/ApplicationOwner.h"
#include "gui/ToolPaletteListener.h"
#include "gui/XCollectionPanel.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Appends to both lists in the same call, so the entries at one index belong to the same click.
// The source pointers are borrowed from the palette and are good only while its buttons live.
class RecordingListener : public ToolPaletteListener
{
public:
    void actionPerformed(const QString &toolKey, QAbstractButton *source) override
    {
        keys << toolKey;
        sources << source;
    }
    QStringList keys;
    QList<QAbstractButton *> sources;
};

// One expected button. The position of a row in the table is part of the expectation: the first 18
// rows fill the drawing grid and the other 20 the editing grid, two to a line. A tool added to the
// palette therefore needs its row at the matching place, and the counts of 38 in the tests raised.
struct Row
{
    const char *key;
    const char *tooltip;
    const char *icon;
    const char *rolloverIcon;
};

// The palette as the user sees it, grid by grid in button order.
const Row rows[] = {
    {"RectangleTool", "Rectangle Tool", "rectangle.png", "rectangleRoll.png"},
    {"RoundedRectangleTool", "Rounded Rectangle Tool", "roundRect.png", "roundRectRoll.png"},
    {"LineTool", "Line Tool", "line.png", "lineRoll.png"},
    {"RegularPolygonTool", "Regular Polygon Tool", "equalLateral.png", "equalLateralRoll.png"},
    {"PolygonTool", "Polygon Tool", "polygon.png", "polygonRoll.png"},
    {"CurveTool", "Curve Tool", "cubicCurve.png", "cubicCurveRoll.png"},
    {"FixedCenterCircleTool", "Fixed-Center Circle Tool", "circleCenter.png", "circleCenterRoll.png"},
    {"FixedCenterEllipseTool", "Fixed-Center Ellipse Tool", "ellipseCenter.png", "ellipseCenterRoll.png"},
    {"TextTool", "Text Tool", "textIcon.png", "textIconRoll.png"},
    {"TextArtTool", "Text Shape Tool", "textArt.png", "textArtRoll.png"},
    {"FreehandTool", "Freehand Tool", "freehand.png", "freehandRoll.png"},
    {"ImageTool", "Image Tool", "drawImage.png", "drawImageRoll.png"},
    {"TableTool", "Grid Tool", "grid.png", "gridRoll.png"},
    {"3PArcTool", "Three-point Shape Tool", "arc3P.png", "arc3PRoll.png"},
    {"DimensionTool", "Dimension Tool", "dimensionLine.png", "dimensionLineRoll.png"},
    {"PanCanvas", "Pan-canvas Tool", "panCanvas.png", "panCanvas.png"},
    {"EditTool", "Edit Tool", "edit.png", "editRoll.png"},
    {"SubEditTool", "Sub-Edit Tool for editing a group's sub elements", "subEdit.png", "subEditRoll.png"},
    {"PickPaint", "Paint-picker Tool", "paintPicker.png", "paintPickerRoll.png"},
    {"Eraser_Simple", "Eraser Tool / Freehand Paint Mask Tool", "eraser.png", "eraserRoll.png"},
    {"NodeEditTool", "Node Editing Tool", "movePoint.png", "movePointRoll.png"},
    {"ExtrudeTool", "Extrude Tool", "extrude.png", "extrudeRoll.png"},
    {"MoveTool", "Move Tool", "move.png", "moveRoll.png"},
    {"RotateTool", "Rotate Tool", "rotate.png", "rotateRoll.png"},
    {"SkewTool", "Skew Tool", "skew.png", "skewRoll.png"},
    {"ScaleTool", "Scale Tool", "scale.png", "scaleRoll.png"},
    {"VerticalFlipTool", "Vertical Flip Tool", "verticalFlip.png", "verticalFlipRoll.png"},
    {"HorizontalFlipTool", "Horizontal Flip Tool", "horizonFlip.png", "horizonFlipRoll.png"},
    {"DuplicateTool", "Duplicate Tool", "copy.png", "copyRoll.png"},
    {"StretchTool", "Stretch Tool", "distort.png", "distortRoll.png"},
    {"WeldTool", "Weld Tool", "shapeAddition.png", "shapeAdditionRoll.png"},
    {"TrimTool", "Trim Tool / Shape-bounded Paint Mask Tool", "shapeSubstraction.png", "shapeSubstractionRoll.png"},
    {"UngroupTool", "Ungroup Tool", "ungroup.png", "ungroupRoll.png"},
    {"SelectTool", "Area / Selection / Group Tool", "select.png", "selectRoll.png"},
    {"GradientPaintTool", "Gradient Paint Tool", "gradientPaint.png", "gradientPaintRoll.png"},
    {"DeleteTool", "Delete Tool", "delete.png", "deleteRoll.png"},
    {"BucketFill", "Section Fill Tool", "bucketFill.png", "bucketFillRoll.png"},
    {"ObjectPaint", "Object Fill/Brush Paint Tool, click on edge to brush path", "objectFill.png",
     "objectFillRoll.png"},
};

// Asks for the pixmap at a device pixel ratio of 1, so that the size does not depend on the
// screen. Both image helpers convert to ARGB32 because QImage treats images of different formats
// as unequal, even when they look the same.
QImage iconImage(const QAbstractButton &button, QIcon::Mode mode)
{
    return button.icon().pixmap(XCollectionPanel::iconSize(), 1.0, mode).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

// Loads the icon straight from the resources, without going through QIcon. An unknown name gives a
// null image, which callers have to rule out before they compare.
QImage resourceImage(const char *name)
{
    return QPixmap(QStringLiteral(":/icons/ToolsPanel/") + QLatin1String(name))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The key of the button at a grid cell.
QString keyAt(const XCollectionPanel &palette, QWidget *grid, int row, int column)
{
    // The cast is unchecked, so the widget passed in must have a QGridLayout, as both grids of the
    // palette do.
    auto *layout = static_cast<QGridLayout *>(grid->layout());
    QLayoutItem *item = layout->itemAtPosition(row, column);
    // A position outside the filled cells, such as row 9 of the drawing grid, has no item; the
    // marker text makes that visible in a comparison.
    if (!item)
        return QStringLiteral("<empty>");
    return palette.getToolKey(qobject_cast<QAbstractButton *>(item->widget()));
}

// Builds and shows a new palette for each test, so that no checked button carries over. Showing it
// runs the layout, which the geometry checks depend on. The listener is declared before the
// palette because the palette is built with its address, and members are destroyed in reverse
// order, so the listener also outlives it.
class ToolPaletteTest : public ::testing::Test
{
protected:
    ToolPaletteTest() { palette.show(); }

    void click(const char *key)
    {
        QAbstractButton *button = palette.getButton(QString::fromLatin1(key));
        // A fatal assertion in a helper leaves just the helper; the test that called it goes on,
        // with the failure recorded.
        ASSERT_NE(button, nullptr) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The key must be one the palette knows, since the result is dereferenced directly.
    bool checked(const char *key) const { return palette.getButton(QString::fromLatin1(key))->isChecked(); }
    int checkedCount() const
    {
        int count = 0;
        for (QAbstractButton *button : palette.getButtons())
            count += button->isChecked() ? 1 : 0;
        return count;
    }

    RecordingListener listener;
    XCollectionPanel palette{&listener};
};

} // namespace

TEST_F(ToolPaletteTest, EveryButtonCarriesItsKeyTooltipAndIcons)
{
    const QList<QAbstractButton *> buttons = palette.getButtons();
    // Both sizes are fatal checks because the loop below indexes the buttons and the table up to
    // 38.
    ASSERT_EQ(buttons.size(), 38);
    ASSERT_EQ(std::size(rows), 38u);
    QSet<QString> keys;
    for (int i = 0; i < 38; ++i) {
        const Row &row = rows[i];
        QAbstractButton *button = buttons.at(i);
        EXPECT_EQ(palette.getToolKey(button), QLatin1String(row.key)) << i;
        EXPECT_EQ(palette.getButton(QLatin1String(row.key)), button) << row.key;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.tooltip)) << row.key;
        EXPECT_EQ(button->size(), QSize(30, 25)) << row.key;
        EXPECT_EQ(button->maximumSize(), QSize(30, 25)) << row.key;
        EXPECT_TRUE(button->isCheckable()) << row.key;
        EXPECT_FALSE(button->isChecked()) << row.key;
        const QImage icon = resourceImage(row.icon);
        const QImage rollover = resourceImage(row.rolloverIcon);
        // Without these two checks a wrong file name would show up below as a puzzling icon
        // mismatch, or not at all if both sides were null.
        ASSERT_FALSE(icon.isNull()) << row.icon;
        ASSERT_FALSE(rollover.isNull()) << row.rolloverIcon;
        EXPECT_EQ(iconImage(*button, QIcon::Normal), icon) << row.key;
        EXPECT_EQ(iconImage(*button, QIcon::Active), rollover) << row.key;
        keys.insert(palette.getToolKey(button));
    }
    // Inserting into a set drops duplicates, so 38 entries prove that no two buttons share a key.
    EXPECT_EQ(keys.size(), 38);
    // GroupTool is a key used with the tool registry, but it has no button here; the lookup
    // answers null instead of creating one.
    EXPECT_EQ(palette.getButton(QStringLiteral("GroupTool")), nullptr);
    EXPECT_EQ(palette.getCurrentButton(), nullptr);
}

TEST_F(ToolPaletteTest, RolloverIconsDifferExceptForPanning)
{
    for (QAbstractButton *button : palette.getButtons()) {
        const bool same = iconImage(*button, QIcon::Normal) == iconImage(*button, QIcon::Active);
        // Checks both directions at once: PanCanvas uses one file for both states and must match,
        // while a match on another button would mean that its rollover icon was lost.
        EXPECT_EQ(same, palette.getToolKey(button) == QLatin1String("PanCanvas")) << palette.getToolKey(button).toStdString();
    }
}

TEST_F(ToolPaletteTest, GridsHoldTwoColumnsInTableOrder)
{
    QWidget *drawing = palette.getDrawingGrid();
    QWidget *editing = palette.getEditingGrid();
    EXPECT_EQ(keyAt(palette, drawing, 0, 0), QStringLiteral("RectangleTool"));
    EXPECT_EQ(keyAt(palette, drawing, 0, 1), QStringLiteral("RoundedRectangleTool"));
    // EditTool is entry 16 of the table, and 16 / 2 gives row 8, column 0.
    EXPECT_EQ(keyAt(palette, drawing, 8, 0), QStringLiteral("EditTool"));
    EXPECT_EQ(keyAt(palette, drawing, 8, 1), QStringLiteral("SubEditTool"));
    EXPECT_EQ(keyAt(palette, drawing, 9, 0), QStringLiteral("<empty>"));
    EXPECT_EQ(keyAt(palette, editing, 0, 0), QStringLiteral("PickPaint"));
    // BucketFill is entry 36; less the 18 drawing tools that is 18 in this grid, hence row 9,
    // column 0.
    EXPECT_EQ(keyAt(palette, editing, 9, 0), QStringLiteral("BucketFill"));
    EXPECT_EQ(keyAt(palette, editing, 9, 1), QStringLiteral("ObjectPaint"));
    auto *grid = static_cast<QGridLayout *>(drawing->layout());
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->horizontalSpacing(), 3);
    EXPECT_EQ(grid->verticalSpacing(), 2);
    // Buttons sit side by side 3 apart, rows 2 apart.
    const QRect first = palette.getButton(QStringLiteral("RectangleTool"))->geometry();
    const QRect second = palette.getButton(QStringLiteral("RoundedRectangleTool"))->geometry();
    const QRect below = palette.getButton(QStringLiteral("LineTool"))->geometry();
    // QRect::right() is left + width - 1. With the first button at 0 and 30 wide it is 29, so a
    // neighbour at 33 gives 33 - 29 - 1 = 3. The same holds for bottom().
    EXPECT_EQ(second.left() - first.right() - 1, 3);
    EXPECT_EQ(below.top() - first.bottom() - 1, 2);
    // Nine rows of 25 with gaps of 2 take 241 and ten rows take 268, so the buttons account for
    // 509 of the height; the rest lies around the grids.
    EXPECT_EQ(palette.sizeHint(), QSize(71, 532));
    EXPECT_EQ(palette.layout()->contentsMargins(), QMargins(2, 0, 2, 0));
}

TEST_F(ToolPaletteTest, AClickChecksItsButtonAndIsForwarded)
{
    click("MoveTool");
    EXPECT_TRUE(checked("MoveTool"));
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_EQ(listener.keys, QStringList{QStringLiteral("MoveTool")});
    EXPECT_EQ(listener.sources.last(), palette.getButton(QStringLiteral("MoveTool")));
    EXPECT_EQ(palette.getCurrentButton(), palette.getButton(QStringLiteral("MoveTool")));

    // The checked button again: still checked, forwarded again.
    click("MoveTool");
    EXPECT_TRUE(checked("MoveTool"));
    EXPECT_EQ(listener.keys, (QStringList{QStringLiteral("MoveTool"), QStringLiteral("MoveTool")}));

    click("RectangleTool");
    // Checking one button has to release the other, although every button is checkable by itself.
    EXPECT_FALSE(checked("MoveTool"));
    EXPECT_TRUE(checked("RectangleTool"));
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_EQ(listener.keys.last(), QStringLiteral("RectangleTool"));
}

TEST_F(ToolPaletteTest, ChoosingTheEditToolActsAsItsClick)
{
    // Before any click too.
    palette.selectEditTool();
    // A choice made by the program goes the same way as a mouse click: it checks the button,
    // releases the others and tells the listener.
    EXPECT_TRUE(checked("EditTool"));
    EXPECT_EQ(listener.keys, QStringList{QStringLiteral("EditTool")});

    click("SelectTool");
    palette.selectEditTool();
    EXPECT_FALSE(checked("SelectTool"));
    EXPECT_TRUE(checked("EditTool"));
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_EQ(listener.keys,
              (QStringList{QStringLiteral("EditTool"), QStringLiteral("SelectTool"), QStringLiteral("EditTool")}));
    EXPECT_EQ(listener.sources.last(), palette.getButton(QStringLiteral("EditTool")));
}

TEST(ToolPaletteWithoutListener, ClicksStillSelect)
{
    // The listener is optional: with null there is nobody to forward to, but the click must still
    // check the button.
    XCollectionPanel palette(nullptr);
    QTest::mouseClick(palette.getButton(QStringLiteral("LineTool")), Qt::LeftButton);
    EXPECT_TRUE(palette.getButton(QStringLiteral("LineTool"))->isChecked());
}

TEST(ToolPaletteInstance, TheFirstListenerIsKept)
{
    // The listeners are declared outside the owner's scope, so they are still alive when the
    // palette is destroyed with its owner.
    RecordingListener first;
    RecordingListener second;
    // A QPointer becomes null when its object is deleted, which lets the test see the end of the
    // palette without touching freed memory.
    QPointer<XCollectionPanel> palette;
    {
        ApplicationOwner owner;
        palette = XCollectionPanel::getInstance(&first);
        ASSERT_NE(palette, nullptr);
        // The second listener is passed in vain: the palette exists already and keeps the first,
        // as the click below confirms.
        EXPECT_EQ(XCollectionPanel::getInstance(&second), palette);
        EXPECT_EQ(XCollectionPanel::getInstance(), palette);
        EXPECT_EQ(palette->getListener(), &first);
        QTest::mouseClick(palette->getButton(QStringLiteral("TextTool")), Qt::LeftButton);
        EXPECT_EQ(first.keys, QStringList{QStringLiteral("TextTool")});
        EXPECT_TRUE(second.keys.isEmpty());
    }
    // The owner takes it along.
    EXPECT_TRUE(palette.isNull());
    // With no owner there is nothing to hold a palette, so even a call with a listener creates
    // none.
    EXPECT_EQ(XCollectionPanel::getInstance(&first), nullptr);
}

TEST(ToolPaletteInstance, APaletteItsParentDestroyedIsMadeAgain)
{
    ApplicationOwner owner;
    RecordingListener listener;
    {
        QWidget mainWindow;
        // A parent widget deletes its children, so the shared palette dies with mainWindow while
        // the owner lives on.
        XCollectionPanel::getInstance(&listener)->setParent(&mainWindow);
    }
    // The instance must notice that its palette is gone; handing out the old pointer would be a
    // use of freed memory.
    XCollectionPanel *again = XCollectionPanel::getInstance(&listener);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getButtons().size(), 38);
}
