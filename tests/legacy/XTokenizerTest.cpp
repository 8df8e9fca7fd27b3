/*
 * Checks how the tokenizer cuts a text by the delimiter set in force, and where its longer reads,
 * readText and readPath, leave the position. Tests run over short literals and read them from
 * front to back. Since a read consumes text and can change the current set, the expectations
 * within a test depend on their order.
 */
#include "util/FormatException.h"
#include "util/XTokenizer.h"

#include <gtest/gtest.h>

namespace {

QStringList allTokens(XTokenizer &tokens, const QString &delimiters)
{
    QStringList out;
    // The end is found by comparing values, so a real token spelled like the end token would stop
    // the loop too.
    for (QString token = tokens.next(delimiters); token != XTokenizer::endToken(); token = tokens.next(delimiters))
        out.append(token);
    return out;
}

TEST(XTokenizerTest, SplitsByTheSetGiven)
{
    struct Case {
        QString delimiters;
        QStringList expected;
    };
    // On a,b(c)>d the tag set cuts only at the angle bracket, while the value set cuts at comma
    // and parentheses but leaves the bracket on the last token.
    const Case cases[] = {
        {XTokenizer::documentValueDelimiters(), {"a", "b", "c", "d"}},
        {XTokenizer::tagTokenDelimiters(), {"a", "b", "c", "d"}},
        {XTokenizer::tagDelimiters(), {"a,b(c)", "d"}},
        {XTokenizer::valueDelimiters(), {"a", "b", "c", ">d"}},
    };
    for (const Case &c : cases) {
        XTokenizer tokens(QStringLiteral("a,b(c)>d"));
        EXPECT_EQ(allTokens(tokens, c.delimiters), c.expected) << c.delimiters.toStdString();
    }
}

TEST(XTokenizerTest, SetStaysCurrentForPlainReads)
{
    XTokenizer tokens(QStringLiteral("<background x 255,0,(0),128 <next"));
    EXPECT_EQ(tokens.next(XTokenizer::tagDelimiters()), "<background");
    EXPECT_EQ(tokens.next(XTokenizer::documentValueDelimiters()), "x");
    EXPECT_EQ(tokens.next(), "255");
    EXPECT_EQ(tokens.next(), "0");
    EXPECT_EQ(tokens.next(), "0");
    // Neighbouring delimiters, as in the comma and parenthesis before the second 0, give no empty
    // tokens in between.
    EXPECT_EQ(tokens.next(), "128");
    // A read with the tag set makes it current again.
    XTokenizer tagged(QStringLiteral("<a b,c d,e"));
    EXPECT_EQ(tagged.next(XTokenizer::tagDelimiters()), "<a");
    EXPECT_EQ(tagged.next(), "b,c");
    EXPECT_EQ(tagged.next(), "d,e");
}

TEST(XTokenizerTest, PastTheEndEveryReadIsNull)
{
    XTokenizer tokens(QStringLiteral("  only  "));
    EXPECT_EQ(tokens.next(), "only");
    // Reading on, or changing the set, does not bring the tokenizer back from its end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tokens.next(), "NULL");
        EXPECT_EQ(tokens.next(XTokenizer::tagDelimiters()), "NULL");
    }
    // Here the end shows as empty text and an empty path, neither as the end token nor as an
    // exception.
    EXPECT_EQ(tokens.readText(QStringLiteral("</x")), "");
    EXPECT_TRUE(tokens.readPath().isEmpty());
}

TEST(XTokenizerTest, ReadTextKeepsTheCharacters)
{
    struct Case {
        QString text;
        QString expected;
        // What the next tag read must give, which shows that the closing tag was consumed; NULL
        // when nothing follows.
        QString after;
    };
    // Quotes and CDATA marks are taken off and inner blanks kept; unquoted text loses only its
    // outer blanks.
    const Case cases[] = {
        {"<desc \"x  y\" </desc <z", "x  y", "<z"},
        {"<desc <![CDATA[<x>]]> </desc <z", "<x>", "<z"},
        {"<desc  two\n  lines\tand  blanks  </desc <z", "two\n  lines\tand  blanks", "<z"},
        {"<desc> inside the tag </desc> <z", "inside the tag", "<z"},
        {"<desc \"two\nlines\" </desc", "two\nlines", "NULL"},
        {"<desc runs to the end", "runs to the end", "NULL"},
    };
    for (const Case &c : cases) {
        XTokenizer tokens(c.text);
        ASSERT_EQ(tokens.next(XTokenizer::tagDelimiters()), "<desc");
        EXPECT_EQ(tokens.readText(QStringLiteral("</desc")), c.expected) << c.text.toStdString();
        EXPECT_EQ(tokens.next(XTokenizer::tagDelimiters()), c.after) << c.text.toStdString();
    }
}

TEST(XTokenizerTest, ReadPathReadsSegmentsAndRule)
{
    XTokenizer tokens(QStringLiteral("m 0 0 l 100,0 q 1 2 3 4 c 1 2 3 4 5 6 z evenodd </path <next"));
    const GeneralPath path = tokens.readPath();
    // The closing z counts as a segment, the winding rule word does not.
    ASSERT_EQ(path.segmentCount(), 5);
    EXPECT_EQ(path.segmentType(0), GeneralPath::SEG_MOVETO);
    EXPECT_EQ(path.segmentType(1), GeneralPath::SEG_LINETO);
    EXPECT_EQ(path.segmentType(2), GeneralPath::SEG_QUADTO);
    EXPECT_EQ(path.segmentType(3), GeneralPath::SEG_CUBICTO);
    EXPECT_EQ(path.segmentType(4), GeneralPath::SEG_CLOSE);
    EXPECT_EQ(path.getWindingRule(), GeneralPath::WIND_EVEN_ODD);
    EXPECT_EQ(tokens.next(XTokenizer::tagDelimiters()), "<next");

    // Path data without its closing tag ends at the next tag, which stays.
    XTokenizer open(QStringLiteral("m 1 2 l 3 4 <fill_use c1"));
    EXPECT_EQ(open.readPath().segmentCount(), 2);
    EXPECT_EQ(open.next(XTokenizer::tagDelimiters()), "<fill_use");
}

TEST(XTokenizerTest, ReadPathRejectsWhatIsNoGeometry)
{
    // In turn: numbers that are not finite (1e999 overflows), a line before any move, an unknown
    // command, and a point without its y.
    for (const char *text : {"m 0 NaN", "m 0 Infinity", "m 0 1e999", "l 1 2", "m 0 0 x 1", "m 0 0 l 1"}) {
        XTokenizer tokens(QString::fromLatin1(text));
        EXPECT_THROW(tokens.readPath(), FormatException) << text;
    }
    // Four segments against a limit of 3 throw; the path is not cut short.
    XTokenizer many(QStringLiteral("m 0 0 l 1 1 l 2 2 l 3 3"));
    EXPECT_THROW(many.readPath(3), FormatException);
}

} // namespace
