/*
 * Checks the parameter objects of the colour and compositing primitives as plain values, without
 * filtering an image. The colour matrix tests compare the matrices computed by the factories with
 * known coefficients and check the errors for malformed tables. The others cover kind names, the
 * rules that blend and composite accept, and which merge inputs and transfer functions are kept.
 * Colour matrices are made through static factories that fix type, value and matrix together,
 * whereas blend rules and transfer functions are also changed through setters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/MergeParam.h"

namespace {

using Row = std::array<float, 5>;

// A tolerance of 0 demands exact equality. It is used for entries that are constants, while
// computed entries get some room for rounding.
void expectRow(const Row &actual, const Row &expected, float tolerance, const char *what)
{
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " entry " << i;
}

} // namespace

TEST(ColorMatrixParam, SaturateAndHueRotateFollowTheSvgFormulas)
{
    const auto grey = ColorMatrixParam::saturate(0.0f);
    EXPECT_EQ(grey->getType(), ColorMatrixParam::Type::Saturate);
    EXPECT_EQ(grey->getValue(), 0.0f);
    // With saturate 0 the three colour rows are the same weights, so red, green and blue come out
    // equal. The weights add up to 1, which keeps white white.
    for (int row = 0; row < 3; ++row)
        expectRow(grey->getMatrix()[row], {0.213f, 0.715f, 0.072f, 0, 0}, 1e-6f, "saturate 0");
    expectRow(grey->getMatrix()[3], {0, 0, 0, 1, 0}, 0.0f, "saturate 0 alpha");

    // saturate 1 and a hue rotation by 0 keep the colour.
    const ColorMatrixParam::Matrix identity = ColorMatrixParam::identityMatrix();
    // At these values the formulas collapse to the identity, for example 0.213 + 0.787 * 1 = 1 in
    // the first cell of saturate.
    for (const auto &param : {ColorMatrixParam::saturate(1.0f), ColorMatrixParam::hueRotate(0.0f)}) {
        for (int row = 0; row < 4; ++row)
            expectRow(param->getMatrix()[row], identity[row], 1e-6f, "identity");
    }

    // At 90 degrees the cosine is 0 and the sine 1, so an entry is its weight plus its sine term.
    // Row 0 starts with 0.213 - 0.213 = 0 and ends with 0.072 + 0.928 = 1; row 1 starts with 0.213
    // + 0.143 = 0.356.
    const auto quarter = ColorMatrixParam::hueRotate(90.0f);
    EXPECT_EQ(quarter->getType(), ColorMatrixParam::Type::HueRotate);
    EXPECT_EQ(quarter->getValue(), 90.0f);
    expectRow(quarter->getMatrix()[0], {0, 0, 1, 0, 0}, 1e-6f, "hueRotate 90 row 0");
    expectRow(quarter->getMatrix()[1], {0.356f, 0.855f, -0.211f, 0, 0}, 1e-3f, "hueRotate 90 row 1");
    expectRow(quarter->getMatrix()[2], {-0.574f, 1.43f, 0.144f, 0, 0}, 1e-3f, "hueRotate 90 row 2");
    expectRow(quarter->getMatrix()[3], {0, 0, 0, 1, 0}, 0.0f, "hueRotate 90 row 3");

    // These weights have four decimals and differ slightly from the 0.213, 0.715 and 0.072 of
    // saturate, so the two sets cannot be shared. The type has no parameter, and getValue answers
    // 0.
    const auto luminance = ColorMatrixParam::luminanceToAlpha();
    EXPECT_EQ(luminance->getType(), ColorMatrixParam::Type::LuminanceToAlpha);
    EXPECT_EQ(luminance->getValue(), 0.0f);
    for (int row = 0; row < 3; ++row)
        expectRow(luminance->getMatrix()[row], {0, 0, 0, 0, 0}, 0.0f, "luminanceToAlpha");
    expectRow(luminance->getMatrix()[3], {0.2125f, 0.7154f, 0.0721f, 0, 0}, 0.0f, "luminanceToAlpha alpha");
}

TEST(ColorMatrixParam, MatrixFactoryChecksTheShape)
{
    const QList<QList<float>> good = {{1, 2, 3, 4, 127.5f}, {5, 6, 7, 8, 9}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}};
    const auto param = ColorMatrixParam::matrix(good);
    EXPECT_EQ(param->getType(), ColorMatrixParam::Type::Matrix);
    EXPECT_EQ(param->getValue(), 0.0f);
    EXPECT_EQ(param->getMatrix()[0][4], 127.5f);
    EXPECT_EQ(param->getMatrix()[1][0], 5.0f);

    // The message gives the zero-based row and its length, so "2 : 4" is a third row with four
    // entries. With a wrong number of rows it gives that number instead.
    struct Case {
        QList<QList<float>> m;
        const char *message;
    } cases[] = {
        {{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1, 0}}, "2 : 4"},
        {{{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}, "0 : 6"},
        {{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}}, "rows : 3"},
        {{}, "rows : 0"},
    };
    for (const Case &c : cases) {
        try {
            ColorMatrixParam::matrix(c.m);
            // Reached only when the factory accepts a bad table. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::invalid_argument &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(FilterParams, KindsOfTheColourAndCompositingPrimitives)
{
    // The kind names follow no single pattern: blend and merge are bare words, the other three
    // begin with filterBy. They are compared literally, so renaming one breaks this table.
    const std::pair<FilterParamPtr, const char *> cases[] = {
        {ColorMatrixParam::luminanceToAlpha(), "filterByColorMatrix"},
        {std::make_shared<ComponentTransferParam>(), "filterByComponentTransfer"},
        {std::make_shared<CompositeParam>(), "filterByComposite"},
        {std::make_shared<BlendParam>(), "blend"},
        {std::make_shared<MergeParam>(), "merge"},
    };
    for (const auto &[param, kind] : cases) {
        EXPECT_EQ(param->getKind(), QLatin1String(kind));
        EXPECT_TRUE(param->isTranslationInvariant()) << kind;
    }
}

// A blend holds only blend modes and a composite only composite operators;
// another rule leaves the default.
TEST(FilterParams, RulesOfBlendAndComposite)
{
    using Type = CompositeRule::Type;
    EXPECT_EQ(BlendParam().getRule(), CompositeRule());
    // Atop is a composite operator, so the constructor ignores it and the blend stays at Over.
    EXPECT_EQ(BlendParam(CompositeRule(Type::Atop)).getRule().type(), Type::Over);
    EXPECT_EQ(BlendParam(CompositeRule::arithmetic(1, 2, 3, 4)).getRule().type(), Type::Over);
    BlendParam blend(CompositeRule(Type::Multiply));
    EXPECT_EQ(blend.getRule().type(), Type::Multiply);
    // A refused rule leaves the current one in place. The blend stays at Multiply and does not go
    // back to Over.
    blend.setRule(CompositeRule(Type::Xor));
    EXPECT_EQ(blend.getRule().type(), Type::Multiply);
    blend.setRule(CompositeRule(Type::Lighten));
    EXPECT_EQ(blend.getRule().type(), Type::Lighten);

    EXPECT_EQ(CompositeParam().getRule(), CompositeRule());
    const CompositeParam arithmetic(CompositeRule::arithmetic(0.5f, 0.25f, -1.0f, 2.0f));
    const CompositeRule rule = arithmetic.getRule();
    EXPECT_EQ(rule.type(), Type::Arithmetic);
    EXPECT_EQ(rule.k1(), 0.5f);
    EXPECT_EQ(rule.k2(), 0.25f);
    EXPECT_EQ(rule.k3(), -1.0f);
    EXPECT_EQ(rule.k4(), 2.0f);
    EXPECT_EQ(CompositeParam(CompositeRule(Type::Screen)).getRule().type(), Type::Over);

    // Arithmetic without coefficients means k1 = 0, k2 = 1, k3 = 1, k4 = 0, which is the plain sum
    // of the two inputs.
    const CompositeRule sum(Type::Arithmetic);
    EXPECT_EQ(sum, CompositeRule::arithmetic(0, 1, 1, 0));
}

TEST(FilterParams, MergeInputsAndTransferFunctions)
{
    // No list at all differs from an empty list: the default constructor leaves the optional
    // unset, while an empty QStringList sets it.
    EXPECT_FALSE(MergeParam().getInputs().has_value());
    // Holds a duplicate, a null string and an empty one, none of which may be dropped or merged.
    // QString's == treats null and empty as equal, so comparing the lists is not enough and
    // isNull() is checked for both entries.
    const QStringList inputs = {QStringLiteral("a"), QString(), QStringLiteral(""), QStringLiteral("a")};
    // The optional is a copy, so it stays valid after the temporary MergeParam is gone.
    const std::optional<QStringList> kept = MergeParam(inputs).getInputs();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, inputs);
    EXPECT_TRUE(kept->at(1).isNull());
    EXPECT_FALSE(kept->at(2).isNull());
    EXPECT_TRUE(MergeParam(QStringList()).getInputs().has_value());

    ComponentTransferParam transfer;
    EXPECT_TRUE(transfer.isIdentity());
    for (const TransferFunction &f : {transfer.getRed(), transfer.getGreen(), transfer.getBlue(), transfer.getAlpha()})
        EXPECT_EQ(f, TransferFunction::identity());
    // A table of 0 and 1 maps a channel to itself, 0.25 to 0.25 for example, yet the transfer no
    // longer counts as identity. A caller that skips work on isIdentity() will still process such
    // a table.
    transfer.setAlpha(TransferFunction::table({0.0f, 1.0f}));
    EXPECT_FALSE(transfer.isIdentity());
    EXPECT_EQ(transfer.getAlpha().type(), TransferFunction::Type::Table);
    EXPECT_EQ(transfer.getAlpha().tableValues(), QList<float>({0.0f, 1.0f}));

    // The SVG defaults of the parameters a kind does not set.
    const TransferFunction gamma = TransferFunction::gamma(2.0f, 1.0f, 0.0f);
    EXPECT_EQ(gamma.slope(), 1.0f);
    EXPECT_EQ(gamma.intercept(), 0.0f);
    EXPECT_TRUE(gamma.tableValues().isEmpty());
}
