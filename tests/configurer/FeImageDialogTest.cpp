// The image primitive dialog on the working canvas: the element list, the
// copy it makes, the outline while browsing and confirming without object.
#include "ConfigurerTestSupport.h"

#include "filter/FeImageParam.h"
#include "filter/gui/FeImageDialog.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "ScriptedPrompter.h"

namespace {

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The member order matters: restorer is constructed before the initialiser of log installs the
// scripted prompter, and destroyed after log.
class FeImageDialogTest : public DocumentTest
{
protected:
    FeImageDialogTest() : log(ScriptedPrompter::installWith({})) {}

    // The button is found by its object name, so the click takes the same path as a user's.
    void clickOk(FeImageDialog &dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    }

    // Selects the entry as the user does in the open list.
    void chooseEntry(QComboBox *list, const QString &name)
    {
        const int index = list->findText(name);
        // Stops this helper alone; the test goes on with the entry selected before.
        ASSERT_GE(index, 0) << name;
        list->setCurrentIndex(index);
    }

    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log;
    std::shared_ptr<XShape> source = makeRectangle(20, 30, 60, 40, colorPaint(Qt::red));
};

} // namespace

// Follows one dialog from filling its list to the confirmed primitive, while the originals are
// moved and renamed and a second dialog opens beside it.
TEST_F(FeImageDialogTest, ListsTheOtherElementsAndCopiesTheChosenOneToTheSourcesStart)
{
    add(source);
    // The elements get fixed identifiers because the list shows them as its texts.
    const auto star = makeRectangle(200, 100, 30, 30, colorPaint(Qt::blue));
    star->setId(QStringLiteral("star"));
    const auto second = makeRectangle(150, 150, 20, 20, colorPaint(Qt::green));
    const auto third = makeRectangle(250, 200, 25, 35, colorPaint(Qt::black));
    add(star);
    add(second);
    add(third);
    second->setId(QStringLiteral("second"));
    third->setId(QStringLiteral("third"));

    FeImageDialog dialog(frame);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Image Filter"));
    dialog.show();
    dialog.setSourceObject(source);
    EXPECT_EQ(canvas().getXorColor(), FeImageDialog::highlightColor());
    // The source is missing from the list, since it cannot be its own image. "none" takes row 0
    // and the others follow in page order from row 1.
    EXPECT_EQ(comboTexts(dialog.elementList()), QStringList({"none", "star", "second", "third"}));

    chooseEntry(dialog.elementList(), QStringLiteral("third"));
    const XComponentPtr copy = dialog.chosenCopy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, third);
    // The element at (250, 200) is copied to the source's corner at (20, 30). Its width of 25
    // stays, which also tells it from the star with 30 and the second element with 20.
    const QRectF placed = copy->getTransformedShape().getBounds2D();
    EXPECT_NEAR(placed.x(), 20, 1e-9);
    EXPECT_NEAR(placed.y(), 30, 1e-9);
    EXPECT_NEAR(placed.width(), 25, 1e-9);

    chooseEntry(dialog.elementList(), QStringLiteral("star"));
    // The copy needs an identifier of its own, because the original keeps its one on the page.
    EXPECT_NE(dialog.chosenCopy()->getId(), star->getId());
    EXPECT_FALSE(dialog.chosenCopy()->getId().isEmpty());

    // Moving the original afterwards leaves the primitive as it was.
    third->translate(50, 50);
    dialog.elementList()->setCurrentIndex(-1);
    chooseEntry(dialog.elementList(), QStringLiteral("third"));
    // The original began at x 250, stood at 300 when it was chosen again and is now at 220. The
    // confirmed element is still expected at 20, so neither move may reach the copy.
    third->translate(-80, 10);

    // Equal names: the entry stands for the last element listed under it.
    second->setId(QStringLiteral("third"));
    third->setId(QStringLiteral("third"));
    FeImageDialog again(frame);
    again.show();
    again.setSourceObject(source);
    EXPECT_EQ(comboTexts(again.elementList()), QStringList({"none", "star", "third", "third"}));
    // Row 2 belongs to the second element, which is 20 wide. The expected width is 25, that of the
    // third element, because the later one of the same name wins.
    again.elementList()->setCurrentIndex(2);
    EXPECT_NEAR(again.chosenCopy()->getTransformedShape().getBounds2D().width(), 25, 1e-9);
    // Cancelling this dialog must not disturb the choice held by the first one, which is confirmed
    // next.
    again.reject();

    clickOk(dialog);
    // Zero stands for confirmed; a cancelled dialog reports -1.
    EXPECT_EQ(dialog.getResult(), 0);
    const auto primitive = std::dynamic_pointer_cast<FeImageParam>(dialog.getFilterPrimitive());
    ASSERT_TRUE(primitive);
    EXPECT_EQ(primitive->getResult(), QStringLiteral("rasterized"));
    ASSERT_TRUE(primitive->getElement());
    EXPECT_NE(primitive->getElement(), third);
    EXPECT_NEAR(primitive->getElement()->getTransformedShape().getBounds2D().x(), 20, 1e-9);
    EXPECT_TRUE(log->records.isEmpty());
}

// Moves the real cursor over the open list and counts the transient items of the canvas overlay to
// see outlines come and go.
TEST_F(FeImageDialogTest, HoveringOutlinesTheEntryAndCancelTakesTheOutlineDown)
{
    add(source);
    const auto star = makeRectangle(200, 100, 30, 30, colorPaint(Qt::blue));
    star->setId(QStringLiteral("star"));
    add(star);
    const auto other = makeRectangle(120, 150, 20, 20, colorPaint(Qt::green));
    add(other);

    FeImageDialog dialog(frame);
    dialog.show();
    dialog.setSourceObject(source);
    // Counted once the source is set, so that only outlines drawn by hovering change the number.
    const int before = canvas().getOverlay().transientItemCount();
    QComboBox *list = dialog.elementList();
    list->showPopup();
    QAbstractItemView *view = list->view();
    // The popup must be on screen before the cursor moves over it, or the moves may not arrive.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // The cursor over "star", then over the other element, then over "none".
    for (const auto &[row, element] : {std::pair{1, XComponentPtr(star)}, std::pair{2, XComponentPtr(other)}}) {
        // Row 0 is "none", so the star is row 1 and the other element row 2.
        QTest::mouseMove(view->viewport(), view->visualRect(list->model()->index(row, 0)).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.highlightedElement() == element; }, 2000)) << row;
        // The count is one above the start in the second round too: the new outline replaces the
        // old one instead of joining it.
        EXPECT_EQ(canvas().getOverlay().transientItemCount(), before + 1);
    }
    QTest::mouseMove(view->viewport(), view->visualRect(list->model()->index(0, 0)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.highlightedElement(); }, 2000));
    EXPECT_EQ(canvas().getOverlay().transientItemCount(), before);
    // Brings an outline up again, so that the cancel below has something to take down.
    QTest::mouseMove(view->viewport(), view->visualRect(list->model()->index(1, 0)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.highlightedElement() == star; }, 2000));
    list->hidePopup();

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(dialog.getResult(), -1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.highlightedElement());
    EXPECT_EQ(canvas().getOverlay().transientItemCount(), before);
    // Setting the source had switched the canvas to the highlight colour; leaving the dialog has
    // to give the default back.
    EXPECT_EQ(canvas().getXorColor(), CanvasPanel::defaultXorColor());
}

// Covers both ways of having no object: an empty list and the entry "none". In both the dialog
// stays open and tells a message.
TEST_F(FeImageDialogTest, ConfirmingWithoutAnObjectIsRefused)
{
    add(source);
    {
        // Only the source on the canvas: nothing to choose.
        FeImageDialog dialog(frame);
        dialog.show();
        dialog.setSourceObject(source);
        // With no other element even "none" is left out, so nothing can be selected.
        EXPECT_EQ(dialog.elementList()->count(), 0);
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.getResult(), -1);
        ASSERT_EQ(log->records.size(), 1);
        EXPECT_EQ(log->records[0].text, FeImageDialog::NO_OBJECT_MESSAGE);
        EXPECT_EQ(log->records[0].title, QStringLiteral("Message"));
        // Closes this dialog before it is destroyed and before the next one takes over the canvas.
        dialog.reject();
    }
    add(makeRectangle(200, 100, 30, 30, colorPaint(Qt::blue)));
    FeImageDialog dialog(frame);
    dialog.show();
    dialog.setSourceObject(source);
    // Picks the real element first, so that going back to "none" has to drop a copy that exists.
    dialog.elementList()->setCurrentIndex(1);
    EXPECT_TRUE(dialog.chosenCopy());
    chooseEntry(dialog.elementList(), QStringLiteral("none"));
    EXPECT_FALSE(dialog.chosenCopy());
    // The primitive exists without an object; it is its element that is null.
    EXPECT_FALSE(std::dynamic_pointer_cast<FeImageParam>(dialog.getFilterPrimitive())->getElement());
    clickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    // The log is kept across both dialogs, so this is the first refusal plus the second.
    EXPECT_EQ(log->records.size(), 2);
    // The window's close button counts as cancel.
    dialog.close();
    EXPECT_EQ(dialog.getResult(), -1);
    EXPECT_EQ(canvas().getXorColor(), CanvasPanel::defaultXorColor());
}
