// The colour matrix and convolve matrix dialogs, driven through their
// widgets.
#include "FilterDialogTestSupport.h"

#include "filter/ColorMatrixParam.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/gui/ColorMatrixDialog.h"
#include "filter/gui/ConvolveMatrixDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// QTest delivers the click before it returns, so a test can read the dialog's result on the next
// line. The button is found by object name, which ties this helper to the name "okButton".
void clickOk(FilterDialog &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
}

// Reads the primitive the dialog holds now, so it works without pressing OK. The cast gives null
// when there is no primitive or it is of another class; hence the ASSERT_TRUE before a result is
// first dereferenced.
std::shared_ptr<ColorMatrixParam> colourMatrix(ColorMatrixDialog &dialog)
{
    return std::dynamic_pointer_cast<ColorMatrixParam>(dialog.currentPrimitive());
}

// Unlike colourMatrix, this reads getFilterPrimitive, the answer of the dialog, and is called
// after the OK click.
std::shared_ptr<ConvolveMatrixParam> convolution(ConvolveMatrixDialog &dialog)
{
    return std::dynamic_pointer_cast<ConvolveMatrixParam>(dialog.getFilterPrimitive());
}

// Types a value into a spinner and ends the edit as a user does.
void typeInto(QDoubleSpinBox *spinner, const QString &text)
{
    spinner->setFocus();
    // With the old text selected, the first key replaces it. Otherwise the keys would be mixed
    // into the number already shown.
    spinner->selectAll();
    QTest::keyClicks(spinner, text);
    // Return makes the spin box interpret its text and report the edit as finished.
    QTest::keyClick(spinner, Qt::Key_Return);
}

// Counts the primitives the dialog builds.
template <class Dialog>
class Counting : public Dialog
{
public:
    // While the base constructor runs, a virtual call still reaches Dialog's own buildPrimitive,
    // so builds during construction are not counted.
    Counting() : Dialog(nullptr) {}
    // Mutable because buildPrimitive is const. Tests set it back to 0 just before the action they
    // measure.
    mutable int built = 0;

protected:
    FilterParamPtr buildPrimitive() const override
    {
        ++built;
        return Dialog::buildPrimitive();
    }
};

} // namespace

// An untouched dialog shows identity cells, 1 on the diagonal and 0 beside it, and OK then answers
// null although the result code is 0. A caller cannot take code 0 alone as proof of a primitive.
TEST(ColorMatrixDialog, OkAtOnceAnswersNoPrimitive)
{
    ColorMatrixDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Color Matrix Filter"));
    EXPECT_DOUBLE_EQ(dialog.matrixSpinner(2, 2)->value(), 1.0);
    EXPECT_DOUBLE_EQ(dialog.matrixSpinner(2, 3)->value(), 0.0);
    clickOk(dialog);
    EXPECT_EQ(dialog.getResult(), 0);
    EXPECT_FALSE(dialog.getFilterPrimitive());
}

TEST(ColorMatrixDialog, PresetsAndFunctionsWriteTheGridWithoutMakingAMatrixOfIt)
{
    Counting<ColorMatrixDialog> dialog;
    dialog.setSourceObject(filledRectangle(10, 10, 40, 30));
    dialog.show();

    // Showing the dialog and setting its source may build primitives too, so the count starts just
    // before the click.
    dialog.built = 0;
    QTest::mouseClick(dialog.grayScaleButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.built, 1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(dialog.matrixSpinner(row, column)->value(), 0.333, 1e-6) << row << column;
    const double alphaRow[] = {0, 0, 0, 1, 0};
    for (int column = 0; column < 5; ++column)
        EXPECT_DOUBLE_EQ(dialog.matrixSpinner(3, column)->value(), alphaRow[column]);
    // Holding this pointer also keeps its address from being reused, so the later inequality
    // really means that a new object was made.
    const FilterParamPtr gray = dialog.currentPrimitive();
    ASSERT_TRUE(colourMatrix(dialog));
    EXPECT_EQ(colourMatrix(dialog)->getType(), ColorMatrixParam::Type::Matrix);
    EXPECT_FLOAT_EQ(colourMatrix(dialog)->getMatrix()[1][0], 0.333f);

    // The 20 writes of the saturate matrix build nothing: the primitive is
    // the saturation, not a matrix of the grid.
    dialog.built = 0;
    dialog.saturateSpinner()->setValue(0.5);
    EXPECT_EQ(dialog.built, 1);
    // The expected grid comes from the same factory the primitive uses. The 0.6065 further down
    // pins one cell by hand: 0.213 + 0.787 * 0.5.
    const auto saturated = ColorMatrixParam::saturate(0.5f)->getMatrix();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_NEAR(dialog.matrixSpinner(row, column)->value(), saturated[row][column], 1e-6) << row << column;
    EXPECT_NEAR(dialog.matrixSpinner(0, 0)->value(), 0.6065, 1e-4);
    ASSERT_TRUE(colourMatrix(dialog));
    EXPECT_EQ(colourMatrix(dialog)->getType(), ColorMatrixParam::Type::Saturate);
    EXPECT_FLOAT_EQ(colourMatrix(dialog)->getValue(), 0.5f);
    EXPECT_NE(dialog.currentPrimitive(), gray);

    // A cell typed afterwards makes a matrix of the whole grid again.
    typeInto(dialog.matrixSpinner(3, 4), QStringLiteral("12"));
    ASSERT_TRUE(colourMatrix(dialog));
    EXPECT_EQ(colourMatrix(dialog)->getType(), ColorMatrixParam::Type::Matrix);
    EXPECT_FLOAT_EQ(colourMatrix(dialog)->getMatrix()[3][4], 12.0f);
    // The cells that were not typed into still hold what the saturate function wrote, so the new
    // matrix is the old grid with one offset changed.
    EXPECT_NEAR(colourMatrix(dialog)->getMatrix()[0][0], saturated[0][0], 1e-6);

    QTest::mouseClick(dialog.luminanceButton(), Qt::LeftButton);
    const float luminanceRow[] = {0.2125f, 0.7154f, 0.0721f, 0, 0};
    for (int column = 0; column < 5; ++column) {
        // The spinner holds a double. It is narrowed to float because 0.2125 as a double and
        // 0.2125f widened to a double are different numbers.
        EXPECT_FLOAT_EQ(float(dialog.matrixSpinner(3, column)->value()), luminanceRow[column]);
        EXPECT_DOUBLE_EQ(dialog.matrixSpinner(0, column)->value(), 0.0);
    }
    EXPECT_EQ(colourMatrix(dialog)->getType(), ColorMatrixParam::Type::LuminanceToAlpha);

    dialog.hueRotateSpinner()->setValue(90.0);
    EXPECT_EQ(colourMatrix(dialog)->getType(), ColorMatrixParam::Type::HueRotate);
    EXPECT_NEAR(dialog.matrixSpinner(0, 0)->value(), ColorMatrixParam::hueRotate(90.0f)->getMatrix()[0][0], 1e-6);

    // The preview image is read only after the previews have settled, as it is rendered apart from
    // the edits.
    EXPECT_TRUE(previewsSettle(dialog));
    EXPECT_FALSE(dialog.getPreviewImage().isNull());
    clickOk(dialog);
    const FilterParamPtr answered = dialog.getFilterPrimitive();
    ASSERT_TRUE(answered);
    // The answer names no input, but it does carry a result name.
    EXPECT_TRUE(answered->getIn().isNull());
    EXPECT_FALSE(answered->getResult().isEmpty());
}

TEST(ConvolveMatrixDialog, StartsWithNinthsRoundedAndPreservingAlpha)
{
    ConvolveMatrixDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Convolve Matrix Filter"));
    clickOk(dialog);
    EXPECT_EQ(dialog.getResult(), 0);
    const auto primitive = convolution(dialog);
    ASSERT_TRUE(primitive);
    // The comparison is exact, so the starting kernel is nine times 0.111f and not the 1/9 that
    // preset 0 writes. Here OK without an edit does answer a primitive, unlike in the colour
    // matrix dialog.
    EXPECT_EQ(primitive->kernel(), QList<float>(9, 0.111f));
    EXPECT_TRUE(primitive->preserveAlpha());
    EXPECT_TRUE(primitive->isValid());
    EXPECT_FALSE(primitive->getResult().isEmpty());
}

TEST(ConvolveMatrixDialog, PresetsWriteTheirKernelAndMakeOnePrimitive)
{
    const float ninth = 1.0f / 9.0f;
    // The weights of presets 0 and 1 add up to 1 (9 * 1/9 and 5 - 4), those of preset 2 to 0 (4 -
    // 4).
    const struct
    {
        int preset;
        QList<float> kernel;
    } cases[] = {
        {0, QList<float>(9, ninth)},
        {1, {0, -1, 0, -1, 5, -1, 0, -1, 0}},
        {2, {0, -1, 0, -1, 4, -1, 0, -1, 0}},
    };
    for (const auto &c : cases) {
        // A new dialog for each preset, so that no case starts from the kernel of the one before.
        Counting<ConvolveMatrixDialog> dialog;
        dialog.show();
        const FilterParamPtr before = dialog.currentPrimitive();
        dialog.built = 0;
        QTest::mouseClick(dialog.presetButton(c.preset), Qt::LeftButton);
        EXPECT_EQ(dialog.built, 1) << c.preset;
        const FilterParamPtr after = dialog.currentPrimitive();
        EXPECT_NE(after, before) << c.preset;
        // Equality is exact after narrowing to float, so the spinners must keep enough decimals
        // for 1/9 to survive; a cell rounded to 0.111 would fail.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(float(dialog.kernelSpinner(i)->value()), c.kernel.at(i)) << c.preset << " " << i;
        const auto built = std::dynamic_pointer_cast<ConvolveMatrixParam>(after);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->kernel(), c.kernel) << c.preset;
    }
}

TEST(ConvolveMatrixDialog, UncheckingPreserveAlphaAndTypingRebuild)
{
    ConvolveMatrixDialog dialog(nullptr);
    dialog.setSourceObject(filledRectangle(0, 0, 50, 50));
    dialog.show();
    QTest::mouseClick(dialog.preserveAlphaBox(), Qt::LeftButton);
    ASSERT_TRUE(std::dynamic_pointer_cast<ConvolveMatrixParam>(dialog.currentPrimitive()));
    EXPECT_FALSE(std::dynamic_pointer_cast<ConvolveMatrixParam>(dialog.currentPrimitive())->preserveAlpha());
    // Index 4 is the middle cell of the 3 x 3 kernel. The rebuild after typing must read the check
    // box again, or the unchecked alpha setting would be lost.
    typeInto(dialog.kernelSpinner(4), QStringLiteral("2.5"));
    const auto typed = std::dynamic_pointer_cast<ConvolveMatrixParam>(dialog.currentPrimitive());
    ASSERT_TRUE(typed);
    EXPECT_FLOAT_EQ(typed->kernel().at(4), 2.5f);
    EXPECT_FALSE(typed->preserveAlpha());
    EXPECT_TRUE(previewsSettle(dialog));
}
