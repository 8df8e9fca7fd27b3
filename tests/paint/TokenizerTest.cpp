/*
 * Checks how text is split into tokens by a set of delimiter characters that may change from one
 * read to the next. The set passed to a read stays in force for later reads, and the delimiter
 * that ended a token is not consumed until the next read. Running out of tokens raises an
 * exception in StringTokenizer itself, while PaintAgentGeneratorReader::nextToken answers with the
 * text "NULL".
 */
#include "format/paints/PaintAgentGeneratorReader.h"
#include "util/StellarcException.h"
#include "util/StringTokenizer.h"
#include "util/XTokenizer.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList allTokens(StringTokenizer &tokenizer)
{
    QStringList tokens;
    while (tokenizer.hasMoreTokens())
        tokens.append(tokenizer.nextToken());
    return tokens;
}

} // namespace

TEST(StringTokenizer, SplitsWithoutEmptyTokens)
{
    // A null delimiters entry selects the constructor without a set, whose default splits at
    // space, tab, line feed, carriage return and form feed, as the first case shows.
    const struct {
        const char *text;
        const char *delimiters;
        QStringList tokens;
    } cases[] = {
        {"a b\tc\nd\re\ff", nullptr, {"a", "b", "c", "d", "e", "f"}},
        {"  lead  and   trail  ", nullptr, {"lead", "and", "trail"}},
        {"", nullptr, {}},
        {" \t\n ", nullptr, {}},
        {"rgb(1,2, 3)", " ,()", {"rgb", "1", "2", "3"}},
        {"<id c1>", " >", {"<id", "c1"}},
        {"a\u00a0b", nullptr, {"a\u00a0b"}}, // only the given characters split
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        StringTokenizer tokenizer = c.delimiters ? StringTokenizer(text, QString::fromLatin1(c.delimiters))
                                                 : StringTokenizer(text);
        // Counting comes first because allTokens uses the tokenizer up; the full list afterwards
        // also proves that counting moves nothing.
        EXPECT_EQ(tokenizer.countTokens(), c.tokens.size()) << c.text;
        EXPECT_EQ(allTokens(tokenizer), c.tokens) << c.text;
    }
}

TEST(StringTokenizer, DelimiterSetIsSticky)
{
    StringTokenizer tokenizer(QStringLiteral("<background (255,0, 0)> <dimension 8"));
    EXPECT_EQ(tokenizer.nextToken(QStringLiteral(" >")), QStringLiteral("<background"));
    // A new set applies from the delimiter the last token stopped at.
    EXPECT_EQ(tokenizer.nextToken(QStringLiteral(" ,()>")), QStringLiteral("255"));
    EXPECT_EQ(tokenizer.nextToken(), QStringLiteral("0"));
    EXPECT_EQ(tokenizer.nextToken(), QStringLiteral("0"));
    // The run ")> " is skipped as a whole, but "<" is not in the set and stays part of the token.
    EXPECT_EQ(tokenizer.nextToken(), QStringLiteral("<dimension"));
    EXPECT_EQ(tokenizer.delimiters(), QStringLiteral(" ,()>"));
    // Counts what is still ahead, here just "8", not the tokens already taken.
    EXPECT_EQ(tokenizer.countTokens(), 1);
    EXPECT_EQ(tokenizer.nextToken(), QStringLiteral("8"));
    EXPECT_FALSE(tokenizer.hasMoreTokens());
    EXPECT_THROW(tokenizer.nextToken(), StellarcException);
}

TEST(StringTokenizer, SwitchingSetsMidText)
{
    // The character after a token belongs to the next read's set: with ">"
    // no longer a delimiter it starts the next token.
    StringTokenizer tokenizer(QStringLiteral("<a>b c"));
    EXPECT_EQ(tokenizer.nextToken(QStringLiteral(" >")), QStringLiteral("<a"));
    EXPECT_EQ(tokenizer.nextToken(QStringLiteral(" ")), QStringLiteral(">b"));
    EXPECT_EQ(tokenizer.nextToken(), QStringLiteral("c"));
}

TEST(XTokenizer, ReadsPastTheEndAsNull)
{
    XTokenizer tokenizer(QStringLiteral("<id c1>  "));
    EXPECT_EQ(PaintAgentGeneratorReader::nextToken(tokenizer, XTokenizer::tagDelimiters()), QStringLiteral("<id"));
    EXPECT_EQ(PaintAgentGeneratorReader::nextToken(tokenizer), QStringLiteral("c1"));
    // Only ">" and blanks are left: nothing with the tag set.
    EXPECT_EQ(PaintAgentGeneratorReader::nextToken(tokenizer), QStringLiteral("NULL"));
    // The failed read did not move past the ">", so a set that lacks this character still finds it
    // as a token.
    EXPECT_EQ(PaintAgentGeneratorReader::nextToken(tokenizer, QStringLiteral(" ,()")), QStringLiteral(">"));
    EXPECT_EQ(PaintAgentGeneratorReader::nextToken(tokenizer, QStringLiteral(" ,()")), QStringLiteral("NULL"));
}
