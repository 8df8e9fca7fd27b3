/*
 * Pulls selection bands over a small scene and checks what is selected, what the overlay shows and
 * which menu the release opens. Drags update the selection step by step, a release with something
 * selected opens the action menu, and choosing an entry there works on the tool's own selection. A
 * double click or the next press resets the tool instead. The fixture swaps in a subclass that
 * counts selection changes, which shows whether a drag that selects nothing new stays silent.
 */
#include "SelectionToolFixture.h"

#include "ScriptedPrompter.h"

#include "action/OrderPopupMenu.h"
#include "action/SelectTool.h"
#include "action/SelectionActionPopup.h"
#include "util/GeneralPath.h"
#include "xcomponent/XCompound.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

// A select tool that counts the steps that changed its selection.
class CountingSelectTool : public SelectTool
{
public:
    // Replaces the base version without calling it, so here a change has no effect but the count.
    void selectionChanged() override { ++changes; }
    int changes = 0;
};

class SelectToolTest : public SelectionToolTest
{
protected:
    SelectToolTest()
    {
        addScene();
        // The member initialiser has already made the tool when the constructor body runs, so a
        // valid pointer is passed.
        useOwnTool(select);
    }

    // The action menu of the last release, while it is open.
    SelectionActionPopup *openActionMenu() const
    {
        // A menu that exists but is hidden counts as closed and gives null.
        SelectionActionPopup *menu = select->getActionMenu();
        return menu && menu->isVisible() ? menu : nullptr;
    }

    // Chooses the entry with the mouse, as a user does.
    static void choose(SelectionActionPopup *menu, const QString &text)
    {
        // Finds the entry by its text and clicks the middle of its area. A missing entry is
        // recorded as a failure, but the test goes on.
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    // The groups on the page.
    QList<std::shared_ptr<XCompound>> groups() const
    {
        // Looks at page objects only; a group inside another group is not found.
        QList<std::shared_ptr<XCompound>> found;
        for (const XComponentPtr &object : pageObjects()) {
            if (auto group = std::dynamic_pointer_cast<XCompound>(object))
                found.append(group);
        }
        return found;
    }

    std::shared_ptr<CountingSelectTool> select = std::make_shared<CountingSelectTool>();
};

} // namespace

TEST_F(SelectToolTest, TheBandSelectsWhatItTouchesStepByStep)
{
    struct Step {
        QPoint to;
        XComponentList selection;
        int changes;
    };
    // The count rises only when the selection differs: the third step widens the band over C and
    // D, yet both selection and count stay as they were.
    const Step steps[] = {
        {{150, 130}, {a}, 1},
        {{260, 160}, {a, b}, 2},
        // C is locked, D on a hidden layer.
        {{360, 160}, {a, b}, 2},
        // Shrinking drops B.
        {{180, 160}, {a}, 3},
    };
    press({90, 90});
    for (const Step &step : steps) {
        dragTo(step.to);
        EXPECT_EQ(select->getSelection(), step.selection) << step.to.x();
        // The canvas lists the tool's selection for the editors.
        EXPECT_EQ(canvas.getSelectedElements(), step.selection) << step.to.x();
        EXPECT_EQ(select->changes, step.changes) << step.to.x();
        if (step.to == QPoint(260, 160)) {
            // Width is 260 - 90 = 170 and height 160 - 90 = 70.
            EXPECT_EQ(message(), QStringLiteral("2 objects is selected. Region: x=90, y=90, width=170, height=70"));
        }
        // One band figure on the overlay at a time.
        EXPECT_EQ(canvas.getXorShapes(), QList<QPainterPath>{AbstractSelectionAction::bandFigure(*select->getBand())});
    }
    EXPECT_EQ(select->getBand(), QRect(90, 90, 90, 70));
    EXPECT_FALSE(select->hasGroupSelected());
}

TEST_F(SelectToolTest, AnObjectIsSelectedWhenItsFilledOutlineMeetsTheBand)
{
    // An open path: its fill is the triangle (400, 300), (500, 300), (500, 400).
    GeneralPath open;
    open.moveTo(0, 0);
    open.lineTo(100, 0);
    open.lineTo(100, 100);
    auto path = std::make_shared<XShape>();
    path->setShape(open);
    path->setTransform(QTransform::fromTranslate(400, 300));
    canvas.addObject(path);

    struct Case {
        QPoint from;
        QPoint to;
        XComponentList selection;
        const char *why;
    };
    // The path's slanted side runs from (400, 300) to (500, 400), with the fill above it. At x =
    // 425 the fill ends at y = 325, so a band that starts at y = 360 misses it. At x = 480 it ends
    // at 380, so the last band lies fully inside.
    const Case cases[] = {
        {{145, 145}, {200, 200}, {a}, "overlapping only A's corner"},
        {{405, 360}, {425, 380}, {}, "inside the path's bounds, outside its fill"},
        {{480, 310}, {495, 330}, {path}, "inside the path's fill"},
    };
    for (const Case &c : cases) {
        press(c.from);
        dragTo(c.to);
        EXPECT_EQ(select->getSelection(), c.selection) << c.why;
        release(c.to);
        // The menu of a case that selected something is closed before the next press.
        if (SelectionActionPopup *menu = openActionMenu())
            menu->close();
    }
}

TEST_F(SelectToolTest, AZeroWidthBandShowsItsLineAndTellsItsRegion)
{
    // The picture without a band serves twice: single pixels must differ from it during the drag,
    // and the whole image must equal it after the release.
    const QImage before = canvas.grab().toImage();
    press({90, 90});
    dragTo({90, 130});
    dragTo({90, 160});
    EXPECT_EQ(message(), QStringLiteral("Region: x=90, y=90, width=0, height=70"));
    EXPECT_TRUE(select->getSelection().isEmpty());
    const QImage shown = canvas.grab().toImage();
    EXPECT_NE(shown.pixelColor(90, 125), before.pixelColor(90, 125));
    EXPECT_NE(shown.pixelColor(90, 100), before.pixelColor(90, 100));
    release({90, 160});
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    EXPECT_EQ(canvas.grab().toImage(), before);
}

TEST_F(SelectToolTest, TheReleaseOpensTheActionMenuOnTheToolsOwnSelection)
{
    band({90, 90}, {{150, 130}, {260, 160}});
    SelectionActionPopup *menu = openActionMenu();
    ASSERT_TRUE(menu);
    // The menu opens 4 pixels below the release point: 160 + 4 = 164.
    EXPECT_EQ(menu->pos(), canvas.mapToGlobal(QPoint(260, 164)));
    // Compares addresses: the menu refers to the tool's list itself and holds no copy.
    EXPECT_EQ(menu->getSelection(), &select->getSelection());
    EXPECT_EQ(menu->getTool(), select.get());
    EXPECT_EQ(menu->getCanvas(), &canvas);
    EXPECT_EQ(menu->getRegion(), QRect(90, 90, 170, 70));
    EXPECT_EQ(canvas.getXorShapes().size(), 1);

    // Escape closes the menu and removes the band; the selection stays
    // until the next press.
    QPointer<SelectionActionPopup> closed = menu;
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(closed->isVisible());
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    EXPECT_EQ(select->getSelection(), (XComponentList{a, b}));
    // Qt runs a deferred delete only from an event loop or when asked for it like this. Until then
    // the closed menu still exists, which is why it can be read above; afterwards the QPointer is
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "one menu per opening";
    press({400, 400});
    EXPECT_TRUE(select->getSelection().isEmpty());
    release({400, 400});
}

TEST_F(SelectToolTest, GroupObjectsGroupsWhatLiesWhollyInsideTheBand)
{
    band({90, 90}, {{260, 160}});
    ASSERT_TRUE(openActionMenu());
    // Choosing the entry runs the grouping at once, so the page can be checked right after it.
    choose(openActionMenu(), SelectionActionPopup::groupObjectsText());

    ASSERT_EQ(groups().size(), 1);
    EXPECT_EQ(groups().first()->getChildren(), (XComponentList{a, b}));
    EXPECT_FALSE(canvas.containsObject(a));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Group (1)"));
    // The selected objects are now inside the group, so the tool must not go on listing them.
    EXPECT_TRUE(select->getSelection().isEmpty());
    // The band's figure stays until the next reset.
    EXPECT_EQ(canvas.getXorShapes(), QList<QPainterPath>{AbstractSelectionAction::bandFigure(QRect(90, 90, 170, 70))});
    press({500, 400});
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    release({500, 400});
}

TEST_F(SelectToolTest, GroupObjectsWithOneObjectInsideTellsWhyAndGroupsNothing)
{
    PrompterRestorer restorer;
    // The installed prompter logs the message, so its title and text can be compared.
    const auto log = ScriptedPrompter::installWith({});
    // B reaches out of the band: selected, but not inside.
    band({90, 90}, {{230, 160}});
    ASSERT_EQ(select->getSelection(), (XComponentList{a, b}));
    ASSERT_TRUE(openActionMenu());
    choose(openActionMenu(), SelectionActionPopup::groupObjectsText());

    ASSERT_EQ(log->records.size(), 1);
    EXPECT_EQ(log->records.first().title, QStringLiteral("Message"));
    EXPECT_EQ(log->records.first().text,
              QStringLiteral("You have to include more than two objects within the selection."));
    EXPECT_TRUE(groups().isEmpty());
    EXPECT_FALSE(undoManager.canUndo());
    // The selection is cleared even though no group was made.
    EXPECT_TRUE(select->getSelection().isEmpty());
}

TEST_F(SelectToolTest, ADoubleClickResetsWithoutAMenu)
{
    click({90, 90});
    // The second press of the double click pulls a band; its release has
    // the count 2.
    QTest::mouseDClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
    dragTo({260, 160});
    ASSERT_EQ(select->getSelection(), (XComponentList{a, b}));
    release({260, 160});
    // Asks the tool directly and not through openActionMenu, so a menu that was made but hidden
    // would fail too.
    EXPECT_EQ(select->getActionMenu(), nullptr);
    EXPECT_TRUE(select->getSelection().isEmpty());
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    EXPECT_EQ(message(), QString());
}

TEST_F(SelectToolTest, AnotherButtonOverNothingSelectedOpensTheObjectMenu)
{
    click({320, 120}, Qt::RightButton);
    OrderPopupMenu *menu = openObjectMenu();
    ASSERT_TRUE(menu) << "a locked object gets its menu";
    EXPECT_EQ(menu->getObject(), c);
    menu->close();

    // A right press does not start a band.
    press({90, 90}, Qt::RightButton);
    // The same way with the left button selects a and b.
    dragTo({260, 160});
    EXPECT_TRUE(select->getSelection().isEmpty());
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    release({260, 160}, Qt::RightButton);
}

TEST_F(SelectToolTest, ADragNearTheEdgeScrollsTheView)
{
    press({300, 200});
    dragTo({500, 300});
    // The pointer is 590 - 576 = 14 pixels past the limit, so the view moves by -14. The drag to x
    // = 500 was still inside and moved nothing.
    dragTo({590, 300});
    // 24 pixels inside the edge again: 600 - 24 = 576.
    EXPECT_EQ(canvas.getOffsetX(), -14);
    EXPECT_EQ(canvas.getOffsetY(), 0);
    // The width is 590 - 300 = 290, so the 14 units of scrolling are not added to the band.
    EXPECT_EQ(select->getBand(), QRect(300, 200, 290, 100));
    EXPECT_EQ(canvas.getXorShapes().size(), 1);
    release({590, 300});
}
