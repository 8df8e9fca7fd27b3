/*
 * Drives the export option dialog and its page table the way a user would, with clicks, keystrokes
 * and model edits, then checks what reached the presentation. A fixture gives the tests a shown
 * document with three pages, registers its frame with the editor singleton and records the
 * thumbnail refreshes asked for. Dialog tests read the result code, the scale and quality, the
 * modified flag and the refresh list. Table tests work on the model or panel directly, where row 0
 * stands for all pages and row n for the page at index n - 1.
 */
#include "ScriptedPrompter.h"
#include "ShownDocumentWindow.h"

#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/IdEntryCheck.h"
#include "gui/dialog/BitmapExportOptionDialog.h"
#include "gui/dialog/BitmapPagesTableCellRenderer.h"
#include "gui/dialog/BitmapPagesTableModel.h"
#include "gui/dialog/BitmapPagesTablePanel.h"
#include "gui/dialog/GenericStrokeTableCellEditor.h"
#include "gui/dialog/PaintAgentTableCellEditor.h"
#include "page/PresentationModel.h"
#include "paint/ColorPaintAgent.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Members are built in the order they are declared, and the order matters: frame comes from window
// and presentation from frame. The restorer exists before the scripted prompter is installed and
// outlives log. The constructor body runs after all of them, so it can use frame and presentation.
class BitmapExportOptionDialogTest : public ::testing::Test
{
protected:
    BitmapExportOptionDialogTest()
    {
        // The frame is registered before the flag is cleared, because the tests clear the flag
        // through the editor and read it back from this frame.
        CanvasEditor::getInstance()->setWorkingCanvasFrame(frame);
        CanvasEditor::getInstance()->setDocumentModified(false);
        // The callback is static state of SlideModel yet captures this fixture, so it has to be
        // taken out again before the fixture dies.
        SlideModel::setThumbnailRefresher([this](SlideModel &page, const std::optional<QRectF> &) {
            refreshed.append(&page);
        });
        // Three pages give the table test its four rows and guarantee that the page at index 1,
        // which several tests use, exists.
        while (presentation->getPageCount() < 3)
            presentation->addPage(presentation->createPage());
    }
    ~BitmapExportOptionDialogTest() override
    {
        // The destructor body runs before the members are destroyed, so neither the callback nor
        // the editor is left pointing at a fixture or frame that is gone.
        SlideModel::setThumbnailRefresher(nullptr);
        CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
    }

    // Shows the dialog, then closes it with the close box.
    static void closeBox(BitmapExportOptionDialog &dialog)
    {
        dialog.show();
        dialog.close();
    }

    ApplicationOwner owner;
    ShownDocumentWindow window;
    CanvasInternalFrame *frame = window.frame();
    PresentationModelPtr presentation = frame->getPresentation();
    QList<SlideModel *> refreshed;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
};

// The result code already reads as confirmed before a dialog is shown, so it says something about
// the user's choice only after the dialog has closed. Quality 80 is reported by all three
// variants, although just the JPEG one has a field for it. Scale is a factor in the getter and a
// percentage in the field: 1.0 shows as 100.
TEST_F(BitmapExportOptionDialogTest, TheThreeVariantsStartAsTheyShould)
{
    const auto gif = BitmapExportOptionDialog::buildGifOptions(presentation, nullptr);
    EXPECT_EQ(gif->windowTitle(), QStringLiteral("Configure Animated GIF Frames"));
    // Asserted, not just expected, because the next lines dereference both pointers.
    ASSERT_TRUE(gif->getLoopField() && gif->getOptimizeBox());
    EXPECT_EQ(gif->getLoopField()->text(), QString::number(presentation->getSlideshowRepeatLimit()));
    EXPECT_EQ(gif->getLoopField()->size(), QSize(50, 20));
    EXPECT_TRUE(gif->getOptimizeBox()->isChecked());
    EXPECT_EQ(gif->getQualityField(), nullptr);

    const auto jpeg = BitmapExportOptionDialog::buildJpegOptions(presentation, nullptr);
    EXPECT_EQ(jpeg->windowTitle(), QStringLiteral("Configure JPEG Output"));
    ASSERT_TRUE(jpeg->getQualityField());
    EXPECT_EQ(jpeg->getQualityField()->text(), QStringLiteral("80"));
    EXPECT_EQ(jpeg->getLoopField(), nullptr);

    const auto plain = BitmapExportOptionDialog::buildPlainOptions(presentation, nullptr);
    EXPECT_EQ(plain->windowTitle(), QStringLiteral("Bitmap Output - Confirm Page Properties"));
    for (const BitmapExportOptionDialog *dialog : {gif.get(), jpeg.get(), plain.get()}) {
        EXPECT_EQ(dialog->getResult(), BitmapExportOptionDialog::RESULT_CONFIRMED);
        EXPECT_EQ(dialog->getQuality(), 80.0f);
        EXPECT_EQ(dialog->getScale(), 1.0f);
        EXPECT_EQ(dialog->getScaleField()->text(), QStringLiteral("100"));
        EXPECT_EQ(dialog->getScaleField()->size(), QSize(40, 20));
        EXPECT_EQ(dialog->getOkButton()->text(), QStringLiteral("  Ok  "));
        EXPECT_EQ(dialog->getOkButton()->parentWidget()->size(), QSize(300, 24));
    }
}

// Leaving without the button still marks the document as modified and refreshes the current page's
// thumbnail, since edits made in the dialog take effect at once. The list must hold that page
// exactly once, so closing may not run its final step twice.
TEST_F(BitmapExportOptionDialogTest, TheCloseBoxAndEscGiveResultOneAndMarkTheDocument)
{
    for (const bool escape : {false, true}) {
        // Both records are reset for each pass, otherwise the Escape pass could succeed on what
        // the close box pass left behind.
        CanvasEditor::getInstance()->setDocumentModified(false);
        refreshed.clear();
        const auto dialog = BitmapExportOptionDialog::buildGifOptions(presentation, nullptr);
        if (escape) {
            dialog->show();
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        } else {
            closeBox(*dialog);
        }
        EXPECT_FALSE(dialog->isVisible()) << escape;
        EXPECT_EQ(dialog->getResult(), BitmapExportOptionDialog::RESULT_CLOSED) << escape;
        EXPECT_TRUE(frame->isDocumentModified()) << escape;
        EXPECT_EQ(refreshed, QList<SlideModel *>{presentation->getCurrentPage().get()}) << escape;
    }
}

// The field writes straight to the presentation while it is being typed in, so closing the dialog
// does not undo the new limit. Text that is no number leaves the last good limit in place.
TEST_F(BitmapExportOptionDialogTest, TheLoopFieldSetsTheLoopLimitAtEveryEdit)
{
    // Starting from 0 means that a limit of 3 can have come only from the typing.
    presentation->setSlideshowRepeatLimit(0);
    const auto dialog = BitmapExportOptionDialog::buildGifOptions(presentation, nullptr);
    dialog->show();
    QLineEdit *loop = dialog->getLoopField();
    // Selecting the old text lets the typed 3 replace the 0 instead of being added to it.
    loop->selectAll();
    QTest::keyClicks(loop, QStringLiteral("3"));
    EXPECT_EQ(presentation->getSlideshowRepeatLimit(), 3);
    // The field now reads 3.9 and the limit stays 3, so a fraction is not rounded up to 4. The
    // keys arrive one by one, so the unfinished text 3. is handled on the way.
    QTest::keyClicks(loop, QStringLiteral(".9"));
    EXPECT_EQ(presentation->getSlideshowRepeatLimit(), 3);
    // With 3.9x in the field there is no number to read, and the limit must not fall back to 0.
    QTest::keyClicks(loop, QStringLiteral("x"));
    EXPECT_EQ(presentation->getSlideshowRepeatLimit(), 3);
    dialog->close();
    EXPECT_EQ(dialog->getResult(), BitmapExportOptionDialog::RESULT_CLOSED);
    EXPECT_EQ(presentation->getSlideshowRepeatLimit(), 3);
}

// The button turns the percentage into a factor, so 250 gives 2.5 and 1 gives 0.01. Scale text of
// 0, 0.5 or x yields 1.0, and quality text that is empty or no number yields 80. A fractional
// quality such as 95.5 is kept as it is.
TEST_F(BitmapExportOptionDialogTest, TheButtonReadsTheScaleAndQuality)
{
    struct Case {
        const char *scale;
        const char *quality;
        float expectedScale;
        float expectedQuality;
    };
    const Case cases[] = {
        {"50", "60", 0.5f, 60.0f},  {"0", "80", 1.0f, 80.0f},   {"x", "abc", 1.0f, 80.0f},
        {"0.5", "", 1.0f, 80.0f},   {"1", "95.5", 0.01f, 95.5f}, {"250", "100", 2.5f, 100.0f},
    };
    for (const Case &c : cases) {
        CanvasEditor::getInstance()->setDocumentModified(false);
        refreshed.clear();
        const auto dialog = BitmapExportOptionDialog::buildJpegOptions(presentation, nullptr);
        dialog->show();
        // Both fields are filled after the dialog is shown and before the click, as the click is
        // what ends the dialog and settles the values.
        dialog->getScaleField()->setText(QString::fromLatin1(c.scale));
        dialog->getQualityField()->setText(QString::fromLatin1(c.quality));
        QTest::mouseClick(dialog->getOkButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible()) << c.scale;
        EXPECT_EQ(dialog->getResult(), BitmapExportOptionDialog::RESULT_CONFIRMED) << c.scale;
        // Compared with a float tolerance, because a factor such as 0.01 has no exact binary form.
        EXPECT_FLOAT_EQ(dialog->getScale(), c.expectedScale) << c.scale;
        EXPECT_FLOAT_EQ(dialog->getQuality(), c.expectedQuality) << c.quality;
        EXPECT_TRUE(frame->isDocumentModified()) << c.scale;
        // Confirming refreshes one thumbnail, the same number as closing by the box does.
        EXPECT_EQ(refreshed.size(), 1) << c.scale;
    }
}

// Row 0 is the row for all pages, so the page at index 1 appears in row 2 with the number 2.
// Whether a border style can be edited depends on the page having a border paint, which is why one
// page is given a blue one and the others are left without.
TEST_F(BitmapExportOptionDialogTest, TheTableShowsItsColumnsAndWhatMayBeEdited)
{
    const SlideModelPtr bordered = presentation->getPages().at(1);
    bordered->setBorderPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    BitmapPagesTablePanel panel(presentation);
    const BitmapPagesTableModel &model = *panel.getModel();
    // The count is three pages plus the row for all pages.
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 5);
    const QStringList headers{QStringLiteral(" "), QStringLiteral("Page ID"), QStringLiteral("Border\nPaint"),
                              QStringLiteral("Border\nStyle"), QStringLiteral("Page\nDuration")};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers.at(column));
    EXPECT_EQ(model.data(model.index(0, BitmapPagesTableModel::PAGE_ID)).toString(),
              QStringLiteral("Change All Pages"));
    EXPECT_EQ(model.data(model.index(2, BitmapPagesTableModel::PAGE_ID)).toString(), bordered->getId());
    EXPECT_EQ(model.data(model.index(2, BitmapPagesTableModel::NUMBER)).toInt(), 2);

    // Rows: all pages, a page without border paint, one with.
    const bool editable[3][5] = {
        {false, false, true, true, true},
        {false, true, true, false, true},
        {false, true, true, true, true},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The flags are recomputed per cell: row 1, column 3 is locked for want of a border
            // paint, while the same column in row 2 is open.
            const bool canEdit = model.flags(model.index(row, column)) & Qt::ItemIsEditable;
            EXPECT_EQ(canEdit, editable[row][column]) << row << "," << column;
        }
    }
    EXPECT_EQ(BitmapPagesTableCellRenderer::toolTipFor(BitmapPagesTableModel::PAGE_ID),
              QStringLiteral("Double click to edit"));
    // The leading html tag makes Qt lay the tip out as rich text, so it can wrap.
    EXPECT_EQ(BitmapPagesTableCellRenderer::toolTipFor(BitmapPagesTableModel::PAGE_DURATION),
              QStringLiteral("<html>Double click to edit the desired display time for the page when auto-play"));
    // The paint and stroke columns show their values through the paint and stroke cells.
    auto *paintCells = qobject_cast<PaintAgentTableCellEditor *>(
        panel.getTable()->itemDelegateForColumn(BitmapPagesTableModel::BORDER_PAINT));
    auto *strokeCells = qobject_cast<GenericStrokeTableCellEditor *>(
        panel.getTable()->itemDelegateForColumn(BitmapPagesTableModel::BORDER_STYLE));
    // The casts give null when another kind of delegate is installed, so both are asserted before
    // they are used.
    ASSERT_NE(paintCells, nullptr);
    ASSERT_NE(strokeCells, nullptr);
    // Row 1 has no border paint, so its cell has no icon and falls back on the NA text.
    EXPECT_TRUE(paintCells->iconOf(model.data(model.index(1, BitmapPagesTableModel::BORDER_PAINT))).isNull());
    EXPECT_EQ(paintCells->noneText(), QStringLiteral("NA"));
    const QImage swatch =
        paintCells->iconOf(model.data(model.index(2, BitmapPagesTableModel::BORDER_PAINT))).toImage();
    ASSERT_FALSE(swatch.isNull());
    // The middle pixel is sampled, which keeps any frame drawn around the swatch out of the
    // comparison.
    EXPECT_EQ(QColor(swatch.pixel(swatch.width() / 2, swatch.height() / 2)), QColor(0, 0, 255));
    EXPECT_EQ(strokeCells->noneText(), QStringLiteral("default"));
    // Grabbing renders the table, so the delegates' painting code runs here for rows with and
    // without a paint. The picture itself is not compared.
    panel.getTable()->grab();
}

// A double click on a page's border paint shows its edit button, which opens
// the paint chooser; its answer becomes the page's border paint.
TEST_F(BitmapExportOptionDialogTest, TheBorderPaintCellEditsThePage)
{
    BitmapPagesTablePanel panel(presentation);
    panel.show();
    QTableView *table = panel.getTable();
    // The cell's rectangle and the clicks need a table that is laid out and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The answer is scripted before the button is pressed, because the page is checked straight
    // after the click returns.
    log->paintChoices = {{1, std::make_shared<ColorPaintAgent>(QColor(0, 0, 255)), 1.0f}};
    const QModelIndex cell = table->model()->index(2, BitmapPagesTableModel::BORDER_PAINT);
    // A double click as the window system gives it: a click, then the
    // second press as a double click.
    const QPoint at = table->visualRect(cell).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QPushButton *edit = nullptr;
    // The editor may appear a little after the double click, so the search is repeated up to 50
    // times with 10 ms between tries, about half a second in all.
    for (int wait = 0; wait < 50 && edit == nullptr; ++wait) {
        // Widgets waiting for deferred deletion are destroyed first, so that a cell editor already
        // closed is not found by the search below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Item views parent their editors to the viewport, so the search starts there and goes
        // down through nested children. Hidden buttons of the same name are passed over.
        for (QPushButton *button : table->viewport()->findChildren<QPushButton *>(QStringLiteral("edit")))
            if (button->isVisible())
                edit = button;
        if (edit == nullptr)
            QTest::qWait(10);
    }
    ASSERT_NE(edit, nullptr);
    edit->click();
    const PaintAgentPtr paint = presentation->getPages().at(1)->getBorderPaint();
    ASSERT_NE(paint, nullptr);
    // Compared by value, so the page need not hold the very object that was scripted.
    EXPECT_TRUE(paint->equals(ColorPaintAgent(QColor(0, 0, 255))));
}

// An edit in row 0 is written to every page and also to the presentation's defaults, from which
// later pages are made. An edit in another row stays with that row's page.
TEST_F(BitmapExportOptionDialogTest, TheFirstRowAppliesToEveryPageAndTheDefaults)
{
    BitmapPagesTableModel model(presentation);
    ASSERT_TRUE(model.setData(model.index(0, BitmapPagesTableModel::PAGE_DURATION), 2.5));
    for (const SlideModelPtr &page : presentation->getPages())
        EXPECT_FLOAT_EQ(page->getPageDuration(), 2.5f);
    EXPECT_FLOAT_EQ(presentation->getDefaultPageDuration(), 2.5f);
    // The new page is created but not added, so it shows the default without changing the page
    // count for the checks that follow.
    EXPECT_FLOAT_EQ(presentation->createPage()->getPageDuration(), 2.5f);

    const auto red = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
    // A variant carries the exact type it was made from, so the colour agent is first converted to
    // PaintAgentPtr, the type used for border paints.
    ASSERT_TRUE(model.setData(model.index(0, BitmapPagesTableModel::BORDER_PAINT), QVariant::fromValue(PaintAgentPtr(red))));
    for (const SlideModelPtr &page : presentation->getPages())
        EXPECT_EQ(page->getBorderPaint(), red);
    EXPECT_EQ(presentation->getDefaultBorderPaint(), red);
    // Now every page's style may be edited.
    EXPECT_TRUE(model.flags(model.index(1, BitmapPagesTableModel::BORDER_STYLE)) & Qt::ItemIsEditable);

    // Bad durations change nothing.
    for (const QVariant &bad : {QVariant(-1.0), QVariant(qInf()), QVariant(QStringLiteral("x"))}) {
        // Negative, infinite and non-numeric durations are refused in the row for all pages as
        // well as in a page row.
        EXPECT_FALSE(model.setData(model.index(0, BitmapPagesTableModel::PAGE_DURATION), bad));
        EXPECT_FALSE(model.setData(model.index(1, BitmapPagesTableModel::PAGE_DURATION), bad));
    }
    // The first page is the one that both refused edits would have changed, so its 2.5 shows that
    // neither got through.
    EXPECT_FLOAT_EQ(presentation->getPages().first()->getPageDuration(), 2.5f);
    // A page row changes its page only.
    ASSERT_TRUE(model.setData(model.index(2, BitmapPagesTableModel::PAGE_DURATION), 4.0));
    EXPECT_FLOAT_EQ(presentation->getPages().at(1)->getPageDuration(), 4.0f);
    EXPECT_FLOAT_EQ(presentation->getPages().at(0)->getPageDuration(), 2.5f);
}

// Row 1 edits the first page. An empty ID and the page's own ID are turned down silently, a
// malformed one and one used by another page are turned down with a message, and a valid new one
// is taken.
TEST_F(BitmapExportOptionDialogTest, PageIdsFollowTheIdentifierRules)
{
    BitmapPagesTableModel model(presentation);
    const SlideModelPtr first = presentation->getPages().at(0);
    const SlideModelPtr second = presentation->getPages().at(1);
    // Kept as a copy, since the last case replaces the page's ID. That case has to stay last,
    // because the others expect this ID to be still in place.
    const QString firstId = first->getId();
    struct Case {
        QString typed;
        bool taken;
        QString message; // empty: none shown
    };
    const Case cases[] = {
        {QString(), false, {}},
        {firstId, false, {}},
        {QStringLiteral("bad id!"), false, IdEntryCheck::INVALID_MESSAGE},
        {second->getId(), false, IdEntryCheck::USED_MESSAGE},
        {QStringLiteral("intro_1"), true, {}},
    };
    for (const Case &c : cases) {
        // Cleared per case, so that the count of one below refers to this entry alone.
        log->records.clear();
        EXPECT_EQ(model.setData(model.index(1, BitmapPagesTableModel::PAGE_ID), c.typed), c.taken) << c.typed.toStdString();
        EXPECT_EQ(first->getId(), c.taken ? c.typed : firstId) << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(log->records.isEmpty()) << c.typed.toStdString();
        } else {
            ASSERT_EQ(log->records.size(), 1) << c.typed.toStdString();
            EXPECT_EQ(log->records.first().text, c.message);
        }
    }
}

} // namespace
