// The transform tab: its operations on a loaded element, their records and
// the combo box that chooses them.
#include "ConfigurerTestSupport.h"

#include "gui/configurer/MovePanel.h"
#include "gui/configurer/ResetPanel.h"
#include "gui/configurer/RotatePanel.h"
#include "gui/configurer/ScalePanel.h"
#include "gui/configurer/SizeToPanel.h"
#include "gui/configurer/SkewPanel.h"
#include "gui/configurer/TransformEditor.h"
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "xundo/UndoManager.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// The editor is shared and keeps its chosen operation and panel values across loads, so SetUp()
// resets it before each test. The members are public because the lambdas of the case table call
// panel() through a TransformEditorTest reference, which protected access from a derived test
// class would not allow.
class TransformEditorTest : public DocumentTest
{
public:
    TransformEditor &editor() const { return *TransformEditor::getInstance(); }
    template <typename Panel>
    Panel &panel(TransformEditor::Operation operation) const
    {
        // The cast is unchecked: Panel has to be the class that belongs to the operation, or the
        // behaviour is undefined.
        return *static_cast<Panel *>(editor().panel(operation));
    }
    // The operation's value serves as the combo index, so the enumerators and the combo entries
    // must keep the same order.
    void choose(TransformEditor::Operation operation) { editor().operationCombo()->setCurrentIndex(operation); }
    void press() { QTest::mouseClick(editor().applyButton(), Qt::LeftButton); }
    // A 200 x 200 square at the page origin moved by translate(10, 10).
    std::shared_ptr<XShape> placedSquare()
    {
        auto shape = makeRectangle(0, 0, 200, 200, colorPaint(Qt::red));
        shape->setTransform(QTransform::fromTranslate(10, 10));
        add(shape);
        editor().load(shape, tool.get());
        return shape;
    }
    // Every panel back at its initial values, RESET chosen.
    void resetAll()
    {
        // Relies on RESET being the first and SIZE_TO the last of consecutive values; an operation
        // added after SIZE_TO would keep its old values between tests.
        for (int operation = TransformEditor::RESET; operation <= TransformEditor::SIZE_TO; ++operation)
            editor().panel(TransformEditor::Operation(operation))->reset();
        choose(TransformEditor::RESET);
    }
    void SetUp() override { resetAll(); }
};

// Compares the six affine entries without tolerance, so expected values must be ones the
// arithmetic hits exactly, such as 10 + 5 = 15. The projective entries are not compared.
void expectSameMatrix(const QTransform &actual, const QTransform &expected)
{
    EXPECT_EQ(actual.m11(), expected.m11());
    EXPECT_EQ(actual.m12(), expected.m12());
    EXPECT_EQ(actual.m21(), expected.m21());
    EXPECT_EQ(actual.m22(), expected.m22());
    EXPECT_EQ(actual.dx(), expected.dx());
    EXPECT_EQ(actual.dy(), expected.dy());
}

// The box of the element's page outline.
QRectF outlineBox(XComponent &element)
{
    // Measured after the transform: a 200 wide square scaled by 2 gives a width of 400.
    return element.getTransformedShape().getTightBounds();
}

// Rejects both infinity and NaN, the results a division by a zero extent would leave in the
// matrix.
bool allFinite(const QTransform &t)
{
    for (double value : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

TEST_F(TransformEditorTest, ResetReplacesTheTransformAndFallsBackToTheIdentity)
{
    auto shape = makeRectangle(0, 0, 50, 40, colorPaint(Qt::red));
    // QTransform calls prepend, so a point is translated first, then scaled, then rotated. The mix
    // makes a leftover of the old matrix easy to notice in the result.
    QTransform old = QTransform().rotate(30).scale(2, 2).translate(5, 5);
    shape->setTransform(old);
    add(shape);
    editor().load(shape, tool.get());
    QLineEdit *field = panel<ResetPanel>(TransformEditor::RESET).field();
    // The initial text of the field, which SetUp() has just put back.
    EXPECT_EQ(field->text(), QStringLiteral("translate(20, 20)"));

    press();
    // The typed transform replaces the old one and is not combined with it: no rotation or scale
    // remains.
    expectSameMatrix(shape->getTransform(), QTransform::fromTranslate(20, 20));
    EXPECT_EQ(undoManager().getUndoPresentationName(), QStringLiteral("Undo Undo Transform (1)"));
    EXPECT_TRUE(frame->isDocumentModified());
    undoManager().undo();
    expectSameMatrix(shape->getTransform(), old);

    // Three ways to end at the identity: a word that is no transform, a valid translation by
    // nothing, and a matrix with two numbers where six are needed.
    for (const QString &text : {QStringLiteral("abc"), QStringLiteral("translate(0, 0)"), QStringLiteral("matrix(1 2)")}) {
        SCOPED_TRACE(text.toStdString());
        // Set again in each round, since after the first one the shape already has the identity
        // and a press without effect would pass.
        shape->setTransform(old);
        field->setText(text);
        press();
        EXPECT_TRUE(shape->getTransform().isIdentity());
        EXPECT_EQ(field->text(), QStringLiteral("identity"));
    }
}

TEST_F(TransformEditorTest, EachOperationOnAPlacedSquare)
{
    // One row per operation: values fills the panel's spin boxes before the press, and check
    // inspects the shape after it.
    struct Case
    {
        const char *name;
        TransformEditor::Operation operation;
        std::function<void(TransformEditorTest &)> values;
        std::function<void(XShape &)> check;
    };
    // Every row starts from a square whose local origin lies at (10, 10) on the page. Scaling,
    // rotating, skewing and sizing keep that point in place; the 90 degree rotation, for instance,
    // changes the matrix to (0, 1, -1, 0) and leaves the translation at (10, 10).
    const std::vector<Case> cases = {
        {"move", TransformEditor::MOVE,
         [](TransformEditorTest &t) {
             // The offsets add to the existing translation: 10 + 5 = 15 and 10 - 3 = 7.
             t.panel<MovePanel>(TransformEditor::MOVE).dxSpinner()->setValue(5);
             t.panel<MovePanel>(TransformEditor::MOVE).dySpinner()->setValue(-3);
         },
         [](XShape &shape) { expectSameMatrix(shape.getTransform(), QTransform::fromTranslate(15, 7)); }},
        {"scale", TransformEditor::SCALE,
         [](TransformEditorTest &t) {
             // The 200 x 200 outline becomes 200 * 2 = 400 wide and 200 * 0.5 = 100 high, with its
             // corner still at (10, 10).
             t.panel<ScalePanel>(TransformEditor::SCALE).fxSpinner()->setValue(2.0);
             t.panel<ScalePanel>(TransformEditor::SCALE).fySpinner()->setValue(0.5);
         },
         [](XShape &shape) { EXPECT_EQ(outlineBox(shape), QRectF(10, 10, 400, 100)); }},
        {"rotate", TransformEditor::ROTATE,
         [](TransformEditorTest &t) { t.panel<RotatePanel>(TransformEditor::ROTATE).thetaSpinner()->setValue(90); },
         [](XShape &shape) { expectSameMatrix(shape.getTransform(), QTransform(0, 1, -1, 0, 10, 10)); }},
        {"skew", TransformEditor::SKEW,
         [](TransformEditorTest &t) { t.panel<SkewPanel>(TransformEditor::SKEW).xSpinner()->setValue(45); },
         [](XShape &shape) {
             const QTransform &m = shape.getTransform();
             // m21 is the shift in x per unit of y. The angle is converted from degrees, so the
             // last bits may differ from tan(pi / 4), and the comparison allows for a few units of
             // rounding.
             EXPECT_DOUBLE_EQ(m.m21(), std::tan(std::numbers::pi / 4));
             EXPECT_EQ(m.m12(), 0.0);
             EXPECT_EQ(m.dx(), 10.0);
             EXPECT_EQ(m.dy(), 10.0);
         }},
        {"size to", TransformEditor::SIZE_TO,
         [](TransformEditorTest &t) {
             // The sizes are targets, not factors: 100 / 200 gives the scale 0.5 and 50 / 200
             // gives 0.25.
             t.panel<SizeToPanel>(TransformEditor::SIZE_TO).widthSpinner()->setValue(100);
             t.panel<SizeToPanel>(TransformEditor::SIZE_TO).heightSpinner()->setValue(50);
         },
         [](XShape &shape) {
             expectSameMatrix(shape.getTransform(), QTransform(0.5, 0, 0, 0.25, 10, 10));
             EXPECT_EQ(outlineBox(shape), QRectF(10, 10, 100, 50));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The order counts: the reset removes the previous row's values, the square is loaded
        // before the operation is chosen, and the values are set before the press applies them.
        resetAll();
        auto shape = placedSquare();
        choose(c.operation);
        c.values(*this);
        press();
        c.check(*shape);
        // A single undo must bring back the placement, so each operation may leave only one
        // record.
        undoManager().undo();
        expectSameMatrix(shape->getTransform(), QTransform::fromTranslate(10, 10));
    }
}

TEST_F(TransformEditorTest, SizeToLeavesAnAxisOfNoExtentUnscaled)
{
    // A horizontal line has height 0, so a factor of 16 / 0 would not be finite. The height must
    // keep the scale 1, while the width still gets 50 / 100 = 0.5.
    GeneralPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    auto shape = makeRectangle(0, 0, 10, 10, nullptr);
    shape->setShape(line);
    add(shape);
    editor().load(shape, tool.get());
    choose(TransformEditor::SIZE_TO);
    panel<SizeToPanel>(TransformEditor::SIZE_TO).widthSpinner()->setValue(50);
    panel<SizeToPanel>(TransformEditor::SIZE_TO).heightSpinner()->setValue(16);
    press();
    EXPECT_TRUE(allFinite(shape->getTransform()));
    EXPECT_EQ(shape->getTransform().m11(), 0.5);
    EXPECT_EQ(shape->getTransform().m22(), 1.0);
    EXPECT_EQ(outlineBox(*shape).width(), 50.0);
}

TEST_F(TransformEditorTest, EveryPressIsItsOwnRecord)
{
    auto shape = placedSquare();
    choose(TransformEditor::MOVE);
    panel<MovePanel>(TransformEditor::MOVE).dxSpinner()->setValue(5);
    press();
    press();
    // Both presses count: 10 + 5 + 5 = 20. The undo below takes back only the second and leaves
    // 15.
    expectSameMatrix(shape->getTransform(), QTransform::fromTranslate(20, 10));
    ASSERT_EQ(undoManager().getUndoList().size(), 2);
    undoManager().undo();
    expectSameMatrix(shape->getTransform(), QTransform::fromTranslate(15, 10));
}

TEST_F(TransformEditorTest, TheComboShowsOnePanelAndNamesTheButton)
{
    // isVisible() is true only if all ancestors are shown too, so the window is shown first.
    // setParent() hides a widget, which is why the editor needs its own show() afterwards.
    window->show();
    editor().setParent(window.get());
    editor().show();
    const QStringList items = {"RESET", "MOVE", "SCALE", "SKEW", "ROTATE", "SIZE_TO"};
    ASSERT_EQ(editor().operationCombo()->count(), items.size());
    // Runs downwards because SetUp() left index 0 chosen: starting at the last entry makes each
    // step a real change of the index, whereas choosing the current index again emits no change
    // signal.
    for (int index = items.size() - 1; index >= 0; --index) {
        SCOPED_TRACE(index);
        choose(TransformEditor::Operation(index));
        EXPECT_EQ(editor().operationCombo()->itemText(index), items.at(index));
        for (int other = 0; other < items.size(); ++other)
            EXPECT_EQ(editor().panel(TransformEditor::Operation(other))->isVisible(), other == index);
        // Index 0 is RESET, the one operation whose button reads "Set".
        EXPECT_EQ(editor().applyButton()->text(), index == 0 ? QStringLiteral("Set") : QStringLiteral("Apply"));
    }
}

TEST_F(TransformEditorTest, ControlsFollowLoadAndClearAndValuesStay)
{
    // Searching by the base class finds integer and double spin boxes alike. The search is
    // recursive, so the line edits inside the spin boxes are collected as well.
    const auto controls = [](TransformEditor &of) {
        QList<QWidget *> all = {of.operationCombo(), of.applyButton()};
        for (QWidget *child : of.findChildren<QAbstractSpinBox *>())
            all << child;
        for (QWidget *child : of.findChildren<QLineEdit *>())
            all << child;
        return all;
    };
    // A separate instance shows the state before any load, which the shared editor may have left
    // behind in an earlier test.
    TransformEditor fresh;
    for (QWidget *control : controls(fresh))
        EXPECT_FALSE(control->isEnabled());

    choose(TransformEditor::ROTATE);
    panel<RotatePanel>(TransformEditor::ROTATE).thetaSpinner()->setValue(90);
    auto shape = placedSquare();
    for (QWidget *control : controls(editor()))
        EXPECT_TRUE(control->isEnabled());
    editor().clear();
    for (QWidget *control : controls(editor()))
        EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(editor().getElement(), nullptr);
    // A press reaching the cleared editor changes nothing.
    editor().setControlsEnabled(true);
    press();
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    // A new load keeps the chosen operation and the angle of 90 from before clear(), but must not
    // apply them: the second square stays at translate(10, 10) without a record.
    auto other = placedSquare();
    EXPECT_EQ(editor().operationCombo()->currentIndex(), TransformEditor::ROTATE);
    EXPECT_EQ(panel<RotatePanel>(TransformEditor::ROTATE).thetaSpinner()->value(), 90);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    expectSameMatrix(other->getTransform(), QTransform::fromTranslate(10, 10));
}
