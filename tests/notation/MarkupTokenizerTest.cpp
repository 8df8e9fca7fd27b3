/*
 * Steps a tokenizer through markups and compares the tokens, each written as one line, with the
 * expected lines. One table of markups serves both the text mode test and the threads test.
 * Further tests cover math mode, a mode switched between two tokens, the values cleared from token
 * to token, and random texts that must come to an end. A caller has to read a token's values
 * before asking for the next, since every step replaces them.
 */
#include "notation/MarkupAttributeParser.h"
#include "notation/MarkupTokenizer.h"

#include "NotationTestSupport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using notationtest::attributeLine;
using notationtest::tokenLine;

namespace {

// Every token up to and including END.
QStringList dump(const QString &markup, bool mathMode = false)
{
    MarkupTokenizer tokens;
    tokens.setMathMode(mathMode);
    tokens.setText(markup);
    QStringList lines;
    // The bound keeps a tokenizer that never reaches END from hanging the test; the dump then
    // lacks its END line and the comparison fails.
    for (int i = 0; i <= markup.size() + 1; ++i) {
        tokens.next();
        lines.append(tokenLine(tokens));
        if (tokens.type() == MarkupTokenizer::END)
            break;
    }
    return lines;
}

// A token line gives the type, the value or the keyword with its attributes between dollar signs,
// and the depth after @. A keyword shows the depth outside its group and the matching close the
// same one: in x^{2} the keyword is at 0, the 2 at 1 and the close at 0. The star marks a close
// that does not come straight after text.
struct DumpCase
{
    QString markup;
    QStringList tokens;
};

// One character more than a symbol name may have: after "&" the first 30 letters make one token
// and the last "a" starts another.
const QString ThirtyOne = QString(31, u'a');

// Markups with their tokens in text mode; the threads test reads them too.
const std::vector<DumpCase> &dumpCases()
{
    // A "^" without a brace is plain text. A symbol name swallows one ";" or blank after it but
    // leaves a ")" for the next token, and a backslash word swallows its blank too. An unknown
    // name becomes text without its "&" and ";". Hexadecimal 2192 and decimal 8594 are the same
    // arrow. A stray close takes the depth to -1, and END carries whatever depth is left, such as
    // 1 for an unclosed group. A backslash at the very end gives no token.
    static const std::vector<DumpCase> cases = {
        {u"ab^c"_s, {u"TEXT \"ab^c\" @0"_s, u"END @0"_s}},
        {u"x^{2}"_s,
         {u"TEXT \"x\" @0"_s, u"KEYWORD sup $$ @0"_s, u"TEXT \"2\" @1"_s, u"CLOSE @0"_s, u"END @0"_s}},
        {u"a_{i}"_s,
         {u"TEXT \"a\" @0"_s, u"KEYWORD sub $$ @0"_s, u"TEXT \"i\" @1"_s, u"CLOSE @0"_s, u"END @0"_s}},
        {u"{{a}}"_s,
         {u"KEYWORD tspan $$ @0"_s, u"KEYWORD tspan $$ @1"_s, u"TEXT \"a\" @2"_s, u"CLOSE @1"_s,
          u"CLOSE* @0"_s, u"END @0"_s}},
        {u"{}"_s, {u"KEYWORD tspan $$ @0"_s, u"CLOSE* @0"_s, u"END @0"_s}},
        // A close after text clears the flag a close before it set.
        {u"{}{a}"_s,
         {u"KEYWORD tspan $$ @0"_s, u"CLOSE* @0"_s, u"KEYWORD tspan $$ @0"_s, u"TEXT \"a\" @1"_s,
          u"CLOSE @0"_s, u"END @0"_s}},
        {u"\\frac{$m${a}{b}}"_s,
         {u"KEYWORD frac $m$ @0"_s, u"KEYWORD tspan $$ @1"_s, u"TEXT \"a\" @2"_s, u"CLOSE @1"_s,
          u"KEYWORD tspan $$ @1"_s, u"TEXT \"b\" @2"_s, u"CLOSE @1"_s, u"CLOSE* @0"_s, u"END @0"_s}},
        {u"^{$size=12pt;bold$n}"_s,
         {u"KEYWORD sup $size=12pt;bold$ @0"_s, u"TEXT \"n\" @1"_s, u"CLOSE @0"_s, u"END @0"_s}},
        // A "{" before the second "$": no attribute block, the "$" is text.
        {u"{$x=5{a}"_s,
         {u"KEYWORD tspan $$ @0"_s, u"TEXT \"$x=5\" @1"_s, u"KEYWORD tspan $$ @1"_s, u"TEXT \"a\" @2"_s,
          u"CLOSE @1"_s, u"END @1"_s}},
        {u"{$a}$"_s, {u"KEYWORD tspan $$ @0"_s, u"TEXT \"$a\" @1"_s, u"CLOSE @0"_s, u"TEXT \"$\" @0"_s,
                       u"END @0"_s}},
        {u"{$bold"_s, {u"KEYWORD tspan $$ @0"_s, u"TEXT \"$bold\" @1"_s, u"END @1"_s}},
        {u"{$$a}"_s, {u"KEYWORD tspan $$ @0"_s, u"TEXT \"a\" @1"_s, u"CLOSE @0"_s, u"END @0"_s}},
        {u"&theta)"_s, {u"SYMBOL \"\u03B8\" @0"_s, u"TEXT \")\" @0"_s, u"END @0"_s}},
        {u"&theta;)"_s, {u"SYMBOL \"\u03B8\" @0"_s, u"TEXT \")\" @0"_s, u"END @0"_s}},
        {u"&theta x"_s, {u"SYMBOL \"\u03B8\" @0"_s, u"TEXT \"x\" @0"_s, u"END @0"_s}},
        {u"&bull&"_s, {u"SYMBOL \"\u2022\" @0"_s, u"TEXT \"\" @0"_s, u"END @0"_s}},
        {u"&nosuch;"_s, {u"TEXT \"nosuch\" @0"_s, u"END @0"_s}},
        {u"&#x2192;&#8594&sum}"_s,
         {u"SYMBOL \"\u2192\" @0"_s, u"SYMBOL \"\u2192\" @0"_s, u"SYMBOL \"\u2211\" @0"_s, u"CLOSE* @-1"_s,
          u"END @-1"_s}},
        {u"&"_s + ThirtyOne,
         {u"TEXT \""_s + ThirtyOne.left(30) + u"\" @0"_s, u"TEXT \"a\" @0"_s, u"END @0"_s}},
        {u"\\sin(x)"_s, {u"TEXT \"sin\" @0"_s, u"TEXT \"(x)\" @0"_s, u"END @0"_s}},
        {u"\\sin x"_s, {u"TEXT \"sin\" @0"_s, u"TEXT \"x\" @0"_s, u"END @0"_s}},
        {u"\\abc^{2}"_s,
         {u"TEXT \"abc\" @0"_s, u"KEYWORD sup $$ @0"_s, u"TEXT \"2\" @1"_s, u"CLOSE @0"_s, u"END @0"_s}},
        {u"\\{abc"_s, {u"TEXT \"{abc\" @0"_s, u"END @0"_s}},
        {u"\\\\"_s, {u"TEXT \"\\\" @0"_s, u"END @0"_s}},
        // An escape takes one character (a surrogate pair whole); a blank after it stays.
        {u"\\& x\\\U0001D400"_s, {u"TEXT \"&\" @0"_s, u"TEXT \" x\" @0"_s, u"TEXT \"\U0001D400\" @0"_s,
                                  u"END @0"_s}},
        {u"a\\"_s, {u"TEXT \"a\" @0"_s, u"END @0"_s}},
        {u"}a"_s, {u"CLOSE* @-1"_s, u"TEXT \"a\" @-1"_s, u"END @-1"_s}},
        {QString(), {u"END @0"_s}},
    };
    return cases;
}

// The dump of every token, and of the attribute map each KEYWORD's text
// gives the default parser.
QStringList dumpWithAttributes(const QString &markup)
{
    MarkupTokenizer tokens;
    tokens.setText(markup);
    QStringList lines;
    // END itself is not recorded here, unlike in dump; a lost or extra token still changes the
    // list.
    while (tokens.next() != MarkupTokenizer::END) {
        lines.append(tokenLine(tokens));
        // The attributes belong to the current token only, so they must be parsed before the loop
        // calls next() again.
        if (tokens.type() == MarkupTokenizer::KEYWORD)
            lines.append(attributeLine(tokens.parseAttributes(MarkupAttributeParser::getInstance())));
    }
    return lines;
}

} // namespace

TEST(MarkupTokenizer, TokensOfTextMode)
{
    for (const DumpCase &c : dumpCases())
        EXPECT_EQ(dump(c.markup), c.tokens) << c.markup.toStdString();
}

TEST(MarkupTokenizer, TokensOfMathMode)
{
    // Latin letters, with the blanks among or after them, become MATH tokens; digits, operators
    // and Greek letters stay TEXT. The hyphen turns into the minus sign U+2212 without splitting
    // its run, so 2-1 is a single token while a-b gives three.
    const std::vector<DumpCase> cases = {
        {u"a-b"_s, {u"MATH \"a\" @0"_s, u"TEXT \"\u2212\" @0"_s, u"MATH \"b\" @0"_s, u"END @0"_s}},
        {u"a b"_s, {u"MATH \"a b\" @0"_s, u"END @0"_s}},
        {u"2-1"_s, {u"TEXT \"2\u22121\" @0"_s, u"END @0"_s}},
        {u"x\t+1=y\n"_s,
         {u"MATH \"x\t\" @0"_s, u"TEXT \"+1=\" @0"_s, u"MATH \"y\n\" @0"_s, u"END @0"_s}},
        // Backslash words stay TEXT (drawn upright); scripts still open groups.
        {u"\\sin x^{2}"_s,
         {u"TEXT \"sin\" @0"_s, u"MATH \"x\" @0"_s, u"KEYWORD sup $$ @0"_s, u"TEXT \"2\" @1"_s, u"CLOSE @0"_s,
          u"END @0"_s}},
        {u"\u03B1-&beta"_s, {u"TEXT \"\u03B1\u2212\" @0"_s, u"SYMBOL \"\u03B2\" @0"_s, u"END @0"_s}},
    };
    for (const DumpCase &c : cases)
        EXPECT_EQ(dump(c.markup, true), c.tokens) << c.markup.toStdString();
    // Text mode keeps the hyphen and one run.
    EXPECT_EQ(dump(u"a-b"_s), (QStringList{u"TEXT \"a-b\" @0"_s, u"END @0"_s}));
}

TEST(MarkupTokenizer, ModeChangesTakeEffectAtTheNextToken)
{
    MarkupTokenizer tokens;
    tokens.setText(u"ab{cd}ef"_s);
    ASSERT_EQ(tokens.next(), MarkupTokenizer::TEXT);
    ASSERT_EQ(tokens.next(), MarkupTokenizer::KEYWORD);
    // The keyword has been read but "cd" has not, so the new mode already applies to it. The
    // repeated call shows that the mode is a flag and not a count: one setMathMode(false) further
    // down is enough to leave it.
    tokens.setMathMode(true);
    tokens.setMathMode(true);
    EXPECT_TRUE(tokens.isMathMode());
    EXPECT_EQ(tokens.next(), MarkupTokenizer::MATH_LETTERS);
    EXPECT_EQ(tokens.value(), u"cd"_s);
    EXPECT_EQ(tokens.next(), MarkupTokenizer::CLOSE);
    tokens.setMathMode(false);
    EXPECT_EQ(tokens.next(), MarkupTokenizer::TEXT);
    EXPECT_EQ(tokens.value(), u"ef"_s);
    // A new text starts afresh and keeps the mode.
    tokens.setMathMode(true);
    // The text starts with a stray close, so the reset depth of 0 is checked before the first
    // token changes it.
    tokens.setText(u"}x"_s);
    EXPECT_EQ(tokens.type(), 0);
    EXPECT_EQ(tokens.depth(), 0);
    EXPECT_EQ(tokens.next(), MarkupTokenizer::CLOSE);
    EXPECT_EQ(tokens.next(), MarkupTokenizer::MATH_LETTERS);
}

TEST(MarkupTokenizer, ValuesAreResetAtEveryToken)
{
    MarkupTokenizer tokens;
    tokens.setText(u"\\frac{$m$x}"_s);
    ASSERT_EQ(tokens.next(), MarkupTokenizer::KEYWORD);
    // The dollar signs are not part of the attribute text.
    EXPECT_EQ(tokens.attributeText(), u"m"_s);
    EXPECT_EQ(attributeLine(tokens.parseAttributes(MarkupAttributeParser::getInstance())), u"m=true"_s);
    ASSERT_EQ(tokens.next(), MarkupTokenizer::TEXT);
    // A text token must not show the keyword or attributes of the group it stands in, and asking
    // it for attributes gives no map.
    EXPECT_TRUE(tokens.keyword().isEmpty());
    EXPECT_TRUE(tokens.attributeText().isEmpty());
    EXPECT_FALSE(tokens.parseAttributes(MarkupAttributeParser::getInstance()));
    ASSERT_EQ(tokens.next(), MarkupTokenizer::CLOSE);
    EXPECT_TRUE(tokens.value().isEmpty());
    // END stays END.
    EXPECT_EQ(tokens.next(), MarkupTokenizer::END);
    // Reading on after the end is allowed and repeats END, so a caller that asks once too often
    // gets no stale token.
    EXPECT_EQ(tokens.next(), MarkupTokenizer::END);
}

// Markup comes from documents: whatever the text, every token consumes at
// least one character, so reading ends within size + 1 tokens.
TEST(MarkupTokenizer, EveryTextEndsWithinItsLength)
{
    // The last character takes two UTF-16 units and the loop picks single units, so halves of a
    // surrogate pair turn up alone as well.
    const QString alphabet = u"{}^_&\\$;# =aZ9-\u00A0\U0001D400"_s;
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(72);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        // Lengths run from 0 to 47, which includes the empty text.
        const int length = int(random.bounded(48));
        for (int i = 0; i < length; ++i)
            text += alphabet[qsizetype(random.bounded(quint32(alphabet.size())))];
        for (const bool math : {false, true}) {
            MarkupTokenizer tokens;
            tokens.setMathMode(math);
            tokens.setText(text);
            int count = 0;
            // The count leaves END out and the loop gives up once it exceeds the text's size, so a
            // tokenizer that stands still fails the check below instead of looping forever.
            while (tokens.next() != MarkupTokenizer::END && count <= text.size())
                ++count;
            ASSERT_EQ(tokens.type(), MarkupTokenizer::END) << text.toStdString();
            // With at least one character consumed per token, a text of 5 units gives at most 5
            // tokens before END.
            ASSERT_LE(count, text.size()) << text.toStdString();
        }
    }
}

// Each parse has its tokenizer; the parsers and the symbol table are shared
// read-only, so threads give the same tokens and attributes as this one.
TEST(MarkupTokenizer, ThreadsTokenizeAlike)
{
    QStringList markups;
    for (const DumpCase &c : dumpCases())
        markups.append(c.markup);
    // The table's markups have few attributes, so this one adds sizes, colours, flags and
    // alignment to what the threads parse at the same time.
    markups.append(u"{$size=10pt;fg=#f00;plain;align=right$a}\\matrix{$col=2;linestyle=linewidth:2$x}"_s);
    // The expected dumps are made on this thread before the others start, and from then on they
    // are only read.
    std::vector<QStringList> expected;
    for (const QString &markup : markups)
        expected.push_back(dumpWithAttributes(markup));

    constexpr int Threads = 8;
    constexpr int Rounds = 10000;
    // Each thread adds to its own element only, so the counters need no lock, and the assertion
    // can stay on the main thread.
    std::vector<int> mismatches(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // The index t is captured by value because the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < Rounds; ++round) {
                for (qsizetype i = 0; i < markups.size(); ++i) {
                    if (dumpWithAttributes(markups.at(i)) != expected.at(std::size_t(i)))
                        ++mismatches[std::size_t(t)];
                }
            }
        });
    }
    // All threads must be joined before the counters are read and before the vector is destroyed,
    // since destroying a joinable std::thread ends the program.
    for (std::thread &thread : threads)
        thread.join();
    // Comparing the whole vector shows on failure which threads went wrong and how often.
    EXPECT_EQ(mismatches, std::vector<int>(Threads, 0));
}
