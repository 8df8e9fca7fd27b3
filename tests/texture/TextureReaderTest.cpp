/*
 * Feeds texture blocks as text to the registered "Texture" reader and checks the paint, the
 * definitions and the tokenizer position that come back. Tests go through readBlock, which gathers
 * these three results, or ask locateFile directly for the path search. The document folder, the
 * private folder and the error text are shared by the whole process, so guard objects restore the
 * folders and the tests that check the error text clear it first.
 */
#include "TextureTestSupport.h"

#include "util/ErrorReporter.h"
#include "paint/ImagePaintAgent.h"
#include "format/paints/ImagePaintAgentGeneratorReader.h"
#include "format/paints/PaintAgentGeneratorReader.h"
#include "util/DefinitionTable.h"
#include "util/PrivateTempDir.h"
#include "util/XTokenizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace texturetest;

namespace {

struct ReadResult
{
    PaintAgentPtr paint;
    DefinitionTable definitions;
    QString rest; // the next token after the block
};

// Reads one texture block (its kind word already taken, as the definitions
// reader leaves it).
ReadResult readBlock(const QString &text)
{
    ReadResult result;
    // The sentinel shows where reading stopped: a block read to its proper end leaves AFTER as the
    // next token, while one that stops early or runs on gives something else.
    XTokenizer tokenizer(text + QStringLiteral(" AFTER"));
    result.paint = PaintAgentGeneratorReader::getReader(QStringLiteral("Texture"))->read(tokenizer, result.definitions);
    result.rest = XTokenizer::nextTokenOrEnd(tokenizer, XTokenizer::tagDelimiters());
    return result;
}

// Answers a null string for a null paint as well as for a paint of another class, since the cast
// gives null in both cases.
QString fileOf(const PaintAgentPtr &paint)
{
    const auto *texture = dynamic_cast<const ImagePaintAgent *>(paint.get());
    return texture ? texture->getImageFile() : QString();
}

// A file in the private folder, removed again at the end of the test.
class PrivateFile
{
public:
    explicit PrivateFile(const QString &name)
        : path(QDir(PrivateTempDir::path()).filePath(name))
    {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // save is recorded and the test goes on.
        EXPECT_TRUE(quadrantTexture().save(path, "PNG"));
    }
    ~PrivateFile() { QFile::remove(path); }
    PrivateFile(const PrivateFile &) = delete;
    PrivateFile &operator=(const PrivateFile &) = delete;

    QString path;
};

} // namespace

TEST(TextureReader, FindsTheFileInTheDocumentFolder)
{
    QTemporaryDir dir;
    const QString file = savePng(dir, QStringLiteral("wood.png"), quadrantTexture());
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    const QString nested = savePng(dir, QStringLiteral("pics/my wood.png"), quadrantTexture());
    // Declared after the temporary directory, so it is destroyed first and the old folder is set
    // again before the directory is deleted.
    const DocumentFolder folder(dir.path());

    const struct {
        QString block;
        QString file;
    } cases[] = {
        {QStringLiteral("<id t1 <alpha 0.5 <transform 1 0 0 1 0 0 </transform <file wood.png </file "
                        "<applyGrayScale/ </Paint>"),
         file},
        {QStringLiteral("<id t1 <file>wood.png</file> </Paint>"), file},
        {QStringLiteral("<id t1 <file \"pics/my wood.png\" </file </Paint>"), nested},
        {QStringLiteral("<id t1 <file <![CDATA[pics/my wood.png]]> </file </Paint>"), nested},
        // A leading separator still names a file inside the folder.
        {QStringLiteral("<id t1 <file /wood.png </file </Paint>"), file},
    };
    for (const auto &c : cases) {
        const ReadResult result = readBlock(c.block);
        ASSERT_TRUE(result.paint) << qPrintable(c.block);
        EXPECT_EQ(result.paint->getId(), QStringLiteral("t1"));
        // Canonical paths resolve symbolic links, which a temporary folder may contain. A file
        // that does not exist gives an empty path and so cannot equal the expected one.
        EXPECT_EQ(QFileInfo(fileOf(result.paint)).canonicalFilePath(), QFileInfo(c.file).canonicalFilePath())
            << qPrintable(c.block);
        // Compares pointers: the table must hold the very object that was returned, not an equal
        // one.
        EXPECT_EQ(result.definitions.lookup<PaintAgent>(QStringLiteral("t1")), result.paint);
        EXPECT_EQ(result.rest, QStringLiteral("AFTER")) << qPrintable(c.block);
    }
}

TEST(TextureReader, FallsBackToThePrivateFolderOnly)
{
    const PrivateFile unpacked(QStringLiteral("unpacked-texture.png"));
    QTemporaryDir documentDir;
    const DocumentFolder folder(documentDir.path());

    // The document folder is still empty here, so the file can come from the private folder alone.
    const ReadResult result = readBlock(QStringLiteral("<id t2 <file unpacked-texture.png </file </Paint"));
    ASSERT_TRUE(result.paint);
    EXPECT_EQ(QFileInfo(fileOf(result.paint)).canonicalFilePath(), QFileInfo(unpacked.path).canonicalFilePath());

    // The document folder comes first.
    savePng(documentDir, QStringLiteral("unpacked-texture.png"), quadrantTexture());
    EXPECT_EQ(QFileInfo(ImagePaintAgentGeneratorReader::locateFile(QStringLiteral("unpacked-texture.png"))).canonicalPath(),
              QFileInfo(documentDir.path()).canonicalFilePath());

    // Nothing outside the private folder is picked up through it: a file in
    // the shared temporary folder beside it is not found.
    QTemporaryDir shared(QFileInfo(PrivateTempDir::path()).absolutePath() + QStringLiteral("/planted-XXXXXX"));
    ASSERT_TRUE(shared.isValid());
    savePng(shared, QStringLiteral("planted.png"), quadrantTexture());
    // Joined to the private folder, this relative path would lead to the planted file, which does
    // exist. The empty answer therefore means the path was refused, not that the file was missing.
    const QString escaping = QStringLiteral("../") + QFileInfo(shared.path()).fileName() + QStringLiteral("/planted.png");
    // Replaces the document folder set above for the last two lookups; the two guards then undo
    // their settings in reverse order.
    const DocumentFolder noDocument{QString()};
    EXPECT_TRUE(ImagePaintAgentGeneratorReader::locateFile(escaping).isEmpty());
    EXPECT_TRUE(ImagePaintAgentGeneratorReader::locateFile(QStringLiteral("planted.png")).isEmpty());
}

TEST(TextureReader, MissingFileWarnsOnceAndDefinesNothing)
{
    QTemporaryDir dir;
    const DocumentFolder folder(dir.path());
    ErrorReporter::clear();
    const QString block = QStringLiteral("<id t3 <file nowhere.png </file </Paint");
    for (int i = 0; i < 2; ++i) {
        // The second pass reads the same block with a new definition table, and must fail in the
        // same way without adding to the error text.
        const ReadResult result = readBlock(block);
        EXPECT_FALSE(result.paint);
        EXPECT_TRUE(result.definitions.isEmpty());
        EXPECT_EQ(result.rest, QStringLiteral("AFTER"));
    }
    EXPECT_EQ(ErrorReporter::getText(),
              QStringLiteral("Warning> File nowhere.png is not found in specified directories.\n"));
    ErrorReporter::clear();
}

TEST(TextureReader, BlocksThatDefineNothing)
{
    QTemporaryDir dir;
    // With the file present, a case that defines nothing does so because of its block, and no
    // warning about a missing file is due.
    savePng(dir, QStringLiteral("wood.png"), quadrantTexture());
    const DocumentFolder folder(dir.path());
    ErrorReporter::clear();
    const struct {
        QString block;
        bool defines;
        QString rest;
    } cases[] = {
        {QStringLiteral("<file wood.png </file </Paint"), false, QStringLiteral("AFTER")}, // no id
        {QStringLiteral("<id t4 </Paint"), false, QStringLiteral("AFTER")},                 // no file
        {QStringLiteral("<id t4 <file></file> </Paint>"), false, QStringLiteral("AFTER")},  // empty name
        {QStringLiteral("<id t4 <file wood.png </Paint"), true, QStringLiteral("AFTER")},  // unclosed file
        {QStringLiteral("<id t4 <transform 1 0 0 1 0 0 </Paint"), false, QStringLiteral("AFTER")},
        {QStringLiteral("<id t4 <file wood.png </file"), true, QStringLiteral("NULL")}, // end of input
    };
    for (const auto &c : cases) {
        const ReadResult result = readBlock(c.block);
        EXPECT_EQ(bool(result.paint), c.defines) << qPrintable(c.block);
        // In the last case nothing closes the block, so the reader takes AFTER as part of it and
        // the tokenizer is left at the end, reported as NULL.
        EXPECT_EQ(result.rest, c.rest) << qPrintable(c.block);
    }
    EXPECT_TRUE(ErrorReporter::getText().isEmpty());
}
