/*
 * Checks symbol lookup, category lists and icon paths, first through the static SymbolTable
 * functions over the program's own resources, then on SymbolTableData values loaded from a small
 * fixture folder or from a folder that does not exist. The fixture holds clashing names and
 * missing files, so the merging rules show there. The last table test starts the test program
 * twice as a child process and compares the lists it prints, so the order may not depend on
 * hashing. A short check of CharacterReference closes the file.
 */
#include "notation/CharacterReference.h"
#include "notation/SymbolTable.h"
#include "notation/SymbolTableData.h"

#include "NotationTestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The closing "/" matters: the expected icon paths below are built by appending to this string,
// and one check cuts exactly that character off.
const QString FixtureFolder = QStringLiteral(STELLARC_TEST_FIXTURES "/notation/ntext/");
const char *const PrintListsVariable = "STELLARC_PRINT_SYMBOL_LISTS";

// The keys come in the container's own order, so comparing them with a literal list checks the
// order as well as the names.
QStringList entryNames(const SymbolTableData::Entries &entries)
{
    return entries.keys();
}

} // namespace

TEST(SymbolTable, LooksUpNamesAndCharacterReferences)
{
    // An empty expected string stands for "not found". QString compares null and empty as equal,
    // so the cases do not tell the two apart.
    struct Case
    {
        QString name;
        QString expected;
    };
    // Hexadecimal 2192 and decimal 8594 are the same arrow, and 10FFFF and 1114111 the same last
    // code point. Leading zeros count towards the length: seven decimal digits in "#0000065" still
    // decode, eight do not; six hexadecimal digits in "#x10FFFF" do, seven in "#x0000041" do not.
    const std::vector<Case> cases = {
        {u"prod"_s, u"\u220F"_s},
        {u"sum"_s, u"\u2211"_s},
        {u"cccint"_s, u"\u2233"_s},
        {u"theta"_s, u"\u03B8"_s},
        {u"Omega"_s, u"\u03A9"_s},
        {u"rarr"_s, u"\u2192"_s},
        {u"amp"_s, u"&"_s},
        {u"#x2192"_s, u"\u2192"_s},
        {u"#x21d2"_s, u"\u21D2"_s},
        {u"#x41"_s, u"A"_s},
        {u"#x00041"_s, u"A"_s},
        {u"#x1D400"_s, u"\U0001D400"_s},
        {u"#x10FFFF"_s, u"\U0010FFFF"_s},
        {u"#8594"_s, u"\u2192"_s},
        {u"#65"_s, u"A"_s},
        {u"#0000065"_s, u"A"_s},
        {u"#1114111"_s, u"\U0010FFFF"_s},
        // Not found: bad digits, out of range, surrogates, too long, empty.
        {u"#xZZ"_s, u""_s},
        {u"#x110000"_s, u""_s},
        {u"#1114112"_s, u""_s},
        {u"#xD800"_s, u""_s},
        {u"#57343"_s, u""_s},
        {u"#x0"_s, u""_s},
        {u"#x0000041"_s, u""_s},
        {u"#00000065"_s, u""_s},
        {u"#X41"_s, u""_s},
        {u"#x"_s, u""_s},
        {u"#"_s, u""_s},
        {u"#12a"_s, u""_s},
        {u"nosuch"_s, u""_s},
        {u""_s, u""_s},
        {QString(), u""_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SymbolTable::lookupSymbol(c.name), c.expected) << c.name.toStdString();
    // A code point above U+FFFF takes a surrogate pair, so one character has size 2.
    EXPECT_EQ(SymbolTable::lookupSymbol(u"#x1D400"_s).size(), 2);
}

TEST(SymbolTable, ProgramCategoriesInFileOrderWithTheirIcons)
{
    const QStringList expected = {u"Capital_Greeks"_s, u"Math_Operators"_s, u"Relations"_s,
                                  u"Special_Symbols"_s, u"Dingbats"_s, u"Small_Greeks"_s,
                                  u"Punctuations_and_Escaped_Symbols"_s, u"Arrows"_s, u"Set_Theory"_s};
    EXPECT_EQ(SymbolTable::symbolCategoryNames(), expected);
    for (const QString &category : expected) {
        EXPECT_FALSE(SymbolTable::symbolsOf(category).isEmpty()) << category.toStdString();
        const std::optional<QString> icon = SymbolTable::iconPath(category);
        // Ends the test before the empty optional would be dereferenced in the next lines.
        ASSERT_TRUE(icon) << category.toStdString();
        EXPECT_TRUE(icon->startsWith(u":/config/ntext/icons/"_s)) << icon->toStdString();
        const QImage image(*icon);
        EXPECT_FALSE(image.isNull()) << icon->toStdString();
        // Here 25 is only an upper limit, so a smaller icon passes.
        EXPECT_LE(image.width(), 25);
        EXPECT_LE(image.height(), 25);
    }
    // The entries keep their file's order.
    const QStringList arrows = entryNames(SymbolTable::symbolsOf(u"Arrows"_s));
    EXPECT_EQ(arrows, (QStringList{u"larr"_s, u"uarr"_s, u"rarr"_s, u"darr"_s, u"harr"_s, u"crarr"_s, u"lArr"_s,
                                   u"uArr"_s, u"rArr"_s, u"dArr"_s, u"hArr"_s}));
    EXPECT_EQ(SymbolTable::symbolsOf(u"Small_Greeks"_s).value(u"sigmaf"_s), u"\u03C2"_s);
    // An unknown category is no error: it gives empty entries and, below, no icon.
    EXPECT_TRUE(SymbolTable::symbolsOf(u"Nothing"_s).isEmpty());
    EXPECT_FALSE(SymbolTable::iconPath(u"Nothing"_s));
}

TEST(SymbolTable, FixtureFolder)
{
    const SymbolTableData tables = SymbolTableData::load(FixtureFolder);
    // "Dingbats = Dings.properties" and "Special\ Symbols"; a missing file
    // gives an empty category.
    EXPECT_EQ(tables.symbolCategoryNames(), (QStringList{u"Dingbats"_s, u"Special_Symbols"_s, u"Missing"_s}));
    EXPECT_EQ(entryNames(tables.symbolsOf(u"Dingbats"_s)), (QStringList{u"bull"_s, u"star"_s, u"prod"_s}));
    // The category keeps its own character although the lookup further down gives another one for
    // the same name: merging the files does not rewrite the categories.
    EXPECT_EQ(tables.symbolsOf(u"Dingbats"_s).value(u"bull"_s), u"\u2022"_s);
    EXPECT_TRUE(tables.symbolsOf(u"Missing"_s).isEmpty());
    // A later file wins a name; the operators come last of all.
    EXPECT_EQ(tables.lookupSymbol(u"bull"_s), u"\u25E6"_s);
    EXPECT_EQ(tables.lookupSymbol(u"prod"_s), u"\u220F"_s);
    EXPECT_EQ(tables.lookupSymbol(u"star"_s), u"\u2605"_s);
    EXPECT_EQ(tables.iconPath(u"Dingbats"_s), FixtureFolder + u"icons/Dings.png"_s);

    // The template file without entries is left out, the missing one too.
    EXPECT_EQ(tables.templateCategoryNames(), (QStringList{u"Layouts"_s}));
    const SymbolTableData::Entries &layouts = tables.templatesOf(u"Layouts"_s);
    EXPECT_EQ(entryNames(layouts), (QStringList{u"Fraction"_s, u"Square_Root"_s, u"Matrix"_s}));
    // The double backslash is one backslash in the value and \n a real line break, so these checks
    // compare the text after the file's escapes were resolved.
    EXPECT_EQ(layouts.value(u"Fraction"_s), u"\\frac{$m${num}{denum}}"_s);
    EXPECT_EQ(layouts.value(u"Matrix"_s), u"\\matrix{$col=2;gridon$\n{a}{b}\n{c}{d}\n}"_s);
    EXPECT_EQ(tables.iconPath(u"Layouts"_s), FixtureFolder + u"icons/Root.png"_s);
    // The same lookup serves categories and single templates, and a template without an icon
    // entry, such as Matrix, gives an empty optional.
    EXPECT_EQ(tables.iconPath(u"Fraction"_s), FixtureFolder + u"icons/Frac.png"_s);
    EXPECT_EQ(tables.iconPath(u"Square_Root"_s), FixtureFolder + u"icons/Sqrt.png"_s);
    EXPECT_FALSE(tables.iconPath(u"Matrix"_s));
    EXPECT_TRUE(tables.templatesOf(u"Empty_Group"_s).isEmpty());

    // The folder may be given without its "/".
    EXPECT_EQ(SymbolTableData::load(FixtureFolder.chopped(1)).iconPath(u"Layouts"_s), tables.iconPath(u"Layouts"_s));
}

TEST(SymbolTable, MissingFolderHasOnlyTheOperators)
{
    const SymbolTableData tables = SymbolTableData::load(u":/no/such/folder/"_s);
    EXPECT_TRUE(tables.symbolCategoryNames().isEmpty());
    EXPECT_TRUE(tables.templateCategoryNames().isEmpty());
    // The ten operators need no file, so "iint" is found while "theta", which comes from a
    // category file, is not.
    EXPECT_EQ(tables.allSymbols().size(), 10);
    EXPECT_EQ(tables.lookupSymbol(u"iint"_s), u"\u222C"_s);
    EXPECT_EQ(tables.lookupSymbol(u"theta"_s), u""_s);
}

namespace {

// Puts the category names, the names in each category and the merged names on one line. The marker
// in front lets the parent process find it among the test framework's own output.
QString listsLine()
{
    QStringList lines = SymbolTable::symbolCategoryNames();
    for (const QString &category : SymbolTable::symbolCategoryNames())
        lines += entryNames(SymbolTable::symbolsOf(category));
    lines += SymbolTable::tables().allSymbols().keys();
    return u"LISTS:"_s + lines.join(u',');
}

} // namespace

// Hash maps are seeded per process: two runs of the program must still give
// the same lists. The test starts this program twice; with the variable set
// it only prints the lists.
TEST(SymbolTable, SameListsInTwoRuns)
{
    // This branch has to come before run(): without it each child would start children of its own.
    if (qEnvironmentVariableIsSet(PrintListsVariable)) {
        std::printf("%s\n", qPrintable(listsLine()));
        return;
    }
    auto run = [] {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the child's copy of the environment gets the variable, so this process goes on to
        // the comparison.
        environment.insert(QString::fromLatin1(PrintListsVariable), u"1"_s);
        // A seed fixed from outside would be the same in both children, and equal lists would then
        // prove nothing.
        environment.remove(u"QT_HASH_SEED"_s);
        process.setProcessEnvironment(environment);
        // The filter repeats this test's suite and name. If either is renamed without it, the
        // child runs no test and prints no marker.
        process.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SymbolTable.SameListsInTwoRuns"_s});
        process.waitForFinished(60000);
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        const qsizetype at = output.indexOf(u"LISTS:"_s);
        // Without the marker, for instance when the child did not start, the result is empty and
        // the assertion below fails.
        return at < 0 ? QString() : output.mid(at, output.indexOf(u'\n', at) - at);
    };
    const QString first = run();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(run(), first);
    EXPECT_EQ(first, listsLine());
}

TEST(CharacterReference, OnlyNamesWithAHashAreReferences)
{
    // Only the form is asked for here: "#x" counts as a reference although it has no digits and
    // its lookup finds nothing.
    EXPECT_TRUE(CharacterReference::isReference(u"#x"_s));
    EXPECT_FALSE(CharacterReference::isReference(u"x#1"_s));
    EXPECT_EQ(CharacterReference::decode(u"x41"_s), std::nullopt);
    EXPECT_EQ(CharacterReference::decode(u"#x3b8"_s), u"\u03B8"_s);
}
