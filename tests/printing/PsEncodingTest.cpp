/*
 * Checks two text writers without a file or a painter: PsNumberFormat against a table of expected
 * strings, and Ascii85Encoder by decoding its text back and comparing the bytes. Line length and
 * line starts are checked apart, since the decoder skips line breaks and would not notice them.
 */
#include "export/Ascii85Encoder.h"
#include "export/PsNumberFormat.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Reads base-85 text back, as PostScript's ASCII85Decode does.
QByteArray decodeAscii85(const QByteArray &text)
{
    QByteArray bytes;
    // Five digits can reach 85^5 - 1 = 4437053124, which does not fit in 32 bits.
    quint64 group = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '~')
            break;
        if (c == ' ' || c == '\n')
            continue;
        if (c == 'z' && count == 0) {
            bytes.append(4, '\0');
            continue;
        }
        group = group * 85 + quint64(c - '!');
        if (++count == 5) {
            for (int i = 3; i >= 0; --i)
                bytes.append(char((group >> (8 * i)) & 0xFF));
            group = 0;
            count = 0;
        }
    }
    // A tail of n characters holds n - 1 bytes. Filling up with the highest digit, 84, makes up
    // for the digits cut off: "@/" gives 31 and 14, then 84 three times, and the top byte is 97,
    // 'a'; zeros instead would give 96.
    if (count > 0) {
        const int kept = count - 1;
        for (int i = count; i < 5; ++i)
            group = group * 85 + 84;
        for (int i = 3; i >= 4 - kept; --i)
            bytes.append(char((group >> (8 * i)) & 0xFF));
    }
    return bytes;
}

} // namespace

TEST(PsNumberFormat, NumbersArePlainShortDecimals)
{
    struct Case {
        double value;
        int decimals;
        const char *text;
    };
    // Halves round upward, so -2.5 gives -2 and 2.5 gives 3. Results that round to zero lose their
    // sign, small values get no exponent, huge ones stop at ten million either way, and NaN
    // becomes 0.
    const Case cases[] = {
        {12.5, 3, "12.5"},
        {3.0, 3, "3"},
        {-0.0, 3, "0"},
        {-0.0001, 3, "0"},
        {1e-05, 6, "0.00001"},
        {0.1 + 0.2, 3, "0.3"},
        {-2.5, 0, "-2"},
        {2.5, 0, "3"},
        {-1.23456, 2, "-1.23"},
        {0.939692620785908, 6, "0.939693"},
        {123456.789, 0, "123457"},
        {1e30, 3, "10000000"},
        {-1e30, 3, "-10000000"},
        {std::numeric_limits<double>::infinity(), 3, "10000000"},
        {-std::numeric_limits<double>::infinity(), 3, "-10000000"},
        {std::numeric_limits<double>::quiet_NaN(), 3, "0"},
        {7.25, 9, "7.25"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PsNumberFormat::format(c.value, c.decimals), QByteArray(c.text));
    }
}

TEST(Ascii85Encoder, EncodesAnyBytesInShortLinesEndedByTheMarker)
{
    QList<QByteArray> inputs = {QByteArray(), QByteArray("a"), QByteArray("ab"), QByteArray("abc"),
                                QByteArray(4, '\0'), QByteArray(9, '\0'), QByteArray("\xff\xff\xff\xff", 4)};
    // 5003 is 4 * 1250 + 3, so the input ends in a partial group; the fixed seed repeats the same
    // bytes on each run.
    QByteArray random(5003, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &c : random)
        c = char(generator.bounded(256));
    inputs.append(random);
    for (const QByteArray &input : inputs) {
        SCOPED_TRACE(input.size());
        QByteArray text;
        Ascii85Encoder encoder(text);
        // Added in uneven pieces, as the compressor hands them over.
        for (qsizetype at = 0; at < input.size(); at += 7)
            encoder.add(input.constData() + at, std::min<qsizetype>(7, input.size() - at));
        encoder.finish();
        EXPECT_TRUE(text.endsWith("~>\n"));
        EXPECT_EQ(decodeAscii85(text), input);
        for (const QByteArray &line : text.split('\n')) {
            EXPECT_LE(line.size(), 255);
            // '%' is a valid base-85 digit, but at a line start it could be taken for a structure
            // comment.
            EXPECT_FALSE(line.startsWith('%'));
            for (const char c : line)
                ASSERT_TRUE((c >= '!' && c <= 'u') || c == 'z' || c == '~' || c == '>' || c == ' ') << int(c);
        }
    }
}
