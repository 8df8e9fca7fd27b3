// The editor's menus and tool bar as the user first sees them.
#include "EditorTestSupport.h"

#include "gui/ColoredMenuSeparator.h"
#include "gui/GridSizePopup.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

using EditorEntriesTest = EditorTest;

// Texts of the entries: "-" for a plain separator, "~" for a coloured one.
QStringList texts(const QList<QAction *> &items)
{
    // Turns a menu into a list of strings, so that one comparison covers the names, the order and
    // the separators.
    QStringList list;
    for (const QAction *item : items) {
        // Asked first, so that a coloured separator shows as "~" whatever isSeparator() answers
        // for it.
        if (qobject_cast<const ColoredMenuSeparator *>(item))
            list << QStringLiteral("~");
        else
            list << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return list;
}

TEST_F(EditorEntriesTest, MenusListTheirEntriesInOrder)
{
    CanvasEditor &e = editor();
    EXPECT_EQ(e.getFileMenu()->title(), QStringLiteral("File"));
    EXPECT_EQ(e.getEditMenu()->title(), QStringLiteral("Edit"));
    EXPECT_EQ(e.getToolMenu()->title(), QStringLiteral("Tool"));
    EXPECT_EQ(texts(e.getFileMenuItems()),
              (QStringList{"Save...", "Save a Copy As...", "Preview SVG slide show", "Deploy slide show", "~", "Export",
                           "-", "Print preview", "Print to postscript file", "Print"}));
    EXPECT_EQ(texts(e.getDeployMenu()->actions()),
              (QStringList{"SVG slide show", "HTML slide show", "Animated GIF show"}));
    // The editor's own list and the menu must hold the same action objects, not just entries with
    // equal texts.
    EXPECT_EQ(e.getDeployMenu()->actions(), e.getDeployItems());
    EXPECT_EQ(texts(e.getExportMenu()->actions()),
              (QStringList{"Export all slides as", "current slide as bitmap", "current slide as SVG"}));
    EXPECT_EQ(texts(e.getExportAllMenu()->actions()),
              (QStringList{"PNG", "JPEG", "GIF", "-", "SVG slide show", "DHTML slide show", "Animated GIF show"}));
    // Undo and Redo are listed without a count, since nothing has been recorded yet.
    EXPECT_EQ(texts(e.getEditMenuItems()), (QStringList{"Undo", "Redo", "Purge undo queue", "-", "Paste from clipboard",
                                                        "-", "Clear all", "-", "Edit meta data"}));
    EXPECT_EQ(texts(e.getToolMenuItems()),
              (QStringList{"Show layer information", "Show object lock status", "-", "Lock all objects",
                           "Unlock all objects", "-", "Turn off anti-aliasing", "Show grid", "Snap to grid", "-",
                           "Hide guides", "Snap to guides", "Send guides to back", "Clear guides"}));
    // The lists are what the menus held once they were filled.
    EXPECT_EQ(e.getFileMenuItems(), e.getFileMenu()->actions());
    EXPECT_EQ(e.getEditMenuItems(), e.getEditMenu()->actions());
    EXPECT_EQ(e.getToolMenuItems(), e.getToolMenu()->actions());

    // Index 4 is the entry shown as "~" above, after the four entries 0 to 3. The cast is checked
    // before the colour is read.
    auto *separator = qobject_cast<ColoredMenuSeparator *>(e.getFileMenuItems()[4]);
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->color(), QColor(102, 102, 153));
    EXPECT_EQ(e.getUndoItem()->data().toString(), QStringLiteral("undo"));
}

TEST_F(EditorEntriesTest, ItemsCarryTheirKeysIconsTooltipsAndStates)
{
    CanvasEditor &e = editor();
    struct Shortcut
    {
        QAction *item;
        const char *keys;
    };
    for (const Shortcut &s : {Shortcut{e.getSaveItem(), "Ctrl+S"}, Shortcut{e.getPrintItem(), "Ctrl+P"},
                              Shortcut{e.getPasteItem(), "Ctrl+V"}, Shortcut{e.getClearAllItem(), "Ctrl+X"}})
        EXPECT_EQ(s.item->shortcut(), QKeySequence(QString::fromLatin1(s.keys))) << s.item->text();

    for (QAction *item : {e.getSaveItem(), e.getSaveCopyItem(), e.getPreviewItem(), e.getDeployMenu()->menuAction(),
                          e.getPrintPreviewItem(), e.getPrintToPostScriptItem(), e.getPrintItem(), e.getUndoItem(),
                          e.getRedoItem(), e.getPasteItem(), e.getClearAllItem(), e.getMetaDataItem()}) {
        // The text in the message tells which of the twelve entries failed, since they all share
        // one check.
        EXPECT_FALSE(item->icon().isNull()) << item->text();
        // value(0) gives an invalid size when the icon has none, so a missing picture fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(item->icon().availableSizes().value(0), QSize(20, 20)) << item->text();
    }

    struct Tip
    {
        QAction *item;
        const char *tip;
    };
    for (const Tip &t : {Tip{e.getPreviewItem(), "Preview SVG slide show"},
                         Tip{e.getPrintPreviewItem(), "Print preview pages"},
                         Tip{e.getShowLayerInfoItem(), "Show object layer information"},
                         Tip{e.getShowLockStatusItem(), "Show object lock status"},
                         Tip{e.getLockAllItem(), "Lock all objects on current slide"},
                         Tip{e.getUnlockAllItem(), "Unlock all objects on current slide"}})
        EXPECT_EQ(t.item->toolTip(), QString::fromLatin1(t.tip)) << t.item->text();

    // Save, Undo and Redo start disabled, while saving a copy, exporting and printing are open
    // from the start.
    EXPECT_FALSE(e.getSaveItem()->isEnabled());
    EXPECT_TRUE(e.getSaveCopyItem()->isEnabled());
    EXPECT_FALSE(e.getUndoItem()->isEnabled());
    EXPECT_FALSE(e.getRedoItem()->isEnabled());
    EXPECT_TRUE(e.getExportMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(e.getPrintItem()->isEnabled());

    struct Check
    {
        QAction *item;
        bool checked;
    };
    // The two pairs start differently: layer information and snap to grid are off, lock status and
    // snap to guides are on.
    for (const Check &c : {Check{e.getShowLayerInfoItem(), false}, Check{e.getShowLockStatusItem(), true},
                           Check{e.getSnapToGridItem(), false}, Check{e.getSnapToGuidesItem(), true}}) {
        EXPECT_TRUE(c.item->isCheckable()) << c.item->text();
        EXPECT_EQ(c.item->isChecked(), c.checked) << c.item->text();
    }
    // These entries are plain commands without a check mark, although the tool bar buttons for the
    // grid and for anti-aliasing are checkable.
    for (QAction *plain : {e.getAntiAliasingItem(), e.getShowGridItem(), e.getHideGuidesItem(), e.getLockAllItem()})
        EXPECT_FALSE(plain->isCheckable()) << plain->text();
}

TEST_F(EditorEntriesTest, ToolBarHoldsItsControlsInOrderWithTheirSizes)
{
    CanvasEditor &e = editor();
    QStringList controls;
    // Walks the actions of the bar and looks up the widget behind each, so the order found is that
    // of the layout. Actions hidden from view are included, which is why the preview button
    // appears in the list below.
    for (QAction *action : e.actions()) {
        QWidget *widget = e.widgetForAction(action);
        // The kind of widget decides the entry: a tool button gives its tool tip, a combo box
        // "zoom" and a frame "|". An action without a widget gives a null pointer, matches none of
        // the casts and is left out.
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            controls << button->toolTip();
            // Equal minimum and maximum sizes keep the button at 25 x 25 whatever the layout
            // offers.
            EXPECT_EQ(button->minimumSize(), QSize(25, 25)) << button->toolTip();
            EXPECT_EQ(button->maximumSize(), QSize(25, 25)) << button->toolTip();
            EXPECT_FALSE(button->icon().isNull()) << button->toolTip();
            EXPECT_EQ(button->icon().availableSizes().value(0), QSize(20, 20)) << button->toolTip();
            EXPECT_EQ(button->contentsMargins(), QMargins(1, 1, 1, 1)) << button->toolTip();
        } else if (qobject_cast<QComboBox *>(widget)) {
            controls << QStringLiteral("zoom");
        } else if (auto *frame = qobject_cast<QFrame *>(widget)) {
            controls << QStringLiteral("|");
            EXPECT_EQ(frame->frameShape(), QFrame::VLine);
            // Unlike the buttons, a divider may vary in width from 2 to 4, but its height is
            // fixed.
            EXPECT_EQ(frame->minimumSize(), QSize(2, 20));
            EXPECT_EQ(frame->maximumSize(), QSize(4, 20));
        }
    }
    EXPECT_EQ(controls, (QStringList{"Save", "Save a copy as", "Preview Scalable Vector Graphics slide(s)",
                                     "Deploy pages to slide show", "Print preview", "Print", "|", "Undo", "Redo",
                                     "Paste from clipboard", "Clear all", "|", "Turn on/off grid",
                                     "Turn on/off snap-to-grid", "Select to Turn off anti-aliasing mode (canvas level)",
                                     "zoom", "|", "Turn on/off auto-edit mode"}));
    EXPECT_FALSE(e.isFloatable());
    EXPECT_EQ(e.sizeHint(), QSize(446, 29));
    EXPECT_EQ(e.getZoomBox()->maximumSize(), QSize(60, 20));
    // The count is checked apart from the texts. Positions matter as well as names, because the
    // box reports a choice by its index; "Fit Page" and "Fit Width" stand on either side of
    // "100%".
    EXPECT_EQ(e.getZoomBox()->count(), 16);
    QStringList zoom;
    for (int i = 0; i < e.getZoomBox()->count(); ++i)
        zoom << e.getZoomBox()->itemText(i);
    EXPECT_EQ(zoom, (QStringList{"25%", "35%", "50%", "60%", "75%", "90%", "Fit Page", "100%", "Fit Width", "120%",
                                 "150%", "200%", "300%", "400%", "800%", "1200%"}));

    struct State
    {
        QToolButton *button;
        bool enabled;
    };
    // The button for saving a copy starts disabled although the menu entry of the same name starts
    // enabled, so the two states have to be tested separately.
    for (const State &s : {State{e.getSaveButton(), false}, State{e.getSaveCopyButton(), false},
                           State{e.getExportButton(), true}, State{e.getPrintPreviewButton(), true},
                           State{e.getPrintButton(), true}, State{e.getUndoButton(), false},
                           State{e.getRedoButton(), false}, State{e.getPasteButton(), true},
                           State{e.getClearAllButton(), true}})
        EXPECT_EQ(s.button->isEnabled(), s.enabled) << s.button->toolTip();
    for (QToolButton *toggle : {e.getGridToggle(), e.getSnapToggle(), e.getAntiAliasingToggle()}) {
        EXPECT_TRUE(toggle->isCheckable());
        EXPECT_FALSE(toggle->isChecked()) << toggle->toolTip();
    }
    // Auto-edit is the one toggle that starts switched on.
    EXPECT_TRUE(e.getAutoEditToggle()->isChecked());
    EXPECT_TRUE(e.isDocumentSaved());
}

TEST_F(EditorEntriesTest, PreviewEntriesAreHiddenOnLinuxOnly)
{
    // This machine runs linux; the kernel type decides.
    ASSERT_TRUE(CanvasEditor::runsOnLinux());
    // The bar's size hint is 446 wide. At 800 each control has room, so none is hidden merely
    // because it did not fit.
    editor().resize(800, 29);
    editor().show();
    // A child widget counts as visible only when its window is shown. Without this wait the check
    // on the preview button would pass for the wrong reason, and the checks on the other buttons
    // would fail.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor()));
    EXPECT_FALSE(editor().getPreviewItem()->isVisible());
    EXPECT_FALSE(editor().getPreviewButton()->isVisible());
    EXPECT_TRUE(editor().getSaveCopyItem()->isVisible());
    EXPECT_TRUE(editor().getSaveCopyButton()->isVisible());
    EXPECT_TRUE(editor().getPrintButton()->isVisible());
}

// Every item of the menus and their submenus.
void collect(const QList<QAction *> &items, QList<QAction *> &all)
{
    // Goes depth first: an entry is added, then the contents of its submenu, before the next entry
    // follows. The entry that opens a submenu is therefore in the list too, and callers have to
    // skip it when they trigger.
    for (QAction *item : items) {
        all << item;
        if (item->menu())
            collect(item->menu()->actions(), all);
    }
}

TEST_F(EditorEntriesTest, EntriesDoNothingWithoutAnOpenWindow)
{
    CanvasEditor &e = editor();
    QList<QAction *> items;
    // The three top level lists are joined first, so one call also gathers the entries of the
    // deploy and export submenus.
    collect(e.getFileMenuItems() + e.getEditMenuItems() + e.getToolMenuItems(), items);
    QList<QToolButton *> buttons = {e.getSaveButton(),   e.getSaveCopyButton(), e.getPreviewButton(),
                                    e.getPrintPreviewButton(), e.getPrintButton(),    e.getUndoButton(),
                                    e.getRedoButton(),   e.getPasteButton(),    e.getClearAllButton(),
                                    e.getGridToggle(),   e.getSnapToggle(),     e.getAntiAliasingToggle()};
    // Records what a user could see change: the text and enabled state of each item, the tool tip
    // and enabled state of each button, and the text of the zoom box. Check marks are not part of
    // it.
    auto snapshot = [&] {
        QStringList state;
        for (const QAction *item : items)
            state << item->text() + QString::number(int(item->isEnabled()));
        for (const QToolButton *button : buttons)
            state << button->toolTip() + QString::number(int(button->isEnabled()));
        state << e.getZoomBox()->currentText();
        return state;
    };

    // Takes a snapshot, uses each control once, then takes another and compares the two. Any
    // message or question that was shown along the way fails the check too.
    auto check = [&](const char *when) {
        const QStringList before = snapshot();
        for (QAction *item : items) {
            // Separators do nothing, and an entry with a submenu only opens it; its contents are
            // in the list on their own.
            if (!item->isSeparator() && !item->menu())
                item->trigger();
        }
        // Qt ignores a click on a disabled button, so this exercises the enabled ones, which have
        // to cope with the missing window themselves.
        for (QToolButton *button : buttons)
            button->click();
        // Changing the value notifies the editor just as turning the spinner would.
        e.getGridSizePopup()->getSpinner()->setValue(30);
        // A choice and a typed entry of the zoom box.
        emit e.getZoomBox()->activated(3);
        // Sent by hand, as if Enter had been pressed in the field. The choice before it is index
        // 3, which is "60%"; emitting the signal does not select that entry, so the text of the
        // box must stay as it was.
        emit e.getZoomBox()->lineEdit()->editingFinished();
        // Both snapshots are joined into one standard string each, so a failure prints readable
        // text.
        EXPECT_EQ(snapshot().join(QLatin1Char('|')).toStdString(), before.join(QLatin1Char('|')).toStdString()) << when;
        EXPECT_TRUE(prompts->isEmpty()) << when << ": " << prompts->join(QLatin1Char('\n'));
    };
    check("no window");

    // A window that closed is bound no more: its records stay as they are.
    CanvasInternalFrame *frame = openWindow();
    // The record gives undo and purge something to act on. It was handed the log, so a call that
    // reached it would leave a trace.
    frame->getUndoManager()->addEdit(std::make_shared<NamedAtom>(log, QStringLiteral("Rectangle")));
    e.setWorkingCanvasFrame(frame);
    e.setDocumentModified(false);
    // Disposing the window has to clear both the editor's binding and the current editor, or later
    // commands would still work on a closed window.
    frame->dispose();
    EXPECT_FALSE(e.hasWorkingCanvas());
    EXPECT_EQ(CanvasEditor::getCurrentEditor(), nullptr);
    // With the window gone, both commands must end before they reach its undo manager, so the log
    // stays empty.
    e.getUndoItem()->trigger();
    e.getPurgeItem()->trigger();
    EXPECT_TRUE(log->isEmpty()) << log->join(QLatin1Char(','));
}

} // namespace
