/*
 * Pins down the identifiers that IdGenerator hands out, first as exact strings after a restart
 * with a given seed and home folder, then by form, length and alphabet, and last by uniqueness
 * across two threads. The generator is static state that the cases share, so those expecting exact
 * strings restart it first. The others run from whatever state they find and check only properties
 * that do not depend on the seed.
 */
#include "util/IdGenerator.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <thread>

namespace {

// After a restart of the static state every identifier is fixed by the seed
// and the home folder; the fixture leaves a known state behind.
class IdGeneratorSeam : public ::testing::Test
{
protected:
    void TearDown() override { IdGenerator::restartForTesting(1700000000000LL, QStringLiteral("/home/ada")); }
};

bool allInAlphabet(const QString &text)
{
    for (QChar c : text) {
        if (!IdGenerator::alphabet().contains(c))
            return false;
    }
    return true;
}

} // namespace

TEST_F(IdGeneratorSeam, SequenceFromSeedAndHome)
{
    IdGenerator::restartForTesting(1700000000000LL, QStringLiteral("/home/ada"));
    EXPECT_EQ(IdGenerator::runPrefix(), QStringLiteral("AmfG"));
    // Sixteen characters: the four of the run prefix, which stay the same until a restart, and
    // twelve that differ from one call to the next.
    EXPECT_EQ(IdGenerator::newId(), QStringLiteral("AmfG58jUxle1Mcw4"));
    EXPECT_EQ(IdGenerator::newId(), QStringLiteral("AmfGVa2wO6PgKkE1"));
    // No run prefix here: the given text is followed by one letter and then six characters, R and
    // 2QIZT3.
    EXPECT_EQ(IdGenerator::generateId(QStringLiteral("fr_"), 6), QStringLiteral("fr_R2QIZT3"));
    // Each of the three identifiers moved the seed on by 1024, to 1700000003072; reading the run
    // prefix did not move it.
    EXPECT_EQ(IdGenerator::currentSeed(), 1700000000000LL + 3 * 1024);
}

TEST_F(IdGeneratorSeam, OtherSeedsAndHomes)
{
    IdGenerator::restartForTesting(0, QStringLiteral("/root"));
    EXPECT_EQ(IdGenerator::newId(), QStringLiteral("xTYFHqec03S4gcYS"));

    // A non-ASCII home folder hashes over UTF-16 units, and the seed sum wraps.
    IdGenerator::restartForTesting(9223372036854775707LL, QStringLiteral("/home/\u00e9l\u00e8ve"));
    EXPECT_EQ(IdGenerator::newId(), QStringLiteral("YAMRnVNjZzHCygOg"));
    // The start lies 100 below the 64-bit maximum, so the step of 1024 passes it and comes out
    // 1024 - 100 - 1 = 923 above the minimum.
    EXPECT_EQ(IdGenerator::currentSeed(), -9223372036854774885LL);
}

TEST_F(IdGeneratorSeam, TypeWordDoesNotChangeTheForm)
{
    IdGenerator::restartForTesting(1700000000000LL, QStringLiteral("/home/ada"));
    // Same seed, home and string as in the first case, so the argument leaves no trace in the
    // result.
    EXPECT_EQ(IdGenerator::newId(QStringLiteral("Slide_")), QStringLiteral("AmfG58jUxle1Mcw4"));
}

TEST(IdGenerator, FormsAndLengths)
{
    const QString prefix = IdGenerator::runPrefix();
    ASSERT_EQ(prefix.size(), 4);
    for (QChar c : prefix)
        EXPECT_LT(IdGenerator::alphabet().indexOf(c), 52) << "prefix letters only";
    for (int i = 0; i < 50; ++i) {
        const QString id = IdGenerator::newId();
        EXPECT_EQ(id.size(), 16);
        EXPECT_TRUE(id.startsWith(prefix));
        EXPECT_TRUE(allInAlphabet(id)) << id.toStdString();
    }

    // The expected size is prefix plus one letter plus length, where a length of zero or less
    // counts as 4: fr_ gives 3 + 1 + 6 = 10, and p gives 1 + 1 + 4 = 6 for both 0 and -3.
    const struct {
        const char *prefix;
        int length;
        int expectedSize;
    } cases[] = {{"fr_", 6, 10}, {"p", 0, 6}, {"p", -3, 6}, {"lighting_", 4, 14}, {"", 5, 6}};
    for (const auto &c : cases) {
        const QString id = IdGenerator::generateId(QString::fromLatin1(c.prefix), c.length);
        EXPECT_EQ(id.size(), c.expectedSize) << c.prefix << " " << c.length;
        EXPECT_TRUE(id.startsWith(QString::fromLatin1(c.prefix)));
        const QString rest = id.mid(qstrlen(c.prefix));
        EXPECT_LT(IdGenerator::alphabet().indexOf(rest.at(0)), 52) << "a letter after the prefix";
        EXPECT_TRUE(allInAlphabet(rest));
    }
}

TEST(IdGenerator, ValidIds)
{
    // Empty text is valid, while a non-ASCII letter or digit is not, so a test by Unicode
    // character class would accept too much.
    const struct {
        const char16_t *text;
        bool valid;
    } cases[] = {{u"", true},      {u"a_Z9", true}, {u"Obj_12", true}, {u"a b", false},
                 {u"a-b", false},  {u"\u00e9", false}, {u"x\u0661", false}, {u"a\tb", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IdGenerator::isValidId(QStringView(c.text)), c.valid) << QString::fromUtf16(c.text).toStdString();
}

TEST(IdGenerator, TwoThreadsNeverRepeat)
{
    constexpr int kCount = 20000;
    // Each thread fills a list of its own, so the generator is all they share and the lists need
    // no lock.
    QStringList first;
    QStringList second;
    first.reserve(kCount);
    second.reserve(kCount);
    std::thread a([&first] {
        for (int i = 0; i < kCount; ++i)
            first.append(IdGenerator::newId());
    });
    std::thread b([&second] {
        for (int i = 0; i < kCount; ++i)
            second.append(IdGenerator::newId());
    });
    a.join();
    b.join();
    QSet<QString> all;
    for (const QString &id : first)
        all.insert(id);
    for (const QString &id : second)
        all.insert(id);
    // A set keeps one of equal strings, so a single repeat, within a thread or between them,
    // brings the size below 40000.
    EXPECT_EQ(all.size(), 2 * kCount);
}
