/*
 * Feeds textual paint blocks through the tokenizer to the reader for their kind, and checks the
 * agent returned, the definition table and the point where reading stops. Results fall into three
 * groups: a complete block yields an agent registered under its id, a block whose colours and
 * offsets do not add up yields null, and a malformed value throws FormatException. In the last two
 * cases the table must stay empty. The reader expects the opening tag, the type tag and the kind
 * word to be consumed already, in that order.
 */
#include "format/paints/PaintAgentGeneratorReader.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintAgent.h"
#include "util/DefinitionTable.h"
#include "util/FormatException.h"
#include "util/XTokenizer.h"

#include <gtest/gtest.h>

namespace {

struct ReadResult {
    PaintAgentPtr paint;
    DefinitionTable definitions;
    QString rest; // the next token the caller would see
};

// Reads one "<Paint <type KIND ..." block the way the definitions reader
// hands it over: the kind word already taken.
ReadResult readBlock(const QString &text)
{
    ReadResult result;
    XTokenizer tokenizer(text);
    // The first token is split with the tag delimiters, the ones after it with the default set.
    EXPECT_EQ(tokenizer.nextToken(XTokenizer::tagDelimiters()), QStringLiteral("<Paint"));
    EXPECT_EQ(tokenizer.nextToken(), QStringLiteral("<type"));
    const QString kind = tokenizer.nextToken();
    const PaintAgentGeneratorPtr generator = PaintAgentFactory::getGenerator(kind);
    // ASSERT macros can only be used in functions returning void, so this one records the failure
    // and the early return below does the stopping.
    EXPECT_NE(generator, nullptr) << kind.toStdString();
    if (!generator)
        return result;
    result.paint = PaintAgentGeneratorReader::getReader(kind)->read(tokenizer, result.definitions);
    // Read only after the reader is done, so it shows whether the reader consumed its own block
    // and nothing of what follows.
    result.rest = PaintAgentGeneratorReader::nextToken(tokenizer);
    return result;
}

// Throws std::bad_cast for a paint that is not a gradient; the paint must not be null.
const GradientPaintAgent &asGradient(const PaintAgentPtr &paint)
{
    return dynamic_cast<const GradientPaintAgent &>(*paint);
}

// Packs each colour into 8-bit channels with alpha, so colours compare by value regardless of how
// QColor stores them.
QList<QRgb> rgbaOf(const QList<QColor> &colors)
{
    QList<QRgb> values;
    for (const QColor &c : colors)
        values.append(c.rgba());
    return values;
}

} // namespace

TEST(GradientReader, StartAndEndColours)
{
    // The spellings are mixed deliberately: coordinates with a comma or in parentheses, colours as
    // rgba() or bare numbers, and tags with or without a closing bracket. The second colour has no
    // alpha and must come out opaque.
    const ReadResult r = readBlock(QStringLiteral(
        "<Paint <type LinearGradient <id g1 <start-point 10,20 <end-point (110, 20)\n"
        "  <start-color rgba(255,0,0,128) </start-color> <end-color>0 0 255 </end-color> </Paint> <Next"));
    ASSERT_NE(r.paint, nullptr);
    EXPECT_EQ(r.paint->getKind(), QStringLiteral("LinearGradient"));
    EXPECT_EQ(r.paint->getId(), QStringLiteral("g1"));
    EXPECT_EQ(r.definitions.lookup<PaintAgent>(QStringLiteral("g1")), r.paint);
    EXPECT_EQ(r.rest, QStringLiteral("<Next"));
    const GradientPaintAgent &g = asGradient(r.paint);
    // Start and end colours bring their own offsets, 0 and 1.
    EXPECT_EQ(g.getFractions(), (QList<float>{0.0f, 1.0f}));
    EXPECT_EQ(rgbaOf(g.getColors()), (QList<QRgb>{qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 255)}));
    EXPECT_EQ(QPointF(g.getStartX(), g.getStartY()), QPointF(10, 20));
    EXPECT_EQ(QPointF(g.getEndX(), g.getEndY()), QPointF(110, 20));
    EXPECT_EQ(g.getCycleMethod(), 0);
    EXPECT_TRUE(g.isSRGB());
    EXPECT_TRUE(g.getTransform().isIdentity());
    EXPECT_NE(g.getPaint().gradient(), nullptr);
}

TEST(GradientReader, StopsCyclesAndFocus)
{
    // All three texts describe the same stops and focus. Colours and offsets pair up by order, not
    // by adjacency: the third text lists both colours before both offsets. It also shows that the
    // later of two cycle tags wins (repeat, then pad, gives 0) and that the end of the input can
    // close a block. In the first text the fifth colour number, 9, is ignored.
    const struct {
        const char *text;
        int cycle;
    } cases[] = {
        {"<Paint <type RadialGradient <id r1 <reflect/ <stop-color rgba(1,2,3,4) </stop-color <stop-offset 0.25 "
         "<stop-color 5 6 7 8 9 </stop-color <stop-offset 0.75 <focus-point 0.5,0.25 <alpha 0.5 </Paint",
         1},
        {"<Paint <type RadialGradient <id r1 <stop-color 1 2 3 4 </stop-color> <stop-offset>0.25 <repeat/> "
         "<stop-color>5,6,7,8 </stop-color> <stop-offset 0.75 <focus-point 0.5 0.25 </Paint",
         2},
        {"<Paint <type RadialGradient <id r1 <repeat/ <pad/ <shade 3 <stop-color 1 2 3 4 </stop-color "
         "<stop-color 5 6 7 8 </stop-color <stop-offset 0.25 <stop-offset 0.75 <focus-point 0.5 0.25",
         0},
    };
    for (const auto &c : cases) {
        const ReadResult r = readBlock(QString::fromLatin1(c.text));
        ASSERT_NE(r.paint, nullptr) << c.text;
        EXPECT_EQ(r.paint->getKind(), QStringLiteral("RadialGradient"));
        const auto &g = dynamic_cast<const RadialGradientPaintAgent &>(*r.paint);
        EXPECT_EQ(g.getCycleMethod(), c.cycle) << c.text;
        EXPECT_EQ(rgbaOf(g.getColors()), (QList<QRgb>{qRgba(1, 2, 3, 4), qRgba(5, 6, 7, 8)})) << c.text;
        EXPECT_EQ(g.getFractions(), (QList<float>{0.25f, 0.75f})) << c.text;
        EXPECT_EQ(g.getFocus(), QPointF(0.5, 0.25)) << c.text;
        // The default points: centre (0, 0), through (1, 1).
        EXPECT_EQ(QPointF(g.getStartX(), g.getStartY()), QPointF(0, 0));
        // From (0, 0) to (1, 1) is the square root of 2.
        EXPECT_FLOAT_EQ(g.getRadius(), std::sqrt(2.0f));
        EXPECT_NE(g.getPaint().gradient(), nullptr);
    }
}

TEST(GradientReader, ReflectBuildsAReflectingGradient)
{
    const ReadResult r = readBlock(QStringLiteral(
        "<Paint <type LinearGradient <id g <start-point 0 0 <end-point 10 0 <start-color 0 0 0 </start-color "
        "<end-color 255 255 255 </end-color <reflect/ </Paint"));
    ASSERT_NE(r.paint, nullptr);
    EXPECT_EQ(asGradient(r.paint).getCycleMethod(), 1);
    ASSERT_NE(r.paint->getPaint().gradient(), nullptr);
    EXPECT_EQ(r.paint->getPaint().gradient()->spread(), QGradient::ReflectSpread);
}

TEST(GradientReader, BlocksThatDefineNothing)
{
    // One colour alone, two colours with a single offset, an extra offset beside the start and end
    // colours, no colours at all, and a block that ends after its id. None is a syntax error, so
    // the reader returns null and does not throw.
    for (const char *text : {
             "<Paint <type LinearGradient <id g <start-color 1 2 3 </start-color </Paint",
             "<Paint <type LinearGradient <id g <stop-color 1 2 3 </stop-color <stop-color 4 5 6 </stop-color "
             "<stop-offset 0 </Paint",
             "<Paint <type RadialGradient <id g <start-color 1 2 3 </start-color <stop-offset 0.5 "
             "<end-color 1 2 3 </end-color </Paint",
             "<Paint <type RadialGradient <id g </Paint",
             "<Paint <type LinearGradient <id g",
         }) {
        const ReadResult r = readBlock(QString::fromLatin1(text));
        EXPECT_EQ(r.paint, nullptr) << text;
        // An id was read in each text, yet nothing may be registered under it.
        EXPECT_TRUE(r.definitions.isEmpty()) << text;
    }
}

TEST(GradientReader, WithoutIdKeepsItsFreshId)
{
    const ReadResult r = readBlock(
        QStringLiteral("<Paint <type LinearGradient <start-color 0 0 0 </start-color <end-color 9 9 9 </end-color"));
    ASSERT_NE(r.paint, nullptr);
    EXPECT_EQ(r.paint->getId().size(), 16);
    // The generated id is also the key in the table, so the paint can be looked up without a name
    // in the text.
    EXPECT_EQ(r.definitions.lookup<PaintAgent>(r.paint->getId()), r.paint);
}

TEST(GradientReader, MalformedNumbersFail)
{
    // Covers words in place of numbers, a missing second coordinate, values that are not finite,
    // channels above 255 or with a fraction, and a colour closed by the wrong tag. The focus is
    // checked even for a linear gradient, which does not keep it.
    for (const char *text : {
             "<Paint <type LinearGradient <stop-offset half",
             "<Paint <type LinearGradient <start-point 1 y",
             "<Paint <type LinearGradient <end-point 1",
             "<Paint <type LinearGradient <focus-point NaN 0",
             "<Paint <type LinearGradient <start-point Infinity 0",
             "<Paint <type LinearGradient <alpha opaque",
             "<Paint <type LinearGradient <start-color 300 0 0 </start-color",
             "<Paint <type LinearGradient <start-color 1.5 0 0 </start-color",
             "<Paint <type RadialGradient <stop-color 0 0 0 </Paint",
         }) {
        // The table is declared out here because the one inside readBlock's result would be lost
        // when the reader throws, and it has to be inspected afterwards.
        DefinitionTable definitions;
        XTokenizer tokenizer(QString::fromLatin1(text));
        tokenizer.nextToken(XTokenizer::tagDelimiters());
        tokenizer.nextToken();
        const QString kind = tokenizer.nextToken();
        const auto generator = PaintAgentFactory::getGenerator(kind);
        ASSERT_NE(generator, nullptr);
        EXPECT_THROW(PaintAgentGeneratorReader::getReader(kind)->read(tokenizer, definitions), FormatException) << text;
        EXPECT_TRUE(definitions.isEmpty()) << text;
    }
}
