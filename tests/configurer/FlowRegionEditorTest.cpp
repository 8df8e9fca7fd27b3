// The flow region editor: the regions offered and chosen, their records,
// and the text input dialog that hosts it.
#include "ConfigurerTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/ComboRenderer.h"
#include "gui/FlowRegionEditor.h"
#include "util/GeneralPathD.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XText.h"
#include "xundo/UndoManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A shape without an identifier (new elements get one).
class NamelessShape : public XShape
{
public:
    NamelessShape() { id.clear(); }
};

// Keeps an editor hosted in a shown window and three selected elements: the text at an offset of
// (100, 50), a rectangle and an ellipse with fractional bounds. The tests work the real combos and
// buttons, then compare the text's flow regions, the combo labels and the undo list.
class FlowRegionEditorTest : public DocumentTest
{
protected:
    FlowRegionEditorTest()
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(&editor);
        host.show();
        // The offset makes document and text coordinates differ, so a region stored without
        // subtracting it would show up in the expected rectangles.
        text->translate(100, 50);
        rectangle->setId(QStringLiteral("r1"));
        // Outline bounds (120.5, 200.25, 60, 30): enclosed by (120, 200, 61, 31).
        other->setShape(ShapeBuilder::ellipse(120.5, 200.25, 60, 30));
        for (const XComponentPtr &element : XComponentList{text, rectangle, other})
            add(element);
        // The selection is what the editor draws its offers from, so it must be in place before a
        // test calls setTarget.
        canvas().setSelectedElements({text, rectangle, other});
    }
    // Detaches the editor because it is a member: a parent widget deletes the children it still
    // has when it is destroyed.
    ~FlowRegionEditorTest() override { editor.setParent(nullptr); }

    static QStringList names(const QComboBox *combo)
    {
        QStringList found;
        for (int i = 0; i < combo->count(); ++i)
            found.append(combo->itemText(i));
        return found;
    }
    QStringList available() const { return names(editor.availableCombo()); }
    QStringList chosen() const { return names(editor.selectedCombo()); }
    // Picks the entry by its text and presses the real button. This overload hides the add that
    // takes an element, which the constructor needs, hence the using-declaration below.
    void add(const QString &name)
    {
        editor.availableCombo()->setCurrentIndex(editor.availableCombo()->findText(name));
        QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    }
    // Takes the label of a chosen region, not the element's name: the two combos show different
    // texts for the same element.
    void remove(const QString &label)
    {
        editor.selectedCombo()->setCurrentIndex(editor.selectedCombo()->findText(label));
        QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
    }
    using DocumentTest::add;
    int undoCount() const { return int(undoManager().getUndoList().size()); }

    QWidget host;
    FlowRegionEditor editor;
    std::shared_ptr<XText> text = makeText(QStringLiteral("Flowing text"));
    std::shared_ptr<XShape> rectangle = makeRectangle(150, 80, 200, 80, colorPaint(Qt::red));
    std::shared_ptr<XShape> other = std::make_shared<NamelessShape>();
    // Labels carry document coordinates, while the regions stored in the text are relative to it:
    // rect(150,80,...) is stored as (50,30,...).
    const QString rectangleLabel = QStringLiteral("rect(150,80,200,80)");
    // The ellipse spans 120.5 to 180.5 and 200.25 to 230.25. Rounding outwards gives 120 to 181
    // and 200 to 231, so 61 by 31.
    const QString otherLabel = QStringLiteral("rect(120,200,61,31)");
};

} // namespace

TEST_F(FlowRegionEditorTest, TheOtherSelectedElementsAreOfferedByName)
{
    editor.setTarget(tool.get(), text);
    // The target text is selected too but is left out of its own offers. The shape that had no
    // identifier appears under a generated one.
    EXPECT_EQ(available(), (QStringList{"r1", "object_2"}));
    EXPECT_TRUE(chosen().isEmpty());
    EXPECT_TRUE(editor.renderer()->isMarking());

    // Only the text selected: nothing offered, "Add" does nothing.
    canvas().setSelectedElements({text});
    // The target is set again so that the combos are filled from the new selection.
    editor.setTarget(tool.get(), text);
    EXPECT_TRUE(available().isEmpty());
    EXPECT_FALSE(editor.renderer()->isMarking());
    QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    EXPECT_TRUE(text->getFlowRegions().isEmpty());
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(FlowRegionEditorTest, AddStoresTheBoundsRelativeToTheTextAndUndoTakesThemBack)
{
    editor.setTarget(tool.get(), text);
    add(QStringLiteral("r1"));
    // 150 - 100 = 50 and 80 - 50 = 30; the size stays as it is.
    const QList<QRect> region{QRect(50, 30, 200, 80)};
    EXPECT_EQ(text->getFlowRegions(), region);
    EXPECT_EQ(chosen(), QStringList{rectangleLabel});
    EXPECT_EQ(available(), QStringList{"object_2"});
    // Asserted, not just expected, because the next line reads the first record of the list.
    ASSERT_EQ(undoCount(), 1);
    EXPECT_EQ(undoManager().getUndoList().first()->getPresentationName(), QStringLiteral("Text Flow Region"));
    EXPECT_TRUE(frame->isDocumentModified());
    undoManager().undo();
    EXPECT_TRUE(text->getFlowRegions().isEmpty());
    undoManager().redo();
    EXPECT_EQ(text->getFlowRegions(), region);

    // After a refill the rectangle is a region already: not offered again.
    editor.setTarget(tool.get(), text);
    EXPECT_EQ(available(), QStringList{"object_2"});
    EXPECT_EQ(chosen(), QStringList{rectangleLabel});
}

TEST_F(FlowRegionEditorTest, AnOutlineWithFractionsGivesTheRectangleThatEnclosesIt)
{
    editor.setTarget(tool.get(), text);
    add(QStringLiteral("object_2"));
    // 120 - 100 = 20 and 200 - 50 = 150, with the size already rounded outwards.
    EXPECT_EQ(text->getFlowRegions(), QList<QRect>{QRect(20, 150, 61, 31)});
    EXPECT_EQ(chosen(), QStringList{otherLabel});
    // The label of a refill is the same.
    editor.fillSelectedRegions();
    EXPECT_EQ(chosen(), QStringList{otherLabel});
}

TEST_F(FlowRegionEditorTest, RemoveDropsTheChosenRegion)
{
    const QRect rectangleRegion(50, 30, 200, 80);
    const QRect otherRegion(20, 150, 61, 31);
    const struct {
        const char *name;
        bool refill;
        QString removed;
        QList<QRect> left;
        QStringList labelsLeft;
    } cases[] = {
        // An entry added since the last fill removes its own region, not the
        // last one.
        {"first of two, no refill", false, rectangleLabel, {otherRegion}, {otherLabel}},
        {"last of two, no refill", false, otherLabel, {rectangleRegion}, {rectangleLabel}},
        {"first of two, refilled", true, rectangleLabel, {otherRegion}, {otherLabel}},
    };
    for (const auto &c : cases) {
        // Each case starts without regions; setting the target afterwards offers both elements
        // again.
        text->setFlowRegions({});
        editor.setTarget(tool.get(), text);
        add(QStringLiteral("r1"));
        add(QStringLiteral("object_2"));
        if (c.refill)
            editor.setTarget(tool.get(), text);
        // The undo list is not emptied between cases, so the removal is counted against its length
        // just before.
        const int before = undoCount();
        remove(c.removed);
        EXPECT_EQ(text->getFlowRegions(), c.left) << c.name;
        EXPECT_EQ(chosen(), c.labelsLeft) << c.name;
        ASSERT_EQ(undoCount(), before + 1) << c.name;
        EXPECT_EQ(undoManager().getUndoList().last()->getPresentationName(), QStringLiteral("Text Flow Region"));
        // Undo brings the removed region back.
        undoManager().undo();
        // The order matters here: undoing the removal of the first region must put it back in
        // front, not append it.
        EXPECT_EQ(text->getFlowRegions(), (QList<QRect>{rectangleRegion, otherRegion})) << c.name;
        undoManager().redo();
        EXPECT_EQ(text->getFlowRegions(), c.left) << c.name;
        // Not offered again before a refill.
        EXPECT_TRUE(available().isEmpty()) << c.name;
    }
}

TEST_F(FlowRegionEditorTest, RemovingTheOnlyRegionLeavesNone)
{
    editor.setTarget(tool.get(), text);
    // Nothing to remove: no record.
    QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
    EXPECT_EQ(undoCount(), 0);
    add(QStringLiteral("r1"));
    remove(rectangleLabel);
    EXPECT_TRUE(text->getFlowRegions().isEmpty());
    EXPECT_TRUE(chosen().isEmpty());
    editor.setTarget(tool.get(), text);
    // Once the target is set again, the element whose region was removed is on offer as before.
    EXPECT_EQ(available(), (QStringList{"r1", "object_2"}));
}

TEST_F(FlowRegionEditorTest, TheHighlightedElementIsMarkedUntilAddOrClosing)
{
    editor.setTarget(tool.get(), text);
    QComboBox *combo = editor.availableCombo();
    // The expected mark is the outline with the element's transform applied, as a painter path.
    const auto outline = [](const XComponentPtr &element) { return element->getTransformedShape().toPainterPath(); };
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // Starts from a known row, so that Down lands on the second entry, object_2, and Up returns to
    // r1.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(canvas().getXorShapes(), QList<QPainterPath>{outline(other)});
    QTest::keyClick(view, Qt::Key_Up);
    // Comparing the whole list also shows that the earlier mark was replaced, not added to.
    EXPECT_EQ(canvas().getXorShapes(), QList<QPainterPath>{outline(rectangle)});
    combo->hidePopup();
    EXPECT_TRUE(canvas().getXorShapes().isEmpty());

    combo->showPopup();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Down);
    // Without a mark at this point, the check after the click would pass for no reason.
    ASSERT_FALSE(canvas().getXorShapes().isEmpty());
    // The popup is still open here, so it is the button and not the closing of the popup that must
    // clear the mark.
    QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    EXPECT_TRUE(canvas().getXorShapes().isEmpty());
    combo->hidePopup();
}
