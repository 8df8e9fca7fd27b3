#include "SelectionToolFixture.h"

#include "CanvasTool.h"
#include "ScriptedPrompter.h"

#include "action/AbstractSelectionAction.h"
#include "action/GridAlignDialog.h"
#include "action/SelectTool.h"
#include "action/SelectionActionPopup.h"
#include "action/SelectionCombiner.h"
#include "format/XComponentTransferable.h"
#include "format/ZdqFragmentReader.h"
#include "gui/AreaExporter.h"
#include "gui/BookPreviewHost.h"
#include "gui/SelectionExport.h"
#include "page/SlideModelPrintable.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "gui/configurer/PropertyEditors.h"
#include "paint/XPatternPaintAgent.h"
#include "util/GraphicUtilities.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A select tool whose selection and band the test sets, and which keeps
// what its selection was at each reset.
class ScriptedSelectTool : public SelectTool
{
public:
    // Sets the selection and the band directly, with no mouse events. The tests call it again
    // before each command, since a reset drops what was chosen.
    void choose(const XComponentList &objects, const QRect &region)
    {
        selection = objects;
        band = region;
    }
    void resetAction() override
    {
        // The copy has to be taken before the base class runs, because the base reset empties the
        // selection. Afterwards selectionAtReset still shows which objects the command worked on
        // and in which order.
        ++resets;
        selectionAtReset = selection;
        SelectTool::resetAction();
    }
    // Hands out the live list, not a copy. The menu keeps a pointer to it, so when a command sorts
    // the list the tool's own selection changes too.
    XComponentList &list() { return selection; }

    int resets = 0;
    XComponentList selectionAtReset;
};

// Welds into the one rectangle the test gives, and trims to nothing.
class FixedCombiner : public SelectionCombiner
{
public:
    // Keeps the operands in the order given, so a test can check which of the selected objects
    // were passed on, and then returns the preset answer whatever they were.
    XComponentPtr weldAll(const XComponentList &objects) override
    {
        welded = objects;
        return answer;
    }
    XComponentPtr answer;
    XComponentList welded;
};

// Joins the scripted tool to the fixture's canvas and undo manager. The fixture's own share in the
// tool keeps it alive after this class's member is gone, until the base destructor has detached it
// from the canvas.
class PopupTest : public SelectionToolTest
{
protected:
    PopupTest() { useOwnTool(select); }
    ~PopupTest() override
    {
        // These hooks are static and would outlive the test. A runner or combiner left installed
        // would answer for the next test.
        GridAlignDialog::setRunner(nullptr);
        SelectionActionPopup::setClipboardWriter(nullptr);
        SelectionCombiner::install(nullptr);
    }

    // A filled rectangle whose hit bounds (its outline stroked 1 wide) are
    // (x, y, w, h).
    std::shared_ptr<XShape> place(int x, int y, int w, int h) { return addRect(x + 1, y + 1, w - 2, h - 2); }

    // The three objects of the alignment cases: bounds A (130, 120, 40, 30),
    // B (141, 115, 21, 31), C (251, 171, 41, 23), all selected.
    void addAlignmentScene()
    {
        // The sizes are partly odd so that centring yields half units: B is 21 x 31 and C is 41 x
        // 23, while A at 40 x 30 divides evenly.
        a = place(130, 120, 40, 30);
        b = place(141, 115, 21, 31);
        c = place(251, 171, 41, 23);
        select->choose({a, b, c}, region);
    }

    // A menu on the tool's selection and the band, as the release makes it.
    std::unique_ptr<SelectionActionPopup> menu()
    {
        // The pointer to the tool's list must stay valid as long as the menu does, which holds
        // because the tool is a member of the test and the menu is local to it.
        auto popup = std::make_unique<SelectionActionPopup>(&canvas);
        popup->setContext(select.get(), &canvas, &select->list());
        popup->setRegion(region);
        return popup;
    }
    // The menu is a temporary that lives until dispatch has returned, so each command gets a new
    // one and no state passes between two runs through the menu.
    void run(const QString &command) { menu()->dispatch(command); }

    // The dialog answers with the fields typed and the anchor chosen, or
    // is cancelled.
    static void answerGrid(const QString &rows, const QString &x, const QString &y, int anchor, bool ok = true)
    {
        // The runner is called later, when the command opens its dialog, so the texts are captured
        // by value. The fields are filled before the button is clicked because Ok reads them at
        // that moment. The runner stays installed until another one replaces it or the test ends.
        GridAlignDialog::setRunner([=](GridAlignDialog &dialog) {
            dialog.getRowsField()->setText(rows);
            dialog.getXSpacingField()->setText(x);
            dialog.getYSpacingField()->setText(y);
            dialog.getAnchorButton(anchor)->click();
            (ok ? dialog.getOkButton() : dialog.getCancelButton())->click();
        });
    }

    // Covers x from 100 up to 300 and y from 100 up to 200. Most expected numbers below are
    // offsets from its corner or distances to these edges.
    QRect region{100, 100, 200, 100};
    std::shared_ptr<ScriptedSelectTool> select = std::make_shared<ScriptedSelectTool>();
};

// The integer bounds of the element's page outline.
QRect outline(const XComponentPtr &element)
{
    // Takes the shape without its stroke, so for an object made by place it is one unit smaller on
    // each side than the hit bounds: 38 x 28 where the hit bounds are 40 x 30.
    return GraphicUtilities::integerBounds(element->getTransformedShape().getTightBounds());
}

QStringList entryTexts(const QMenu &menu)
{
    // A separator becomes "-", so one list comparison checks the grouping as well as the order of
    // the entries.
    QStringList texts;
    for (QAction *action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

TEST_F(PopupTest, TheEntriesStandInTheirOrderWithTheAlignSubmenu)
{
    const auto popup = menu();
    EXPECT_EQ(entryTexts(*popup),
              (QStringList{"Group Objects", "Copy Objects", "Copy Area as Image", "-", "Create Pattern (Objects)",
                           "Create Pattern (Area)", "-", "Align Selection", "Print Preview Area", "Export Area", "-",
                           "Weld Together Objects", "Trim Objects", "Merge Objects"}));
    // The index counts separators too: three entries, a separator, two entries and another
    // separator come before the submenu at 7.
    QAction *align = popup->actions().at(7);
    ASSERT_TRUE(align->menu());
    EXPECT_EQ(entryTexts(*align->menu()),
              (QStringList{"Align Top", "Align Bottom", "Align Middle", "-", "Align Left", "Align Right",
                           "Align Center", "-", "Align into a Grid"}));
    // Each entry carries its command, whatever a style does to the text.
    EXPECT_EQ(popup->findEntry(SelectionActionPopup::ALIGN_INTO_GRID)->data().toString(),
              QStringLiteral("Align into a Grid"));
}

// Each round aligns the same scene, checks it and undoes it, so all six commands start from equal
// bounds. Bottom puts B, 31 high, at 200 - 31 = 169, and Right puts C, 41 wide, at 300 - 41 = 259.
TEST_F(PopupTest, AlignmentsMoveEachObjectAndAreOneUndoStep)
{
    addAlignmentScene();
    ASSERT_EQ(a->getHitBounds(), QRect(130, 120, 40, 30));
    ASSERT_EQ(b->getHitBounds(), QRect(141, 115, 21, 31));
    ASSERT_EQ(c->getHitBounds(), QRect(251, 171, 41, 23));
    struct Case {
        QString command;
        // Selects the coordinate to compare: y for the commands that move objects up and down, x
        // for the others.
        bool vertical;
        int a;
        int b;
        int c;
    };
    // Halves are cut toward zero: Middle B 19.5 -> 19, C -32.5 -> -32;
    // Center B 48.5 -> 48, C -71.5 -> -71.
    const Case cases[] = {
        {SelectionActionPopup::ALIGN_TOP, true, 100, 100, 100},
        {SelectionActionPopup::ALIGN_BOTTOM, true, 170, 169, 177},
        {SelectionActionPopup::ALIGN_MIDDLE, true, 135, 134, 139},
        {SelectionActionPopup::ALIGN_LEFT, false, 100, 100, 100},
        {SelectionActionPopup::ALIGN_RIGHT, false, 260, 279, 259},
        {SelectionActionPopup::ALIGN_CENTER, false, 180, 189, 180},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.command.toStdString());
        // The command before has emptied the selection, and without objects an alignment does
        // nothing.
        select->choose({a, b, c}, region);
        run(entry.command);
        const auto coordinate = [&](const std::shared_ptr<XShape> &object) {
            return entry.vertical ? object->getHitBounds().y() : object->getHitBounds().x();
        };
        EXPECT_EQ(coordinate(a), entry.a);
        EXPECT_EQ(coordinate(b), entry.b);
        EXPECT_EQ(coordinate(c), entry.c);
        EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo ") + entry.command + " (1)");
        EXPECT_TRUE(select->getSelection().isEmpty());
        // After an alignment the overlay holds just the band's figure, although the tool has been
        // reset.
        EXPECT_EQ(canvas.getXorShapes(), QList<QPainterPath>{AbstractSelectionAction::bandFigure(region)});

        // One undo has to bring back all three objects, which shows that the moves were recorded
        // together and not one by one.
        undoManager.undo();
        EXPECT_EQ(a->getHitBounds(), QRect(130, 120, 40, 30));
        EXPECT_EQ(b->getHitBounds(), QRect(141, 115, 21, 31));
        EXPECT_EQ(c->getHitBounds(), QRect(251, 171, 41, 23));
    }
}

// With an empty selection the command returns before the reset, so the band stays as well. With
// objects, the same command would record a step and reset the tool.
TEST_F(PopupTest, AnAlignmentWithoutObjectsNeitherRecordsNorResets)
{
    select->choose({}, region);
    run(SelectionActionPopup::ALIGN_TOP);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(select->resets, 0);
    EXPECT_EQ(select->getBand(), region);
}

TEST_F(PopupTest, AlignIntoAGridFillsRowsInReadingOrder)
{
    // Five 20 x 20 objects, listed out of reading order; each lies below
    // and right of the one before, so the order is not in doubt.
    const auto p4 = place(300, 250, 20, 20);
    const auto p1 = place(150, 130, 20, 20);
    const auto p3 = place(250, 200, 20, 20);
    const auto p0 = place(110, 105, 20, 20);
    const auto p2 = place(200, 160, 20, 20);
    // The band is enlarged to 300 x 300 so that all five objects and the guide lines fit in it.
    region = QRect(100, 100, 300, 300);
    select->choose({p4, p1, p3, p0, p2}, region);
    // Four rows for five objects give two columns, and objects are laid out row by row: object i
    // goes to column i % 2 and row i / 2. For i = 3 this is (100 + 50, 100 + 50). Only three of
    // the four rows receive objects.
    answerGrid("4", "50", "50", 0);
    run(SelectionActionPopup::ALIGN_INTO_GRID);

    const XComponentList order{p0, p1, p2, p3, p4};
    const QPoint places[] = {{100, 100}, {150, 100}, {100, 150}, {150, 150}, {100, 200}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(order.at(i)->getHitBounds().topLeft(), places[i]) << i;
    EXPECT_EQ(select->selectionAtReset, order) << "the tool's own list was sorted";
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Align Objects (1)"));

    // Four rows shown (min(5, 4)) and two columns (5 / 4 rounded up).
    QPainterPath guide;
    // A path is compared element by element, so the expected one must be built in the order of the
    // drawn one: horizontal lines first, then vertical. Lines begin one spacing away from the
    // band's edge and run to its far side at 400.
    for (int k = 1; k <= 4; ++k) {
        guide.moveTo(100, 100 + k * 50);
        guide.lineTo(400, 100 + k * 50);
    }
    for (int k = 1; k <= 2; ++k) {
        guide.moveTo(100 + k * 50, 100);
        guide.lineTo(100 + k * 50, 400);
    }
    EXPECT_EQ(canvas.getXorShapes(), QList<QPainterPath>{guide});

    // The first and the last object in reading order stand for all five here; both must be back
    // after a single undo.
    undoManager.undo();
    EXPECT_EQ(p4->getHitBounds().topLeft(), QPoint(300, 250));
    EXPECT_EQ(p0->getHitBounds().topLeft(), QPoint(110, 105));
}

// Runs three grids on one canvas, so later expectations build on earlier moves: the cancelled case
// finds the objects where the one-row case left them.
TEST_F(PopupTest, GridAnchorsSpacingsAndCancel)
{
    region = QRect(100, 100, 300, 300);
    // The centre anchor cuts 11 * -0.5 = -5.5 to -5 before it is added.
    const auto wide = place(200, 200, 11, 20);
    select->choose({wide}, region);
    // Anchor 4 is the middle one, with both factors -0.5. The first grid point is the band's
    // corner, so x is 100 - 5 = 95 and y is 100 - 20 / 2 = 90.
    answerGrid("1", "50", "50", 4);
    run(SelectionActionPopup::ALIGN_INTO_GRID);
    EXPECT_EQ(wide->getHitBounds().x(), 95);
    EXPECT_EQ(wide->getHitBounds().y(), 90);

    // One row of three: the rows' spacing is 0, so the horizontal guide
    // line lies on the top edge, and the three vertical ones are 60 apart;
    // "SE" puts the corners on the points.
    const auto r0 = place(150, 300, 20, 20);
    // Lies left of r0 at the same height, so it comes first in reading order although it is second
    // in the selection.
    const auto r1 = place(110, 300, 20, 20);
    const auto r2 = place(300, 300, 20, 20);
    select->choose({r0, r1, r2}, region);
    answerGrid("1", "60", "50", 8);
    run(SelectionActionPopup::ALIGN_INTO_GRID);
    // QRect's bottomRight is the last point inside the rectangle, one less than its edge on both
    // axes; adding (1, 1) gives the outer corner that is to meet the grid point.
    EXPECT_EQ(r1->getHitBounds().bottomRight() + QPoint(1, 1), QPoint(100, 100));
    EXPECT_EQ(r0->getHitBounds().bottomRight() + QPoint(1, 1), QPoint(160, 100));
    EXPECT_EQ(r2->getHitBounds().bottomRight() + QPoint(1, 1), QPoint(220, 100));
    const QPainterPath guide = canvas.getXorShapes().value(0);
    // Each line has two elements, a move and a line. One horizontal and three vertical lines make
    // 8, and vertical line n sits at 2n and 2n + 1; the third, at 6 and 7, has x = 100 + 180 =
    // 280.
    ASSERT_EQ(guide.elementCount(), 8);
    EXPECT_EQ(guide.elementAt(0).y, 100.0);
    EXPECT_EQ(guide.elementAt(1).y, 100.0);
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(guide.elementAt(2 * line).x, 100.0 + 60 * line);
        EXPECT_EQ(guide.elementAt(2 * line + 1).x, 100.0 + 60 * line);
    }

    // Cancel: nothing moves, no record, the band and selection stay.
    const int records = int(undoManager.getUndoList().size());
    select->choose({r0, r1}, region);
    answerGrid("2", "50", "50", 0, false);
    run(SelectionActionPopup::ALIGN_INTO_GRID);
    // This is the place from the grid before: the outer corner at (160, 100) less the size of 20 x
    // 20.
    EXPECT_EQ(r0->getHitBounds().topLeft(), QPoint(140, 80));
    EXPECT_EQ(int(undoManager.getUndoList().size()), records);
    EXPECT_EQ(select->getSelection(), (XComponentList{r0, r1}));
    EXPECT_EQ(select->getBand(), region);
}

// Rows, horizontal and vertical spacing are read in that order, and the first text that is no
// number stops the reading. Values read until then are kept and the rest stay at 1, 50 and 50, so
// "3", "x", "20" gives 3, 50, 50 even though the last text is readable. A row count below 1
// becomes 1 without stopping, and a negative spacing is taken as it is.
TEST(GridAlignDialogTest, OkReadsTheFieldsInOrderUntilTheFirstBadOne)
{
    struct Case {
        QString rows, x, y;
        int wantRows, wantX, wantY;
    };
    const Case cases[] = {
        {"abc", "10", "20", 1, 50, 50},
        {"3", "x", "20", 3, 50, 50},
        {"3", "10", "y", 3, 10, 50},
        {"0", "10", "20", 1, 10, 20},
        {"-2", "10", "20", 1, 10, 20},
        {"2", "-30", "20", 2, -30, 20},
    };
    for (const Case &entry : cases) {
        // A new dialog for each case, so that no value read in the case before can pass for a
        // default.
        GridAlignDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grid Align"));
        EXPECT_EQ(dialog.getResult(), -1);
        dialog.getRowsField()->setText(entry.rows);
        dialog.getXSpacingField()->setText(entry.x);
        dialog.getYSpacingField()->setText(entry.y);
        dialog.getOkButton()->click();
        // Ok gives 0 even when a field could not be read; a bad text is not treated as a cancel.
        EXPECT_EQ(dialog.getResult(), 0);
        EXPECT_EQ(dialog.getRows(), entry.wantRows) << entry.rows.toStdString();
        EXPECT_EQ(dialog.getXSpacing(), entry.wantX) << entry.x.toStdString();
        EXPECT_EQ(dialog.getYSpacing(), entry.wantY) << entry.y.toStdString();
    }
}

TEST(GridAlignDialogTest, TheAnchorsGiveTheirFactorsAndCancelGivesMinusOne)
{
    GridAlignDialog dialog;
    EXPECT_EQ(dialog.getOkButton()->text(), QStringLiteral("  Ok  "));
    EXPECT_TRUE(dialog.getAnchorButton(0)->isChecked());
    const QString labels[] = {"NW", "N", "NE", "W", "", "E", "SW", "S", "SE"};
    for (int index = 0; index < 9; ++index) {
        QAbstractButton *button = dialog.getAnchorButton(index);
        EXPECT_EQ(button->text(), labels[index]);
        button->click();
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(dialog.getAnchorIndex(), index);
        // The index runs row by row through a 3 x 3 block, so the column is index % 3 and the row
        // index / 3. Index 5, "E", gives x = -0.5 * 2 = -1 and y = -0.5 * 1 = -0.5.
        EXPECT_EQ(dialog.getAnchorX(), -0.5f * float(index % 3)) << index;
        EXPECT_EQ(dialog.getAnchorY(), -0.5f * float(index / 3)) << index;
    }
    dialog.getOkButton()->click();
    ASSERT_EQ(dialog.getResult(), 0);
    // The typed 7 must not show up in getRows, because Cancel leaves the fields unread. It does
    // replace the result of the earlier Ok.
    dialog.getRowsField()->setText("7");
    dialog.getCancelButton()->click();
    EXPECT_EQ(dialog.getResult(), -1);
    EXPECT_EQ(dialog.getRows(), 1);
}

TEST_F(PopupTest, CopyObjectsPutsTheLoneObjectAtTheRegionsOrigin)
{
    // Outlines (130, 120, 40, 30) and (141, 115, 21, 31).
    a = addRect(130, 120, 40, 30);
    b = addRect(141, 115, 21, 31);
    const QRect placed = a->getHitBounds();
    select->choose({a}, region);
    run(SelectionActionPopup::COPY_OBJECTS);
    EXPECT_EQ(message(), QStringLiteral("Selection successfully copied to clipboard."));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    QString reason;
    const XComponentList read = ZdqFragmentReader::readFragment(
        QString::fromUtf8(data->data(XComponentTransferable::ELEMENT_MIME_TYPE)), &reason);
    ASSERT_EQ(read.size(), 1) << reason.toStdString();
    EXPECT_FALSE(std::dynamic_pointer_cast<XCompound>(read.first())) << "no one-member group";
    // The copy is shifted by the band's corner: (130, 120) - (100, 100) = (30, 20). The object on
    // the page keeps its bounds, as the next check shows.
    EXPECT_EQ(outline(read.first()), QRect(30, 20, 40, 30));
    EXPECT_EQ(a->getHitBounds(), placed);
    EXPECT_EQ(select->resets, 1);

    // Two objects make a group, in the order of their layers.
    b->setDepth(0);
    // The depths run against the order of the selection, a before b, so the group's order can only
    // come from the depths: b, at depth 0, is the first child.
    a->setDepth(2);
    select->choose({a, b}, region);
    run(SelectionActionPopup::COPY_OBJECTS);
    const XComponentList group = ZdqFragmentReader::readFragment(
        QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(XComponentTransferable::ELEMENT_MIME_TYPE)));
    ASSERT_EQ(group.size(), 1);
    ASSERT_EQ(group.first()->getChildren().size(), 2);
    EXPECT_EQ(outline(group.first()->getChildren().at(0)), QRect(41, 15, 21, 31));
    EXPECT_EQ(outline(group.first()->getChildren().at(1)), QRect(30, 20, 40, 30));
}

TEST_F(PopupTest, AClipboardThatRefusesIsReportedAndChangesNothing)
{
    addAlignmentScene();
    // The writer owns the data it is handed, so this one deletes it before throwing. The exception
    // must not leave dispatch; it turns into the failure message, and the tool is still reset.
    SelectionActionPopup::setClipboardWriter([](QMimeData *data) {
        delete data;
        throw std::runtime_error("refused");
    });
    for (const QString &command : {SelectionActionPopup::COPY_OBJECTS, SelectionActionPopup::COPY_AREA_AS_IMAGE}) {
        select->choose({a, b, c}, region);
        run(command);
        EXPECT_EQ(message(), QStringLiteral("Failed to copy selection to clipboard.")) << command.toStdString();
        EXPECT_TRUE(select->getSelection().isEmpty());
    }
    EXPECT_EQ(pageObjects(), (XComponentList{a, b, c}));
    EXPECT_EQ(a->getHitBounds(), QRect(130, 120, 40, 30));
    EXPECT_FALSE(undoManager.canUndo());
}

// The image has the band's size, and its pixel (0, 0) is the canvas point (100, 100). Pixel (35,
// 25) is canvas (135, 125), inside the red rectangle, and (115, 65) is canvas (215, 165), the
// middle of the blue one on the hidden layer.
TEST_F(PopupTest, CopyAreaAsImagePaintsTheVisibleLayersOfTheArea)
{
    a = addFilledRect(canvas, QRectF(130, 120, 40, 30), 0, Qt::red);
    addFilledRect(canvas, QRectF(200, 150, 30, 30), 3, Qt::blue);
    canvas.setLayerVisible(canvas.getLayer(3), false);
    select->choose({a}, region);
    run(SelectionActionPopup::COPY_AREA_AS_IMAGE);
    EXPECT_EQ(message(), QStringLiteral("Selection successfully copied to clipboard."));
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixelColor(35, 25), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(115, 65), QColor(Qt::blue));
}

// A pattern goes to the style editor as the current fill and not to the page, so no undo step is
// recorded. From objects the tile has the size of the copy's hit bounds; from the area it is the
// band's 200 x 100, whatever is selected.
TEST_F(PopupTest, PatternFromObjectsOffersATileOfTheLoneObject)
{
    GeneralStyleEditor *editor = owner.propertyEditors()->generalStyleEditor();
    ASSERT_TRUE(editor);
    addAlignmentScene();
    select->choose({a}, region);
    run(SelectionActionPopup::PATTERN_FROM_OBJECTS);
    auto pattern = std::dynamic_pointer_cast<XPatternPaintAgent>(editor->getCurrentFillPaint());
    ASSERT_TRUE(pattern);
    // The tile is the copy's own bounds, the copy at its corner: A alone.
    ASSERT_TRUE(pattern->getContent());
    EXPECT_FALSE(std::dynamic_pointer_cast<XCompound>(pattern->getContent()));
    const QRect tile = pattern->getContent()->getHitBounds();
    EXPECT_EQ(tile.topLeft(), QPoint(0, 0));
    EXPECT_EQ(pattern->getBounds(), QRectF(tile));
    EXPECT_EQ(outline(pattern->getContent()).size(), QSize(38, 28));

    select->choose({a, c}, region);
    run(SelectionActionPopup::PATTERN_FROM_AREA);
    pattern = std::dynamic_pointer_cast<XPatternPaintAgent>(editor->getCurrentFillPaint());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->getBounds(), QRectF(0, 0, 200, 100));
    EXPECT_FALSE(undoManager.canUndo());
    // One reset for each of the two commands.
    EXPECT_EQ(select->resets, 2);
}

// Weld and trim act on the selected objects, replace them by the results and record one step. The
// parts share one scene, so each must be undone before the next begins.
TEST_F(PopupTest, WeldReplacesTheObjectsWhollyInsideInOneStep)
{
    auto combiner = std::make_shared<FixedCombiner>();
    SelectionCombiner::install(combiner);
    const auto left = place(110, 110, 50, 50);
    const auto right = place(140, 120, 50, 50);
    // Partly outside the band: selected, but not welded.
    const auto outside = place(280, 150, 50, 20);
    auto union_ = std::make_shared<XShape>();
    union_->setShape(ShapeBuilder::rectangle(110, 110, 80, 60));

    // An answer without width changes nothing.
    auto flat = std::make_shared<XShape>();
    flat->setShape(ShapeBuilder::rectangle(110, 110, 0, 60));
    combiner->answer = flat;
    select->choose({left, right, outside}, region);
    run(SelectionActionPopup::WELD_OBJECTS);
    EXPECT_EQ(pageObjects(), (XComponentList{left, right, outside}));
    EXPECT_FALSE(undoManager.canUndo());

    combiner->answer = union_;
    select->choose({left, right, outside}, region);
    run(SelectionActionPopup::WELD_OBJECTS);
    EXPECT_EQ(combiner->welded, (XComponentList{left, right}));
    // The welded object is added behind the ones that remain, and the operands are gone.
    EXPECT_EQ(pageObjects(), (XComponentList{outside, union_}));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Weld All (1)"));
    undoManager.undo();
    EXPECT_TRUE(canvas.containsObject(left));
    EXPECT_TRUE(canvas.containsObject(right));
    EXPECT_FALSE(canvas.containsObject(union_));

    // The installed trimming: the first keeps what the second does not
    // cover, the second becomes the overlap, in one step.
    SelectionCombiner::install(nullptr);
    select->choose({left, right}, region);
    run(SelectionActionPopup::TRIM_OBJECTS);
    EXPECT_FALSE(canvas.containsObject(left));
    EXPECT_FALSE(canvas.containsObject(right));
    // The untouched object plus the two results of the trimming.
    EXPECT_EQ(pageObjects().size(), 3);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Trim All (1)"));
    undoManager.undo();
    // The undone objects come back behind the one that was never removed, so the order differs
    // from the one at the start of the test.
    EXPECT_EQ(pageObjects(), (XComponentList{outside, left, right}));

    // Nothing is merged here; the menu only resets.
    for (const QString &command : {SelectionActionPopup::MERGE_OBJECTS, SelectionActionPopup::WELD_OBJECTS}) {
        select->choose({left, right}, region);
        // Earlier commands have reset the tool too, so only the increase by one is meaningful.
        const int resets = select->resets;
        run(command);
        EXPECT_EQ(select->resets, resets + 1) << command.toStdString();
    }
    EXPECT_EQ(pageObjects().size(), 3);

}

TEST_F(PopupTest, ExportAndPreviewGetTheAreaOfThePage)
{
    // The first loop runs before the test installs its own exporter and preview, so it covers the
    // commands in their state without them.
    addAlignmentScene();
    // The stand-ins export and show nothing; the menu only resets.
    for (const QString &command : {SelectionActionPopup::EXPORT_AREA, SelectionActionPopup::PRINT_PREVIEW_AREA}) {
        select->choose({a}, region);
        run(command);
        EXPECT_TRUE(select->getSelection().isEmpty()) << command.toStdString();
        EXPECT_NE(message(), QStringLiteral("Selection was successfully exported."));
    }

    struct Exporter : AreaExporter {
        // Records what it is given and returns true, which the menu reports as a successful
        // export.
        bool exportArea(QWidget *, const SlideModelPtr &page, const QRect &area, const XComponentPtr &objects) override
        {
            pages.append(page);
            areas.append(area);
            corners.append(objects->getHitBounds().topLeft());
            return true;
        }
        QList<SlideModelPtr> pages;
        QList<QRect> areas;
        QList<QPoint> corners;
    };
    struct Preview : BookPreviewHost {
        void showPreview(QWidget *, const PrintBook &book) override { books.append(book); }
        QList<PrintBook> books;
    };
    auto exporter = std::make_shared<Exporter>();
    auto preview = std::make_shared<Preview>();
    AreaExporter::install(exporter);
    BookPreviewHost::install(preview);
    select->choose({a, b}, region);
    run(SelectionActionPopup::EXPORT_AREA);
    EXPECT_EQ(message(), QStringLiteral("Selection was successfully exported."));
    select->choose({a, b}, region);
    run(SelectionActionPopup::PRINT_PREVIEW_AREA);
    // Both hooks are emptied before the checks, since a failing ASSERT leaves the test at once and
    // would skip a later cleanup.
    AreaExporter::install(nullptr);
    BookPreviewHost::install(nullptr);

    EXPECT_EQ(exporter->pages, QList<SlideModelPtr>{page});
    EXPECT_EQ(exporter->areas, QList<QRect>{region});
    // The copies stand with their corner where the region's was.
    EXPECT_EQ(exporter->corners, QList<QPoint>{outline(a).united(outline(b)).topLeft() - region.topLeft()});
    ASSERT_EQ(preview->books.size(), 1);
    ASSERT_EQ(preview->books.first().size(), 1);
    auto printable = std::dynamic_pointer_cast<SlideModelPrintable>(preview->books.first().at(0).printable);
    ASSERT_TRUE(printable);
    EXPECT_EQ(printable->getPage(), page);
    EXPECT_EQ(printable->getRegion(), QRectF(region));
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(PopupTest, ExportAreaWritesTheRegionAsAnImageOfItsSize)
{
    const auto red = addFilledRect(canvas, QRectF(200, 100, 40, 30), 0, QColor(Qt::red));
    QTemporaryDir dir;
    const PrompterRestorer restorer;
    // The answers are used in turn: the first accepts a file name for the first export, the second
    // cancels the other one.
    const auto log = ScriptedPrompter::installWith({}, {{true, dir.filePath(QStringLiteral("a.png"))}, {false, {}}});
    SelectionExport::installInMenus();

    select->choose({red}, region);
    run(SelectionActionPopup::EXPORT_AREA);
    EXPECT_EQ(message(), QStringLiteral("Selection was successfully exported."));
    const QImage written(dir.filePath(QStringLiteral("a.png")));
    ASSERT_EQ(written.size(), QSize(200, 100));
    // The image starts at the band's corner, so the rectangle covers x 100 to 140 and y 0 to 30 in
    // it, and (120, 15) is its middle. Where no object lies, as at (10, 50), the image stays
    // transparent.
    EXPECT_EQ(written.pixel(120, 15), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(written.pixel(10, 50)), 0);
    // The page's object stays where it was.
    EXPECT_EQ(outline(red).topLeft(), QPoint(200, 100));

    // A cancelled choice writes nothing and tells nothing.
    messageLine.clear();
    select->choose({red}, region);
    run(SelectionActionPopup::EXPORT_AREA);
    EXPECT_EQ(message(), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.png")});
    // The destructor of PopupTest does not empty these two hooks, so it is done here.
    SingleObjectExporter::install(nullptr);
    AreaExporter::install(nullptr);
}

// A popup hides before its chosen entry runs, and hiding asks for its deletion. An entry that
// opens a dialog starts a nested event loop, which could delete the menu in the middle of its own
// dispatch; the deletion has to wait until the entry is done.
TEST_F(PopupTest, TheMenuOutlivesItsHidingWhileItsEntryRuns)
{
    addAlignmentScene();
    // Allocated without an owner in the test, because the menu deletes itself after hiding. The
    // QPointer turns null at that moment and shows when it happens.
    auto *popup = new SelectionActionPopup(&canvas);
    popup->setContext(select.get(), &canvas, &select->list());
    popup->setRegion(region);
    QPointer<SelectionActionPopup> alive = popup;
    popup->popup(canvas.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(popup->isVisible());
    popup->hide();
    ASSERT_TRUE(canvas.getXorShapes().isEmpty());
    bool aliveInDialog = false;
    GridAlignDialog::setRunner([&](GridAlignDialog &dialog) {
        // The dialog's own event loop handles the deletion the hiding asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInDialog = !alive.isNull();
        dialog.getOkButton()->click();
    });
    popup->dispatch(SelectionActionPopup::ALIGN_INTO_GRID);
    EXPECT_TRUE(aliveInDialog);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Align Objects (1)"));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(alive.isNull());
}
