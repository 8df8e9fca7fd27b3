// The text path tab and the marks its open list leaves on the canvas.
#include "ConfigurerTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/ComboRenderer.h"
#include "gui/configurer/TextPathEditor.h"
#include "util/GeneralPathD.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XText.h"
#include "xundo/UndoManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A shape without an identifier (new elements get one).
class NamelessShape : public XShape
{
public:
    // The base constructor has already run, so the id stays empty. The path list then has to show
    // a made-up name, "object_2" in these tests.
    NamelessShape() { id.clear(); }
};

// Puts a text, a rectangle and an ellipse on the page and selects them in that order. The text is
// the one bound to the editor, and the other two are the outlines it may follow.
class TextPathEditorTest : public DocumentTest
{
protected:
    TextPathEditorTest()
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(&editor);
        host.show();
        // Moves the text away from the origin so that canvas and text coordinates differ. A canvas
        // point at (200, 150) is (100, 100) for the text, and a path stored without that
        // conversion would fail the comparison.
        text->translate(100, 50);
        rectangle->setId(QStringLiteral("r1"));
        ellipse->setShape(ShapeBuilder::ellipse(200, 150, 120, 60));
        for (const XComponentPtr &element : XComponentList{text, rectangle, ellipse})
            add(element);
        // The candidates come from the selection, so it is set before a test binds the text.
        canvas().setSelectedElements({text, rectangle, ellipse});
    }
    // Takes the member editor out of host, which would otherwise own it as a child widget.
    ~TextPathEditorTest() override { editor.setParent(nullptr); }

    QStringList pathNames() const
    {
        QStringList names;
        for (int i = 0; i < editor.pathCombo()->count(); ++i)
            names.append(editor.pathCombo()->itemText(i));
        return names;
    }
    // A name that is not listed gives index -1, which leaves the combo box without a current item.
    void choose(const QString &name) { editor.pathCombo()->setCurrentIndex(editor.pathCombo()->findText(name)); }
    // Opens the list and moves its highlight by the keys, as a user does.
    void highlight(int downs)
    {
        // The marks belong to the open list, so the popup has to be shown before the highlight
        // moves.
        editor.pathCombo()->showPopup();
        QAbstractItemView *view = editor.pathCombo()->view();
        // Starts from the first row whatever was current before, so downs is also the row reached:
        // 0 is the rectangle, 1 the ellipse.
        view->setCurrentIndex(view->model()->index(0, 0));
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(view, Qt::Key_Down);
    }
    // The outline with the element's own transform applied, which is the form the canvas marks are
    // compared with.
    QPainterPath outlineOf(const XComponentPtr &element) const
    {
        return element->getTransformedShape().toPainterPath();
    }
    int undoCount() const { return int(undoManager().getUndoList().size()); }

    QWidget host;
    TextPathEditor editor;
    // These initialisers run before the constructor's body, which can therefore already move, name
    // and select the elements.
    std::shared_ptr<XText> text = makeText(QStringLiteral("Along the way"));
    std::shared_ptr<XShape> rectangle = makeRectangle(150, 80, 200, 80, colorPaint(Qt::red));
    std::shared_ptr<XShape> ellipse = std::make_shared<NamelessShape>();
};

} // namespace

TEST_F(TextPathEditorTest, StartsDisabledWithTheOffsetInTheMiddle)
{
    EXPECT_FALSE(editor.isEnabled());
    // The button is checked as well as the editor, as a Qt widget counts as disabled when its
    // parent is.
    EXPECT_FALSE(editor.updateButton()->isEnabled());
    EXPECT_EQ(editor.offsetSlider()->minimum(), 0);
    EXPECT_EQ(editor.offsetSlider()->maximum(), 100);
    EXPECT_EQ(editor.offsetSlider()->value(), 50);
    EXPECT_EQ(editor.offsetSlider()->toolTip(), QStringLiteral("align offset (%)"));
    EXPECT_EQ(editor.updateButton()->text(), QStringLiteral("update"));
    EXPECT_EQ(editor.removeButton()->text(), QStringLiteral("remove"));
}

TEST_F(TextPathEditorTest, TheOtherSelectedElementsAreNamedInSelectionOrder)
{
    editor.setTarget(tool.get(), text);
    EXPECT_TRUE(editor.isEnabled());
    // The bound text is left out of its own list. The rectangle appears under its id, the ellipse
    // under a substitute name.
    EXPECT_EQ(pathNames(), (QStringList{"r1", "object_2"}));
    // Marking is on while there are candidates and off again once the list is empty.
    EXPECT_TRUE(editor.renderer()->isMarking());

    // Only the text selected: nothing to follow, and "update" does nothing.
    canvas().setSelectedElements({text});
    editor.setTarget(tool.get(), text);
    EXPECT_TRUE(pathNames().isEmpty());
    EXPECT_FALSE(editor.renderer()->isMarking());
    QTest::mouseClick(editor.updateButton(), Qt::LeftButton);
    EXPECT_FALSE(text->getTextPath());
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(TextPathEditorTest, UpdateSetsTheTextOnTheOutlineAtTheSliderOffset)
{
    editor.setTarget(tool.get(), text);
    const struct {
        int slider;
        float offset;
    } cases[] = {{0, 0.0f}, {50, 0.5f}, {100, 1.0f}};
    // The slider holds percent and the record a fraction, so 50 becomes 0.5. The three fractions
    // are exact in binary, which allows the plain equality check.
    for (const auto &c : cases) {
        // Compared as a pointer further down: moving the slider must leave the very same record in
        // place until "update" is clicked.
        const TextPathRecordPtr before = text->getTextPath();
        editor.offsetSlider()->setValue(c.slider);
        // The slider alone changes nothing.
        EXPECT_EQ(text->getTextPath(), before);
        choose(QStringLiteral("object_2"));
        QTest::mouseClick(editor.updateButton(), Qt::LeftButton);
        // Stops the test when there is no path, because the next line dereferences it.
        ASSERT_TRUE(text->getTextPath()) << c.slider;
        EXPECT_EQ(text->getTextPath()->getStartOffset(), c.offset);
    }
    // The ellipse's outline moved into the text's coordinates.
    EXPECT_EQ(text->getTextPath()->getPath().toPainterPath(), outlineOf(ellipse).translated(-100, -50));
}

TEST_F(TextPathEditorTest, OneUndoRevertsThePathAndTheAntiAliasing)
{
    // Switched off first, so that the switch to anti-aliasing made by "update" can be seen and
    // then undone.
    text->setAntiAliasing(false);
    editor.setTarget(tool.get(), text);
    choose(QStringLiteral("r1"));
    QTest::mouseClick(editor.updateButton(), Qt::LeftButton);
    ASSERT_TRUE(text->getTextPath());
    // Kept to check that redo puts back this same record and not a new one with equal contents.
    const TextPathRecordPtr path = text->getTextPath();
    EXPECT_TRUE(text->isAntiAliasing());
    // One step must cover both changes; with two, the single undo below would revert only one of
    // them.
    ASSERT_EQ(undoCount(), 1);
    EXPECT_EQ(undoManager().getUndoList().first()->getPresentationName(), QStringLiteral("Text Path"));
    EXPECT_TRUE(frame->isDocumentModified());

    undoManager().undo();
    EXPECT_FALSE(text->getTextPath());
    EXPECT_FALSE(text->isAntiAliasing());
    undoManager().redo();
    EXPECT_EQ(text->getTextPath(), path);
    EXPECT_TRUE(text->isAntiAliasing());
}

TEST_F(TextPathEditorTest, RemoveRecordsAStepThatUndoGivesThePathBack)
{
    editor.setTarget(tool.get(), text);
    // Without a path nothing is recorded.
    QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
    EXPECT_EQ(undoCount(), 0);

    // No choose() is needed, as binding already leaves a candidate current and "update" takes it.
    QTest::mouseClick(editor.updateButton(), Qt::LeftButton);
    const TextPathRecordPtr path = text->getTextPath();
    ASSERT_TRUE(path);
    QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
    EXPECT_FALSE(text->getTextPath());
    // The update and the removal are separate steps, and the newer one stands last in the list.
    ASSERT_EQ(undoCount(), 2);
    EXPECT_EQ(undoManager().getUndoList().last()->getPresentationName(), QStringLiteral("Remove Text Path"));
    undoManager().undo();
    EXPECT_EQ(text->getTextPath(), path);
    undoManager().redo();
    EXPECT_FALSE(text->getTextPath());
}

TEST_F(TextPathEditorTest, TheHighlightedCandidateIsMarkedUntilTheListCloses)
{
    editor.setTarget(tool.get(), text);
    const QList<QPainterPath> none;
    highlight(1);
    // Row 1 is the ellipse. The whole list of marks is compared, so a second mark would fail the
    // test.
    EXPECT_EQ(canvas().getXorShapes(), QList<QPainterPath>{outlineOf(ellipse)});
    QTest::keyClick(editor.pathCombo()->view(), Qt::Key_Up);
    // Moving the highlight replaces the mark: the ellipse's outline must be gone once the
    // rectangle's is there.
    EXPECT_EQ(canvas().getXorShapes(), QList<QPainterPath>{outlineOf(rectangle)});
    editor.pathCombo()->hidePopup();
    EXPECT_EQ(canvas().getXorShapes(), none);

    // "update" takes the mark down too, and so does letting the text go.
    highlight(1);
    // The list is still open here, so it is "update" itself that takes the mark down and not the
    // closing of the list.
    QTest::mouseClick(editor.updateButton(), Qt::LeftButton);
    EXPECT_EQ(canvas().getXorShapes(), none);
    editor.pathCombo()->hidePopup();
    highlight(0);
    // There must be a mark for clearTarget to remove; otherwise the next check would pass without
    // testing anything.
    ASSERT_FALSE(canvas().getXorShapes().isEmpty());
    editor.clearTarget();
    EXPECT_EQ(canvas().getXorShapes(), none);
    editor.pathCombo()->hidePopup();
}

TEST_F(TextPathEditorTest, ANotationTextBoundAfterAPlainOneLeavesTheControlsDisabled)
{
    editor.setTarget(tool.get(), text);
    // The controls have to be enabled first, so that binding the notation text is what disables
    // them.
    ASSERT_TRUE(editor.isEnabled());
    auto notation = makeText(QStringLiteral("\\sum{k}"));
    notation->setSyntax(true);
    add(notation);
    editor.setTarget(tool.get(), notation);
    EXPECT_FALSE(editor.isEnabled());
    // The notation text is bound all the same; only the controls are off.
    EXPECT_EQ(editor.getElement(), notation);
}

TEST_F(TextPathEditorTest, LoadingShowsThePathOffsetWithoutRecording)
{
    // The path is set on the text directly, so anything in the undo list afterwards would come
    // from loading. The offset 0.25 must show as 25 on the slider.
    text->setTextPath(std::make_shared<const TextPathRecord>(ShapeBuilder::ellipse(0, 0, 50, 50), 0.25f));
    editor.setTarget(tool.get(), text);
    EXPECT_EQ(editor.offsetSlider()->value(), 25);
    EXPECT_EQ(undoCount(), 0);
    EXPECT_FALSE(frame->isDocumentModified());
}
