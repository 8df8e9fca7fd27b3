#include "util/LineBreaker.h"
#include "util/TextEngine.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
// A face with ligatures ("fi", "ffl"): its glyphs do not map one to one.
const TextFont Dejavu16(u"DejaVu Sans"_s, false, false, 16.0f);

QList<int> lineBreakOpportunities(const QString &text)
{
    QList<int> at;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        at.append(int(p));
    return at;
}

} // namespace

TEST(PrefixAdvances, GiveTheAdvanceOfEveryBeginning)
{
    QString latin;
    while (latin.size() < 300)
        latin += u"The office staff fixed a flaw, AVAWAY Tom. "_s;
    struct Case
    {
        const char *name;
        TextFont font;
        QString text;
    };
    const std::vector<Case> cases = {
        {"latin", Serif16, latin},
        {"ligatures", Dejavu16, latin},
        {"right to left", Serif16, u"abc \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD def"_s},
        {"surrogates and marks", Dejavu16, u"x\U0001D400\U0001D401 e\u0301e\u0301 y"_s},
        {"one long word", Serif16, QString(500, u'W')},
    };
    for (const Case &c : cases) {
        const QList<qreal> prefix = TextEngine::prefixAdvances(c.font, c.text);
        ASSERT_EQ(prefix.size(), c.text.size() + 1) << c.name;
        EXPECT_EQ(prefix.first(), 0.0) << c.name;
        for (qsizetype i = 1; i < prefix.size(); ++i)
            EXPECT_GE(prefix.at(i), prefix.at(i - 1) - 1.0) << c.name << " " << i;
        // A line from one place where it may break to a later one, blanks at
        // its end left out, is as wide as its own advance, but for the
        // kerning across one cut between two pieces (and for right-to-left
        // text, across the pieces' glyph order).
        QList<int> starts{0};
        starts += lineBreakOpportunities(c.text);
        for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
            for (qsizetype j = i + 1; j < starts.size() && starts.at(j) - starts.at(i) <= 40; ++j) {
                int end = starts.at(j);
                while (end > starts.at(i) && c.text.at(end - 1).isSpace())
                    --end;
                const QString line = c.text.mid(starts.at(i), end - starts.at(i));
                EXPECT_NEAR(prefix.at(end) - prefix.at(starts.at(i)), TextEngine::advance(c.font, line), 1.0)
                    << c.name << " '" << line.toStdString() << "'";
            }
        }
    }
    // Pieces without kerning between them add up exactly.
    const QString word(500, u'W');
    EXPECT_NEAR(TextEngine::prefixAdvances(Serif16, word).last(), TextEngine::advance(Serif16, word), 1e-6);
    EXPECT_EQ(TextEngine::prefixAdvances(Serif16, QString()), QList<qreal>{0.0});
    EXPECT_EQ(TextEngine::prefixAdvances(Serif16.withSize(0.0f), u"ab"_s), (QList<qreal>{0.0, 0.0, 0.0}));
    // Inside a surrogate pair: the advance of the pair's start.
    const QList<qreal> pair = TextEngine::prefixAdvances(Dejavu16, u"x\U0001D400"_s);
    EXPECT_EQ(pair.at(2), pair.at(1));
}

TEST(WordWiseLineBreaker, FirstLinesBreakBetweenWordsLaterOnesInsideTooLongWords)
{
    const QString text = u"one two three WWWWWWWWWWWW"_s;
    const int length = int(text.size());
    LineBreaker breaker(text, Serif16, LineBreaker::Mode::WordWise);
    const qreal oneTwo = TextEngine::advance(Serif16, u"one two"_s);
    // Word boundaries only: the blank after "two" hangs.
    EXPECT_EQ(breaker.firstOffset(oneTwo + 0.01, length), 8);
    EXPECT_EQ(breaker.firstOffset(oneTwo - 0.01, length), 4);
    EXPECT_EQ(breaker.firstOffset(5.0, length), 0) << "not even the first word fits";
    EXPECT_EQ(breaker.firstOffset(std::nan(""), length), 0);
    EXPECT_EQ(breaker.firstOffset(1000.0, 6), 6) << "the limit ends the line";
    EXPECT_EQ(breaker.nextOffset(oneTwo + 0.01, length), 8);
    EXPECT_EQ(breaker.nextOffset(5.0, length), 1) << "one character at least";
    EXPECT_EQ(breaker.position(), 0) << "asking moves nothing";

    // From the long word on: as much of it as fits.
    breaker.setPosition(14);
    const qreal w = TextEngine::advance(Serif16, u"W"_s);
    EXPECT_EQ(breaker.firstOffset(5.0 * w + 0.01, length), 14);
    EXPECT_EQ(breaker.nextOffset(5.0 * w + 0.01, length), 19);
    EXPECT_EQ(breaker.nextOffset(0.0, length), 15);
    EXPECT_EQ(breaker.nextOffset(1000.0, length), length);
    breaker.setPosition(length);
    EXPECT_EQ(breaker.nextOffset(10.0, length), length);

    // A surrogate pair is one character.
    const QString pairs = u"\U0001D400\U0001D401\U0001D402"_s;
    LineBreaker pairBreaker(pairs, Dejavu16, LineBreaker::Mode::WordWise);
    EXPECT_EQ(pairBreaker.nextOffset(0.5, int(pairs.size())), 2);
    pairBreaker.setPosition(2);
    EXPECT_EQ(pairBreaker.nextOffset(0.5, int(pairs.size())), 4);
}
