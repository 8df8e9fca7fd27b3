/*
 * Checks how a colour block of the text format turns into a colour paint in a definition table,
 * and how the factory finds generators by kind. readBlock stands in for the calling reader: it
 * takes the opening tag, hands over the tokenizer, and keeps the paint, the table and the token
 * that follows. Most tests look at those results, so they cover what was defined as well as where
 * reading stopped. Malformed blocks are read without readBlock, because the table must still be
 * there to inspect after the exception.
 */
#include "format/paints/ColorPaintAgentGeneratorReader.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ColorPaintAgentGenerator.h"
#include "paint/PaintAgentFactory.h"
#include "paint/PaintParam.h"
#include "util/StellarcException.h"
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

ReadResult readBlock(const char *text)
{
    ReadResult result;
    XTokenizer tokenizer(QString::fromLatin1(text));
    // The definitions reader takes "<Color" before it hands the block over.
    EXPECT_EQ(tokenizer.nextToken(XTokenizer::tagDelimiters()), QStringLiteral("<Color"));
    // The order matters: both reads advance the same tokenizer, so the token fetched second shows
    // where the block reader stopped.
    result.paint = ColorPaintAgentGeneratorReader().read(tokenizer, result.definitions);
    result.rest = PaintAgentGeneratorReader::nextToken(tokenizer);
    return result;
}

} // namespace

TEST(ColorPaintReader, DefinesAColour)
{
    const ReadResult r = readBlock("<Color <id c1 <rgba 255 0 0 128 </Color");
    ASSERT_NE(r.paint, nullptr);
    EXPECT_EQ(r.paint->getId(), QStringLiteral("c1"));
    EXPECT_FALSE(r.paint->isFlag());
    EXPECT_EQ(r.definitions.size(), 1);
    const auto stored = r.definitions.lookup<PaintAgent>(QStringLiteral("c1"));
    // Compares pointers: the table must hold the very object that was returned, not an equal one.
    EXPECT_EQ(stored, r.paint);
    const auto *color = dynamic_cast<const ColorPaintAgent *>(stored.get());
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->getColor().rgba(), qRgba(255, 0, 0, 128));
    // The tokens after the fourth number are left to the caller.
    EXPECT_EQ(r.rest, QStringLiteral("</Color"));
}

TEST(ColorPaintReader, TagFormsAndUnknownTokens)
{
    // Tags may close with ">", and unknown tokens are passed over.
    const ReadResult r = readBlock("<Color>\n\t<id>c3 <shade 7 <rgba>1\r\n2 3 255 </Color>");
    ASSERT_NE(r.paint, nullptr);
    EXPECT_EQ(r.paint->getId(), QStringLiteral("c3"));
    EXPECT_EQ(static_cast<const ColorPaintAgent &>(*r.paint).getColor().rgba(), qRgba(1, 2, 3, 255));
}

TEST(ColorPaintReader, BlocksThatDefineNothing)
{
    // No paint results when the colour is absent, whether the block is closed or the input ends
    // early. In the last text the numbers come after the closing tag, so they must not count.
    for (const char *text : {"<Color <id c2 </Color", "<Color <id c2", "<Color", "<Color </Color <rgba 1 2 3 4"}) {
        const ReadResult r = readBlock(text);
        EXPECT_EQ(r.paint, nullptr) << text;
        EXPECT_TRUE(r.definitions.isEmpty()) << text;
    }
}

TEST(ColorPaintReader, WithoutIdKeepsItsFreshId)
{
    const ReadResult r = readBlock("<Color <rgba 0 0 255 255 </Color");
    ASSERT_NE(r.paint, nullptr);
    // The generated value cannot be predicted, so its length is checked here and its use as the
    // table key below.
    EXPECT_EQ(r.paint->getId().size(), 16);
    EXPECT_EQ(r.definitions.lookup<PaintAgent>(r.paint->getId()), r.paint);
}

TEST(ColorPaintReader, MalformedComponentsFail)
{
    for (const char *text : {"<Color <rgba 255 x 0 0", "<Color <rgba 300 0 0 0", "<Color <rgba 0 0 0 -1",
                             "<Color <rgba 1 2 3", "<Color <rgba 1 2 3 4.0", "<Color <rgba +1 2 3 0x4"}) {
        DefinitionTable definitions;
        XTokenizer tokenizer(QString::fromLatin1(text));
        tokenizer.nextToken(XTokenizer::tagDelimiters());
        EXPECT_THROW(ColorPaintAgentGeneratorReader().read(tokenizer, definitions), FormatException) << text;
        // A failed block must not leave a half-read entry behind, so the numbers have to be
        // accepted before the paint is stored.
        EXPECT_TRUE(definitions.isEmpty()) << text;
    }
}

TEST(PaintAgentFactory, ClosedRegistry)
{
    const PaintAgentGeneratorPtr color = PaintAgentFactory::getGenerator(QStringLiteral("color"));
    ASSERT_NE(color, nullptr);
    // Pointer comparison again: the factory hands out the one shared generator.
    EXPECT_EQ(color, PaintAgentGeneratorPtr(ColorPaintAgentGenerator::instance()));
    EXPECT_EQ(color->getKind(), QStringLiteral("color"));
    // A name from a file never selects code beyond the table.
    for (const char *kind : {"Color", "ColorPaintAgent", "colorGenerator", "", "NoSuchKind"})
        EXPECT_EQ(PaintAgentFactory::getGenerator(QString::fromLatin1(kind)), nullptr) << kind;
}

TEST(PaintAgentFactory, RecordsOfAnotherKind)
{
    class OtherParam : public PaintParam
    {
    public:
        QString getKind() const override { return QStringLiteral("Unheard"); }
    };
    // The same foreign record gives null from the factory, which looks up the kind, but an
    // exception from a generator that is called directly.
    EXPECT_EQ(PaintAgentFactory::createPaintAgent(OtherParam()), nullptr);
    EXPECT_THROW(ColorPaintAgentGenerator::instance()->createPaintAgent(OtherParam()), StellarcException);
}
