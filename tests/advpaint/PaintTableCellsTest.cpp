/*
 * Drives the two table cell delegates, one for paints and one for strokes, through a real
 * QTableView. TableFixture fills a small model, shows the view and offers the steps the tests
 * share: grabbing a cell as an image, clicking it open and pressing its button. The button's click
 * leads to a dialog request, which ScriptedPrompter answers from a queue the test fills
 * beforehand, so the answer has to be queued before the press. The tests then read the result back
 * from the model and the requests from the log.
 */
#include "ScriptedPrompter.h"

#include "gui/dialog/GenericStrokeTableCellEditor.h"
#include "gui/dialog/PaintAgentTableCellEditor.h"
#include "paint/ColorPaintAgent.h"
#include "paint/PaintAgentFactory.h"
#include "stroke/StrokeFactory.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int paintColumn = 0;
constexpr int strokeColumn = 1;

// A table of paints and strokes: row 0 holds none of either, row 1 a yellow
// paint and a stroke of width 2, row 2 the same stroke in a cell that may
// not be edited.
struct TableFixture
{
    QStandardItemModel model{3, 2};
    QTableView view;
    PaintAgentTableCellEditor paintCells;
    GenericStrokeTableCellEditor strokeCells;
    // Rows 1 and 2 hold this same stroke, so a test can compare a cell's pointer with it to see
    // whether the cell was left alone.
    GenericStrokePtr stroke = StrokeFactory::createStroke(BasicStrokeParam(2.0f));

    TableFixture()
    {
        // A null pointer is stored as a typed value, so the cell's data is a valid QVariant
        // holding no paint, not an invalid one.
        model.setData(model.index(0, paintColumn), QVariant::fromValue(PaintAgentPtr()), Qt::EditRole);
        model.setData(model.index(0, strokeColumn), QVariant::fromValue(GenericStrokePtr()), Qt::EditRole);
        model.setData(model.index(1, paintColumn),
                      QVariant::fromValue(PaintAgentPtr(std::make_shared<ColorPaintAgent>(QColor(Qt::yellow)))),
                      Qt::EditRole);
        for (int row : {1, 2})
            model.setData(model.index(row, strokeColumn), QVariant::fromValue(stroke), Qt::EditRole);
        // item() returns null for a cell in which nothing was stored, so this has to follow the
        // setData calls above.
        model.item(2, strokeColumn)->setEditable(false);
        view.setModel(&model);
        view.setItemDelegateForColumn(paintColumn, &paintCells);
        view.setItemDelegateForColumn(strokeColumn, &strokeCells);
        // CurrentChanged opens an editor as soon as a cell becomes current, which is what
        // openEditor relies on.
        view.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::CurrentChanged);
        // Three rows of 20 and two columns of 60 take 120 x 60 pixels, which leaves room for the
        // headers in a view of 200 x 120. A cell scrolled out of sight could be neither grabbed
        // nor clicked.
        view.horizontalHeader()->setDefaultSectionSize(60);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.resize(200, 120);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        // Focus first: gaining it later would make a cell current.
        view.activateWindow();
        view.setFocus();
        QCoreApplication::processEvents();
    }
    QModelIndex index(int row, int column) const { return model.index(row, column); }
    PaintAgentPtr paint(int row) const { return index(row, paintColumn).data(Qt::EditRole).value<PaintAgentPtr>(); }
    GenericStrokePtr strokeAt(int row) const
    {
        return index(row, strokeColumn).data(Qt::EditRole).value<GenericStrokePtr>();
    }
    // The cell as the view draws it.
    QImage cell(int row, int column)
    {
        // visualRect answers in viewport coordinates, so the grab is made from the viewport and
        // not from the view, whose origin lies at the headers.
        const QRect rect = view.visualRect(index(row, column));
        return view.viewport()->grab(rect).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Clicks the cell, coming from no current cell, which opens its editor
    // at once, and answers its button.
    QPushButton *openEditor(int row, int column)
    {
        // Without this reset, opening the same cell twice would not change the current cell, and
        // the CurrentChanged trigger would stay silent.
        view.setCurrentIndex(QModelIndex());
        // Carries out pending deleteLater calls now, so that the search below does not meet a
        // button left over from an earlier editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QRect rect = view.visualRect(index(row, column));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
        QElapsedTimer waited;
        waited.start();
        // Polls for up to 500 ms, with qWait running the event loop between tries. A cell that
        // opens no editor therefore costs the full wait before the null answer.
        while (waited.elapsed() < 500) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (QPushButton *button : view.viewport()->findChildren<QPushButton *>(QStringLiteral("edit"))) {
                // Other editors may carry the same object name; the one wanted fills exactly the
                // clicked cell.
                if (button->geometry() == rect && button->isVisible())
                    return button;
            }
            QTest::qWait(10);
        }
        return nullptr;
    }
    // The ASSERT leaves only this function when no editor opens, so the calling test goes on and
    // fails in its own checks. The last step removes an editor that the click closed, which lets a
    // test look for leftover buttons right away.
    void pressEditor(int row, int column)
    {
        QPushButton *button = openEditor(row, column);
        ASSERT_NE(button, nullptr);
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The image pixels a cell shows in its middle, the icon's size.
QImage middle(const QImage &cell, const QSize &size)
{
    // Integer division rounds the margins down: a 60 x 20 cell and a 30 x 12 size give the corner
    // (15, 4).
    return cell.copy(QRect(QPoint((cell.width() - size.width()) / 2, (cell.height() - size.height()) / 2), size));
}

// Dark means a grey value below 128. Black text counts with 0, while pure yellow has about 215 and
// does not, so a yellow swatch can be told from text.
bool hasDarkPixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(PaintTableCellsTest, CellsShowTheirValueOrTheTextForNone)
{
    TableFixture f;
    EXPECT_EQ(f.paintCells.noneText(), QStringLiteral("NA"));
    EXPECT_EQ(f.strokeCells.noneText(), QStringLiteral("default"));
    EXPECT_TRUE(hasDarkPixels(f.cell(0, paintColumn)));
    EXPECT_TRUE(hasDarkPixels(f.cell(0, strokeColumn)));

    // A paint: its 30 x 12 swatch in the middle of the cell.
    const QImage swatch = PaintAgentFactory::createPreviewImage(f.paint(1), 30, 12);
    const QImage paintCell = f.cell(1, paintColumn);
    EXPECT_EQ(middle(paintCell, swatch.size()).pixel(15, 6), QColor(Qt::yellow).rgb());
    // No dark pixel anywhere in the cell means that the text for none is not drawn beside the
    // swatch.
    EXPECT_FALSE(hasDarkPixels(paintCell));

    // A stroke: its sample line, drawn disabled where the cell may not be
    // edited.
    const QImage line = StrokeFactory::createPreviewImage(f.stroke, 36, 12);
    const QImage enabled = middle(f.cell(1, strokeColumn), line.size());
    const QImage disabled = middle(f.cell(2, strokeColumn), line.size());
    EXPECT_EQ(QColor(enabled.pixel(18, 6)), QColor(Qt::black));
    EXPECT_NE(disabled, enabled);
    // Builds the expected grey from the same line through QIcon's disabled mode, at a pixel ratio
    // of 1.0, so no colour has to be written down here.
    const QImage greyed = QIcon(QPixmap::fromImage(line)).pixmap(line.size(), 1.0, QIcon::Disabled).toImage();
    // Setting the top byte on both sides leaves only red, green and blue to compare.
    EXPECT_EQ(QColor(disabled.pixel(18, 6)).rgb() | 0xff000000,
              QColor(qRgb(qRed(greyed.pixel(18, 6)), qGreen(greyed.pixel(18, 6)), qBlue(greyed.pixel(18, 6))))
                      .rgb() |
                  0xff000000);
}

// Each button is checked before the next openEditor call, because that call runs pending deletions
// and may destroy it.
TEST(PaintTableCellsTest, TheEditorIsAFlatButtonShowingTheCell)
{
    TableFixture f;
    QPushButton *none = f.openEditor(0, paintColumn);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isFlat());
    EXPECT_EQ(none->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(none->text(), QStringLiteral("NA"));
    EXPECT_TRUE(none->icon().isNull());
    QPushButton *yellow = f.openEditor(1, paintColumn);
    ASSERT_NE(yellow, nullptr);
    EXPECT_TRUE(yellow->text().isEmpty());
    EXPECT_FALSE(yellow->icon().isNull());
    QPushButton *stroke = f.openEditor(0, strokeColumn);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->text(), QStringLiteral("default"));
}

TEST(PaintTableCellsTest, ThePaintChooserSetsTheCell)
{
    PrompterRestorer restorer;
    auto log = ScriptedPrompter::installWith({});
    const PaintAgentPtr blue = std::make_shared<ColorPaintAgent>(QColor(0, 0, 255));
    struct Case
    {
        const char *name;
        // The first number is the status the dialog reports. The Default and Cancel cases carry
        // blue as well, which shows that the status decides and not the paint that comes with it.
        Prompter::PaintChoice choice;
        std::function<bool(const PaintAgentPtr &before, const PaintAgentPtr &after)> check;
    };
    const Case cases[] = {
        {"Default stores none", {0, blue, 1.0f}, [](auto &, auto &after) { return after == nullptr; }},
        {"Cancel keeps the cell", {-1, blue, 1.0f}, [](auto &before, auto &after) { return after == before; }},
        {"OK stores the paint",
         {1, blue, 1.0f},
         [](auto &, auto &after) { return after && after->equals(ColorPaintAgent(QColor(0, 0, 255))); }},
        {"OK without paint stores none", {1, nullptr, 1.0f}, [](auto &, auto &after) { return after == nullptr; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case puts the yellow paint back in row 1.
        TableFixture f;
        log->paintChoices = {c.choice};
        log->dialogs.clear();
        const PaintAgentPtr before = f.paint(1);
        f.pressEditor(1, paintColumn);
        EXPECT_TRUE(c.check(before, f.paint(1)));
        // Stops before first() is called on an empty list.
        ASSERT_EQ(log->dialogs.size(), 1);
        EXPECT_EQ(log->dialogs.first().first, QStringLiteral("choosePaintWithoutOpacity"));
        EXPECT_TRUE(f.view.viewport()->findChildren<QPushButton *>(QStringLiteral("edit")).isEmpty());
    }
}

TEST(PaintTableCellsTest, TheLineStyleDialogSetsANewStroke)
{
    PrompterRestorer restorer;
    auto log = ScriptedPrompter::installWith({});
    TableFixture f;
    // The answers for two presses: the first gives no line style and must leave the cell's stroke
    // as it is, the second gives width 3.
    log->lineStyles = {std::nullopt, BasicStrokeParam(3.0f)};
    f.pressEditor(1, strokeColumn);
    EXPECT_EQ(f.strokeAt(1), f.stroke);
    f.pressEditor(1, strokeColumn);
    ASSERT_NE(f.strokeAt(1), nullptr);
    EXPECT_FLOAT_EQ(f.strokeAt(1)->getLineWidth(), 3.0f);
    // A different id shows that a new stroke was stored, not that the one shared with row 2 was
    // changed in place.
    EXPECT_NE(f.strokeAt(1)->getId(), f.stroke->getId());
    EXPECT_EQ(log->dialogs.size(), 2);
    // A cell that may not be edited opens no dialog.
    EXPECT_EQ(f.openEditor(2, strokeColumn), nullptr);
}

} // namespace
