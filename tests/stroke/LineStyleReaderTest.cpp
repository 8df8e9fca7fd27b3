/*
 * Reads line style blocks with BasicStrokeGenerator and finds generators and strokes through
 * StrokeFactory. A successful read takes tokens up to the end tag or the end of input, builds a
 * stroke and enters it in the DefinitionTable under its identifier. Text that is no number raises
 * FormatException, numbers that make no valid stroke raise StellarcException, and both leave the
 * table empty. The factory's registry is looked up by kind and shared between the tests, so a
 * registration outlives the test that makes it.
 */
#include "stroke/BasicStrokeGenerator.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/DefinitionTable.h"
#include "util/FormatException.h"
#include "util/XTokenizer.h"

#include <gtest/gtest.h>

namespace {

// What one read produced, kept together so that a test can compare the returned stroke with the
// table entry and see how far the reader went.
struct ReadResult {
    GenericStrokePtr stroke;
    DefinitionTable definitions;
    QString rest;
};

// The blocks start at their first inner tag, without an opening one.
ReadResult readBlock(const char *text)
{
    ReadResult result;
    XTokenizer tokenizer(QString::fromLatin1(text));
    result.stroke = BasicStrokeGenerator::instance()->read(tokenizer, result.definitions);
    // Has to come after the read, because both take tokens from the same tokenizer; it yields the
    // first token the reader left.
    result.rest = StrokeGenerator::nextToken(tokenizer);
    return result;
}

} // namespace

TEST(LineStyleReader, OnlyAWidth)
{
    const ReadResult r = readBlock("<id s1 <line-width 3 </LineStyle <next");
    ASSERT_NE(r.stroke, nullptr);
    EXPECT_EQ(r.stroke->getId(), QStringLiteral("s1"));
    EXPECT_EQ(r.stroke->getLineWidth(), 3.0f);
    // The defaults of the reader are not those of an empty BasicStrokeParam: the join is bevel
    // instead of miter, and the miter limit is 1 instead of 2.
    EXPECT_EQ(r.stroke->getLineJoin(), GenericStroke::JOIN_BEVEL);
    EXPECT_EQ(r.stroke->getEndCap(), GenericStroke::CAP_BUTT);
    EXPECT_EQ(r.stroke->getMiterLimit(), 1.0f);
    EXPECT_FALSE(r.stroke->isDashed());
    EXPECT_EQ(r.definitions.lookup<GenericStroke>(QStringLiteral("s1")), r.stroke);
    EXPECT_EQ(r.rest, QStringLiteral("<next")); // "</LineStyle" is taken
}

TEST(LineStyleReader, AllTags)
{
    // Tag names are accepted with or without a closing bracket, and the unknown tag "<odd" is
    // passed over together with its value. The width comes after the dashes here, so the order of
    // the tags is not fixed to the one above.
    const ReadResult r = readBlock("<id>dashy <line-join> round <line-cap square <miter-limit 4.5\n"
                                   "<dash-array 6 2.5 1 </dash-array <dash-phase 3 <line-width 2 <odd 9 </LineStyle>");
    ASSERT_NE(r.stroke, nullptr);
    EXPECT_EQ(r.stroke->getId(), QStringLiteral("dashy"));
    EXPECT_EQ(r.stroke->getLineWidth(), 2.0f);
    EXPECT_EQ(r.stroke->getLineJoin(), GenericStroke::JOIN_ROUND);
    EXPECT_EQ(r.stroke->getEndCap(), GenericStroke::CAP_SQUARE);
    EXPECT_EQ(r.stroke->getMiterLimit(), 4.5f);
    EXPECT_EQ(r.stroke->getDashArray(), (QList<float>{6.0f, 2.5f, 1.0f}));
    // The value must still be a number: "<dash-phase -" is among the failures below.
    EXPECT_EQ(r.stroke->getDashPhase(), 0.0f); // read, not used
}

TEST(LineStyleReader, WordsAndEnds)
{
    // Words are matched by case and an unknown one is no error: "Miter" falls back to bevel and
    // "flat" to butt. A block without tags gives a stroke made of defaults.
    const struct {
        const char *text;
        int join;
        int cap;
    } cases[] = {
        {"<line-join miter <line-cap round </LineStyle", GenericStroke::JOIN_MITER, GenericStroke::CAP_ROUND},
        {"<line-join Miter <line-cap flat </LineStyle", GenericStroke::JOIN_BEVEL, GenericStroke::CAP_BUTT},
        {"<line-join round <line-cap butt", GenericStroke::JOIN_ROUND, GenericStroke::CAP_BUTT}, // end of input
        {"", GenericStroke::JOIN_BEVEL, GenericStroke::CAP_BUTT},
    };
    for (const auto &c : cases) {
        const ReadResult r = readBlock(c.text);
        ASSERT_NE(r.stroke, nullptr) << c.text;
        EXPECT_EQ(r.stroke->getLineJoin(), c.join) << c.text;
        EXPECT_EQ(r.stroke->getEndCap(), c.cap) << c.text;
        // Without "<id" the stroke keeps its fresh identifier.
        EXPECT_EQ(r.stroke->getId().size(), 16) << c.text;
        // The fresh identifier is also the key in the table, so a stroke without a name can be
        // found too.
        EXPECT_EQ(r.definitions.lookup<GenericStroke>(r.stroke->getId()), r.stroke) << c.text;
    }
    // A dash list cut short by the end of input still counts.
    const ReadResult cut = readBlock("<dash-array 4 2");
    ASSERT_NE(cut.stroke, nullptr);
    EXPECT_EQ(cut.stroke->getDashArray(), (QList<float>{4.0f, 2.0f}));
}

TEST(LineStyleReader, Failures)
{
    // NaN and Infinity do not count as numbers here, one bad word spoils a whole dash list, and
    // the last text ends before its value.
    const char *malformed[] = {"<line-width x </LineStyle", "<line-width NaN", "<miter-limit Infinity",
                               "<dash-array 4 two </dash-array", "<dash-phase - </LineStyle", "<line-width"};
    for (const char *text : malformed) {
        DefinitionTable definitions;
        XTokenizer tokenizer(QString::fromLatin1(text));
        EXPECT_THROW(BasicStrokeGenerator::instance()->read(tokenizer, definitions), FormatException) << text;
        EXPECT_TRUE(definitions.isEmpty());
    }
    // These parse, but the values are refused when the stroke is built: a negative width, or a
    // dash list that is empty, all zero or has a negative entry.
    const char *invalid[] = {"<id w <line-width -1 </LineStyle", "<dash-array </dash-array </LineStyle",
                             "<dash-array 0 0 </dash-array", "<dash-array -1 2 </dash-array",
                             "<line-join miter <miter-limit 0.5 </LineStyle"};
    for (const char *text : invalid) {
        DefinitionTable definitions;
        XTokenizer tokenizer(QString::fromLatin1(text));
        // A miter limit below 1 is raised by the record, so that block reads.
        if (QByteArray(text).contains("miter-limit")) {
            // The limit 0.5 has become 1, which a miter join accepts.
            EXPECT_EQ(BasicStrokeGenerator::instance()->read(tokenizer, definitions)->getMiterLimit(), 1.0f);
            continue;
        }
        EXPECT_THROW(BasicStrokeGenerator::instance()->read(tokenizer, definitions), StellarcException) << text;
        EXPECT_TRUE(definitions.isEmpty());
    }
}

TEST(StrokeFactory, ClosedRegistryAndDefault)
{
    const StrokeGeneratorPtr classic = StrokeFactory::getGenerator(QStringLiteral("Classic"));
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic, StrokeGeneratorPtr(BasicStrokeGenerator::instance()));
    EXPECT_EQ(classic->getKind(), QStringLiteral("Classic"));
    // Only the exact kind finds a generator; another case or a class name gives null instead of an
    // exception.
    for (const char *kind : {"classic", "BasicStroke", "ClassicGenerator", "", "MyBasicStroke"})
        EXPECT_EQ(StrokeFactory::getGenerator(QString::fromLatin1(kind)), nullptr) << kind;

    const GenericStrokePtr a = StrokeFactory::createDefaultStroke();
    const GenericStrokePtr b = StrokeFactory::createDefaultStroke();
    // Each call makes a new stroke with its own identifier, although all of them equal one built
    // from an empty record.
    ASSERT_NE(a, b);
    EXPECT_NE(a->getId(), b->getId());
    EXPECT_EQ(a->getLineWidth(), 1.0f);
    EXPECT_EQ(a->getMiterLimit(), 2.0f);
    EXPECT_EQ(a->getEndCap(), GenericStroke::CAP_BUTT);
    EXPECT_EQ(a->getLineJoin(), GenericStroke::JOIN_MITER);
    EXPECT_FALSE(a->isDashed());
    EXPECT_EQ(a->getDashPhase(), 0.0f);
    EXPECT_TRUE(a->equals(*StrokeFactory::createStroke(BasicStrokeParam())));
}

TEST(StrokeFactory, RecordsOfAnotherKind)
{
    class OtherParam : public StrokeParam
    {
    public:
        QString getKind() const override { return QStringLiteral("Calligraphic"); }
    };
    // The factory answers null for a kind it has no generator for, so its callers must check the
    // result. The generator itself throws when handed a record of a foreign type.
    EXPECT_EQ(StrokeFactory::createStroke(OtherParam()), nullptr);
    EXPECT_THROW(BasicStrokeGenerator::instance()->createStroke(OtherParam()), StellarcException);
}

TEST(StrokeFactory, RegisterReplacesByKind)
{
    // A generator registered under a kind answers for it; "Classic" comes back after.
    class Wide : public BasicStrokeGenerator
    {
    public:
        QString getKind() const override { return QStringLiteral("Wide"); }
    };
    const auto wide = std::make_shared<Wide>();
    // Nothing here takes "Wide" out again, so other tests in the same run must not count on that
    // kind being absent.
    StrokeFactory::registerGenerator(wide);
    EXPECT_EQ(StrokeFactory::getGenerator(QStringLiteral("Wide")), StrokeGeneratorPtr(wide));
    EXPECT_EQ(StrokeFactory::getGenerator(QStringLiteral("Classic")), StrokeGeneratorPtr(BasicStrokeGenerator::instance()));
}
