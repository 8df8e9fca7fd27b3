// The dimension line tool's option panel on the tool in the main window.
#include "DimensionToolSupport.h"

#include "action/configurer/DimensionLineEditorPanel.h"
#include "action/configurer/IconToggle.h"
#include "util/UnitFormatter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

// Drives the option panel through its own widgets and then reads the tool's getters, so a pass
// means that the signal path from widget to tool works as well as the setter behind it. The
// helpers stand in for a user typing or opening a list. The display unit is shared by the whole
// process through UnitFormatter, which is why the fixture puts it back when a test ends.
class DimensionPanelTest : public DimensionToolTest
{
protected:
    // Runs even when a test stops early at a failed ASSERT, so a unit set halfway through doesn't
    // leak into the tests that follow in the same process.
    ~DimensionPanelTest() override { UnitFormatter::getInstance().setUnit(0); }

    static QStringList entries(const QComboBox &box)
    {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }
    // Types into the combo box's line edit and commits with Return, so the text takes the same
    // route as a user's entry. Clearing first keeps the previous entry from mixing with the new
    // one.
    void enterPrecision(const QString &text)
    {
        QLineEdit *field = panel->precisionBox()->lineEdit();
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    DimensionLineEditorPanel *panel = DimensionLineEditorPanel::getInstance();
};

} // namespace

TEST_F(DimensionPanelTest, TheKindTogglesSetTheToolsKind)
{
    // Toggles are matched by position, since "Vertical dimension" stands for both kind 4 and kind
    // 1 and the tooltip alone can't tell them apart.
    const QList<QPair<QString, int>> expected = {
        {"Diagonal dimension", 2}, {"Vertical dimension", 4}, {"Horizontal dimension", 0},
        {"Vertical dimension", 1}, {"Angle Tool", 3},         {"Callout tool", 5},
        {"Radius measurement tool", 6},
    };
    const QList<IconToggle *> &toggles = panel->kindToggles();
    ASSERT_EQ(toggles.size(), expected.size());
    for (qsizetype i = 0; i < toggles.size(); ++i) {
        EXPECT_EQ(toggles.at(i)->toolTip(), expected.at(i).first) << i;
        EXPECT_FALSE(toggles.at(i)->icon().isNull()) << i;
        QTest::mouseClick(toggles.at(i), Qt::LeftButton);
        EXPECT_EQ(tool->getKind(), expected.at(i).second) << i;
        EXPECT_EQ(tool->getChosenKind(), expected.at(i).second) << i;
        EXPECT_EQ(tool->getMarkers().size(), expected.at(i).second >= 5 ? 1 : 2) << i;
    }
    // The leaders carry one arrowhead: at the start for 5, the end for 6.
    tool->setKind(5);
    EXPECT_EQ(tool->getMarkers().first().getPosition(), 0.0f);
    tool->setKind(6);
    EXPECT_EQ(tool->getMarkers().first().getPosition(), 1.0f);
}

TEST_F(DimensionPanelTest, TheAngleKindOffersAngleSuffixes)
{
    const QStringList lengths = {"''", "'", " mile", " in", " ft", "", " km", " m", " cm", " mm",
                                 QString::fromUtf8(" \u00b5m"), " nm"};
    EXPECT_EQ(entries(*panel->suffixBox()), lengths);
    QTest::mouseClick(panel->kindToggles().at(4), Qt::LeftButton);
    EXPECT_EQ(entries(*panel->suffixBox()),
              (QStringList{QString::fromUtf8("\u00b0"), " degree", " radian", " rad", ""}));
    EXPECT_EQ(panel->suffixBox()->currentIndex(), 0);
    EXPECT_EQ(tool->getSuffix(), QString::fromUtf8("\u00b0"));
    EXPECT_TRUE(panel->unitLabel()->isHidden());
    EXPECT_TRUE(panel->scaleSpinner()->isHidden());

    // The flag alternates along this order, so each pick after the first has to change what the
    // one before it left behind.
    const struct {
        int index;
        bool radians;
    } picks[] = {{3, true}, {1, false}, {2, true}, {4, false}};
    for (const auto &pick : picks) {
        panel->suffixBox()->setCurrentIndex(pick.index);
        // Changing the index from code doesn't raise activated, which Qt sends for a user's
        // choice, so the test sends it itself.
        emit panel->suffixBox()->activated(pick.index);
        EXPECT_EQ(tool->isAngleInRadians(), pick.radians) << pick.index;
        EXPECT_EQ(tool->getSuffix(), panel->suffixBox()->itemText(pick.index));
    }

    QTest::mouseClick(panel->kindToggles().at(2), Qt::LeftButton);
    EXPECT_EQ(entries(*panel->suffixBox()), lengths);
    // The last angle pick left an empty suffix, so this value shows that switching kinds selects a
    // length suffix again.
    EXPECT_EQ(tool->getSuffix(), QStringLiteral("''"));
    EXPECT_FALSE(tool->isAngleInRadians());
    EXPECT_FALSE(panel->unitLabel()->isHidden());
    EXPECT_FALSE(panel->scaleSpinner()->isHidden());
}

TEST_F(DimensionPanelTest, ThePrecisionIsAFiniteNumber)
{
    // Zero and negative entries fall back to 1.0 without a prompt. The 0.5 between them makes the
    // second fallback visible, and the closing 10 is the value that the rejected texts below must
    // leave in place.
    const struct {
        const char *text;
        double precision;
    } entered[] = {{"0.001", 0.001}, {"0", 1.0}, {"0.5", 0.5}, {"-3", 1.0}, {"10", 10.0}};
    for (const auto &entry : entered) {
        enterPrecision(QString::fromLatin1(entry.text));
        EXPECT_EQ(tool->getPrecision(), entry.precision) << entry.text;
    }
    EXPECT_TRUE(prompts->records.isEmpty());
    // Besides plain letters, this covers texts a number parser may accept as not finite, and
    // 1e999, which is beyond the range of a double. Each one prompts once and leaves the precision
    // at 10.
    for (const char *text : {"abc", "nan", "inf", "1e999"}) {
        enterPrecision(QString::fromLatin1(text));
        EXPECT_EQ(tool->getPrecision(), 10.0) << text;
        ASSERT_FALSE(prompts->records.isEmpty()) << text;
        EXPECT_EQ(prompts->records.last().text, QStringLiteral("Please enter a valid number.")) << text;
    }
    EXPECT_EQ(prompts->records.size(), 4);
    // A chosen entry.
    emit panel->precisionBox()->textActivated(QStringLiteral("0.1"));
    EXPECT_EQ(tool->getPrecision(), 0.1);
}

TEST_F(DimensionPanelTest, TheScaleFollowsTheUnit)
{
    EXPECT_EQ(panel->unitLabel()->text(), QStringLiteral("1 inch ="));
    EXPECT_EQ(panel->scaleSpinner()->value(), 1.0);
    EXPECT_EQ(panel->scaleSpinner()->maximum(), 1000000.0);
    EXPECT_EQ(panel->scaleSpinner()->singleStep(), 0.5);
    // Entered before the unit changes and checked only after it, so the 1.0 below is the scale
    // that the unit switch leaves. The 96 entered before the return to inches works the same way.
    panel->scaleSpinner()->setValue(37.8);
    UnitFormatter::getInstance().setUnit(2);
    EXPECT_EQ(panel->getUnitType(), 2);
    EXPECT_EQ(panel->unitLabel()->text(), QStringLiteral("1 cm ="));
    EXPECT_DOUBLE_EQ(tool->getScale(), 1.0);
    panel->scaleSpinner()->setValue(96);
    UnitFormatter::getInstance().setUnit(1);
    EXPECT_EQ(panel->unitLabel()->text(), QStringLiteral("1 inch ="));
    EXPECT_DOUBLE_EQ(tool->getScale(), 1.0);
    UnitFormatter::getInstance().setUnit(3);
    EXPECT_EQ(panel->unitLabel()->text(), QStringLiteral("72 points ="));
    UnitFormatter::getInstance().setUnit(0);
    EXPECT_EQ(panel->unitLabel()->text(), QStringLiteral("100 px = 25/24x"));
    // The spinner recomputes the scale in the current unit.
    panel->scaleSpinner()->setValue(48);
    // No unit change comes between the entry and this check, so the spinner alone has to bring the
    // scale to 48 / 96 = 0.5.
    EXPECT_DOUBLE_EQ(tool->getScale(), 0.5);
}

TEST_F(DimensionPanelTest, LabelLocationAndTextOptions)
{
    QComboBox *location = panel->locationBox();
    EXPECT_EQ(entries(*location), (QStringList{"center", "above line", "below line"}));
    // Starts at 1 because selecting the entry that is already current raises no change signal;
    // ending on 0 then tests the way back to the centre.
    for (int index : {1, 2, 0}) {
        location->setCurrentIndex(index);
        EXPECT_EQ(tool->getLabelLocation(), index);
    }

    EXPECT_TRUE(panel->autoLabelBox()->isChecked());
    EXPECT_EQ(panel->labelField()->text(), QStringLiteral(" my label "));
    EXPECT_TRUE(panel->labelField()->isReadOnly());
    QTest::mouseClick(panel->autoLabelBox(), Qt::LeftButton);
    EXPECT_FALSE(tool->isAutoLabel());
    EXPECT_FALSE(panel->labelField()->isReadOnly());
    // With the old text selected, the first key replaces it instead of adding to it.
    panel->labelField()->selectAll();
    QTest::keyClicks(panel->labelField(), QStringLiteral("Ø 12"));
    // No Return is sent, so the tool has to take the text while it is being typed.
    EXPECT_EQ(tool->getCustomLabel(), QStringLiteral("Ø 12"));
    QTest::mouseClick(panel->autoLabelBox(), Qt::LeftButton);
    EXPECT_TRUE(tool->isAutoLabel());
    EXPECT_TRUE(panel->labelField()->isReadOnly());
}

TEST_F(DimensionPanelTest, MarginAndTailSpinners)
{
    EXPECT_EQ(panel->marginSpinner()->value(), 9);
    EXPECT_EQ(panel->tailSpinner()->value(), 18);
    panel->marginSpinner()->setValue(12);
    panel->tailSpinner()->setValue(300);
    EXPECT_EQ(tool->getOvershoot(), 12);
    EXPECT_EQ(tool->getLabelGap(), 300);
    QSpinBox *tail = panel->tailSpinner();
    tail->selectAll();
    // One above the 300 accepted earlier. Which value remains after Return is left open; the test
    // only requires that the spinner stays within 300 and that 301 doesn't reach the tool.
    QTest::keyClicks(tail, QStringLiteral("301"));
    QTest::keyClick(tail, Qt::Key_Return);
    EXPECT_LE(tail->value(), 300);
    EXPECT_NE(tool->getLabelGap(), 301);
}
