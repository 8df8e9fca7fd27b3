/*
 * Checks the page panel's commands: inserting, cloning, moving and deleting pages, editing a page
 * id, undocking, and the lower tabs. A test builds its pages with pagesOfSize and passes them to
 * open, which binds a document window to the editor and the strip and leaves the document
 * unmodified. It then calls the tool bar's or the panel's methods directly and reads the result
 * back from the presentation, the strip and the window's modified flag. Questions to the user are
 * answered from queues in the shared log, so the answers must be filled in before the command that
 * asks.
 */
#include "PagesTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/CanvasTree.h"
#include "gui/IdEntryCheck.h"
#include "gui/LayerBrowser.h"
#include "gui/SlideGUIAid.h"

#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

TEST_F(PagesTest, TheToolBarsButtons)
{
    const QList<QAction *> actions = panel->getToolBar()->actions();
    // A fatal check, because the loop below indexes both lists up to 5. The order of the tips also
    // fixes the order of the buttons.
    ASSERT_EQ(actions.size(), 6);
    const QStringList tips{
        QStringLiteral("Insert a new page after the current page"),
        QStringLiteral("<html>Clone the current page and insert after it. <br>Note that any change to existing "
                       "objects will affect both pages. <br>However, creating and deleting objects will only affect "
                       "a single page. <br>Use Duplicate Tool to duplicate objects. "),
        QStringLiteral("Move up the current page"),
        QStringLiteral("Move down the current page"),
        QStringLiteral("Delete the current page"),
        QStringLiteral("Edit the current page's ID")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(actions[i]->toolTip(), tips[i]);
        EXPECT_FALSE(actions[i]->icon().isNull()) << i;
    }
    EXPECT_FALSE(panel->getToolBar()->isFloatable());

    // Without a presentation each does nothing.
    for (QAction *action : actions)
        action->trigger();
    // Deleting and editing the ID put a question to the user when a presentation is open, so an
    // empty log shows that they stopped before asking.
    EXPECT_TRUE(log->records.isEmpty());
}

TEST_F(PagesTest, InsertAndCloneAfterTheCurrentPage)
{
    PresentationModelPtr presentation = pagesOfSize(2);
    // Differs from the 800 by 600 of the existing pages, so the size of the inserted page tells
    // that it comes from the default and not from its neighbour.
    presentation->setDefaultDimension(QSize(320, 240));
    CanvasInternalFrame *frame = open(presentation);
    const SlideModelPtr first = presentation->getPages()[0];
    const auto element = filledRectangle(10, 10, 50, 50, Qt::red);
    first->addElement(element);

    panel->getToolBar()->insertAfter();
    ASSERT_EQ(presentation->getPageCount(), 3);
    EXPECT_EQ(presentation->getPages()[1]->getDimension(), QSize(320, 240));
    EXPECT_TRUE(presentation->getPages()[1]->getElements().isEmpty());
    EXPECT_TRUE(frame->isDocumentModified());

    // The insertion has already set the flag. Without this reset the check after the clone would
    // pass whatever clonePage did.
    CanvasEditor::getInstance()->setDocumentModified(false);
    // The first page is still the current one after the insertion, so the clone goes to index 1
    // and pushes the blank page to index 2. Had the blank page become current, index 1 would hold
    // a page without elements.
    panel->getToolBar()->clonePage();
    ASSERT_EQ(presentation->getPageCount(), 4);
    const SlideModelPtr copy = presentation->getPages()[1];
    EXPECT_NE(copy, first);
    EXPECT_TRUE(frame->isDocumentModified());
    // The copy shares the element objects: a move shows on both; a new
    // element stays on the copy.
    ASSERT_EQ(copy->getElements().size(), 1);
    copy->getElements()[0]->translate(100, 0);
    // The left edge was at 10 and the copy's element moved by 100, so the first page sees 110.
    EXPECT_EQ(first->getElements()[0]->getTransformedShape().getBounds2D().left(), 110);
    copy->addElement(filledRectangle(0, 0, 5, 5, Qt::blue));
    EXPECT_EQ(copy->getElements().size(), 2);
    EXPECT_EQ(first->getElements().size(), 1);
}

TEST_F(PagesTest, MovingPages)
{
    PresentationModelPtr presentation = pagesOfSize(3);
    CanvasInternalFrame *frame = open(presentation);
    // A copy of the list by value, which keeps the original order for comparison while the
    // presentation reorders its own.
    const SlideModelList pages = presentation->getPages();

    // The first page up and the last down change nothing.
    panel->getToolBar()->moveUp();
    strip()->selectPage(pages[2]);
    CanvasEditor::getInstance()->setDocumentModified(false);
    panel->getToolBar()->moveDown();
    EXPECT_EQ(presentation->getPages(), pages);
    EXPECT_FALSE(frame->isDocumentModified());

    strip()->selectPage(pages[1]);
    panel->getToolBar()->moveUp();
    // The page at index 1 trades places with the one before it, and the current index follows it
    // from 1 to 0.
    EXPECT_EQ(presentation->getPages(), (SlideModelList{pages[1], pages[0], pages[2]}));
    EXPECT_EQ(presentation->getCurrentIndex(), 0);
    EXPECT_EQ(thumb(0)->getPage(), pages[1]);
    EXPECT_EQ(thumb(1)->getPage(), pages[0]);
    EXPECT_TRUE(frame->isDocumentModified());

    // From the order 1, 0, 2 the first call gives 0, 1, 2 and the second 0, 2, 1. This works
    // because the moved page stays the current one; if the index stayed at 0, the second call
    // would move another page.
    panel->getToolBar()->moveDown();
    panel->getToolBar()->moveDown();
    EXPECT_EQ(presentation->getPages(), (SlideModelList{pages[0], pages[2], pages[1]}));
    EXPECT_EQ(presentation->getCurrentIndex(), 2);
    EXPECT_EQ(thumb(2)->getPage(), pages[1]);
    EXPECT_TRUE(thumb(2)->isSelected());
}

TEST_F(PagesTest, DeletingAsksFirst)
{
    PresentationModelPtr presentation = pagesOfSize(2);
    CanvasInternalFrame *frame = open(presentation);
    const SlideModelPtr first = presentation->getPages()[0];
    // Taken in this order, one for each question. Closing the question counts as a refusal, just
    // like No.
    log->answers = {Prompter::Answer::No, Prompter::Answer::Closed, Prompter::Answer::Yes};

    panel->getToolBar()->deletePage();
    panel->getToolBar()->deletePage();
    EXPECT_EQ(presentation->getPageCount(), 2);
    EXPECT_FALSE(frame->isDocumentModified());
    panel->getToolBar()->deletePage();
    EXPECT_EQ(presentation->getPageCount(), 1);
    // The test's own pointer keeps the deleted page alive, so it can still be looked up here.
    EXPECT_FALSE(presentation->getPages().contains(first));
    EXPECT_TRUE(frame->isDocumentModified());
    ASSERT_EQ(log->records.size(), 3);
    EXPECT_EQ(log->records[0].text, QStringLiteral("Are you sure you want to delete the selected page?"));
    EXPECT_EQ(log->records[0].buttons, Prompter::Button::Yes | Prompter::Button::No);
}

TEST_F(PagesTest, EditingThePageId)
{
    PresentationModelPtr presentation = pagesOfSize(2);
    const auto element = filledRectangle(0, 0, 5, 5, Qt::red);
    // The id belongs to an element on the other page. Ids are unique across pages and elements of
    // the whole presentation, so a page may not take it.
    element->setId(QStringLiteral("Taken_1"));
    presentation->getPages()[1]->addElement(element);
    CanvasInternalFrame *frame = open(presentation);
    const SlideModelPtr page = presentation->getPages()[0];
    const QString id = page->getId();

    // Answers that must leave the id alone, each with the message expected. An empty message means
    // that nothing is reported: this holds for no answer, an empty one and the page's present id,
    // which is not treated as already used.
    const struct {
        std::optional<QString> answer;
        QString message;
    } refused[] = {{std::nullopt, QString()},
                   {QStringLiteral(""), QString()},
                   {id, QString()},
                   {QStringLiteral("a b"), IdEntryCheck::INVALID_MESSAGE},
                   {QStringLiteral("Taken_1"), IdEntryCheck::USED_MESSAGE},
                   {presentation->getPages()[1]->getId(), IdEntryCheck::USED_MESSAGE}};
    for (const auto &c : refused) {
        // Cleared for each case so that record 0 is the question and record 1, if there is one,
        // the message.
        log->records.clear();
        log->textAnswers = {c.answer};
        panel->getToolBar()->editId();
        EXPECT_EQ(page->getId(), id);
        ASSERT_FALSE(log->records.isEmpty());
        EXPECT_EQ(log->records[0].title, QStringLiteral("Name Page"));
        EXPECT_EQ(log->records[0].text, QStringLiteral("Assign a unique ID for the current page:"));
        if (c.message.isEmpty()) {
            EXPECT_EQ(log->records.size(), 1);
        } else {
            // The question and one message: after a refused answer the command ends and does not
            // ask again.
            ASSERT_EQ(log->records.size(), 2);
            EXPECT_EQ(log->records[1].text, c.message);
        }
    }
    // The flag is not reset inside the loop, so this covers all six cases.
    EXPECT_FALSE(frame->isDocumentModified());
    ASSERT_FALSE(log->dialogs.isEmpty());
    EXPECT_EQ(log->dialogs.last().second, id);

    log->textAnswers = {QStringLiteral("Intro_1")};
    panel->getToolBar()->editId();
    EXPECT_EQ(page->getId(), QStringLiteral("Intro_1"));
    EXPECT_TRUE(frame->isDocumentModified());
}

TEST_F(PagesTest, UndockingIntoOneDialogAndBack)
{
    open(pagesOfSize(1));
    host->setCurrentIndex(1);
    panel->undock();
    QDialog *dialog = panel->getDialog();
    ASSERT_TRUE(dialog);
    // A second call while undocked keeps the existing dialog and does not open another.
    panel->undock();
    EXPECT_EQ(panel->getDialog(), dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pages"));
    // A widget's window is its topmost ancestor, so this shows that the panel itself has moved
    // into the dialog.
    EXPECT_EQ(panel->window(), dialog);
    EXPECT_EQ(host->indexOf(panel), -1);
    EXPECT_TRUE(dialog->isVisible());

    dialog->close();
    // Deletions requested with deleteLater wait for an event loop, and none runs here, so they are
    // delivered by hand before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(panel->getDialog());
    EXPECT_EQ(host->indexOf(panel), 0);
    EXPECT_EQ(host->tabText(0), QStringLiteral("Pages"));
    // QTabWidget keeps its current page when a tab is inserted in front of it, which would make
    // the index 1. Index 0 therefore means that docking also brings the panel forward.
    EXPECT_EQ(host->currentIndex(), 0);
    // The strip still works in its place.
    EXPECT_EQ(strip()->getThumbs().size(), 1);
}

TEST_F(PagesTest, TheLowerTabs)
{
    QTabWidget *tabs = panel->getTabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("Customize page layout"));
    EXPECT_EQ(tabs->tabToolTip(1), QStringLiteral("Customize page background theme"));
    EXPECT_EQ(tabs->tabToolTip(2), QStringLiteral("View/Edit page layers"));
    EXPECT_EQ(tabs->widget(2), panel->getLayerContainer());
    EXPECT_EQ(LayerBrowser::getLayerBrowserContainer(), panel->getLayerContainer());
    CanvasInternalFrame *frame = open(pagesOfSize(2));
    LayerBrowser::showCanvasLayers(frame->getCanvas());
    // Handing over the canvas does not bring the layers tab to the front, so its container stays
    // hidden.
    EXPECT_FALSE(panel->getLayerContainer()->isVisible());
    // Choosing the layers tab shows the tree of the canvas worked on.
    tabs->setCurrentIndex(2);
    // A widget counts as visible when its ancestors are shown too, so this relies on open having
    // shown the window.
    EXPECT_TRUE(panel->getLayerContainer()->isVisible());
    ASSERT_TRUE(LayerBrowser::getLayerTree());
    EXPECT_EQ(LayerBrowser::getLayerTree()->getCanvas(), frame->getCanvas());
}

TEST_F(PagesTest, TheSixButtonsFitThePanel)
{
    open(pagesOfSize(1));
    panel->resize(170, 460);
    host->resize(170, 500);
    // Lets the layouts settle at the narrow width before the buttons are looked at.
    QCoreApplication::processEvents();
    for (QAction *action : panel->getToolBar()->actions()) {
        QWidget *button = panel->getToolBar()->widgetForAction(action);
        ASSERT_TRUE(button);
        // QToolBar hides the buttons it has no room for and offers them in an extension menu, so a
        // visible button is one that fits.
        EXPECT_TRUE(button->isVisible()) << qPrintable(action->toolTip());
    }
}
