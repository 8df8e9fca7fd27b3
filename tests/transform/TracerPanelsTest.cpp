/*
 * Operates the option panels of the move, rotate, scale and skew tools and checks what reaches the
 * shared DrawingConstraints tracer and the tool itself. A test activates a tool, shows its panel,
 * works the controls, and in some cases drags a shape to count the copies left behind. Tracer and
 * panels outlive a single activation, so spinner values carry over from earlier use and tests that
 * depend on a spacing set it first.
 */
#include "TransformToolFixture.h"

#include "action/ActionMove.h"
#include "action/ActionRotate.h"
#include "action/ActionScale.h"
#include "action/ActionShear.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/DxDyTracerEditorPanel.h"
#include "action/configurer/RotateTracerEditorPanel.h"
#include "action/configurer/ScaleTracerEditorPanel.h"
#include "action/configurer/SkewEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "xcomponent/XCompound.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Border = TracerToggle::Border;

// Types the text into the spinner and commits it with Enter.
void type(QDoubleSpinBox *spinner, const QString &text)
{
    // The panels disable the spinner while the tracer is off, and a disabled widget takes no key
    // events.
    spinner->setEnabled(true);
    // The keys go to the line edit inside the spin box. Selecting its text first makes the typing
    // replace the old value instead of adding to it.
    QLineEdit *edit = spinner->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

class TracerPanelsTest : public TransformToolTest
{
protected:
    // Returns null if the tool's panel is of another type, so callers assert the result before
    // using it.
    template <typename Panel>
    Panel *activate(const QString &key)
    {
        useTool(key);
        ToolEditorRegistry::showEditorFor(tool.get());
        return qobject_cast<Panel *>(ToolEditorRegistry::getCurrentEditor());
    }

    // The one instance that the panels write to, so the tests can see a change without asking the
    // panel.
    DrawingConstraints &tracer = DrawingConstraints::getInstance();
};

} // namespace

TEST_F(TracerPanelsTest, MovePanelSwitchesTracerSpacingAngleAndFreehand)
{
    auto *panel = activate<DxDyTracerEditorPanel>(ActionMove::key());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel, DxDyTracerEditorPanel::getInstance());
    EXPECT_FALSE(panel->tracerToggle()->isChecked());
    EXPECT_EQ(panel->tracerToggle()->toolTip(), QStringLiteral("enable/disable recursive tracer tool"));
    for (QWidget *control : QList<QWidget *>{panel->spacingSpinner(), panel->angleSpinner(), panel->freehandBox()})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_FALSE(tracer.isEnabled());
    EXPECT_EQ(panel->tracerToggle()->maximumSize(), QSize(24, 24));

    panel->tracerToggle()->click();
    EXPECT_TRUE(tracer.isEnabled());
    EXPECT_EQ(tracer.getSpacing(), 18.0);
    EXPECT_EQ(tracer.getAngle(), 0.0);
    EXPECT_EQ(panel->tracerToggle()->border(), Border::Lowered);
    EXPECT_TRUE(panel->spacingSpinner()->isEnabled());
    EXPECT_TRUE(panel->freehandBox()->isEnabled());
    EXPECT_TRUE(panel->angleSpinner()->isEnabled());

    // A freehand trace has no fixed angle, so the angle spinner and its label are disabled while
    // the box is checked.
    panel->freehandBox()->click();
    EXPECT_FALSE(panel->angleSpinner()->isEnabled());
    EXPECT_FALSE(panel->angleLabel()->isEnabled());
    EXPECT_TRUE(tracer.isFreehandTrace());
    panel->freehandBox()->click();
    EXPECT_TRUE(panel->angleSpinner()->isEnabled());
    EXPECT_FALSE(tracer.isFreehandTrace());

    panel->tracerToggle()->click();
    EXPECT_FALSE(tracer.isEnabled());
    EXPECT_EQ(panel->tracerToggle()->border(), Border::Empty);
    // Switching off does not restore the first state: the angle was disabled when the panel
    // opened, but stays enabled here, while spacing and freehand are disabled again.
    EXPECT_TRUE(panel->angleSpinner()->isEnabled());
    EXPECT_TRUE(panel->angleLabel()->isEnabled());
    EXPECT_FALSE(panel->spacingSpinner()->isEnabled());
    EXPECT_FALSE(panel->freehandBox()->isEnabled());

    // The spinner refuses 1; the tracer never goes below 2.
    panel->spacingSpinner()->setValue(1.0);
    EXPECT_EQ(tracer.getSpacing(), 2.0);
    panel->angleSpinner()->setValue(30.0);
    EXPECT_EQ(tracer.getAngle(), 30.0);

    // Both switches are turned on so that activating the tool again has something to clear. It
    // unchecks them and turns the tracer off, but keeps the spacing of 2 and the angle of 30.
    panel->tracerToggle()->click();
    panel->freehandBox()->click();
    EXPECT_EQ(activate<DxDyTracerEditorPanel>(ActionMove::key()), panel);
    EXPECT_FALSE(panel->freehandBox()->isChecked());
    EXPECT_FALSE(panel->tracerToggle()->isChecked());
    EXPECT_EQ(panel->tracerToggle()->border(), Border::Empty);
    EXPECT_FALSE(tracer.isEnabled());
    EXPECT_EQ(panel->spacingSpinner()->value(), 2.0);
    EXPECT_EQ(panel->angleSpinner()->value(), 30.0);
}

TEST_F(TracerPanelsTest, MoveDragWithThePanelsTracerLeavesSpacedCopies)
{
    auto *panel = activate<DxDyTracerEditorPanel>(ActionMove::key());
    ASSERT_TRUE(panel);
    // Set explicitly because the panel is a single instance that keeps the values of its last use.
    panel->spacingSpinner()->setValue(20.0);
    panel->angleSpinner()->setValue(0.0);
    panel->tracerToggle()->click();
    auto shape = addRect(100, 100, 40, 40);
    // The points lie 10, 25, 45 and 65 pixels from the press. The first is short of the spacing of
    // 20 and leaves nothing; the others leave copies at 20, 40 and 60, on the spacing and not
    // under the pointer. With the one at the start that makes four.
    hoverAndDrag({120, 120}, {{130, 120}, {145, 120}, {165, 120}, {185, 120}});

    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    const XComponentList &copies = group->getChildren();
    ASSERT_EQ(copies.size(), 4);
    const double offsets[] = {0.0, 20.0, 40.0, 60.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copies.at(i)->getTransform(), QTransform::fromTranslate(100.0 + offsets[i], 100.0)) << i;
}

TEST_F(TracerPanelsTest, RotatePanelStopsAt36AndCopiesTheCheckBox)
{
    auto *panel = activate<RotateTracerEditorPanel>(ActionRotate::key());
    ASSERT_TRUE(panel);
    EXPECT_EQ(tracer.getSpacing(), 30.0);
    // Typed values beyond the range are pulled to its ends: 40 becomes 36 and -400 becomes -360.
    // The tracer follows at once, although the toggle is still off.
    type(panel->spacingSpinner(), QStringLiteral("40"));
    EXPECT_EQ(panel->spacingSpinner()->value(), 36.0);
    EXPECT_EQ(tracer.getSpacing(), 36.0);
    type(panel->spacingSpinner(), QStringLiteral("-400"));
    EXPECT_EQ(tracer.getSpacing(), -360.0);
    panel->spacingSpinner()->setValue(-90.0);
    EXPECT_EQ(tracer.getSpacing(), -90.0);
    panel->spacingSpinner()->setValue(30.0);

    panel->tracerToggle()->click();
    panel->freehandBox()->click();
    EXPECT_TRUE(tracer.isFreehandTrace());
    EXPECT_EQ(tracer.getSpacing(), 30.0);
    panel->tracerToggle()->click();
    // Switching off leaves the freehand flag standing in the tracer.
    EXPECT_FALSE(tracer.isEnabled());
    EXPECT_TRUE(tracer.isFreehandTrace());
    // Changes the tracer behind the panel's back while the box stays checked. Clicking the toggle
    // on and off copies the box into the tracer again, so the flag returns to true.
    tracer.setFreehandTrace(false);
    panel->tracerToggle()->click();
    panel->tracerToggle()->click();
    EXPECT_TRUE(tracer.isFreehandTrace());
}

TEST_F(TracerPanelsTest, ScaleDragWithThePanelsTracerLeavesCopiesATenthApart)
{
    auto *panel = activate<ScaleTracerEditorPanel>(ActionScale::key());
    ASSERT_TRUE(panel);
    // A negative increment is accepted and passed on as it is.
    panel->incrementSpinner()->setValue(-0.05);
    EXPECT_EQ(tracer.getSpacing(), -0.05);
    panel->incrementSpinner()->setValue(0.1);
    panel->tracerToggle()->click();
    EXPECT_EQ(tracer.getSpacing(), 0.1);
    addRect(100, 100, 100, 60);
    const QPoint corner(200, 160);
    // The drag starts on the bottom right corner, (100 + 100, 100 + 60). On a width of 100, 10
    // pixels are a tenth, so the two steps reach 1.1 and 1.2, next to the unscaled first copy.
    hoverAndDrag(corner, {corner + QPoint(10, 10), corner + QPoint(20, 20)});
    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    const XComponentList &copies = group->getChildren();
    ASSERT_EQ(copies.size(), 3);
    EXPECT_NEAR(copies.at(1)->getTransform().m11(), 1.1, 1e-9);
    EXPECT_NEAR(copies.at(2)->getTransform().m11(), 1.2, 1e-9);
}

TEST_F(TracerPanelsTest, SkewPanelSetsTheDirectionAndTheSpacing)
{
    auto *panel = activate<SkewEditorPanel>(ActionShear::key());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->tracerToggle()->border(), Border::None);
    auto *shear = qobject_cast<ActionShear *>(tool.get());
    ASSERT_TRUE(shear);
    EXPECT_EQ(shear->getSkewDirection(), ActionShear::BOTH);
    // The directions are written as plain numbers, which ties the buttons to the values behind the
    // constants: 0 is BOTH and 2 is VERTICAL.
    const struct {
        QRadioButton *button;
        int direction;
    } cases[] = {{panel->alongXButton(), 1}, {panel->alongYButton(), 2}, {panel->freehandButton(), 0}};
    for (const auto &c : cases) {
        c.button->click();
        EXPECT_EQ(shear->getSkewDirection(), c.direction) << c.button->text().toStdString();
    }
    panel->alongYButton()->click();
    // Sets the tool apart from its panel. Activating again must push the panel's checked button
    // into the tool, not take over the tool's direction.
    shear->setSkewDirection(ActionShear::BOTH);
    activate<SkewEditorPanel>(ActionShear::key());
    EXPECT_EQ(shear->getSkewDirection(), ActionShear::VERTICAL);

    type(panel->spacingSpinner(), QStringLiteral("25.9"));
    // While the toggle is off, the typed 25.9 reaches the tracer cut down to 25; switching on
    // passes the full value.
    EXPECT_EQ(tracer.getSpacing(), 25.0);
    panel->tracerToggle()->click();
    EXPECT_EQ(tracer.getSpacing(), 25.9);
    EXPECT_TRUE(panel->spacingSpinner()->isEnabled());
}
