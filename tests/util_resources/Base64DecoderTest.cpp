#include "util/Base64Decoder.h"

#include <QString>

#include <gtest/gtest.h>

TEST(Base64Decoder, GroupsAndPadding)
{
    const struct
    {
        const char *text;
        const char *bytes;
    } cases[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
        // characters outside the alphabet are skipped
        {" Zm9v\r\nYmFy\t", "foobar"},
        {"Zm9v\xC3\xA9YmFy", "foobar"},
        // a trailing group of fewer than four kept characters is dropped
        {"Zm9vYmF", "foo"},
        {"Zm9vY", "foo"},
        {"Zm9vYg=", "foo"},
        // groups after a padded one go on
        {"Zg==Zm9v", "ffoo"},
        // padding in the first two places carries no byte
        {"====", ""},
        {"Z===Zm9v", "foo"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Base64Decoder::decode(QString::fromUtf8(c.text)), QByteArray(c.bytes)) << c.text;
}

TEST(Base64Decoder, EveryByteValueAndLineBreaks)
{
    QByteArray bytes;
    for (int round = 0; round < 3; ++round) {
        for (int v = 0; v < 256; ++v)
            bytes.append(char(v ^ (round * 37)));
    }
    for (int cut = 0; cut < 3; ++cut) {
        // lengths 768, 767 and 766 cover all three paddings
        const QByteArray data = bytes.chopped(cut);
        const QString oneLine = QString::fromLatin1(data.toBase64());
        EXPECT_EQ(Base64Decoder::decode(oneLine), data);

        QString mimeLines;
        for (qsizetype i = 0; i < oneLine.size(); i += 76)
            mimeLines += oneLine.mid(i, 76) + QStringLiteral("\r\n");
        EXPECT_GT(mimeLines.count(u'\n'), 5);
        EXPECT_EQ(Base64Decoder::decode(mimeLines), data);
    }
}
