/*
 * Checks that DocumentArchiveIO writes complete archives and plain documents and reads them back.
 * Most tests build a small presentation in a temporary folder, save it, then open the result with
 * zipEntries and compare entry names, order and bytes. DocumentArchiveIO keeps its component list,
 * document folder, temporary folders and legacy reader between calls, so one test can affect the
 * next. A SinkScope therefore comes first wherever messages or component files matter: it empties
 * the list and records what the save reports. Paths that are expected to fail are checked by their
 * messages, reasons or exceptions as well as their results.
 */
#include "ArchiveTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/ZipArchiveWriter.h"
#include "format/DocumentReadException.h"
#include "page/SlideModel.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace archivetest;

namespace {

// Keeps the order of the entries, so comparing the result with a list checks the archive's order
// as well as its contents.
QStringList namesOf(const QList<ZipEntry> &entries)
{
    QStringList names;
    for (const ZipEntry &entry : entries)
        names.append(entry.name);
    return names;
}

const ZipEntry *entryNamed(const QList<ZipEntry> &entries, const QString &name)
{
    for (const ZipEntry &entry : entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Follows one full save from two images to the finished archive. The expected order is the
// document, the manifest, the media in the order their elements were added, and the thumbnail
// last.
TEST(ArchiveSaveTest, ArchiveHoldsDocumentManifestMediaAndThumbnailInOrder)
{
    SinkScope sink;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("media"));
    const QString first = dir.filePath(QStringLiteral("media/one.png"));
    const QString second = dir.filePath(QStringLiteral("media/two.png"));
    // The bytes on disk are kept so that the archive entries can later be compared with the source
    // files byte for byte.
    const QByteArray firstBytes = writePng(first, Qt::red);
    const QByteArray secondBytes = writePng(second, Qt::blue);
    const PresentationModelPtr deck = presentationWithRectangle();
    addImage(*deck, first);
    addImage(*deck, second);

    const QString file = dir.filePath(QStringLiteral("report.zdqa"));
    // Earlier saves in the same process may have left folders in this list, so the test counts the
    // growth from here instead of expecting a fixed size.
    const QStringList foldersBefore = DocumentArchiveIO::getTempFolders();
    ASSERT_TRUE(DocumentArchiveIO::saveArchive(*deck, QString(), file, QStringLiteral("Saved.")));
    // The save's own temporary folder holds the thumbnail.
    const QStringList foldersAfter = DocumentArchiveIO::getTempFolders();
    // Has to hold before last() is used below: one folder more than before means the list is not
    // empty and its last item belongs to this save.
    ASSERT_EQ(foldersAfter.size(), foldersBefore.size() + 1);
    EXPECT_TRUE(QFileInfo(foldersAfter.last()).fileName().startsWith(QStringLiteral("StellarcTmp")));
    EXPECT_TRUE(QFileInfo::exists(foldersAfter.last() + QStringLiteral("/iThumb.png")));
    EXPECT_EQ(sink.messages(), QStringList{QStringLiteral("Saved.")});
    // Saving moves the document folder to the one that holds the archive, and the save leaves the
    // component list empty, so nothing carries over into a following save.
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), QDir::cleanPath(dir.path()));
    EXPECT_TRUE(DocumentArchiveIO::getComponentFiles().isEmpty());

    QString output;
    EXPECT_EQ(unzipTest(file, &output), 0) << output.toStdString();
    const QList<ZipEntry> entries = zipEntries(file);
    EXPECT_EQ(namesOf(entries), (QStringList{QStringLiteral("report.zdq"), QStringLiteral("manifest.xml"),
                                             QStringLiteral("one.png"), QStringLiteral("two.png"),
                                             QStringLiteral("iThumb.png")}));
    for (const ZipEntry &entry : entries)
        EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << entry.name.toStdString();
    // The master dimension is the presentation's default, 816 x 1056, while the first page has its
    // own size, 640 x 480. The comparison is exact, down to the missing line break after the
    // closing tag.
    EXPECT_EQ(entries.at(1).bytes, QByteArray("<?xml version=\"1.0\"?>\n"
                                              "<doc-archive>\n"
                                              "<main-file> report.zdq </main-file>\n"
                                              "<master-dimension> 816 1056 </master-dimension>\n"
                                              "<firstPage-dimension> 640 480 </firstPage-dimension>\n"
                                              "</doc-archive>"));
    EXPECT_EQ(entries.at(2).bytes, firstBytes);
    EXPECT_EQ(entries.at(3).bytes, secondBytes);
    // The document names the media by their entries.
    EXPECT_TRUE(entries.at(0).bytes.contains("source-file=\"one.png\""));

    const QByteArray thumbnail = entries.at(4).bytes;
    // Guards the fixed offsets read below, the highest of which is 25.
    ASSERT_GT(thumbnail.size(), 26);
    EXPECT_EQ(thumbnail.mid(1, 3), QByteArray("PNG"));
    // A PNG starts with 8 signature bytes, then 4 for the chunk length and 4 for its type, 4 each
    // for width and height and 1 for the bit depth. That makes 25, so the colour type is the byte
    // at index 25.
    EXPECT_EQ(int(quint8(thumbnail.at(25))), 6); // colour type RGBA
    const QImage image = QImage::fromData(thumbnail, "PNG");
    // The 640 x 480 page has the same 4:3 ratio as 100 x 75, so it fills both measures: 640 *
    // 0.15625 = 100 and 480 * 0.15625 = 75.
    EXPECT_EQ(image.size(), QSize(100, 75));
    EXPECT_TRUE(image.hasAlphaChannel());
}

TEST(ArchiveSaveTest, ThumbnailFitsAPortraitPageAndDescriptorFollowsTheManifest)
{
    SinkScope sink;
    QTemporaryDir dir;
    const PresentationModelPtr deck = presentationWithRectangle(QSize(816, 1056));
    const QString file = dir.filePath(QStringLiteral("lib.zdqa"));
    // A descriptor text that is not empty becomes an entry of its own between the manifest and the
    // media. The test above passes an empty string and gets no such entry.
    ASSERT_TRUE(DocumentArchiveIO::saveArchive(*deck, QStringLiteral("<library-desc/>"), file, QString()));
    const QList<ZipEntry> entries = zipEntries(file);
    EXPECT_EQ(namesOf(entries), (QStringList{QStringLiteral("lib.zdq"), QStringLiteral("manifest.xml"),
                                             QStringLiteral("descriptor.xml"), QStringLiteral("iThumb.png")}));
    EXPECT_EQ(entryNamed(entries, QStringLiteral("descriptor.xml"))->bytes, QByteArray("<library-desc/>"));
    // Here the height sets the scale: 75 / 1056 is about 0.071, and 816 times that is 57.95,
    // rounded to 58. The width stays below the 100 of the landscape case.
    EXPECT_EQ(QImage::fromData(entries.last().bytes, "PNG").size(), QSize(58, 75));
}

// Works on names alone and needs no files, so the paths below need not exist.
TEST(ArchiveSaveTest, MainEntryReplacesTheArchiveExtension)
{
    // The folder is dropped and a final .zdqa becomes .zdq. A name without an extension stays as
    // it is, and talk.svg.zdqa loses its last extension only. A name that is nothing but .zdqa is
    // kept whole, and the dot in the folder v1.2 must not be taken for the start of an extension.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("/x/report.zdqa"), QStringLiteral("report.zdq")},
        {QStringLiteral("/x/archive"), QStringLiteral("archive")},
        {QStringLiteral("talk.svg.zdqa"), QStringLiteral("talk.svg.zdq")},
        {QStringLiteral("/x/.zdqa"), QStringLiteral(".zdqa")},
        {QStringLiteral("/x/v1.2/notes"), QStringLiteral("notes")},
    };
    for (const auto &[file, entry] : cases)
        EXPECT_EQ(DocumentArchiveIO::mainEntryName(file), entry) << file.toStdString();
}

// Saves one presentation both as an archive and as a plain document, and expects each to read back
// equal to the model in memory.
TEST(ArchiveSaveTest, SavedDocumentsReadBackEqual)
{
    SinkScope sink;
    QTemporaryDir dir;
    const PresentationModelPtr deck = presentationWithRectangle();
    // A second page of another size, without elements, shows that page count and dimensions are
    // kept for each page and that an empty page survives.
    deck->addPage(std::make_shared<SlideModel>(QSize(300, 200)));

    // The archive: through extraction, then the document reader.
    const QString archive = dir.filePath(QStringLiteral("deck.zdqa"));
    ASSERT_TRUE(DocumentArchiveIO::saveArchive(*deck, QString(), archive, QString()));
    const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(archive);
    ASSERT_TRUE(extraction.isExtracted()) << extraction.message.toStdString();
    EXPECT_TRUE(extraction.warnings.isEmpty());
    EXPECT_EQ(extraction.mainFile, QDir(extraction.folder).filePath(QStringLiteral("deck.zdq")));
    // With true as the last argument the model is named after the archive, although its text comes
    // from the extracted file. Media are then looked for beside that file, so the document folder
    // is the extraction folder.
    const PresentationModelPtr fromArchive = DocumentArchiveIO::readDocument(extraction.mainFile, archive, true);
    ASSERT_TRUE(fromArchive);
    expectSamePresentation(*deck, *fromArchive);
    EXPECT_EQ(fromArchive->getFile(), archive);
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), QDir::cleanPath(extraction.folder));

    // The plain document.
    const QString plain = dir.filePath(QStringLiteral("deck.zdq"));
    // Reading the archive left the document folder at the extraction folder. The plain document
    // belongs to dir, so the folder is set back before saving.
    DocumentArchiveIO::setDocumentFolder(dir.path());
    ASSERT_TRUE(DocumentArchiveIO::saveDocument(*deck, plain, QStringLiteral("Saved.")));
    // The archive path is passed again, but with false the model must keep the name of the file it
    // was read from.
    const PresentationModelPtr fromFile = DocumentArchiveIO::readDocument(plain, archive, false);
    ASSERT_TRUE(fromFile);
    expectSamePresentation(*deck, *fromFile);
    EXPECT_EQ(fromFile->getFile(), plain);
}

// Covers text that breaks off inside a tag and a file that does not exist. Both must raise
// DocumentReadException; an exception of another type would pass the catch below and fail the
// test.
TEST(ArchiveSaveTest, UnreadableDocumentRaisesItsReason)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.zdq"));
    writeFile(broken, "<zdq><page");
    for (const QString &file : {broken, dir.filePath(QStringLiteral("absent.zdq"))}) {
        try {
            DocumentArchiveIO::readDocument(file, QString(), false);
            // Reached only when readDocument returns instead of throwing.
            ADD_FAILURE() << "no error for " << file.toStdString();
        } catch (const DocumentReadException &error) {
            EXPECT_FALSE(error.message().trimmed().isEmpty());
        }
    }
}

// Entry names must differ even when case is ignored, and iThumb.png is kept for the thumbnail.
// PIC.png therefore becomes PIC_2.png next to pic.png, and an image called iThumb.png becomes
// iThumb_2.png.
TEST(ArchiveSaveTest, MediaOfOneNameFromTwoFoldersGetTwoEntries)
{
    SinkScope sink;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    const QByteArray red = writePng(dir.filePath(QStringLiteral("a/pic.png")), Qt::red);
    const QByteArray green = writePng(dir.filePath(QStringLiteral("b/PIC.png")), Qt::green);
    const QByteArray blue = writePng(dir.filePath(QStringLiteral("b/iThumb.png")), Qt::blue);
    const PresentationModelPtr deck = presentationWithRectangle();
    addImage(*deck, dir.filePath(QStringLiteral("a/pic.png")));
    addImage(*deck, dir.filePath(QStringLiteral("b/PIC.png")));
    addImage(*deck, dir.filePath(QStringLiteral("b/iThumb.png")));
    // The same file as the first image: it must share that entry instead of getting a second copy.
    addImage(*deck, dir.filePath(QStringLiteral("a/pic.png")));

    const QString file = dir.filePath(QStringLiteral("two.zdqa"));
    ASSERT_TRUE(DocumentArchiveIO::saveArchive(*deck, QString(), file, QStringLiteral("Saved.")));
    EXPECT_EQ(sink.messages(), QStringList{QStringLiteral("Saved.")});
    const QList<ZipEntry> entries = zipEntries(file);
    EXPECT_EQ(namesOf(entries), (QStringList{QStringLiteral("two.zdq"), QStringLiteral("manifest.xml"),
                                             QStringLiteral("pic.png"), QStringLiteral("PIC_2.png"),
                                             QStringLiteral("iThumb_2.png"), QStringLiteral("iThumb.png")}));
    EXPECT_EQ(entryNamed(entries, QStringLiteral("pic.png"))->bytes, red);
    EXPECT_EQ(entryNamed(entries, QStringLiteral("PIC_2.png"))->bytes, green);
    EXPECT_EQ(entryNamed(entries, QStringLiteral("iThumb_2.png"))->bytes, blue);
    const QByteArray document = entries.at(0).bytes;
    // Two elements show a/pic.png, so its one entry is named twice in the document, while the
    // renamed entry is named once. This ties the references in the text to the names chosen for
    // the zip.
    EXPECT_EQ(document.count("source-file=\"pic.png\""), 2);
    EXPECT_EQ(document.count("source-file=\"PIC_2.png\""), 1);
}

// A component that cannot be stored does not stop the save: it is reported, the others are still
// written and saveArchive answers true.
TEST(ArchiveSaveTest, FailedComponentsAreReportedAndTheArchiveCompleted)
{
    SinkScope sink;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("d"));
    const QByteArray good = writePng(dir.filePath(QStringLiteral("good.png")), Qt::red);
    // These go straight into the component list, as the deck has no images. The first does not
    // exist, the second is a folder and the third is a proper file, so the good one comes after
    // both failures.
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("x.png")));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("d")));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("good.png")));
    const PresentationModelPtr deck = presentationWithRectangle();
    const QString file = dir.filePath(QStringLiteral("part.zdqa"));
    ASSERT_TRUE(DocumentArchiveIO::saveArchive(*deck, QString(), file, QStringLiteral("Saved.")));
    // Each failure gives its own message with the bare file name, in list order. One summary
    // follows, and the message of the finished save comes last.
    EXPECT_EQ(sink.messages(), (QStringList{QStringLiteral("File not found error: x.png"),
                                            QStringLiteral("Not a valid file error: d"),
                                            QStringLiteral("Failed to save one or more component files."),
                                            QStringLiteral("Saved.")}));
    QString output;
    EXPECT_EQ(unzipTest(file, &output), 0) << output.toStdString();
    const QList<ZipEntry> entries = zipEntries(file);
    EXPECT_EQ(namesOf(entries), (QStringList{QStringLiteral("part.zdq"), QStringLiteral("manifest.xml"),
                                             QStringLiteral("good.png"), QStringLiteral("iThumb.png")}));
    EXPECT_EQ(entries.at(2).bytes, good);
}

TEST(ArchiveSaveTest, PresentationWithoutPagesFailsWithItsMessage)
{
    SinkScope sink;
    QTemporaryDir dir;
    PresentationModel empty;
    // The pages are emptied explicitly, so the test does not depend on what a new model starts
    // with.
    empty.setPages({});
    const QString file = dir.filePath(QStringLiteral("empty.zdqa"));
    // The message for success must not appear. Each of the two calls adds the same failure
    // message, hence two in the list, and the failed archive save must leave no file behind.
    EXPECT_FALSE(DocumentArchiveIO::saveArchive(empty, QString(), file, QStringLiteral("Saved.")));
    EXPECT_FALSE(DocumentArchiveIO::saveDocument(empty, dir.filePath(QStringLiteral("empty.zdq")), QString()));
    EXPECT_EQ(sink.messages(),
              (QStringList{QStringLiteral("Failed to save file."), QStringLiteral("Failed to save file.")}));
    EXPECT_FALSE(QFileInfo::exists(file));
}

// A save has two steps: prepareArchive takes what is to be written, and write puts it on disk.
// Changes to the model or the component list between the two must not reach the archive.
TEST(ArchiveSaveTest, ElementAddedAfterPrepareIsNotWritten)
{
    SinkScope sink;
    QTemporaryDir dir;
    writePng(dir.filePath(QStringLiteral("early.png")), Qt::red);
    // The file really exists, so its absence from the archive cannot come from a failed lookup.
    writePng(dir.filePath(QStringLiteral("late.png")), Qt::blue);
    const PresentationModelPtr deck = presentationWithRectangle();
    addImage(*deck, dir.filePath(QStringLiteral("early.png")));
    const QString file = dir.filePath(QStringLiteral("snap.zdqa"));
    const PreparedSave save = DocumentArchiveIO::prepareArchive(*deck, QString(), file, QString());
    addImage(*deck, dir.filePath(QStringLiteral("late.png")));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("late.png")));
    ASSERT_TRUE(DocumentArchiveIO::write(save));
    const QList<ZipEntry> entries = zipEntries(file);
    EXPECT_EQ(namesOf(entries), (QStringList{QStringLiteral("snap.zdq"), QStringLiteral("manifest.xml"),
                                             QStringLiteral("early.png"), QStringLiteral("iThumb.png")}));
    EXPECT_FALSE(entries.at(0).bytes.contains("late.png"));
}

// Covers the choice of reader, the name given to the model and the reasons for failure. Passing
// null to registerLegacyReader brings the built-in reader back.
TEST(ArchiveSaveTest, LegacyDocumentsReadThroughTheRegisteredReader)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("old"));
    const QString file = dir.filePath(QStringLiteral("old/talk.jqv"));
    writeFile(file, "<JQVDocument> <Slide> </Slide> </JQVDocument>");
    const QString archive = dir.filePath(QStringLiteral("talk.jqva"));

    // The program's own reader, also after a reader was taken away.
    DocumentArchiveIO::registerLegacyReader(nullptr);
    const PresentationModelPtr own = DocumentArchiveIO::readLegacyDocument(file, archive, true);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getPageCount(), 1);
    // The document folder follows the file that was read, not the archive path passed along with
    // it.
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), QDir::cleanPath(dir.filePath(QStringLiteral("old"))));

    QString seen;
    // Stands in for a reader with three outcomes, chosen by the text: null for an empty text, an
    // exception for one starting with an exclamation mark, and a model otherwise. It also keeps
    // the text it was given, to show that the file arrives unchanged.
    DocumentArchiveIO::registerLegacyReader([&seen](const QString &text) -> PresentationModelPtr {
        seen = text;
        if (text.isEmpty())
            return nullptr;
        if (text.startsWith(u'!'))
            throw std::runtime_error("broken");
        return std::make_shared<PresentationModel>();
    });
    const PresentationModelPtr read = DocumentArchiveIO::readLegacyDocument(file, archive, true);
    ASSERT_TRUE(read);
    EXPECT_EQ(seen, QStringLiteral("<JQVDocument> <Slide> </Slide> </JQVDocument>"));
    // The model is named after the archive only if the flag is true and the archive path is not
    // empty. The two calls below each drop one of these conditions and get the file's own name.
    EXPECT_EQ(read->getFile(), archive);
    EXPECT_EQ(DocumentArchiveIO::readLegacyDocument(file, archive, false)->getFile(), file);
    EXPECT_EQ(DocumentArchiveIO::readLegacyDocument(file, QString(), true)->getFile(), file);

    // An empty parse, a failing parse and a missing file: none, each with a
    // reason.
    struct Case
    {
        QByteArray text;
        QString file;
        // The start of the expected reason; the text after it is left open, as an opening error
        // continues with details that may differ between systems.
        QString reason;
    };
    const QString gone = dir.filePath(QStringLiteral("gone.jqv"));
    const QList<Case> cases = {
        {"", file, QStringLiteral("The document talk.jqv could not be read.")},
        {"!", file, QStringLiteral("broken")},
        {"x", gone, QStringLiteral("The document gone.jqv cannot be opened: ")},
    };
    for (const Case &c : cases) {
        // The text always goes to talk.jqv. The third case reads gone.jqv, which is never created,
        // so its text does not reach the reader.
        writeFile(file, c.text);
        QString reason;
        // An exception from the reader must not leave readLegacyDocument: the call answers null
        // and the exception's text becomes the reason.
        EXPECT_EQ(DocumentArchiveIO::readLegacyDocument(c.file, archive, true, &reason), nullptr);
        EXPECT_TRUE(reason.startsWith(c.reason)) << reason.toStdString();
    }
    // The registered reader refers to seen, a local of this test, so it has to be replaced before
    // the test ends.
    DocumentArchiveIO::registerLegacyReader(nullptr);
}

// Uses ZipArchiveWriter directly, without saveArchive, so the result holds just the entries added
// here and the component files, with no manifest or thumbnail.
TEST(ArchiveSaveTest, ArchivesOfTheirOwnTakeTheComponentList)
{
    SinkScope sink;
    QTemporaryDir dir;
    const QByteArray bytes = writePng(dir.filePath(QStringLiteral("m.png")), Qt::red);
    const QString file = dir.filePath(QStringLiteral("own.zdqa"));
    // This content is not a zip, so opening the writer must not depend on what the target file
    // already holds.
    writeFile(file, "previous");
    {
        // Not committed: the previous file stays.
        ZipArchiveWriter zip(file);
        ASSERT_TRUE(zip.open());
        ASSERT_TRUE(zip.addEntry(QStringLiteral("a.txt"), "a"));
    }
    EXPECT_EQ(readFile(file), QByteArray("previous"));

    ZipArchiveWriter zip(file);
    ASSERT_TRUE(zip.open());
    ASSERT_TRUE(zip.addEntry(QStringLiteral("theme.zdq"), "<zdq/>"));
    // A name already used is refused, and the refusal does not spoil the archive: the commit below
    // succeeds with a single theme.zdq.
    EXPECT_FALSE(zip.addEntry(QStringLiteral("theme.zdq"), "again"));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("m.png")));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("x.png")));
    // Needs the writer open and not yet committed, because it adds the component files as entries
    // to it. It reports failures the way saveArchive does, then gives the message passed in and
    // empties the list.
    DocumentArchiveIO::saveComponentFiles(zip, QStringLiteral("Theme saved."));
    ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();
    EXPECT_EQ(sink.messages(), (QStringList{QStringLiteral("File not found error: x.png"),
                                            QStringLiteral("Failed to save one or more component files."),
                                            QStringLiteral("Theme saved.")}));
    EXPECT_TRUE(DocumentArchiveIO::getComponentFiles().isEmpty());
    const QList<ZipEntry> entries = zipEntries(file);
    EXPECT_EQ(namesOf(entries), (QStringList{QStringLiteral("theme.zdq"), QStringLiteral("m.png")}));
    EXPECT_EQ(entries.at(1).bytes, bytes);
    EXPECT_EQ(entries.at(1).method, ZIP_CM_DEFLATE);
}
