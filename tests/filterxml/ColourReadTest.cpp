/*
 * Tests how the colour primitives of a filter (colour matrix, component transfer, composite, blend
 * and merge) are read from XML and written back. Most tests run a table of cases: each case gets
 * its own FilterReader, so its warning count starts afresh, then readPrimitiveAs gives the typed
 * primitive or null, and primitiveDocumentText gives the text it is written as. Between them the
 * tables fix which bad input refuses a primitive, which falls back to a default with a warning,
 * and which is passed over silently.
 */
#include "PrimitiveXmlSupport.h"

#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/MergeParam.h"
#include "filter/OffsetParam.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Four rows of five numbers, for red, green, blue and alpha. The fifth of each row is the offset,
// and the only 1 in a row stands in the channel's own column.
const char *const IDENTITY_VALUES = "1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 1 0";

TEST(ColourReadTest, ColourMatrixValuesAndTypes)
{
    using Matrix = ColorMatrixParam::Matrix;
    using Type = ColorMatrixParam::Type;
    // One element and what reading it must give. When read is false the loop stops before type and
    // check are used, so those cases leave check empty; calling it would throw.
    struct Case {
        QString xml;
        bool read;
        Type type;
        std::function<void(const Matrix &)> check;
    };
    // Compares one row of five. The tolerance lets the expected numbers be given to three
    // decimals.
    const auto row = [](const Matrix &m, int r, std::array<float, 5> expected) {
        for (int c = 0; c < 5; ++c)
            EXPECT_NEAR(m[r][c], expected[c], 1e-3) << "row " << r << " column " << c;
    };
    // The checks below capture this and row by reference, so both must stay in scope until the
    // loop has run.
    const Matrix identity = ColorMatrixParam::identityMatrix();
    // The count of numbers decides: 22 are cut to twenty, 19 refuse the primitive, and so does an
    // unreadable twentieth. An absent or blank list is no error and gives the type's default. For
    // hueRotate at 90 degrees the cosine is 0 and the sine 1, so the blue row is 0.213 - 0.787 =
    // -0.574, 0.715 + 0.715 = 1.43 and 0.072 + 0.072 = 0.144. luminanceToAlpha does not look at
    // its values, so "junk" brings no warning.
    const Case cases[] = {
        {QStringLiteral("<feColorMatrix type=\"matrix\" values=\"%1\"/>").arg(QLatin1String(IDENTITY_VALUES)), true,
         Type::Matrix, [&](const Matrix &m) { EXPECT_EQ(m, identity); }},
        // A missing or unknown type is a matrix (SVG's default), applied.
        {QStringLiteral("<feColorMatrix values=\"0 0 0 0 1  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0\"/>"), true, Type::Matrix,
         [&](const Matrix &m) { row(m, 0, {0, 0, 0, 0, 255}); }},
        {QStringLiteral("<feColorMatrix type=\"qwe\" values=\"%1\"/>").arg(QLatin1String(IDENTITY_VALUES)), true,
         Type::Matrix, [&](const Matrix &m) { EXPECT_EQ(m, identity); }},
        {QStringLiteral("<feColorMatrix type=\"matrix\"/>"), true, Type::Matrix,
         [&](const Matrix &m) { EXPECT_EQ(m, identity); }},
        {QStringLiteral("<feColorMatrix type=\"matrix\" values=\" \"/>"), true, Type::Matrix,
         [&](const Matrix &m) { EXPECT_EQ(m, identity); }},
        // Offsets are kept in 0..255; commas, line ends and ">" separate too.
        {QStringLiteral("<feColorMatrix values=\"1,0,0,0,0.5&#10;0 1 0 0 0\t0 0 1 0 0>0 0 0 1 -1\"/>"), true,
         Type::Matrix, [&](const Matrix &m) {
             // The offset is scaled by 255 on reading: 0.5 becomes 127.5.
             row(m, 0, {1, 0, 0, 0, 127.5f});
             // A negative offset keeps its sign: -1 becomes -255.
             row(m, 3, {0, 0, 0, 1, -255});
         }},
        // More than twenty: the first twenty.
        {QStringLiteral("<feColorMatrix values=\"%1 7 7\"/>").arg(QLatin1String(IDENTITY_VALUES)), true, Type::Matrix,
         [&](const Matrix &m) { EXPECT_EQ(m, identity); }},
        {QStringLiteral("<feColorMatrix values=\"1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 1\"/>"), false, Type::Matrix, {}},
        {QStringLiteral("<feColorMatrix values=\"1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 1 x\"/>"), false, Type::Matrix,
         {}},
        {QStringLiteral("<feColorMatrix type=\"saturate\" values=\"0\"/>"), true, Type::Saturate,
         [&](const Matrix &m) {
             // At saturation 0 the three colour rows are the same, so red, green and blue come out
             // equal, a grey. The weights add up to 1, which leaves white unchanged.
             for (int r = 0; r < 3; ++r)
                 row(m, r, {0.213f, 0.715f, 0.072f, 0, 0});
         }},
        // Without values saturate is 1 and a hue rotation 0: no change.
        {QStringLiteral("<feColorMatrix type=\"saturate\"/>"), true, Type::Saturate,
         [&](const Matrix &m) { row(m, 0, {1, 0, 0, 0, 0}); }},
        {QStringLiteral("<feColorMatrix type=\"saturate\" values=\" \"/>"), true, Type::Saturate,
         [&](const Matrix &m) { row(m, 2, {0, 0, 1, 0, 0}); }},
        {QStringLiteral("<feColorMatrix type=\"hueRotate\"/>"), true, Type::HueRotate,
         [&](const Matrix &m) { row(m, 1, {0, 1, 0, 0, 0}); }},
        {QStringLiteral("<feColorMatrix type=\"hueRotate\" values=\"90\"/>"), true, Type::HueRotate,
         [&](const Matrix &m) { row(m, 2, {-0.574f, 1.43f, 0.144f, 0, 0}); }},
        {QStringLiteral("<feColorMatrix type=\"hueRotate\" values=\"abc\"/>"), false, Type::HueRotate, {}},
        {QStringLiteral("<feColorMatrix type=\"luminanceToAlpha\" values=\"junk\"/>"), true,
         Type::LuminanceToAlpha, [&](const Matrix &m) { row(m, 3, {0.2125f, 0.7154f, 0.0721f, 0, 0}); }},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto matrix = readPrimitiveAs<ColorMatrixParam>(reader, c.xml);
        const std::string label = c.xml.toStdString();
        if (!c.read) {
            // A refused primitive must be null and must also have left a warning; a silent refusal
            // fails the test.
            EXPECT_FALSE(matrix) << label;
            EXPECT_GE(reader.warningCount(), 1) << label;
            continue;
        }
        // Ends the whole test on null, since the lines below dereference the pointer. The
        // collected warnings are printed to show why reading failed.
        ASSERT_TRUE(matrix) << label << reader.warnings.getText().toStdString();
        EXPECT_EQ(matrix->getType(), c.type) << label;
        // Defaults taken for a missing or unknown type or for missing values must not warn.
        EXPECT_EQ(reader.warningCount(), 0) << label;
        // A failure inside row is reported at the helper's line, so the trace adds which element
        // was being checked.
        SCOPED_TRACE(label);
        c.check(matrix->getMatrix());
    }
}

TEST(ColourReadTest, TransferFunctions)
{
    // The children of one feComponentTransfer, the function expected for each channel, and the
    // exact number of warnings.
    struct Case {
        const char *children;
        TransferFunction red, green, blue, alpha;
        int warnings;
    };
    // A default function is the identity, which is what a channel without a usable function keeps.
    const TransferFunction id;
    // A missing or empty attribute takes its default silently, while an unreadable one takes it
    // with a warning: slope="" and slope="x" both give 1, with 0 and 1 warnings. An unreadable
    // entry in a table is dropped, so "0,abc, 1" gives {0, 1}; in a colour matrix such an entry
    // refuses the primitive.
    const Case cases[] = {
        {"<feFuncG type=\"gamma\" amplitude=\"2\"/>", id, TransferFunction::gamma(2, 1, 0), id, id, 0},
        {"<feFuncR type=\"linear\" slope=\"\" intercept=\"0.25\"/>", TransferFunction::linear(1, 0.25f), id, id, id,
         0},
        {"<feFuncR type=\"linear\" slope=\"x\"/>", TransferFunction::linear(1, 0), id, id, id, 1},
        {"<feFuncA type=\"table\" tableValues=\"0 1\"/>", id, id, id, TransferFunction::table({0, 1}), 0},
        {"<feFuncB type=\"discrete\" tableValues=\"0,abc, 1\"/>", id, id, TransferFunction::discrete({0, 1}), id, 1},
        // A table without values, another type and another element leave
        // the channel alone.
        {"<feFuncR type=\"table\"/><feFuncG type=\"bogus\"/><feFuncX type=\"linear\"/><desc>d</desc>", id, id, id,
         id, 0},
        // A later function of a channel replaces an earlier one.
        {"<feFuncB type=\"linear\" slope=\"2\"/><feFuncB type=\"identity\"/><feFuncB type=\"gamma\" offset=\"0.5\"/>",
         id, id, TransferFunction::gamma(1, 1, 0.5f), id, 0},
        {"<!-- none -->", id, id, id, id, 0},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto transfer = readPrimitiveAs<ComponentTransferParam>(
            reader, QStringLiteral("<feComponentTransfer in=\"a\" result=\"ct\">%1</feComponentTransfer>")
                        .arg(QLatin1String(c.children)));
        // Unlike a colour matrix, a transfer is expected from every case here, even when no child
        // is usable.
        ASSERT_TRUE(transfer) << c.children;
        // The children must not disturb the attributes of the element that holds them.
        EXPECT_EQ(transfer->getResult(), QStringLiteral("ct"));
        EXPECT_EQ(transfer->getIn(), QStringLiteral("a"));
        EXPECT_TRUE(transfer->getRed() == c.red) << c.children;
        EXPECT_TRUE(transfer->getGreen() == c.green) << c.children;
        EXPECT_TRUE(transfer->getBlue() == c.blue) << c.children;
        EXPECT_TRUE(transfer->getAlpha() == c.alpha) << c.children;
        // The count is exact, so a warning too many fails as well as one too few.
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.children << reader.warnings.getText().toStdString();
    }
}

TEST(ColourReadTest, OnlyTheFunctionsThatChangeSomethingAreWritten)
{
    // Three channels are left at the identity and must not appear. The comparison covers the whole
    // text, including the space after the last table value and the absence of an "in" attribute
    // that was not set.
    const auto alphaOnly = std::make_shared<ComponentTransferParam>();
    alphaOnly->setAlpha(TransferFunction::table({0, 1}));
    alphaOnly->setResult(QStringLiteral("ct"));
    EXPECT_EQ(primitiveDocumentText(alphaOnly),
              QStringLiteral("<feComponentTransfer result=\"ct\"><feFuncA type=\"table\" tableValues=\"0.0 1.0 \"/>"
                             "</feComponentTransfer>"));
    // A table without values is written as the identity table.
    const auto empty = std::make_shared<ComponentTransferParam>();
    // An empty list is not the same as an untouched channel: the element is still written and
    // keeps its type, with two values filled in.
    empty->setRed(TransferFunction::discrete({}));
    empty->setResult(QStringLiteral("ct"));
    EXPECT_TRUE(primitiveDocumentText(empty).contains(
        QStringLiteral("<feFuncR type=\"discrete\" tableValues=\"0.0 1.0 \"/>")))
        << primitiveDocumentText(empty).toStdString();
}

// An all-identity transfer is written and read back, so that a later
// primitive reading its result still finds it after a reload.
TEST(ColourReadTest, AnIdentityTransferKeepsItsPlaceInTheChain)
{
    // The offset takes "ct" as its input, so the chain holds only while the transfer that produces
    // "ct" is there.
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    auto transfer = std::make_shared<ComponentTransferParam>();
    transfer->setResult(QStringLiteral("ct"));
    auto offset = std::make_shared<OffsetParam>(3.0, 0.0);
    offset->setIn(QStringLiteral("ct"));
    offset->setResult(QStringLiteral("o"));
    filter->setPrimitives({transfer, offset});
    const QString text = writeFilterText(filter);
    // The transfer must come directly before the offset, as an empty element that still carries
    // its result name.
    EXPECT_TRUE(text.contains(QStringLiteral("<feComponentTransfer result=\"ct\"/><feOffset in=\"ct\"")))
        << text.toStdString();
    FilterReader reader;
    const FilterDefinitionPtr again = reader.readElement(text).filter();
    ASSERT_TRUE(again);
    // Checked before the elements are taken out by index.
    ASSERT_EQ(again->getPrimitives().size(), 2);
    // The cast shows that the kind survived, which the result name alone would not.
    const auto read = std::dynamic_pointer_cast<ComponentTransferParam>(again->getPrimitives().at(0));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->isIdentity());
    EXPECT_EQ(read->getResult(), QStringLiteral("ct"));
    EXPECT_EQ(again->getPrimitives().at(1)->getIn(), QStringLiteral("ct"));
}

TEST(ColourReadTest, CompositeOperators)
{
    using Type = CompositeRule::Type;
    // written is a part of the expected output, not all of it, because the element also carries
    // its inputs and result.
    struct Case {
        const char *attributes;
        CompositeRule rule;
        int warnings;
        const char *written;
    };
    // Missing factors are 0, and all four are written for arithmetic even when none was given. In
    // the third case "x" cannot be read and 1e400 is too large for a double, so both become 0 with
    // one warning each, while k4 keeps its -0.5. An unknown operator, or one that only feBlend
    // knows such as "multiply", becomes "over" without a warning.
    const Case cases[] = {
        {"operator=\"arithmetic\" k2=\"1\"", CompositeRule::arithmetic(0, 1, 0, 0), 0,
         "operator=\"arithmetic\" k1=\"0.0\" k2=\"1.0\" k3=\"0.0\" k4=\"0.0\""},
        {"operator=\"arithmetic\"", CompositeRule::arithmetic(0, 0, 0, 0), 0,
         "operator=\"arithmetic\" k1=\"0.0\" k2=\"0.0\" k3=\"0.0\" k4=\"0.0\""},
        {"operator=\"arithmetic\" k1=\"x\" k3=\"1e400\" k4=\"-0.5\"", CompositeRule::arithmetic(0, 0, 0, -0.5f), 2,
         "k4=\"-0.5\""},
        {"", CompositeRule(), 0, "operator=\"over\""},
        {"operator=\"bogus\"", CompositeRule(), 0, "operator=\"over\""},
        {"operator=\"in\"", CompositeRule(Type::In), 0, "operator=\"in\""},
        {"operator=\"out\"", CompositeRule(Type::Out), 0, "operator=\"out\""},
        {"operator=\"atop\"", CompositeRule(Type::Atop), 0, "operator=\"atop\""},
        {"operator=\"xor\"", CompositeRule(Type::Xor), 0, "operator=\"xor\""},
        {"operator=\"multiply\"", CompositeRule(), 0, "operator=\"over\""},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto composite = readPrimitiveAs<CompositeParam>(
            reader,
            QStringLiteral("<feComposite in=\"a\" in2=\"b\" result=\"c\" %1/>").arg(QLatin1String(c.attributes)));
        ASSERT_TRUE(composite) << c.attributes;
        EXPECT_TRUE(composite->getRule() == c.rule) << c.attributes;
        // The second input has its own attribute and must come through whatever the operator is.
        EXPECT_EQ(composite->getIn2(), QStringLiteral("b"));
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.attributes << reader.warnings.getText().toStdString();
        // Writing starts from the primitive just read, so this also shows the default operator
        // being spelled out rather than left off.
        EXPECT_TRUE(primitiveDocumentText(composite).contains(QLatin1String(c.written)))
            << primitiveDocumentText(composite).toStdString();
    }
}

TEST(ColourReadTest, BlendModes)
{
    using Type = CompositeRule::Type;
    // Mode names are matched with their case, so "Multiply" falls back to normal just as an empty
    // or unknown mode does. "atop" is an operator of feComposite and no blend mode. Normal is held
    // as Type::Over.
    const std::pair<const char *, Type> cases[] = {
        {"normal", Type::Over},   {"multiply", Type::Multiply}, {"screen", Type::Screen}, {"darken", Type::Darken},
        {"lighten", Type::Lighten}, {"atop", Type::Over},       {"Multiply", Type::Over}, {"", Type::Over},
    };
    for (const auto &[mode, type] : cases) {
        FilterReader reader;
        const auto blend = readPrimitiveAs<BlendParam>(
            reader, QStringLiteral("<feBlend in=\"a\" in2=\"b\" mode=\"%1\" result=\"r\" desc=\"d\"/>")
                        .arg(QLatin1String(mode)));
        ASSERT_TRUE(blend) << mode;
        EXPECT_EQ(blend->getRule().type(), type) << mode;
        // The desc attribute is read along with the inputs.
        EXPECT_EQ(blend->getDesc(), QStringLiteral("d"));
        EXPECT_EQ(blend->getIn2(), QStringLiteral("b"));
    }
    // A blend holds only blend modes: given atop it stays normal.
    const auto atop = std::make_shared<BlendParam>(CompositeRule(Type::Atop));
    // The rule type that feComposite writes as "over" is written as "normal" here.
    atop->setResult(QStringLiteral("r"));
    EXPECT_EQ(primitiveDocumentText(atop), QStringLiteral("<feBlend result=\"r\" mode=\"normal\"/>"));
}

TEST(ColourReadTest, MergeNodes)
{
    // inputs lists what the nodes name, in document order. written is null for the cases that give
    // no primitive.
    struct Case {
        const char *children;
        std::optional<QStringList> inputs; // nullopt: no primitive
        const char *written;
    };
    // A node without "in" keeps its place as an empty string in the list but is not written, so
    // {"a", ""} comes out as one node. A node nested in another is read as well and written beside
    // it, not inside it. A merge without any feMergeNode gives no primitive, whether it is empty
    // or holds some other element.
    const Case cases[] = {
        {"<feMergeNode in=\"a\"/><feMergeNode/>", QStringList{QStringLiteral("a"), QString()},
         "<feMerge result=\"m\"><feMergeNode in=\"a\"/></feMerge>"},
        {"<desc>x</desc><feMergeNode in=\"SourceGraphic\"><feMergeNode in=\"inner\"/></feMergeNode><!-- c -->",
         QStringList{QStringLiteral("SourceGraphic"), QStringLiteral("inner")},
         "<feMerge result=\"m\"><feMergeNode in=\"SourceGraphic\"/><feMergeNode in=\"inner\"/></feMerge>"},
        {"", std::nullopt, nullptr},
        {"<feOffset/>", std::nullopt, nullptr},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto merge = readPrimitiveAs<MergeParam>(
            reader, QStringLiteral("<feMerge in=\"x\" result=\"m\">%1</feMerge>").arg(QLatin1String(c.children)));
        if (!c.inputs) {
            EXPECT_FALSE(merge) << c.children;
            // Moves on before the checks below, which need a primitive and a written text that is
            // not null.
            continue;
        }
        ASSERT_TRUE(merge) << c.children;
        // The element's own "in" is read into the primitive, but the expected texts show that it
        // is not written.
        EXPECT_EQ(merge->getIn(), QStringLiteral("x"));
        // The list is optional, so it is checked before it is dereferenced.
        ASSERT_TRUE(merge->getInputs()) << c.children;
        EXPECT_EQ(*merge->getInputs(), *c.inputs) << c.children;
        EXPECT_EQ(primitiveDocumentText(merge).toStdString(), c.written);
    }
    // A merge without a list is written without children.
    const auto listless = std::make_shared<MergeParam>();
    // Nothing has set a list on this merge, which is a state of its own beside a list with
    // entries.
    listless->setResult(QStringLiteral("m"));
    EXPECT_EQ(primitiveDocumentText(listless), QStringLiteral("<feMerge result=\"m\"/>"));
}

// A merge whose element is followed by more primitives leaves the reader on
// its own end tag.
TEST(ColourReadTest, ChildElementsDoNotSwallowLaterPrimitives)
{
    // Two primitives with children stand before the offset. If reading the children of either ran
    // past its end tag, the following primitive would be lost and the count would fall below
    // three.
    FilterReader reader;
    const FilterDefinitionPtr filter = reader.readElement(QStringLiteral(
        "<filter id=\"F\"><feMerge><feMergeNode in=\"a\"/></feMerge><feComponentTransfer><feFuncR type=\"linear\"/>"
        "</feComponentTransfer><feOffset dx=\"1\"/></filter>")).filter();
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->getPrimitives().size(), 3);
    // The kind of the last primitive shows that it is the offset itself and not a leftover child
    // counted as a primitive.
    EXPECT_EQ(filter->getPrimitives().at(2)->getKind(), QStringLiteral("offset"));
}

} // namespace
