/*
 * Tests how the catalogue of transition types is read from transitionDefs.properties and how a
 * type is resolved to its SVG file. The search folders and the loaded catalogue are static state
 * of TransitionCatalog, so the fixture points them at a temporary tree and resets them afterwards,
 * and the tests call reloadCatalogue after changing files. A stored file inside the transitions
 * folder wins, otherwise the catalogue's file for the type is used, otherwise the answer is null.
 * Further tests check the built-in type table and the folder delivered with the build.
 */
#include "filter/WarningCounter.h"
#include "page/TransitionCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates missing parent folders first, because QFile does not. A failed ASSERT here ends this
// helper but not the calling test. The file is closed when it goes out of scope, so the bytes are
// written out before the caller reloads.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An installation folder and a per-user folder of the test's own, searched
// while the fixture lives.
class TransitionCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("home/transitions"));
        QDir(root.path()).mkpath(QStringLiteral("user"));
        TransitionCatalog::setSearchFolders(home(), user());
    }
    // Runs before root deletes its tree and resets the static folders, so that later tests do not
    // search a path that is gone.
    void TearDown() override { TransitionCatalog::setSearchFolders(QString(), QString()); }

    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString user() const { return root.filePath(QStringLiteral("user")); }
    QString installed() const { return home() + QStringLiteral("/transitions"); }
    void define(const QString &folder, const QByteArray &definitions)
    {
        writeFile(folder + QStringLiteral("/transitionDefs.properties"), definitions);
        TransitionCatalog::reloadCatalogue();
    }

    QTemporaryDir root;
};

} // namespace

TEST(TransitionTypes, BuiltInTypesAndReversal)
{
    EXPECT_EQ(TransitionCatalog::getBuiltInTypes().size(), 50);
    qsizetype reversible = 0;
    // Iterating the table yields its values, the reversible flags: 36 of 50 are set, which leaves
    // 14 built-in types that cannot be reversed.
    for (bool flag : TransitionCatalog::getBuiltInTypes())
        reversible += flag ? 1 : 0;
    EXPECT_EQ(reversible, 36);

    const struct {
        const char *type;
        bool builtIn;
        bool reversible;
    } cases[] = {{"barWipe.leftToRight", true, true},  {"fade.crossfade", true, false},
                 {"my.own", false, true},              {"default", true, false},
                 {"triangleWipe.up", true, true},      {"zigZagWipe.leftToRight", true, false},
                 {"FADE.CROSSFADE", false, true}};
    // A type outside the table counts as reversible. The lookup is case-sensitive: fade.crossfade
    // is built in and not reversible, while FADE.CROSSFADE is unknown and so reversible.
    for (const auto &c : cases) {
        const TransitionCatalog t(QString::fromLatin1(c.type), 1.0f);
        EXPECT_EQ(t.isBuiltInType(), c.builtIn) << c.type;
        EXPECT_EQ(t.isReversible(), c.reversible) << c.type;
    }
}

TEST_F(TransitionCatalogueTest, TypesAndFilesOfTheDefinitions)
{
    writeFile(installed() + QStringLiteral("/fade.svg"), "<script/>");
    define(installed(), "fade.crossfade=x\nfade.crossfade.svg=fade.svg\n");
    EXPECT_EQ(TransitionCatalog::getCatalogue(), QStringList{QStringLiteral("fade.crossfade")});
    EXPECT_EQ(TransitionCatalog::getCatalogueFile(QStringLiteral("fade.crossfade")),
              installed() + QStringLiteral("/fade.svg"));
    EXPECT_EQ(TransitionCatalog(QStringLiteral("fade.crossfade"), 1.0f).getSvgImplFile(),
              installed() + QStringLiteral("/fade.svg"));
    EXPECT_TRUE(TransitionCatalog(QStringLiteral("my.own"), 1.0f).getSvgImplFile().isNull());

    // Types sort by UTF-16 code unit (upper case before lower case); ".svg"
    // is looked for after the first character only, and anything may follow
    // it; a file named without its type line still maps.
    define(installed(), "zeta=\nBeta=\nalpha=\n.svgType=\nalpha.svgfile=a.svg\ngamma.svg=g.svg\n");
    // In ".svgType" the marker stands at index 0, so the line declares a type; in "alpha.svgfile"
    // it stands at index 5, so the line gives the file of alpha. gamma has a file line only and
    // stays out of the list.
    EXPECT_EQ(TransitionCatalog::getCatalogue(),
              (QStringList{QStringLiteral(".svgType"), QStringLiteral("Beta"), QStringLiteral("alpha"),
                           QStringLiteral("zeta")}));
    EXPECT_EQ(TransitionCatalog::getCatalogueFile(QStringLiteral("alpha")), installed() + QStringLiteral("/a.svg"));
    EXPECT_EQ(TransitionCatalog::getCatalogueFile(QStringLiteral("gamma")), installed() + QStringLiteral("/g.svg"));
}

TEST_F(TransitionCatalogueTest, FileValuesOutsideTheFolderAreRefused)
{
    // The targets of ../x.svg, a/b.svg and the link really exist, so these are turned down for
    // their form or place and not for being absent.
    writeFile(root.filePath(QStringLiteral("home/x.svg")), "<script/>");
    writeFile(installed() + QStringLiteral("/a/b.svg"), "<script/>");
    // A link inside the folder to a file outside it.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("home/x.svg")), installed() + QStringLiteral("/link.svg")));
    for (const char *value : {"../x.svg", "/abs/x.svg", "a/b.svg", "a\\\\b.svg", "..", ".", "link.svg"}) {
        const WarningCounter warnings;
        define(installed(), QByteArray("t=\nt.svg=") + value + "\n");
        // Refusing the file does not remove the type: t stays listed and just has no file.
        EXPECT_EQ(TransitionCatalog::getCatalogue(), QStringList{QStringLiteral("t")}) << value;
        EXPECT_TRUE(TransitionCatalog::getCatalogueFile(QStringLiteral("t")).isNull()) << value;
        EXPECT_EQ(WarningCounter::count(), 1) << value;
    }
}

TEST_F(TransitionCatalogueTest, FoldersSearched)
{
    // Without the installation's folder the per-user one is read, through
    // the same checks.
    QDir(installed()).removeRecursively();
    define(user() + QStringLiteral("/transitions"), "mine=\nmine.svg=m.svg\nbad.svg=../m.svg\n");
    EXPECT_EQ(TransitionCatalog::getTransitionsFolder(), user() + QStringLiteral("/transitions"));
    EXPECT_EQ(TransitionCatalog::getCatalogue(), QStringList{QStringLiteral("mine")});
    EXPECT_EQ(TransitionCatalog::getCatalogueFile(QStringLiteral("mine")),
              user() + QStringLiteral("/transitions/m.svg"));
    EXPECT_TRUE(TransitionCatalog::getCatalogueFile(QStringLiteral("bad")).isNull());

    // A "transitions" folder in the working folder is never read.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    writeFile(root.filePath(QStringLiteral("transitions/transitionDefs.properties")), "planted=\n");
    // With both search folders gone, a fallback to the working folder would show up as the type
    // planted.
    QDir(user()).removeRecursively();
    TransitionCatalog::reloadCatalogue();
    EXPECT_TRUE(TransitionCatalog::getCatalogue().isEmpty());
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);
}

TEST_F(TransitionCatalogueTest, StoredFilesOutsideTheFolderGiveTheCatalogueFile)
{
    writeFile(installed() + QStringLiteral("/fade.svg"), "<script/>");
    writeFile(installed() + QStringLiteral("/own.svg"), "<script/>");
    writeFile(home() + QStringLiteral("/x.svg"), "secret");
    define(installed(), "fade.crossfade=\nfade.crossfade.svg=fade.svg\n");

    // Inside the folder: relative, absolute and through "./" it is the stored file.
    for (const QString &stored : {QStringLiteral("own.svg"), installed() + QStringLiteral("/own.svg"),
                                  QStringLiteral("./own.svg")}) {
        const WarningCounter warnings;
        // An accepted stored file comes back as its canonical path, which matters where the
        // temporary folder is itself reached through a link.
        EXPECT_EQ(TransitionCatalog(QStringLiteral("fade.crossfade"), 1.0f, stored).getSvgImplFile(),
                  QFileInfo(installed() + QStringLiteral("/own.svg")).canonicalFilePath())
            << qPrintable(stored);
        EXPECT_EQ(WarningCounter::count(), 0);
    }
    const struct {
        QString stored;
        const char *type;
        QString answer;
    } refused[] = {
        {home() + QStringLiteral("/x.svg"), "fade.crossfade", installed() + QStringLiteral("/fade.svg")},
        {QStringLiteral("../x.svg"), "fade.crossfade", installed() + QStringLiteral("/fade.svg")},
        {QStringLiteral("../x.svg"), "my.own", QString()},
        {QStringLiteral("missing.svg"), "my.own", QString()},
    };
    for (const auto &c : refused) {
        const WarningCounter warnings;
        const TransitionCatalog t(QString::fromLatin1(c.type), 1.0f, c.stored);
        EXPECT_EQ(t.getSvgImplFile(), c.answer) << qPrintable(c.stored) << " " << c.type;
        // The repeated question gives the same answer without a second warning. The two rows with
        // ../x.svg still warn once each, so the limit does not go by the stored text alone.
        EXPECT_EQ(t.getSvgImplFile(), c.answer);
        EXPECT_EQ(WarningCounter::count(), 1) << qPrintable(c.stored);
        EXPECT_EQ(t.getStoredSvgImplFile(), c.stored);
    }
}

TEST_F(TransitionCatalogueTest, UnreadableDefinitionsGiveAnEmptyCatalogue)
{
    TransitionCatalog::reloadCatalogue();
    EXPECT_TRUE(TransitionCatalog::getCatalogue().isEmpty());
    EXPECT_TRUE(TransitionCatalog(QStringLiteral("fade.crossfade"), 1.0f).getSvgImplFile().isNull());
}

TEST(ShippedTransitions, TheBuildsFolderListsThePlayableTypes)
{
    const QString folder = QStringLiteral(STELLARC_TRANSITIONS_DIR);
    // The search takes the parent and looks for a folder named transitions below it, so the
    // build's path has to end in that name.
    TransitionCatalog::setSearchFolders(QFileInfo(folder).absolutePath(), QString());
    EXPECT_EQ(TransitionCatalog::getTransitionsFolder(), folder);
    const QStringList types = TransitionCatalog::getCatalogue();
    EXPECT_EQ(types, (QStringList{QStringLiteral("barWipe.leftToRight"), QStringLiteral("ellipseWipe.circle"),
                                  QStringLiteral("fade.crossfade"), QStringLiteral("slideWipe.fromLeft")}));
    // The closing slash keeps a sibling folder whose name merely starts the same from passing the
    // prefix check.
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    for (const QString &type : types) {
        const QString file = TransitionCatalog(type, 1.0f).getSvgImplFile();
        EXPECT_TRUE(QFileInfo(file).isFile()) << qPrintable(type);
        EXPECT_TRUE(QFileInfo(file).canonicalFilePath().startsWith(root)) << qPrintable(file);
    }
    // There is no fixture here, so the test resets the static folders itself.
    TransitionCatalog::setSearchFolders(QString(), QString());
}
