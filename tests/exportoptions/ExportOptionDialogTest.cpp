/*
 * Tests the SVG and DHTML export option dialogs, the page tables inside them and the scripted
 * prompter that stands in for them. The dialogs are shown without blocking, their fields are
 * filled and their buttons clicked, and then the presentation, the document's modified flag and
 * the options are read back. The two differ on leaving: the SVG dialog stores its loop count just
 * on Ok, the DHTML dialog also on Cancel and on closing. SVG options and the DHTML format are
 * static and outlive a dialog, so the fixture resets the SVG options around each test.
 */
#include "ScriptedPrompter.h"
#include "ShownDocumentWindow.h"

#include "export/SvgExportOptions.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/dialog/DhtmlExportOptionDialog.h"
#include "gui/dialog/DhtmlPagesTableModel.h"
#include "gui/dialog/DhtmlPagesTablePanel.h"
#include "gui/dialog/SlideShowControlPanel.h"
#include "gui/dialog/SvgBooleanTableCellRenderer.h"
#include "gui/dialog/SvgExportOptionDialog.h"
#include "gui/dialog/SvgPagesTableCellRenderer.h"
#include "gui/dialog/SvgPagesTableModel.h"
#include "gui/dialog/SvgPagesTablePanel.h"
#include "gui/dialog/TransitionChoiceCellEditor.h"
#include "page/PresentationModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ExportOptionDialogTest : public ::testing::Test
{
protected:
    // Sets up state shared across the program: the working frame, the thumbnail refresher and the
    // SVG options. The presentation is filled up to three pages, whatever it starts with, so that
    // the tests can use the first two pages and still have one more.
    ExportOptionDialogTest()
    {
        CanvasEditor::getInstance()->setWorkingCanvasFrame(frame);
        CanvasEditor::getInstance()->setDocumentModified(false);
        // The callback notes the refreshed pages in this fixture and holds a bare this, so the
        // destructor has to take it out again before the list is gone.
        SlideModel::setThumbnailRefresher(
            [this](SlideModel &page, const std::optional<QRectF> &) { refreshed.append(&page); });
        while (presentation->getPageCount() < 3)
            presentation->addPage(presentation->createPage());
        SvgExportOptions::setFixedSize(true);
        SvgExportOptions::setUniformScaling(false);
    }
    // The body runs before the members are destroyed, so the editor lets go of the frame while the
    // window that provides it still exists.
    ~ExportOptionDialogTest() override
    {
        SvgExportOptions::setFixedSize(true);
        SvgExportOptions::setUniformScaling(false);
        SlideModel::setThumbnailRefresher(nullptr);
        CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
    }

    // Adds pages but never removes one, so a test with several counts has to go through them in
    // rising order.
    void addPagesUpTo(int count)
    {
        while (presentation->getPageCount() < count)
            presentation->addPage(presentation->createPage());
    }

    ApplicationOwner owner;
    ShownDocumentWindow window;
    // Members are initialised in the order they are declared: the frame needs the window above it,
    // and the presentation needs the frame. Reordering them would read an object that is not yet
    // built.
    CanvasInternalFrame *frame = window.frame();
    PresentationModelPtr presentation = frame->getPresentation();
    // Pages are noted by address and may appear more than once. The tests look just at whether the
    // list is empty.
    QList<SlideModel *> refreshed;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
};

TEST_F(ExportOptionDialogTest, PanelsShowTheRowsUpToOneHundredFiftyPixels)
{
    struct Case
    {
        int pages;
        int viewHeight;
    };
    // Each table has one row more than there are pages, at 20 pixels a row: 3 pages give 4 x 20 =
    // 80 and 5 give 6 x 20 = 120. Ten pages would need 11 x 20 = 220 and are held at 150.
    for (const Case c : {Case{3, 80}, Case{5, 120}, Case{10, 150}}) {
        addPagesUpTo(c.pages);
        SvgPagesTablePanel svg(presentation);
        DhtmlPagesTablePanel dhtml(presentation);
        svg.show();
        dhtml.show();
        EXPECT_EQ(svg.getTable()->viewport()->height(), c.viewHeight) << c.pages;
        EXPECT_EQ(svg.getTable()->viewport()->width(), SvgPagesTablePanel::VIEW_WIDTH) << c.pages;
        EXPECT_EQ(dhtml.getTable()->viewport()->height(), c.viewHeight) << c.pages;
        EXPECT_EQ(dhtml.getTable()->viewport()->width(), DhtmlPagesTablePanel::VIEW_WIDTH) << c.pages;
        EXPECT_EQ(svg.getTable()->horizontalHeader()->height(), 48);
        EXPECT_EQ(svg.getTable()->rowHeight(1), 20);
        EXPECT_EQ(svg.getTable()->columnWidth(SvgPagesTableModel::PAGE_ID), 136);
        EXPECT_EQ(svg.getTable()->columnWidth(SvgPagesTableModel::TRANSITION), 180);
    }
}

TEST_F(ExportOptionDialogTest, SvgPanelCellsHaveTheirEditorsAndTooltips)
{
    SvgPagesTablePanel panel(presentation);
    QTableView *table = panel.getTable();
    EXPECT_EQ(table->model()->headerData(SvgPagesTableModel::REVERSED, Qt::Horizontal).toString(),
              QStringLiteral("Effect\nReversed"));

    auto *choice = qobject_cast<TransitionChoiceCellEditor *>(
        table->itemDelegateForColumn(SvgPagesTableModel::TRANSITION));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->getChoices().first(), QStringLiteral("default"));
    // The list is the transition catalogue with "default" put in front, hence one more than the
    // catalogue has.
    EXPECT_EQ(choice->getChoices().size(), TransitionCatalog::getCatalogue().size() + 1);

    auto *checks = qobject_cast<SvgBooleanTableCellRenderer *>(
        table->itemDelegateForColumn(SvgPagesTableModel::AUTOPLAY));
    ASSERT_TRUE(checks);
    EXPECT_TRUE(checks->toolTipFor(SvgPagesTableModel::AUTOPLAY).contains(QStringLiteral("frame-based animation")));
    EXPECT_TRUE(checks->toolTipFor(SvgPagesTableModel::REVERSED).startsWith(QStringLiteral("<html>Select to reverse")));

    auto *cells = qobject_cast<SvgPagesTableCellRenderer *>(
        table->itemDelegateForColumn(SvgPagesTableModel::PAGE_DURATION));
    ASSERT_TRUE(cells);
    SvgPagesTableModel *model = panel.getModel();
    // Without autoplay and without a transition the first page's two duration cells are not
    // offered for editing, so their tooltips are empty below. Row 1 stands for this page, as row 0
    // lies above the page rows.
    presentation->getPages().first()->setAutoplay(false);
    presentation->getPages().first()->setTransition(nullptr);
    EXPECT_EQ(cells->toolTipFor(model->index(1, SvgPagesTableModel::PAGE_ID)), QStringLiteral("Double click to edit"));
    EXPECT_TRUE(cells->toolTipFor(model->index(1, SvgPagesTableModel::PAGE_DURATION)).isEmpty());
    EXPECT_TRUE(cells->toolTipFor(model->index(1, SvgPagesTableModel::TRANSITION_DURATION)).isEmpty());
    EXPECT_EQ(cells->toolTipFor(model->index(0, SvgPagesTableModel::TRANSITION_DURATION)),
              SvgPagesTableCellRenderer::TRANSITION_DURATION_TOOLTIP);
    EXPECT_TRUE(cells->toolTipFor(model->index(0, SvgPagesTableModel::PAGE_ID)).isEmpty());

    // A click on an editable check box ticks it; a disabled one stays.
    panel.show();
    // A duration of zero shows what ticking autoplay does to it: the page must come out with 0.2.
    presentation->getPages().first()->setPageDuration(0.0f);
    // The cell rectangles are in viewport coordinates, so the clicks go to the viewport and not to
    // the table. The panel is shown before so that the cells have their layout.
    const QRect autoplay = table->visualRect(model->index(1, SvgPagesTableModel::AUTOPLAY));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, autoplay.center());
    EXPECT_TRUE(presentation->getPages().first()->isAutoplay());
    EXPECT_FLOAT_EQ(presentation->getPages().first()->getPageDuration(), 0.2f);
    const QRect reversed = table->visualRect(model->index(1, SvgPagesTableModel::REVERSED));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, reversed.center());
    // With no transition there is nothing to reverse. The click on the disabled box must not
    // create one.
    EXPECT_EQ(presentation->getPages().first()->getTransition(), nullptr);
}

TEST_F(ExportOptionDialogTest, SvgDialogStartsAsTheOptionsAndThePresentationAre)
{
    presentation->getMetaData()->setTitle(QStringLiteral("Quarterly"));
    presentation->setSlideshowRepeatLimit(3);
    // Position 4 is the navigator entry "South". The box index and the stored position are the
    // same number.
    presentation->setNavControlPosition(4);
    SvgExportOptionDialog dialog(presentation, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SVG Export Options"));
    // The result is CANCEL from the start, so any way of leaving other than Ok needs no extra step
    // to report it.
    EXPECT_EQ(dialog.getResult(), SvgExportOptionDialog::CANCEL);
    EXPECT_TRUE(dialog.getFixedSizeButton()->isChecked());
    EXPECT_FALSE(dialog.getUniformBox()->isEnabled());
    EXPECT_EQ(dialog.getTitleField()->text(), QStringLiteral("Quarterly"));
    EXPECT_EQ(dialog.getControlPanel()->getLoopField()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.getControlPanel()->getNavigatorBox()->currentText(), QStringLiteral("South"));
    EXPECT_EQ(dialog.getControlPanel()->getHeader()->text(),
              QStringLiteral("SVG Slide Show Control - edit page properties"));
    EXPECT_EQ(dialog.getControlPanel()->getHeader()->palette().color(QPalette::Window), QColor(255, 204, 204));
    EXPECT_TRUE(dialog.getUniformBox()->font().bold());

    // The size options are written as soon as they are clicked, without waiting for Ok. Uniform
    // scaling is usable just while the adaptive size is chosen.
    dialog.getAdaptiveButton()->click();
    EXPECT_FALSE(SvgExportOptions::isFixedSize());
    EXPECT_TRUE(dialog.getUniformBox()->isEnabled());
    dialog.getUniformBox()->click();
    EXPECT_TRUE(SvgExportOptions::isUniformScaling());

    // A second dialog reads the static options afresh, which shows that the choices made in the
    // first were kept outside it.
    SvgExportOptionDialog next(presentation, nullptr);
    EXPECT_TRUE(next.getAdaptiveButton()->isChecked());
    EXPECT_TRUE(next.getUniformBox()->isEnabled());
    EXPECT_TRUE(next.getUniformBox()->isChecked());
    next.getFixedSizeButton()->click();
    EXPECT_TRUE(SvgExportOptions::isFixedSize());
    EXPECT_FALSE(next.getUniformBox()->isEnabled());
}

TEST_F(ExportOptionDialogTest, SvgDialogOkStoresItsFields)
{
    struct Case
    {
        QString loop;
        int navigator;
        int expectedLoop;
    };
    // A fraction is cut off, so "4.9" gives 4. Text that is no number leaves the limit of 7 set at
    // the start of each round, and "0" is accepted as a value.
    for (const Case &c : {Case{QStringLiteral("4.9"), 5, 4}, Case{QStringLiteral("x"), 1, 7},
                          Case{QStringLiteral("0"), 0, 0}}) {
        presentation->setSlideshowRepeatLimit(7);
        // Flag and list are cleared in each round, so that the checks at the end see the effect of
        // this dialog and not of the previous one.
        CanvasEditor::getInstance()->setDocumentModified(false);
        refreshed.clear();
        SvgExportOptionDialog dialog(presentation, nullptr);
        dialog.show();
        dialog.getControlPanel()->getLoopField()->setText(c.loop);
        dialog.getControlPanel()->getNavigatorBox()->setCurrentIndex(c.navigator);
        dialog.getTitleField()->setText(QStringLiteral("Shown"));
        // The dialog was opened with show(), so the click returns here once the dialog has stored
        // its fields and hidden itself.
        dialog.getOkButton()->click();
        EXPECT_EQ(dialog.getResult(), SvgExportOptionDialog::OK);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(presentation->getSlideshowRepeatLimit(), c.expectedLoop) << c.loop.toStdString();
        EXPECT_EQ(presentation->getNavControlPosition(), c.navigator);
        EXPECT_EQ(presentation->getMetaData()->getTitle(), QStringLiteral("Shown"));
        EXPECT_TRUE(frame->isDocumentModified());
        EXPECT_FALSE(refreshed.isEmpty());
    }
}

TEST_F(ExportOptionDialogTest, SvgDialogCancelAndTheCloseBoxGiveCancelAndMarkTheDocument)
{
    // The three ways are the Cancel button, closing the window and the Escape key. All must end
    // alike, so that no way out skips the closing work.
    for (int way = 0; way < 3; ++way) {
        presentation->setSlideshowRepeatLimit(2);
        CanvasEditor::getInstance()->setDocumentModified(false);
        refreshed.clear();
        SvgExportOptionDialog dialog(presentation, nullptr);
        dialog.show();
        dialog.getControlPanel()->getLoopField()->setText(QStringLiteral("9"));
        if (way == 0)
            dialog.getCancelButton()->click();
        else if (way == 1)
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.getResult(), SvgExportOptionDialog::CANCEL) << way;
        EXPECT_FALSE(dialog.isVisible()) << way;
        // The typed 9 is dropped and the limit stays 2. The document is nevertheless marked as
        // modified and thumbnails are refreshed, on Cancel just as on Ok.
        EXPECT_EQ(presentation->getSlideshowRepeatLimit(), 2) << way;
        EXPECT_TRUE(frame->isDocumentModified()) << way;
        EXPECT_FALSE(refreshed.isEmpty()) << way;
    }
}

TEST_F(ExportOptionDialogTest, MoreDocInfoStoresTheTitleAndOpensTheMetadataDialog)
{
    // The answers are used in turn: the first metadata dialog is cancelled, the second confirmed.
    // The typed title is stored even though the first one is cancelled.
    log->metaDataAnswers = {false, true};
    SvgExportOptionDialog dialog(presentation, nullptr);
    dialog.getTitleField()->setText(QStringLiteral("Typed"));
    dialog.getMoreInfoButton()->click();
    EXPECT_EQ(presentation->getMetaData()->getTitle(), QStringLiteral("Typed"));
    ASSERT_EQ(log->dialogs.size(), 1);
    EXPECT_EQ(log->dialogs.first().first, QStringLiteral("runMetaDataDialog"));

    // An empty field is no title; what the metadata dialog confirmed shows
    // in the field.
    dialog.getTitleField()->clear();
    // Stands for what the user enters in the metadata dialog. The empty field must not overwrite
    // it, and after the confirmed answer the field takes it over.
    presentation->getMetaData()->setTitle(QStringLiteral("From the dialog"));
    dialog.getMoreInfoButton()->click();
    EXPECT_EQ(presentation->getMetaData()->getTitle(), QStringLiteral("From the dialog"));
    EXPECT_EQ(dialog.getTitleField()->text(), QStringLiteral("From the dialog"));
}

TEST_F(ExportOptionDialogTest, NewDocumentsHaveTheDefaultTitle)
{
    // Uses a presentation of its own, so the title seen is the one a new document starts with.
    SvgExportOptionDialog dialog(std::make_shared<PresentationModel>(), nullptr);
    EXPECT_EQ(dialog.getTitleField()->text(), QStringLiteral("A Stellarc Presentation"));
}

TEST_F(ExportOptionDialogTest, DhtmlDialogStoresItsFieldsWhicheverWayItIsLeft)
{
    struct Case
    {
        int way; // 0 Ok, 1 Cancel, 2 close box
        QString scale;
        QString quality;
        QString format;
        float expectedScale;
        int expectedQuality;
        int expectedResult;
    };
    // Scale is a percentage: "50" gives 0.5 and "250" gives 2.5, while "0" and "x" fall back to
    // 1.0. Quality is cut to a whole number and held between 10 and 100, so "70.8" gives 70, "400"
    // gives 100 and "3" gives 10. Text such as "many" gives 85, not the 10 of the case before, so
    // nothing carries over between dialogs.
    const Case cases[] = {
        {1, QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("png"), 0.5f, 70, DhtmlExportOptionDialog::CANCEL},
        {0, QStringLiteral("0"), QStringLiteral("70.8"), QStringLiteral("gif"), 1.0f, 70, DhtmlExportOptionDialog::OK},
        {2, QStringLiteral("250"), QStringLiteral("400"), QStringLiteral("jpg"), 2.5f, 100, DhtmlExportOptionDialog::CANCEL},
        {1, QStringLiteral("x"), QStringLiteral("3"), QStringLiteral("png"), 1.0f, 10, DhtmlExportOptionDialog::CANCEL},
        {0, QStringLiteral("75"), QStringLiteral("many"), QStringLiteral("jpg"), 0.75f, 85, DhtmlExportOptionDialog::OK},
    };
    for (const Case &c : cases) {
        // Starts from a limit other than the 6 typed below, so that the check proves that the
        // dialog stored it.
        presentation->setSlideshowRepeatLimit(1);
        CanvasEditor::getInstance()->setDocumentModified(false);
        DhtmlExportOptionDialog dialog(presentation, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DHTML Export Options"));
        dialog.show();
        dialog.getScaleField()->setText(c.scale);
        dialog.getQualityField()->setText(c.quality);
        (c.format == QLatin1String("png")   ? dialog.getPngButton()
         : c.format == QLatin1String("gif") ? dialog.getGifButton()
                                            : dialog.getJpegButton())
            ->click();
        dialog.getControlPanel()->getLoopField()->setText(QStringLiteral("6"));
        dialog.getControlPanel()->getNavigatorBox()->setCurrentIndex(2);
        if (c.way == 0)
            dialog.getOkButton()->click();
        else if (c.way == 1)
            dialog.getCancelButton()->click();
        else
            dialog.close();
        // Names the case in a failure message by its scale and quality, as the checks inside the
        // loop look alike for all of them.
        const std::string label = c.scale.toStdString() + "/" + c.quality.toStdString();
        EXPECT_FALSE(dialog.isVisible()) << label;
        EXPECT_EQ(dialog.getResult(), c.expectedResult) << label;
        EXPECT_FLOAT_EQ(dialog.getScale(), c.expectedScale) << label;
        EXPECT_EQ(dialog.getQuality(), c.expectedQuality) << label;
        // The format is read from the class, not from the dialog, and keeps its value when the
        // dialog is gone.
        EXPECT_EQ(DhtmlExportOptionDialog::getFormat(), c.format) << label;
        EXPECT_EQ(presentation->getSlideshowRepeatLimit(), 6) << label;
        EXPECT_EQ(presentation->getNavControlPosition(), 2) << label;
        EXPECT_TRUE(frame->isDocumentModified()) << label;

        // The next dialog offers the format chosen last.
        DhtmlExportOptionDialog next(presentation, nullptr);
        EXPECT_TRUE((c.format == QLatin1String("png")   ? next.getPngButton()
                     : c.format == QLatin1String("gif") ? next.getGifButton()
                                                        : next.getJpegButton())
                        ->isChecked())
            << label;
    }
}

TEST_F(ExportOptionDialogTest, DhtmlDialogShowsItsHeaderAndThePages)
{
    const SlideModelPtr page = presentation->getPages().at(1);
    // The page needs a transition before its duration can be edited. The duration of 2 differs
    // from the 3.5 written below, so the change is visible.
    page->setTransition(std::make_shared<TransitionCatalog>(QStringLiteral("default"), 2.0f));
    DhtmlExportOptionDialog dialog(presentation, nullptr);
    EXPECT_EQ(dialog.getControlPanel()->getHeader()->text(),
              QStringLiteral("HTML Slide Show Control - edit page properties"));
    EXPECT_EQ(dialog.getControlPanel()->getHeader()->palette().color(QPalette::Window), QColor(204, 204, 255));
    EXPECT_EQ(dialog.getScaleField()->text(), QStringLiteral("100"));

    QAbstractItemModel *model = dialog.getPagesPanel()->getTable()->model();
    // Row 2 is the second page, as row 0 lies above the pages. The write has to reach the page's
    // own transition, not a copy held by the table.
    EXPECT_TRUE(model->setData(model->index(2, DhtmlPagesTableModel::TRANSITION_DURATION), 3.5));
    EXPECT_FLOAT_EQ(page->getTransition()->getDuration(), 3.5f);

    auto *choice = qobject_cast<TransitionChoiceCellEditor *>(
        dialog.getPagesPanel()->getTable()->itemDelegateForColumn(DhtmlPagesTableModel::TRANSITION));
    ASSERT_TRUE(choice);
    // The count is a fixed number here, unlike the SVG check, which derives it from the catalogue.
    // A change to the choices offered for DHTML has to be followed here.
    EXPECT_EQ(choice->getChoices().size(), 25);
}

TEST_F(ExportOptionDialogTest, ThePrompterAnswersTheExportOptions)
{
    // One answer is queued for each kind of dialog and two calls are made of each. The first call
    // uses up the answer, and the second finds none and must report CANCEL.
    log->svgExportResults = {SvgExportOptionDialog::OK};
    Prompter::DhtmlExportChoice choice;
    choice.result = DhtmlExportOptionDialog::OK;
    choice.format = QStringLiteral("png");
    log->dhtmlExportChoices = {choice};
    EXPECT_EQ(Prompter::get().runSvgExportOptions(nullptr, presentation), SvgExportOptionDialog::OK);
    EXPECT_EQ(Prompter::get().runSvgExportOptions(nullptr, presentation), SvgExportOptionDialog::CANCEL);
    EXPECT_EQ(Prompter::get().runDhtmlExportOptions(nullptr, presentation).format, QStringLiteral("png"));
    EXPECT_EQ(Prompter::get().runDhtmlExportOptions(nullptr, presentation).result, DhtmlExportOptionDialog::CANCEL);
}

} // namespace
