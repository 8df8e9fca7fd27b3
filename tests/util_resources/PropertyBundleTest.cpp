/*
 * Checks a reader for key=value property text and a loader that picks files by locale. The first
 * tests feed text or bytes straight to a bundle and look at the parsed entries, their order and
 * the fallback to a parent bundle. The loader tests write small files into a temporary directory
 * and check that the variants for a locale are chained, the most specific answering first and the
 * base file last.
 */
#include "util/PropertyBundle.h"
#include "util/PropertyBundleLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Lets GoogleTest show a QString as text in failure messages; it has to be in the global namespace
// to be found for that type.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// One row of the syntax table: parse the text, then look up one key in it.
struct SyntaxCase
{
    // Printed on failure, to tell the rows apart.
    const char *what;
    const char16_t *text;
    const char16_t *key;
    // No value means the key must be absent, which differs from a key that is present with an
    // empty value.
    std::optional<QString> expected;
};

// Gives the absent result the same type as text(), so the rows of the table read alike.
std::optional<QString> none()
{
    return std::nullopt;
}

// Reads up to the terminating zero; text(u"") is a present but empty value.
std::optional<QString> text(const char16_t *value)
{
    return QString::fromUtf16(value);
}

} // namespace

TEST(PropertyBundle, SyntaxCases)
{
    // The C++ literals double each backslash, so "a=x\\\\\nb=y" is a=x followed by two backslashes
    // and a line break. Those two make one escaped backslash and the line ends there; an odd
    // number would join the next line on. Only the first separator is consumed: "a  : = b" gives
    // the value "= b". Blanks before the value are dropped, while those after it are kept.
    const SyntaxCase cases[] = {
        {"equals", u"a=b", u"a", text(u"b")},
        {"colon", u"a:b", u"a", text(u"b")},
        {"blank as separator", u"a b", u"a", text(u"b")},
        {"blanks around the separator", u"  a \t=\f b", u"a", text(u"b")},
        {"trailing blanks kept", u"a = b  ", u"a", text(u"b  ")},
        {"second separator is value", u"a==b", u"a", text(u"=b")},
        {"separator after blanks", u"a  : = b", u"a", text(u"= b")},
        {"key alone", u"a", u"a", text(u"")},
        {"empty value", u"a=", u"a", text(u"")},
        {"escaped equals in key", u"a\\=b=c", u"a=b", text(u"c")},
        {"escaped colon in key", u"a\\:b:c", u"a:b", text(u"c")},
        {"escaped blank in key", u"a\\ b c", u"a b", text(u"c")},
        {"control escapes", u"a=1\\t2\\n3\\r4\\f5", u"a", text(u"1\t2\n3\r4\f5")},
        {"unicode escapes", u"a=\\u0041\\u00e9\\u4E2D", u"a", text(u"A\u00e9\u4e2d")},
        {"unicode escape in key", u"\\u0041=b", u"A", text(u"b")},
        {"escaped backslash", u"a=back\\\\slash", u"a", text(u"back\\slash")},
        {"other escapes stand for the character", u"a=\\q\\#\\!", u"a", text(u"q#!")},
        {"malformed unicode escape kept", u"a=x\\u12g", u"a", text(u"x\\u12g")},
        {"continuation drops leading blanks", u"a=one\\\n   two", u"a", text(u"onetwo")},
        {"blank before continuation kept", u"a=one \\\n\t two", u"a", text(u"one two")},
        {"continuation of the key", u"ke\\\n  y=v", u"key", text(u"v")},
        {"two continuations", u"a=1\\\n 2\\\n 3", u"a", text(u"123")},
        {"continued line that looks like a comment", u"a=1\\\n #2", u"a", text(u"1#2")},
        {"even backslashes do not continue", u"a=x\\\\\nb=y", u"a", text(u"x\\")},
        {"line after even backslashes", u"a=x\\\\\nb=y", u"b", text(u"y")},
        {"continuation at the end of the text", u"a=b\\", u"a", text(u"b")},
        {"hash comment", u"#a=b", u"a", none()},
        {"bang comment after blanks", u"   !a=b", u"a", none()},
        {"comment does not continue", u"# note \\\na=b", u"a", text(u"b")},
        {"hash inside a value", u"a=b # not a comment", u"a", text(u"b # not a comment")},
        {"CRLF lines", u"a=b\r\nc=d", u"c", text(u"d")},
        {"CR lines", u"a=b\rc=d", u"a", text(u"b")},
        {"blank lines skipped", u"\n\n  \t\na=b\n\n", u"a", text(u"b")},
        {"later entry wins", u"a=1\na=2", u"a", text(u"2")},
        {"non-ASCII key and value", u"宋体=SimSun", u"宋体", text(u"SimSun")},
        {"missing key", u"a=b", u"b", none()},
    };
    for (const SyntaxCase &c : cases) {
        // A new bundle for each row, so that entries from an earlier text cannot satisfy a later
        // lookup.
        PropertyBundle bundle;
        bundle.parse(QString::fromUtf16(c.text));
        EXPECT_EQ(bundle.value(QString::fromUtf16(c.key)), c.expected) << c.what;
        // contains() must agree with value(), also for keys whose value is empty.
        EXPECT_EQ(bundle.contains(QString::fromUtf16(c.key)), c.expected.has_value()) << c.what;
    }
}

TEST(PropertyBundle, LoadsUtf8WithOrWithoutByteOrderMark)
{
    const QByteArray utf8 = QStringLiteral(u"# 注释\n黑体 = SimHei\nname=Größe\n").toUtf8();
    // The text starts with a comment line. A byte order mark left in place would hide the # and
    // turn that line into an entry, which the check of keys() below would catch.
    for (const QByteArray &bytes : {utf8, QByteArray("\xEF\xBB\xBF") + utf8}) {
        QBuffer buffer;
        buffer.setData(bytes);
        PropertyBundle bundle;
        // The buffer has not been opened by the test, so load() has to open it to read anything.
        ASSERT_TRUE(bundle.load(&buffer));
        EXPECT_EQ(bundle.value(QStringLiteral(u"黑体")), QStringLiteral("SimHei"));
        EXPECT_EQ(bundle.value(QStringLiteral("name")), QStringLiteral(u"Größe"));
        // keys() is sorted, so name comes before the Chinese key although the file has them the
        // other way round.
        EXPECT_EQ(bundle.keys(), (QStringList{QStringLiteral("name"), QStringLiteral(u"黑体")}));
    }
}

TEST(PropertyBundle, MissingFileLoadsNothing)
{
    PropertyBundle bundle;
    // The :/ prefix points into Qt's resources, so the result does not depend on the disk of the
    // machine.
    EXPECT_FALSE(bundle.load(QStringLiteral(":/no/such.properties")));
    EXPECT_FALSE(bundle.load(nullptr));
    // A failed load leaves the bundle usable and empty.
    EXPECT_EQ(bundle.size(), 0);
}

TEST(PropertyBundle, ParentAnswersWhatTheChildLacks)
{
    auto base = std::make_shared<PropertyBundle>();
    base->parse(u"a=base a\nb=base b");
    PropertyBundle child;
    child.parse(u"b=child b\nc=child c");
    child.setParent(base);
    EXPECT_EQ(child.value(QStringLiteral("a")), QStringLiteral("base a"));
    // b stands in both bundles, and the child's own entry hides the parent's.
    EXPECT_EQ(child.value(QStringLiteral("b")), QStringLiteral("child b"));
    EXPECT_TRUE(child.contains(QStringLiteral("a")));
    EXPECT_FALSE(child.contains(QStringLiteral("d")));
    EXPECT_EQ(child.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // size() counts the child's own entries, b and c, whereas keys() above merges in a from the
    // parent.
    EXPECT_EQ(child.size(), 2);
}

TEST(PropertyBundle, EntriesFollowTheFileOrder)
{
    // Keys chosen so that neither sorting nor hashing is likely to give
    // the file's order; a key given again keeps its first place.
    PropertyBundle bundle;
    // Six lines carry a key but only five entries result: the second alpha replaces the value 2 by
    // 4 and stays in second place. The last line has no separator, so beta gets an empty value.
    bundle.parse(u"zeta=1\nalpha=2\n# note\nmu = 3\nalpha=4\nSpecial\\ Key=5\nbeta");
    using Entries = QList<std::pair<QString, QString>>;
    EXPECT_EQ(bundle.entries(), (Entries{{QStringLiteral("zeta"), QStringLiteral("1")},
                                         {QStringLiteral("alpha"), QStringLiteral("4")},
                                         {QStringLiteral("mu"), QStringLiteral("3")},
                                         {QStringLiteral("Special Key"), QStringLiteral("5")},
                                         {QStringLiteral("beta"), QString()}}));
    EXPECT_EQ(bundle.value(QStringLiteral("alpha")), QStringLiteral("4"));
    // Parents take no part.
    auto base = std::make_shared<PropertyBundle>();
    base->parse(u"omega=6");
    bundle.setParent(base);
    // Still five, although the parent would add omega.
    EXPECT_EQ(bundle.entries().size(), 5);
}

// Prepares a base file and two variants in a fresh directory for each test. Each value names the
// file it comes from, so a lookup shows which file answered: a is only in the base file, b is
// overridden for zh and c for zh_CN.
class PropertyBundleLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its directory.
        ASSERT_TRUE(m_dir.isValid());
        write(QStringLiteral("Texts.properties"), "a=base a\nb=base b\nc=base c\n");
        write(QStringLiteral("Texts_zh.properties"), "b=zh b\n");
        write(QStringLiteral("Texts_zh_CN.properties"), "c=zh_CN c\n");
    }

    void write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        // A fatal assertion returns from this helper only, not from its caller, and needs the
        // function to return void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The data reaches the disk when the QFile is destroyed at the end of this function,
        // before a loader reads it.
        file.write(content);
    }

    // The path without locale suffix or extension, since the loader appends both.
    QString base() const { return m_dir.filePath(QStringLiteral("Texts")); }

    // Removes the directory and its files when the fixture is destroyed after each test.
    QTemporaryDir m_dir;
};

TEST_F(PropertyBundleLoaderTest, CandidatesFromMostSpecificToBase)
{
    const QString b = base();
    EXPECT_EQ(PropertyBundleLoader::candidatePaths(b, QLocale(QLocale::Chinese, QLocale::China)),
              (QStringList{b + "_zh_CN.properties", b + "_zh.properties", b + ".properties"}));
    // The C locale has no language to add, so the base file is the sole candidate.
    EXPECT_EQ(PropertyBundleLoader::candidatePaths(b, QLocale::c()), QStringList{b + ".properties"});
}

TEST_F(PropertyBundleLoaderTest, ChainsVariantsToTheBase)
{
    struct Case
    {
        QLocale locale;
        const char *a;
        const char *b;
        const char *c;
    };
    // For Taiwan there is no file of its own, so b comes from zh and c falls through to the base;
    // the zh_CN file must not be used. English has no variant at all and gets all three values
    // from the base.
    const Case cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), "base a", "zh b", "zh_CN c"},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), "base a", "zh b", "base c"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "base a", "base b", "base c"},
        {QLocale::c(), "base a", "base b", "base c"},
    };
    for (const Case &c : cases) {
        const auto bundle = PropertyBundleLoader::load(base(), c.locale);
        // Fatal, because the pointer is dereferenced below.
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->value(QStringLiteral("a")), QString::fromLatin1(c.a)) << c.locale.name().toStdString();
        EXPECT_EQ(bundle->value(QStringLiteral("b")), QString::fromLatin1(c.b)) << c.locale.name().toStdString();
        EXPECT_EQ(bundle->value(QStringLiteral("c")), QString::fromLatin1(c.c)) << c.locale.name().toStdString();
        EXPECT_FALSE(bundle->contains(QStringLiteral("d")));
    }
}

TEST_F(PropertyBundleLoaderTest, NoVariantGivesAnEmptyBundle)
{
    // The default locale varies between machines, but no file of this name exists for any of them.
    const auto bundle = PropertyBundleLoader::load(m_dir.filePath(QStringLiteral("Nothing")), QLocale());
    // The caller gets an empty bundle, not a null pointer, and can look up keys without a check.
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->keys().isEmpty());
    EXPECT_FALSE(bundle->value(QStringLiteral("a")).has_value());
}

TEST_F(PropertyBundleLoaderTest, VariantWithoutBase)
{
    // SetUp has written all three files; without the base, the chain ends at zh.
    QFile::remove(base() + ".properties");
    const auto bundle = PropertyBundleLoader::load(base(), QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_EQ(bundle->value(QStringLiteral("b")), QStringLiteral("zh b"));
    EXPECT_EQ(bundle->value(QStringLiteral("c")), QStringLiteral("zh_CN c"));
    EXPECT_FALSE(bundle->contains(QStringLiteral("a")));
}
