// The line style dialog: its events, how it closes, the shared instance
// behind the prompt service and its two samples.
#include "gui/ApplicationOwner.h"
#include "gui/FileChooserFactory.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/dialog/CapJoinSample.h"
#include "gui/dialog/CustomizeLineStyleDialog.h"
#include "gui/dialog/DashSample.h"
#include "gui/dialog/EndCapCombo.h"
#include "gui/dialog/LineJoinCombo.h"

#include "ModalDialogScript.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sends real key events and ends with Return, so the field reports a finished edit, which setText
// would not do. For an empty text the Return alone is sent.
void type(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// A missing dash array reads as an empty list here. Tests that need to tell the two apart ask
// getDashArray itself.
QList<float> dashesOf(const CustomizeLineStyleDialog &dialog)
{
    return dialog.getStrokeParam().getDashArray().value_or(QList<float>());
}

TEST(LineStyleDialogTest, TheCombosMapTheirNamesToStrokeConstants)
{
    const EndCapCombo caps;
    const LineJoinCombo joins;
    EXPECT_EQ(caps.getSelectedName(), QStringLiteral("CAP_BUTT"));
    // The miter join is the second row, so the combo does not simply open on its first entry.
    EXPECT_EQ(joins.getSelectedName(), QStringLiteral("JOIN_MITER"));
    const struct
    {
        const StrokeConstantCombo *combo;
        QStringList names;
        // The constants do not follow the rows: CAP_SQUARE in row 1 is 2 and CAP_ROUND in row 2 is
        // 1.
        QList<int> values;
    } cases[] = {
        {&caps, {"CAP_BUTT", "CAP_SQUARE", "CAP_ROUND"}, {0, 2, 1}},
        {&joins, {"JOIN_BEVEL", "JOIN_MITER", "JOIN_ROUND"}, {2, 0, 1}},
    };
    for (const auto &c : cases) {
        auto *combo = const_cast<StrokeConstantCombo *>(c.combo);
        ASSERT_EQ(combo->count(), c.names.size());
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            EXPECT_EQ(combo->getSelectedName(), c.names.at(i));
            EXPECT_EQ(combo->getSelectedValue(), c.values.at(i)) << c.names.at(i).toStdString();
        }
    }
}

TEST(LineStyleDialogTest, OpensWithTheDefaultStroke)
{
    const CustomizeLineStyleDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Customize line style..."));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.isCancelled());
    const BasicStrokeParam &param = dialog.getStrokeParam();
    EXPECT_FLOAT_EQ(param.getWidth(), 1.0f);
    // Cap 0 is CAP_BUTT and join 0 is JOIN_MITER, the names the combos open with.
    EXPECT_EQ(param.getCap(), 0);
    EXPECT_EQ(param.getJoin(), 0);
    // The limit is twice the width: 2.0 for width 1.0.
    EXPECT_FLOAT_EQ(param.getMiterLimit(), 2.0f);
    EXPECT_FLOAT_EQ(param.getDashPhase(), 0.0f);
    // A solid line has no array at all, rather than an empty one.
    EXPECT_FALSE(param.getDashArray());
    // The miter field shows the limit it holds.
    EXPECT_EQ(dialog.miterLimitField()->text(), QStringLiteral("2.0"));
    EXPECT_EQ(dialog.dashPhaseField()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.addButton()->text(), QStringLiteral("add dash >>"));
    EXPECT_DOUBLE_EQ(dialog.widthSpinner()->value(), 1.0);
    EXPECT_DOUBLE_EQ(dialog.widthSpinner()->minimum(), 0.01);
    EXPECT_DOUBLE_EQ(dialog.widthSpinner()->maximum(), 200.0);
    EXPECT_DOUBLE_EQ(dialog.dashLengthSpinner()->value(), 8.0);
    EXPECT_DOUBLE_EQ(dialog.dashLengthSpinner()->minimum(), 1.0);
}

TEST(LineStyleDialogTest, WidthCapAndJoin)
{
    CustomizeLineStyleDialog dialog;
    dialog.widthSpinner()->setValue(3.5);
    EXPECT_FLOAT_EQ(dialog.getStrokeParam().getWidth(), 3.5f);
    // Changing the width carries the miter limit along, 2 x 3.5 = 7, and rewrites its field. A
    // limit typed earlier would be replaced.
    EXPECT_FLOAT_EQ(dialog.getStrokeParam().getMiterLimit(), 7.0f);
    EXPECT_EQ(dialog.miterLimitField()->text(), QStringLiteral("7.0"));

    dialog.capCombo()->setCurrentIndex(2);
    // Row 2 is CAP_ROUND with constant 1; below, row 0 of the joins is JOIN_BEVEL with constant 2.
    EXPECT_EQ(dialog.getStrokeParam().getCap(), 1);
    dialog.joinCombo()->setCurrentIndex(0);
    EXPECT_EQ(dialog.getStrokeParam().getJoin(), 2);
}

TEST(LineStyleDialogTest, DashesAreAddedInTurnAndReset)
{
    CustomizeLineStyleDialog dialog;
    QStringList texts;
    for (const double length : {8.0, 4.0, 2.0}) {
        dialog.dashLengthSpinner()->setValue(length);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        // The caption names what the next press adds. After one length that is a gap, after two a
        // dash, after three a gap again.
        texts << dialog.addButton()->text();
    }
    EXPECT_EQ(texts, QStringList({"add gap >>", "add dash >>", "add gap >>"}));
    // Dashes and gaps share one list in the order added, so 8 and 2 are dashes and 4 is the gap.
    EXPECT_EQ(dashesOf(dialog), QList<float>({8, 4, 2}));

    QTest::mouseClick(dialog.resetButton(), Qt::LeftButton);
    // Reset takes the array away, which makes the line solid again, and the next length counts as
    // a dash.
    EXPECT_FALSE(dialog.getStrokeParam().getDashArray());
    EXPECT_EQ(dialog.addButton()->text(), QStringLiteral("add dash >>"));
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.addButton()->text(), QStringLiteral("add gap >>"));
    // The length spinner is not reset: it still holds the 2 from the end of the loop, not its
    // opening 8.
    EXPECT_EQ(dashesOf(dialog), QList<float>({2}));
}

// What the phase and miter fields make of a text, from a phase of 1.5 and
// a limit of 3.0.
TEST(LineStyleDialogTest, ThePhaseAndMiterFieldsCheckTheirText)
{
    // The text shown and the value held can differ. Typing "x" in the miter field shows "1" while
    // the limit stays 3.0, and "y" in the phase field shows "0" while the phase stays 1.5. An
    // empty text changes neither.
    const struct
    {
        bool miter;
        const char *typed;
        const char *shown;
        float value;
    } cases[] = {
        {true, "0.5", "1", 1.0f},   // below 1: one
        {true, "x", "1", 3.0f},     // not a number: kept
        {true, "", "", 3.0f},       // nothing
        {true, "4.25", "4.25", 4.25f},
        {true, "1", "1", 1.0f},
        {true, "nan", "1", 3.0f},
        {false, "", "", 1.5f},
        {false, "y", "0", 1.5f},
        {false, "2.5", "2.5", 2.5f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.miter ? "miter " : "phase ") + c.typed);
        // A new dialog per row, so no row sees the text or value of the one before.
        CustomizeLineStyleDialog dialog;
        // Width 1.5 gives the limit of 3.0, and the phase is typed in. Both differ from the
        // opening values, so a kept value cannot be mistaken for a default.
        dialog.widthSpinner()->setValue(1.5);
        type(dialog.dashPhaseField(), QStringLiteral("1.5"));
        ASSERT_FLOAT_EQ(dialog.getStrokeParam().getMiterLimit(), 3.0f);
        QLineEdit *field = c.miter ? dialog.miterLimitField() : dialog.dashPhaseField();
        type(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_FLOAT_EQ(c.miter ? dialog.getStrokeParam().getMiterLimit() : dialog.getStrokeParam().getDashPhase(),
                        c.value);
    }
}

// OK clears the cancelled flag; Cancel, Escape and the close box set it,
// also after an earlier OK.
TEST(LineStyleDialogTest, OnlyOkLeavesItNotCancelled)
{
    CustomizeLineStyleDialog dialog;
    // Each way of closing is run on the same dialog, reached by reference.
    const std::function<void()> closings[] = {
        [&] { dialog.cancelButton()->click(); },
        [&] { dialog.close(); },
        [&] { QTest::keyClick(&dialog, Qt::Key_Escape); },
    };
    for (const auto &close : closings) {
        dialog.open();
        // OK comes first in each round to clear the flag, so the closing that follows has to set
        // it itself.
        dialog.okButton()->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.isCancelled());
        dialog.open();
        close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.isCancelled());
    }
}

// The prompt service shows the one shared dialog, which opens as it was
// left, and answers a copy of its record.
TEST(LineStyleDialogTest, ThePromptServiceAnswersACopyFromTheSharedDialog)
{
    // Declared first, so it is constructed before the prompter and destroyed after it.
    ApplicationOwner owner;
    MessageBoxPrompter prompter;
    CustomizeLineStyleDialog *shown = nullptr;
    testsupport::whenModalShows(QStringLiteral("line style dialog"), [&](QWidget &modal) {
        // Kept for use after the call: the dialog is shared, so it is still there once it has
        // closed.
        shown = qobject_cast<CustomizeLineStyleDialog *>(&modal);
        if (shown == nullptr)
            return false;
        shown->widthSpinner()->setValue(3.0);
        shown->okButton()->click();
        return true;
    });
    // The 9.0 passed in is not loaded into the dialog; the answer is the 3.0 set while it was
    // open.
    const std::optional<BasicStrokeParam> chosen = prompter.chooseLineStyle(nullptr, BasicStrokeParam(9.0f));
    ASSERT_TRUE(chosen);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, FileChooserFactory::getLineStyleDialog());
    EXPECT_EQ(FileChooserFactory::getSharedDialog(FileChooserFactory::LINE_STYLE_DIALOG_KEY), shown);
    EXPECT_FLOAT_EQ(chosen->getWidth(), 3.0f);
    // Changing the dialog afterwards must not reach the answer already given.
    shown->widthSpinner()->setValue(5.0);
    EXPECT_FLOAT_EQ(chosen->getWidth(), 3.0f);

    double opened = 0;
    testsupport::whenModalShows(QStringLiteral("line style dialog"), [&](QWidget &modal) {
        auto *dialog = qobject_cast<CustomizeLineStyleDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        opened = dialog->widthSpinner()->value();
        dialog->close();
        return true;
    });
    EXPECT_FALSE(prompter.chooseLineStyle(nullptr, BasicStrokeParam(1.0f)));
    // It opens with the 5.0 left in the spinner, not with the 1.0 passed in.
    EXPECT_DOUBLE_EQ(opened, 5.0);
}

// Red and blue lie less than 20 apart and red is between 81 and 179. The white of a background or
// a black line does not count.
bool isDarkGrey(QRgb pixel)
{
    return qAbs(qRed(pixel) - qBlue(pixel)) < 20 && qRed(pixel) > 80 && qRed(pixel) < 180;
}

// Blue leads both other channels by more than 60, so blue mixed with the grey below it can still
// count.
bool isBlueish(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > qGreen(pixel) + 60;
}

// Red leads by more than 50: (200, 140, 140) counts, (200, 150, 150) does not.
bool isRedish(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 50 && qRed(pixel) > qBlue(pixel) + 50;
}

TEST(LineStyleDialogTest, TheCapAndJoinSampleDrawsTheStrokeAndItsCentreLine)
{
    CustomizeLineStyleDialog dialog;
    // Shown first so that the layout has given the sample its size, from which the pixel positions
    // are worked out.
    dialog.show();
    const auto sampleOf = [&] { return dialog.capJoinSample()->grab().toImage(); };
    // Taken before the changes, so it shows the opening stroke: width 1 with a butt cap.
    const QImage butt = sampleOf();
    dialog.widthSpinner()->setValue(10.0);
    dialog.capCombo()->setCurrentIndex(2); // round
    const QImage round = sampleOf();
    const int cx = dialog.capJoinSample()->width() / 2 + 30;
    const int cy = 16;
    // Beside the start, across the line: inside the thick line.
    EXPECT_TRUE(isDarkGrey(round.pixel(cx + 2, cy + 2)));
    // Beyond the start: the round cap, which a butt cap does not have.
    EXPECT_TRUE(isDarkGrey(round.pixel(cx + 2, cy - 3)));
    EXPECT_FALSE(isDarkGrey(butt.pixel(cx + 2, cy - 3)));
    // The centre line of the bottom leg, y = 76 in the sample.
    const int mid = dialog.capJoinSample()->width() / 2 + 5;
    // A thin line at y = 76 lies on the border between pixel rows 75 and 76, so either may carry
    // the blue.
    EXPECT_TRUE(isBlueish(round.pixel(mid, 75)) || isBlueish(round.pixel(mid, 76)));
    // Four above the centre line: within the half width of 5, but clear of the blue.
    EXPECT_TRUE(isDarkGrey(round.pixel(mid, 72)));
}

TEST(LineStyleDialogTest, TheDashSampleLabelsOnePassOfTheDashes)
{
    CustomizeLineStyleDialog dialog;
    dialog.show();
    dialog.widthSpinner()->setValue(2.0);
    // Taken before any dash is added, as the picture to compare with.
    const QImage solid = dialog.dashSample()->grab().toImage();
    for (const double length : {8.0, 4.0}) {
        dialog.dashLengthSpinner()->setValue(length);
        dialog.addButton()->click();
    }
    const QImage dashed = dialog.dashSample()->grab().toImage();
    const int middle = dashed.height() / 2;
    int above = 0;
    int below = 0;
    // The outermost pixels are left out, so a frame there would not count.
    for (int y = 1; y < dashed.height() - 1; ++y) {
        for (int x = 1; x < dashed.width() - 1; ++x) {
            if (isRedish(dashed.pixel(x, y)))
                ++(y < middle ? above : below);
            // A solid line has no dashes to label, so it must show no red.
            EXPECT_FALSE(isRedish(solid.pixel(x, y)));
        }
    }
    // Red on both sides of the line: the labels do not all stand on one side.
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    // Dash from 12 to 20, gap to 24, dash to 32.
    EXPECT_TRUE(isDarkGrey(dashed.pixel(16, middle)));
    // 22 is the middle of the gap from 20 to 24, while 16 and 28 are the middles of the dashes
    // around it.
    EXPECT_FALSE(isDarkGrey(dashed.pixel(22, middle)));
    EXPECT_TRUE(isDarkGrey(dashed.pixel(28, middle)));
    // The solid line covers the same spot, so the hole at 22 comes from the dash array.
    EXPECT_TRUE(isDarkGrey(solid.pixel(22, middle)));
}

} // namespace
