// The component transfer dialog and its transfer-function panel, driven
// through their widgets.
#include "FilterDialogTestSupport.h"

#include "filter/ComponentTransferParam.h"
#include "filter/gui/CTransferPanel.h"
#include "filter/gui/ComponentTransferDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Component = ComponentTransferDialog::Component;

// The cast gives null when the dialog holds a primitive of another kind, so callers can assert on
// the result before they read the four functions.
std::shared_ptr<ComponentTransferParam> transfer(ComponentTransferDialog &dialog)
{
    return std::dynamic_pointer_cast<ComponentTransferParam>(dialog.getFilterPrimitive());
}

// The text is replaced as a whole and the click then makes the panel read it, so one call stands
// for one complete edit.
void applyTable(CTransferPanel *panel, const QString &values)
{
    panel->tableField()->setText(values);
    QTest::mouseClick(panel->tableApply(), Qt::LeftButton);
}

} // namespace

TEST(CTransferPanel, ReadsNumbersBetweenSeparatorsSkippingTheRest)
{
    QList<float> sixty;
    QString sixtyText;
    for (int i = 0; i < 60; ++i) {
        sixtyText += QString::number(i) + QStringLiteral(" ");
        // The text holds 60 numbers but the expected list stops at 50 (0 to 49): what follows the
        // fiftieth number is dropped.
        if (i < 50)
            sixty.append(float(i));
    }
    // An unreadable word is skipped and does not end the list, so "1 x 3" gives 1 and 3. The same
    // holds for nan, inf and 1e999, which is too large for a float. Runs of separators add no
    // entries, as in "-2,,  3".
    const struct
    {
        QString text;
        QList<float> values;
    } cases[] = {
        {QStringLiteral("0, 2"), {0, 2}},
        {QStringLiteral("1 x 3"), {1, 3}},
        {QStringLiteral("0.5,\t1e-1\r\n-2,,  3"), {0.5f, 0.1f, -2, 3}},
        {QStringLiteral("nan 1 inf -inf 2 1e999"), {1, 2}},
        // The decimal comma is a separator, not a decimal point.
        {QStringLiteral("0,5"), {0, 5}},
        {QStringLiteral(""), {}},
        {QStringLiteral("words only"), {}},
        {sixtyText, sixty},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CTransferPanel::readValues(c.text), c.values) << c.text.toStdString();
}

// One panel goes through all steps in order and the signal count is cumulative: 0 after gamma, 1
// after the slope, 2 after the text without numbers, 3 after identity.
TEST(CTransferPanel, RowsAnnounceWhenTheirValuesChangeNotWhenChosen)
{
    CTransferPanel panel;
    panel.show();
    EXPECT_EQ(panel.size(), QSize(400, 200));
    EXPECT_TRUE(panel.identityBox()->isChecked());
    QSignalSpy spy(&panel, &CTransferPanel::propertyChange);

    QTest::mouseClick(panel.gammaBox(), Qt::LeftButton);
    EXPECT_TRUE(panel.gammaBox()->isChecked());
    EXPECT_FALSE(panel.identityBox()->isChecked());
    EXPECT_EQ(spy.count(), 0);

    // Editing a value moves the choice to its own row: gamma was chosen, and the slope alone
    // switches the panel to linear. The intercept stays at 0, hence linear(2, 0).
    panel.slopeSpinner()->setValue(2.0);
    EXPECT_TRUE(panel.linearBox()->isChecked());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.last().at(0).toString(), CTransferPanel::TRANSFER_FUNCTION);
    EXPECT_EQ(spy.last().at(2).value<TransferFunction>(), TransferFunction::linear(2.0f, 0.0f));
    EXPECT_EQ(panel.getTransferFunction(), TransferFunction::linear(2.0f, 0.0f));

    // One number: nothing; no number: none.
    applyTable(&panel, QStringLiteral("5"));
    // Applying the text chooses the table row even though a single number makes no table; the
    // count stays at 1.
    EXPECT_TRUE(panel.tableBox()->isChecked());
    EXPECT_EQ(spy.count(), 1);
    // Text without a number is announced with an invalid QVariant as the new value, while
    // getTransferFunction() goes on answering the last function, linear(2, 0).
    applyTable(&panel, QStringLiteral("none here"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.last().at(2).isValid());
    EXPECT_EQ(panel.getTransferFunction(), TransferFunction::linear(2.0f, 0.0f));

    // Identity has no values to edit, so here the click itself is the change and is announced,
    // unlike the click on gamma.
    QTest::mouseClick(panel.identityBox(), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.last().at(2).value<TransferFunction>(), TransferFunction::identity());
}

TEST(ComponentTransferDialog, OkAtOnceGivesFourIdentities)
{
    ComponentTransferDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Component Transfer Filter"));
    EXPECT_TRUE(dialog.componentButton(Component::Red)->isChecked());
    // The button is looked up by its object name, which the dialog therefore has to keep.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    EXPECT_EQ(dialog.getResult(), 0);
    const auto primitive = transfer(dialog);
    ASSERT_TRUE(primitive);
    EXPECT_TRUE(primitive->isIdentity());
    EXPECT_FALSE(primitive->getResult().isEmpty());
}

TEST(ComponentTransferDialog, AFunctionGoesToTheSelectedComponentOnly)
{
    ComponentTransferDialog dialog(nullptr);
    dialog.setSourceObject(filledRectangle(0, 0, 40, 40));
    dialog.show();
    CTransferPanel *red = dialog.panel(Component::Red);
    // The cases run in order on one dialog and depend on it: the last expects {1, 3} because the
    // case before it left that table in R.
    const struct
    {
        QString values;
        QList<float> table;
    } cases[] = {
        {QStringLiteral("0, 2"), {0, 2}},
        {QStringLiteral("1 x 3"), {1, 3}},
        // A single number leaves R as it was.
        {QStringLiteral("5"), {1, 3}},
    };
    for (const auto &c : cases) {
        applyTable(red, c.values);
        const auto primitive = transfer(dialog);
        ASSERT_TRUE(primitive);
        EXPECT_EQ(primitive->getRed(), TransferFunction::table(c.table)) << c.values.toStdString();
        EXPECT_TRUE(primitive->getGreen().isIdentity());
        EXPECT_TRUE(primitive->getBlue().isIdentity());
        EXPECT_TRUE(primitive->getAlpha().isIdentity());
    }

    // Green's panel edits G; Red's panel keeps its state meanwhile.
    QTest::mouseClick(dialog.componentButton(Component::Green), Qt::LeftButton);
    EXPECT_EQ(dialog.panelArea()->currentWidget(), dialog.panel(Component::Green));
    // The intercept is not touched, so a slope of 0.5 gives linear(0.5, 0).
    dialog.panel(Component::Green)->slopeSpinner()->setValue(0.5);
    QTest::mouseClick(dialog.componentButton(Component::Red), Qt::LeftButton);
    EXPECT_EQ(dialog.panelArea()->currentWidget(), red);
    EXPECT_TRUE(red->tableBox()->isChecked());
    // The field keeps the text "5" although R still has the table {1, 3}: the text shown and the
    // function in use can differ.
    EXPECT_EQ(red->tableField()->text(), QStringLiteral("5"));
    auto primitive = transfer(dialog);
    EXPECT_EQ(primitive->getRed(), TransferFunction::table({1, 3}));
    EXPECT_EQ(primitive->getGreen(), TransferFunction::linear(0.5f, 0.0f));

    // Choosing "gamma" alone changes nothing.
    const FilterParamPtr before = dialog.currentPrimitive();
    // The pointers are compared, not the contents, so this also shows that no equal new primitive
    // was built.
    QTest::mouseClick(red->gammaBox(), Qt::LeftButton);
    EXPECT_EQ(dialog.currentPrimitive(), before);
    EXPECT_EQ(transfer(dialog)->getRed(), TransferFunction::table({1, 3}));

    QTest::mouseClick(dialog.componentButton(Component::Alpha), Qt::LeftButton);
    applyTable(dialog.panel(Component::Alpha), QStringLiteral("1 0"));
    EXPECT_EQ(transfer(dialog)->getAlpha(), TransferFunction::table({1, 0}));
    // Rendering goes on after the last edit, so the preview image is read once both renderers are
    // idle.
    EXPECT_TRUE(previewsSettle(dialog));
    EXPECT_FALSE(dialog.getPreviewImage().isNull());
}
