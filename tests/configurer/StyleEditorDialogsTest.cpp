// The "More..." entries of the line style and arrowhead menus with the
// program's own dialogs behind the prompt service.
#include "StyleEditorTestSupport.h"

#include "gui/MessageBoxPrompter.h"
#include "gui/configurer/ArrowPopup.h"
#include "gui/configurer/LineStylePopup.h"
#include "gui/dialog/CustomizeArrowDialog.h"
#include "gui/dialog/CustomizeLineStyleDialog.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xundo/UndoManager.h"

#include "ModalDialogScript.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

namespace {

class StyleEditorDialogsTest : public StyleEditorTest
{
protected:
    // Runs after the base class has installed its scripted prompter, which this one replaces.
    StyleEditorDialogsTest() { Prompter::install(std::make_unique<MessageBoxPrompter>()); }
};

TEST_F(StyleEditorDialogsTest, TheMarkerDialogGivesTheElementItsMarkers)
{
    const auto line = makeRectangle(40, 40, 80, 50, nullptr);
    // This set has two markers, which the dialog's count and the undo check rely on.
    const QList<ArrowStyle> old = ArrowheadFactory::getPredefinedStyleSets().at(1);
    line->setArrowStyles(old);
    loadOnPage(line);
    // Stays at -1 if the dialog never comes up, which cannot be mistaken for an empty list.
    int opened = -1;
    // The lambda may hold references to locals because the trigger below runs the dialog to its
    // end before returning.
    testsupport::whenModalShows(QStringLiteral("marker dialog"), [&](QWidget &modal) {
        auto *dialog = qobject_cast<CustomizeArrowDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        opened = dialog->markerList()->count();
        dialog->removeAllButton()->click();
        dialog->addButton()->click();
        dialog->okButton()->click();
        return true;
    });
    editor()->arrowPopup()->moreAction()->trigger();
    EXPECT_EQ(opened, 2);
    // The dialog opened on the first old marker (the start's circle turned
    // back), which the one added repeats.
    ASSERT_EQ(line->getArrowStyles().size(), 1);
    const ArrowStyle &marker = line->getArrowStyles().first();
    EXPECT_FLOAT_EQ(marker.getPosition(), 0.0f);
    EXPECT_FLOAT_EQ(marker.getRotation(), old.at(0).getRotation());
    // The dialog may build a new arrowhead, so its outline is compared by bounds; after the undo
    // the old arrowhead object itself must be back.
    EXPECT_EQ(marker.getArrowhead()->getShape().getBounds2D(), old.at(0).getArrowhead()->getShape().getBounds2D());
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Arrowhead (1)"));
    undo();
    // One undo brings back both markers, although the dialog removed two and added one.
    ASSERT_EQ(line->getArrowStyles().size(), 2);
    EXPECT_EQ(line->getArrowStyles().at(1).getArrowhead(), old.at(1).getArrowhead());
}

TEST_F(StyleEditorDialogsTest, TheLineStyleDialogGivesTheElementItsStroke)
{
    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    loadOnPage(shape);
    // The stroke is compared as text, so an equal stroke in another object counts as unchanged.
    const QString before = strokeText(shape->getLineStyle());
    testsupport::whenModalShows(QStringLiteral("line style dialog"), [&](QWidget &modal) {
        auto *dialog = qobject_cast<CustomizeLineStyleDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        dialog->widthSpinner()->setValue(3.0);
        dialog->okButton()->click();
        return true;
    });
    editor()->lineStylePopup()->moreAction()->trigger();
    EXPECT_FLOAT_EQ(shape->getLineStyle()->getLineWidth(), 3.0f);
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Line Style (1)"));
    undo();
    EXPECT_EQ(strokeText(shape->getLineStyle()), before);

    // Closed with its close box: nothing changes.
    testsupport::whenModalShows(QStringLiteral("line style dialog"), [&](QWidget &modal) {
        // The cast checks that the right dialog came up; closing it goes without its OK button.
        if (qobject_cast<CustomizeLineStyleDialog *>(&modal) == nullptr)
            return false;
        modal.close();
        return true;
    });
    editor()->lineStylePopup()->moreAction()->trigger();
    EXPECT_EQ(strokeText(shape->getLineStyle()), before);
    // The first record left the list with the undo, so an empty list means the closed dialog added
    // none.
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
}

} // namespace
