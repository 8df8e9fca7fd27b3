// The layers of src/: every #include "…" runs to the including file's own
// layer or below, as src/layers.txt orders them.
#include "LayerCheck.h"
#include "LayerTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString sourceRoot()
{
    // The macro has to expand to a string literal, because it is joined with "/src" at compile
    // time.
    return QStringLiteral(STELLARC_SOURCE_DIR "/src");
}

// A file that cannot be opened reads as empty text, the same as an empty file; the caller has to
// check for that.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Creates the parent folders first, since opening a file for writing does not. A failed ASSERT
// leaves only this function, not the test that called it.
void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << path.toStdString();
    file.write(text.toUtf8());
}

// The line that includes path.
QString includeOf(const char *path)
{
    return QStringLiteral("#include \"%1\"\n").arg(QLatin1String(path));
}

// One line a problem names: the file and line, the include, and the two layers.
QString upward(const char *where, const char *include, const char *target, const char *layer)
{
    return QStringLiteral("src/%1 includes \"%2\" (%3) from the %4 layer")
        .arg(QLatin1String(where), QLatin1String(include), QLatin1String(target), QLatin1String(layer));
}

// A small tree with three layers: ground (base), model (model, model/inner)
// and files (files); the table as given.
class LayerTree
{
public:
    // Parses the table and writes three headers whose includes all run downward, files to model to
    // base, so a test sees only the problems it adds itself. Problems in the table are kept for
    // the test to check.
    explicit LayerTree(const QString &tableText)
    {
        root = dir.path() + QStringLiteral("/src");
        table = LayerTable::parse(tableText, tableProblems);
        add(QStringLiteral("base/Number.h"), QString());
        add(QStringLiteral("model/Shape.h"), includeOf("base/Number.h"));
        add(QStringLiteral("files/Reader.h"), includeOf("model/Shape.h"));
    }

    void add(const QString &file, const QString &text) { writeText(root + u'/' + file, text); }
    QStringList check() const { return LayerCheck::upwardIncludes(root, table); }

    // Owns the folder on disk and removes it, with all files added, when the tree goes out of
    // scope.
    QTemporaryDir dir;
    QString root;
    LayerTable table;
    QStringList tableProblems;
};

// Gives ground rank 0, model 1 and files 2. model/inner is not listed and so takes its layer from
// model. The closing line break lets a test append further lines.
const QString kTable = QStringLiteral("layer ground numbers\n"
                                      "layer model elements\n"
                                      "layer files reading\n"
                                      "base ground numbers\n"
                                      "model model elements\n"
                                      "files files reading\n");

} // namespace

TEST(LayerTest, TheSourceTreeIncludesOnlyItsOwnLayerAndBelow)
{
    QStringList tableProblems;
    const QString text = readText(sourceRoot() + QStringLiteral("/layers.txt"));
    // Empty text would parse into an empty table without a single table problem, so it is stopped
    // here with a clearer message.
    ASSERT_FALSE(text.isEmpty()) << "src/layers.txt is missing";
    const LayerTable table = LayerTable::parse(text, tableProblems);
    EXPECT_TRUE(tableProblems.isEmpty()) << tableProblems.join(u'\n').toStdString();
    const QStringList problems = LayerCheck::upwardIncludes(sourceRoot(), table);
    EXPECT_TRUE(problems.isEmpty()) << "The layers of src/ are broken (see src/layers.txt):\n"
                                    << problems.join(u'\n').toStdString();
}

TEST(LayerTest, EachUpwardIncludeIsNamedWithItsFileAndLine)
{
    LayerTree tree(kTable);
    ASSERT_TRUE(tree.tableProblems.isEmpty());
    // The tree as built has to pass, or the problems expected below could not be put down to the
    // files added next.
    EXPECT_TRUE(tree.check().isEmpty());
    // Upward from a nested folder, by a path relative to the file, and twice
    // in one file: each include is named. A header outside the tree is not
    // looked at.
    tree.add(QStringLiteral("model/inner/Part.cpp"), includeOf("Part.h") + u'\n' + includeOf("files/Reader.h")
                                                         + QStringLiteral("  #  include \"../../files/Reader.h\"\n"));
    // The header must exist for the include in Part.cpp to resolve; it then lies in the same layer
    // and is accepted.
    tree.add(QStringLiteral("model/inner/Part.h"), QStringLiteral("#include <QString>\n"));
    tree.add(QStringLiteral("base/Bad.h"), includeOf("model/Shape.h") + includeOf("missing/Gone.h"));
    EXPECT_EQ(tree.check(), (QStringList{upward("base/Bad.h:1", "model/Shape.h", "model", "ground"),
                                         upward("model/inner/Part.cpp:3", "files/Reader.h", "files", "model"),
                                         upward("model/inner/Part.cpp:4", "../../files/Reader.h", "files", "model")}));
}

TEST(LayerTest, AFolderMissingFromTheTableIsNamed)
{
    LayerTree tree(kTable);
    // Neither this file nor Program.cpp has a layer, so their includes are not compared and only
    // the missing table entries are reported.
    tree.add(QStringLiteral("extra/Thing.h"), includeOf("files/Reader.h"));
    tree.add(QStringLiteral("Program.cpp"), includeOf("files/Reader.h"));
    // The sort goes by character code, which puts the capital P before the small e.
    EXPECT_EQ(tree.check(),
              (QStringList{QStringLiteral("src/Program.cpp: no layer for the files directly in src/ "
                                          "(\".\" missing from layers.txt)"),
                           QStringLiteral("src/extra: folder missing from layers.txt")}));
}

TEST(LayerTest, AnExceptionLineAllowsExactlyItsInclude)
{
    LayerTree tree(kTable + QStringLiteral("except base/Bad.h model/Shape.h the reason\n"));
    tree.add(QStringLiteral("base/Bad.h"), includeOf("model/Shape.h") + includeOf("files/Reader.h"));
    tree.add(QStringLiteral("base/Other.h"), includeOf("model/Shape.h"));
    EXPECT_EQ(tree.check(), (QStringList{upward("base/Bad.h:2", "files/Reader.h", "files", "ground"),
                                         upward("base/Other.h:1", "model/Shape.h", "model", "ground")}));
}

TEST(LayerTest, TableLinesThatCannotBeReadAreNamed)
{
    const struct {
        const char *line;
        const char *problem;
    } cases[] = {
        {"layer ground", "layers.txt:2: a layer needs a name and what it holds"},
        {"layer ground again", "layers.txt:2: layer \"ground\" is given twice"},
        {"gui widgets the shell", "layers.txt:2: folder \"gui\" names the unknown layer \"widgets\""},
        {"gui", "layers.txt:2: a folder needs a layer and what it holds"},
        {"except base/Bad.h model/Shape.h", "layers.txt:2: an exception needs a file, an include and a reason"},
    };
    for (const auto &c : cases) {
        QStringList problems;
        LayerTable::parse(QStringLiteral("layer ground numbers\n") + QString::fromLatin1(c.line), problems);
        // Comparing the whole list also makes sure that a faulty line yields one problem and no
        // more.
        EXPECT_EQ(problems, QStringList{QString::fromLatin1(c.problem)}) << c.line;
    }
}
