/*
 * Checks how plain text becomes lines: split cuts at line terminators only, lines also wraps to a
 * width, and LineBreaker answers where a single line would end. Widths are checked with
 * TextEngine's advance for the same font. Blanks at the end of a line may hang over the width, so
 * they are taken off before a line is measured.
 */
#include "util/LineBreaker.h"
#include "util/PlainTextLines.h"
#include "util/TextEngine.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>

namespace {

const TextFont Serif16(QStringLiteral("Times New Roman"), false, false, 16.0f);

// A line of blanks alone is trimmed to nothing and measures as the empty text.
qreal widthWithoutTrailingBlanks(const QString &line)
{
    QString trimmed = line;
    while (!trimmed.isEmpty() && trimmed.back().isSpace())
        trimmed.chop(1);
    return TextEngine::advance(Serif16, trimmed);
}

} // namespace

TEST(PlainTextLines, SplitsAtEveryLineTerminator)
{
    // A terminator ends a line and does not open a new one, so "c\n" gives no empty line after it
    // and an empty text gives no lines at all. "\r\n" counts once, but "\n\r" counts as two, which
    // leaves an empty second line.
    const struct
    {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"ab", {"ab"}},
        {"ab\ncd", {"ab", "cd"}},
        {"a\r\nb\rc\n", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlainTextLines::split(QString::fromUtf8(c.text)), c.lines) << c.text;
}

TEST(PlainTextLines, WrapsAParagraphWithinTheWidth)
{
    const QString text = texttest::paragraph();
    const QStringList lines = PlainTextLines::lines(text, Serif16, true, 508.0);
    ASSERT_GE(lines.size(), 5);
    for (const QString &line : lines) {
        EXPECT_LE(widthWithoutTrailingBlanks(line), 508.0) << line.toStdString();
        EXPECT_FALSE(line.isEmpty());
    }
    // Joining without a separator restores the text only if the blanks at the breaks stay on their
    // lines.
    EXPECT_EQ(lines.join(QString()), text);
    // Breaks fall between words, and each line is as long as fits: the next
    // line's first word would not have fitted.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines.at(i).endsWith(u' ')) << lines.at(i).toStdString();
        // Section 0 up to the first blank is the next line's first word. Adding it must exceed the
        // width, otherwise the break came too early.
        const QString withNextWord = lines.at(i) + lines.at(i + 1).section(u' ', 0, 0);
        EXPECT_GT(widthWithoutTrailingBlanks(withNextWord), 508.0) << lines.at(i).toStdString();
    }
    // Without wrapping the paragraph stays one line.
    EXPECT_EQ(PlainTextLines::lines(text, Serif16, false, 508.0), QStringList{text});
}

TEST(PlainTextLines, NewlinesAlwaysBreakAndLongWordsBreakInside)
{
    EXPECT_EQ(PlainTextLines::lines(QStringLiteral("ab\ncd"), Serif16, true, 508.0),
              (QStringList{QStringLiteral("ab"), QStringLiteral("cd")}));
    EXPECT_EQ(PlainTextLines::lines(QStringLiteral("a\r\nb\rc\n"), Serif16, true, 508.0),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(PlainTextLines::lines(QStringLiteral("a\n\nb\n"), Serif16, true, 508.0),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));

    // One word of about 2000 px.
    const QString word = QString(u'm').repeated(160);
    // At this width the word needs four pieces, and with "go " in front that makes the five lines
    // asked for below.
    ASSERT_GT(TextEngine::advance(Serif16, word), 1900.0);
    const QStringList pieces = PlainTextLines::lines(QStringLiteral("go ") + word + QStringLiteral(" on"),
                                                     Serif16, true, 508.0);
    ASSERT_GE(pieces.size(), 5);
    // The long word does not fill up the rest of this line; it starts on a line of its own and is
    // cut there.
    EXPECT_EQ(pieces.first(), QStringLiteral("go "));
    EXPECT_EQ(pieces.join(QString()), QStringLiteral("go ") + word + QStringLiteral(" on"));
    for (const QString &piece : pieces)
        EXPECT_LE(widthWithoutTrailingBlanks(piece), 508.0);

    // A width narrower than one character still makes progress.
    EXPECT_EQ(PlainTextLines::lines(QStringLiteral("abc"), Serif16, true, 1.0),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // A width of zero also puts one character on each line, so wrapping ends.
    EXPECT_EQ(PlainTextLines::lines(QStringLiteral("abc"), Serif16, true, 0.0).size(), 3);
}

TEST(LineBreaker, AnswersBreaksFromItsPositionWithinTheLimit)
{
    const QString text = QStringLiteral("one two three four");
    LineBreaker breaker(text, Serif16);
    const qreal upToTwo = TextEngine::advance(Serif16, QStringLiteral("one two"));
    // Offset 8 is just past the blank after "two". That blank belongs to the line although the
    // width allows only one pixel beyond the word.
    EXPECT_EQ(breaker.nextOffset(upToTwo + 1.0, int(text.size())), 8);
    EXPECT_EQ(breaker.position(), 0) << "asking moves nothing";
    // Offset 5 lies inside "two", so the limit cuts a word even where the width has room for the
    // whole text.
    EXPECT_EQ(breaker.nextOffset(1000.0, 5), 5) << "the limit caps the line";
    breaker.setPosition(8);
    // The answer is an offset into the whole text, not a length from the position: "three " covers
    // 8 to 13, so the next line starts at 14.
    EXPECT_EQ(breaker.nextOffset(upToTwo + 1.0, int(text.size())), 14);
    breaker.setPosition(int(text.size()));
    // At the end the answer is the position itself, so a caller that loops has to stop there.
    EXPECT_EQ(breaker.nextOffset(100.0, int(text.size())), int(text.size()));
}
