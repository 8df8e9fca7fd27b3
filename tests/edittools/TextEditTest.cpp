/*
 * Tests how a double click on a text opens the text dialog and what its answer does to the
 * document. The scripted dialog answers from the entries list and notes the state it found on
 * opening. A changed text gives an edit record, an emptied one a delete record, and a cancel gives
 * none. The dialog is deferred, so events have to be processed before anything is checked.
 */
#include "EditToolFixture.h"

#include "action/ActionEdit.h"
#include "action/ActionSubEdit.h"
#include "filter/FilterDefinition.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomEditText.h"

#include <gtest/gtest.h>

namespace {

class TextEditTest : public EditToolTest
{
protected:
    // The text sits between two rectangles at index 1, so a wrong index after undo shows up in the
    // page order. It gets a filter so that the tests can see it taken off and put back.
    TextEditTest()
    {
        below = addRect(20, 20, 40, 40);
        text = addText(QStringLiteral("old"), 200, 200);
        text->setFilter(filter);
        above = addRect(400, 300, 40, 40);
    }

    // A point inside the text's bounds.
    QPoint onText() const { return text->getHitBounds().center(); }

    // Hovers the text and double clicks it, then lets the dialog run.
    void editByDoubleClick()
    {
        // The hover makes the text the target, and settle() then runs the deferred dialog. Without
        // it the checks would come before the dialog.
        hover(onText());
        doubleClick(onText());
        settle();
    }

    std::shared_ptr<FilterDefinition> filter = std::make_shared<FilterDefinition>();
    std::shared_ptr<XShape> below;
    std::shared_ptr<XText> text;
    std::shared_ptr<XShape> above;
};

} // namespace

TEST_F(TextEditTest, AConfirmedTextIsOneEditTextRecord)
{
    useTool<ActionEdit>();
    dialogs->entries = {QStringLiteral("abc")};
    editByDoubleClick();
    ASSERT_EQ(dialogs->pressedWhileOpen.size(), 1) << "one dialog for the double click";
    EXPECT_FALSE(dialogs->pressedWhileOpen.first()) << "the dialog opens after the press";
    EXPECT_FALSE(dialogs->filterWhileOpen.first()) << "the filter is off while the dialog is open";
    EXPECT_EQ(text->getFilter(), filter);
    EXPECT_EQ(text->getText(), QStringLiteral("abc"));
    ASSERT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomEditText>(undoManager.getUndoList().first()));

    undoManager.undo();
    EXPECT_EQ(text->getText(), QStringLiteral("old"));
}

TEST_F(TextEditTest, ACancelledDialogPutsTheOldTextBackAndRecordsNothing)
{
    useTool<ActionEdit>();
    text->setSyntax(true);
    // The dialog changes the element as the user types; the cancel takes it
    // back.
    dialogs->entries = {std::nullopt};
    editByDoubleClick();
    // Proves that a dialog did run. Otherwise the unchanged text below would say nothing about the
    // cancel.
    ASSERT_EQ(dialogs->filterWhileOpen.size(), 1);
    EXPECT_EQ(text->getText(), QStringLiteral("old"));
    EXPECT_TRUE(text->isSyntax());
    EXPECT_EQ(text->getFilter(), filter);
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
    EXPECT_EQ(pageObjects(), (XComponentList{below, text, above}));
}

TEST_F(TextEditTest, AnEmptiedTextIsDeletedAndUndoPutsItBackAtItsIndex)
{
    auto *edit = useTool<ActionEdit>();
    // An empty string is a confirmed answer, unlike the nullopt of a cancel, and it deletes the
    // object instead of storing an empty text.
    dialogs->entries = {QString()};
    editByDoubleClick();
    EXPECT_EQ(pageObjects(), (XComponentList{below, above}));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Delete Text (1)"));
    EXPECT_FALSE(edit->getTarget());
    EXPECT_FALSE(edit->isEditing());

    undoManager.undo();
    EXPECT_EQ(pageObjects(), (XComponentList{below, text, above}));
    EXPECT_EQ(text->getText(), QStringLiteral("old")) << "the text comes back as it was";
}

TEST_F(TextEditTest, AnEmptiedGroupMemberLeavesItsGroupAndComesBack)
{
    auto member = addRect(200, 260, 30, 30);
    auto group = groupOf({text, member});
    auto *subEdit = useTool<ActionSubEdit>();
    dialogs->entries = {QString()};
    hover(onText());
    ASSERT_EQ(subEdit->getTarget(), text);
    ASSERT_EQ(subEdit->getParentGroup(), group);
    doubleClick(onText());
    settle();
    // The group stays on the page with its one remaining member. Undo has to put the text back at
    // index 0, before that member.
    EXPECT_EQ(group->getChildren(), (XComponentList{member}));
    EXPECT_EQ(pageObjects(), (XComponentList{below, above, group}));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Delete Text (1)"));

    undoManager.undo();
    EXPECT_EQ(group->getChildren(), (XComponentList{text, member}));
}

TEST_F(TextEditTest, ADoubleClickOnAShapeOpensNoDialog)
{
    useTool<ActionEdit>();
    hover({40, 40});
    doubleClick({40, 40});
    settle();
    // The list gets one entry per dialog run, so an empty list means that none opened.
    EXPECT_TRUE(dialogs->pressedWhileOpen.isEmpty());
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
}
