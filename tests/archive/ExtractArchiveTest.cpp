/*
 * Checks the unpacking of document archives into a private folder: which entry becomes the main
 * file, which entry names are accepted, and when an archive is turned down. The tests build their
 * archives with libzip, some through helpers that set Unix file types or produce data on demand,
 * then pass them to DocumentArchiveIO::extractArchive or straight to ArchiveExtractor. They judge
 * the returned status, message, warnings and main file, and then look at the disk to see what was
 * really written. Sources given to libzip are read only when the archive is closed, so their data
 * has to live until then.
 */
#include "ArchiveTestSupport.h"

#include "fileIO/ArchiveExtractor.h"
#include "fileIO/DocumentArchiveIO.h"
#include "util/PrivateTempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstring>

using namespace archivetest;

namespace {

// The name stands between blanks, so a reader must trim it before it can match an entry.
QByteArray manifestNaming(const QByteArray &name)
{
    return "<?xml version=\"1.0\"?>\n<doc-archive>\n<main-file> " + name + " </main-file>\n</doc-archive>";
}

// Every file under folder, relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden and System make the iterator show dot files and dangling links too, so an unexpected
    // leftover can't escape the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order; sorting lets callers compare with a fixed list.
    files.sort();
    return files;
}

// An archive whose entries are given with their Unix file types.
struct RawEntry
{
    QByteArray name;
    // For an entry of type S_IFLNK these bytes are the path the link points to, which is how ZIP
    // archives store Unix links.
    QByteArray bytes;
    mode_t type = S_IFREG;
};

// The buffers are handed over without a copy (last argument 0), so entries must stay alive until
// zip_close has read them. A failed ASSERT leaves only this helper, not the calling test.
void writeZipWithTypes(const QString &archive, const QList<RawEntry> &entries)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const RawEntry &entry : entries) {
        zip_int64_t index = -1;
        if (entry.type == S_IFDIR) {
            // The raw flag here and below stores the name bytes as they are, with no guess about
            // their encoding.
            index = zip_dir_add(zip, entry.name.constData(), ZIP_FL_ENC_RAW);
        } else {
            zip_source_t *source = zip_source_buffer(zip, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
            index = zip_file_add(zip, entry.name.constData(), source, ZIP_FL_ENC_RAW);
        }
        ASSERT_GE(index, 0) << entry.name.constData() << ": " << zip_strerror(zip);
        // For Unix entries the upper 16 bits of the attributes hold the file mode. A link becomes
        // 0120777 shifted left by 16. The 0777 gives every entry wide permissions, which an
        // extractor could copy to the disk.
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(entry.type | 0777) << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

} // namespace

TEST(ExtractArchiveTest, MainFileComesFromTheManifestOrTheLastDocument)
{
    struct Case
    {
        const char *name;
        QList<QPair<QString, QByteArray>> entries;
        const char *mainFile; // nullptr: none
        bool exists;
    };
    // A manifest name is used when it is a plain file name, even if no such entry exists; the path
    // is then returned but leads to no file. A name with a folder in it is ignored and the last
    // document is taken instead. In the case without a manifest, c.svg wins because neither d.svgz
    // nor e.png counts as a document.
    const QList<Case> cases = {
        {"manifest",
         {{QStringLiteral("deck.zdq"), "<zdq/>"}, {QStringLiteral("manifest.xml"), manifestNaming("deck.zdq")}},
         "deck.zdq",
         true},
        {"manifest with line breaks and blanks",
         {{QStringLiteral("deck.zdq"), "<zdq/>"},
          {QStringLiteral("manifest.xml"), "<doc-archive><main-file>\r\n\t deck.zdq \n</main-file></doc-archive>"}},
         "deck.zdq",
         true},
        {"no manifest: last document",
         {{QStringLiteral("a.zdq"), "<zdq/>"},
          {QStringLiteral("b.jqv"), "x"},
          {QStringLiteral("c.svg"), "<svg/>"},
          {QStringLiteral("d.svgz"), "z"},
          {QStringLiteral("e.png"), "p"}},
         "c.svg",
         true},
        {"no document", {{QStringLiteral("e.png"), "p"}, {QStringLiteral("f.svgz"), "z"}}, nullptr, false},
        {"manifest names an absent entry",
         {{QStringLiteral("deck.zdq"), "<zdq/>"}, {QStringLiteral("manifest.xml"), manifestNaming("other.zdq")}},
         "other.zdq",
         false},
        {"manifest names a path out of the folder",
         {{QStringLiteral("deck.zdq"), "<zdq/>"}, {QStringLiteral("manifest.xml"), manifestNaming("../../etc/passwd")}},
         "deck.zdq",
         true},
        {"manifest names a sub-folder",
         {{QStringLiteral("deck.zdq"), "<zdq/>"}, {QStringLiteral("manifest.xml"), manifestNaming("sub/x.zdq")}},
         "deck.zdq",
         true},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = dir.filePath(QStringLiteral("case.zdqa"));
        writeZip(archive, c.entries);
        const ArchiveExtraction result = DocumentArchiveIO::extractArchive(archive);
        // Stops the test at once, since the checks below would mean nothing without an extracted
        // folder.
        ASSERT_TRUE(result.isExtracted()) << result.message.toStdString();
        EXPECT_TRUE(PrivateTempDir::contains(result.folder));
        EXPECT_TRUE(QFileInfo(result.folder).fileName().startsWith(QStringLiteral("StellarcTmp")));
        EXPECT_TRUE(QFileInfo(result.folder).fileName().endsWith(u'1'));
        EXPECT_TRUE(DocumentArchiveIO::getTempFolders().contains(result.folder));
        if (!c.mainFile) {
            // Having no main file is told by a null string, so a caller can tell it from a path
            // whose file is absent.
            EXPECT_TRUE(result.mainFile.isNull()) << result.mainFile.toStdString();
            continue;
        }
        // The main file comes back as a full path inside the extraction folder, not as the entry's
        // name.
        EXPECT_EQ(result.mainFile, QDir(result.folder).filePath(QString::fromUtf8(c.mainFile)));
        EXPECT_EQ(QFileInfo::exists(result.mainFile), c.exists);
    }
}

TEST(ExtractArchiveTest, NotAnArchiveIsToldApart)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain.zdqa"));
    writeFile(file, "<zdq/> is no archive");
    const ArchiveExtraction result = DocumentArchiveIO::extractArchive(file);
    // This status is separate from Refused: the content is no ZIP at all, as opposed to an archive
    // that breaks a limit. The message gives the file name without its folder.
    EXPECT_EQ(result.status, ArchiveExtraction::Status::NotAnArchive);
    EXPECT_EQ(result.message, QStringLiteral("Not a ZIP archive: plain.zdqa"));
    EXPECT_TRUE(result.mainFile.isNull());
}

TEST(ExtractArchiveTest, HostileNamesStayInTheFolder)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside + QStringLiteral("/inner"));
    writeFile(outside + QStringLiteral("/victim"), "kept");
    // The archive lies two folders deep, so names climbing up from its own place would land in
    // outside, where the checks below look for them.
    const QString archive = dir.filePath(QStringLiteral("outside/inner/hostile.zdqa"));
    const QByteArray absolute = QFile::encodeName(dir.filePath(QStringLiteral("outside/abs")));
    // The order matters. The link to outside/victim comes before the regular entry that will share
    // its name; if the link were created, writing the second entry would go through it and
    // overwrite victim.
    writeZipWithTypes(archive, {
                                   {"../x", "up"},
                                   {absolute, "absolute"},
                                   {"a/../../x", "up again"},
                                   {"a\\..\\..\\y", "backslash"},
                                   {"folder/", {}, S_IFDIR},
                                   {"link", QFile::encodeName(outside + QStringLiteral("/victim")), S_IFLNK},
                                   {"lin2", "regular"},
                                   {"sub/deep/media.png", "media"},
                                   {"deck.zdq", "<zdq/>"},
                                   {"victim", "not through"},
                               });
    // libzip keeps names unique: the regular entry takes the link's name in
    // the raw bytes (names are outside the checksums).
    QByteArray raw = readFile(archive);
    // The name occurs once in the entry's local header and once in the central directory. Both
    // must change together, and lin2 and link have the same length, so the offsets in the archive
    // stay valid.
    ASSERT_EQ(raw.count("lin2"), 2);
    writeFile(archive, raw.replace("lin2", "link"));
    const ArchiveExtraction result = DocumentArchiveIO::extractArchive(archive);
    ASSERT_TRUE(result.isExtracted()) << result.message.toStdString();
    // Four entries remain. sub/deep/media.png is stored flat under its last part, and link exists
    // because the regular entry found the name free after the link entry was left out.
    EXPECT_EQ(filesUnder(result.folder),
              (QStringList{QStringLiteral("deck.zdq"), QStringLiteral("link"), QStringLiteral("media.png"),
                           QStringLiteral("victim")}));
    const QString link = QDir(result.folder).filePath(QStringLiteral("link"));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(link), QByteArray("regular"));
    // The entry carried mode 0777, yet group and others can't read the result: permissions in the
    // archive are not taken over.
    EXPECT_EQ(QFileInfo(link).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(readFile(outside + QStringLiteral("/victim")), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("outside/x"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("outside/inner/x"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("outside/abs"))));
    EXPECT_EQ(filesUnder(outside), (QStringList{QStringLiteral("inner/hostile.zdqa"), QStringLiteral("victim")}));
    // One warning per left-out entry, naming it.
    ASSERT_EQ(result.warnings.size(), 6) << result.warnings.join(u'\n').toStdString();
    for (const char *name : {"../x", "a/../../x", "a\\..\\..\\y", "folder/", "\"link\""})
        EXPECT_TRUE(result.warnings.join(u'\n').contains(QString::fromUtf8(name))) << name;
    EXPECT_EQ(result.mainFile, QDir(result.folder).filePath(QStringLiteral("deck.zdq")));
}

TEST(ExtractArchiveTest, EntryNamesAreCheckedOneByOne)
{
    // Only the last part of an accepted name is kept, so media/a.png gives a.png. A leading ./
    // does no harm, but a step up, an absolute path, a drive letter, a trailing slash or a zero
    // character rejects the whole name. A backslash rejects it too and is not read as a separator:
    // a\b.png does not become b.png.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("a.png"), QStringLiteral("a.png")},
        {QStringLiteral("media/a.png"), QStringLiteral("a.png")},
        {QStringLiteral("./a.png"), QStringLiteral("a.png")},
        {QStringLiteral("../a.png"), QString()},
        {QStringLiteral("/etc/passwd"), QString()},
        {QStringLiteral("C:/x.png"), QString()},
        {QStringLiteral("a\\b.png"), QString()},
        {QStringLiteral("dir/"), QString()},
        {QStringLiteral("a/.."), QString()},
        {QStringLiteral("."), QString()},
        {QStringLiteral(""), QString()},
        {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), QString()},
    };
    for (const auto &[entry, stored] : cases) {
        QString reason;
        const QString got = ArchiveExtractor::storedName(entry, &reason);
        EXPECT_EQ(got, stored) << entry.toStdString();
        // A null name and a reason belong together: a rejected name has to explain itself, and an
        // accepted one must leave the reason empty.
        EXPECT_EQ(got.isNull(), !reason.isEmpty()) << entry.toStdString();
    }
}

TEST(ExtractArchiveTest, TooManyEntriesAreRefused)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("many.zdqa"));
    {
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        // libzip keeps the pointer and reads the byte at zip_close, so it must outlive the loop;
        // one static byte serves every entry.
        static const char byte = 'x';
        for (int i = 0; i < 100000; ++i) {
            zip_source_t *source = zip_source_buffer(zip, &byte, 1, 0);
            const QByteArray name = "e" + QByteArray::number(i);
            ASSERT_GE(zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_RAW), 0);
            // Storing avoids starting a compressor for each one-byte entry. The archive began
            // empty, so the loop counter is also the entry's index.
            zip_set_file_compression(zip, zip_uint64_t(i), ZIP_CM_STORE, 0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }
    const ArchiveExtraction result = DocumentArchiveIO::extractArchive(archive);
    EXPECT_EQ(result.status, ArchiveExtraction::Status::Refused);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Archive refused: "))) << result.message.toStdString();
    // A refused archive leaves no files behind, not even the entries below the limit.
    EXPECT_TRUE(filesUnder(result.folder).isEmpty());
}

namespace {

// A source of zeros of the given length, made as libzip reads it.
struct Zeros
{
    // Total number of bytes to deliver; they are produced on reading and never held in memory as a
    // whole.
    zip_uint64_t length;
    zip_uint64_t offset = 0;
};

// Callback for zip_source_function. libzip passes the Zeros object as state and a command; the
// meaning of data and of the return value depends on that command.
zip_int64_t zeroSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *zeros = static_cast<Zeros *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // libzip may open a source more than once, so each opening starts again from the first
        // byte.
        zeros->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // The last read is cut to what is left. Once offset reaches length this gives 0, which
        // libzip takes as the end of the data.
        const zip_uint64_t n = std::min(length, zeros->length - zeros->offset);
        std::memset(data, 0, n);
        zeros->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = zeros->length;
        // Only the size is marked as known; libzip ignores the fields whose bits are not set.
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    case ZIP_SOURCE_FREE:
        // Nothing to release: the Zeros object belongs to the test, which keeps it until the
        // archive is closed.
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The bitmap tells libzip which commands work. Seeking is not among them, so the source is
        // read from front to back. The -1 ends the argument list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

} // namespace

TEST(ExtractArchiveTest, InflatingBeyondTheBoundIsRefused)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("bomb.zdqa"));
    {
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        // The cast comes before the shift because 2 << 30 does not fit a 32-bit int. The object is
        // read during zip_close and so must live in this block.
        Zeros zeros{zip_uint64_t(2) << 30};
        zip_source_t *source = zip_source_function(zip, zeroSource, &zeros);
        ASSERT_GE(zip_file_add(zip, "bomb.zdq", source, ZIP_FL_ENC_RAW), 0);
        zip_set_file_compression(zip, 0, ZIP_CM_DEFLATE, 1);
        ASSERT_EQ(zip_close(zip), 0);
    }
    // Shows that the archive itself is small, so the refusal below has to come from the inflated
    // size and not from the size of the file.
    ASSERT_LT(QFileInfo(archive).size(), 20 * 1024 * 1024);
    const ArchiveExtraction result = DocumentArchiveIO::extractArchive(archive);
    EXPECT_EQ(result.status, ArchiveExtraction::Status::Refused);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Archive refused: "))) << result.message.toStdString();
    EXPECT_TRUE(filesUnder(result.folder).isEmpty());

    // The bound counts what is inflated, whatever the archive declares.
    const QString small = dir.filePath(QStringLiteral("small.zdqa"));
    writeZip(small, {{QStringLiteral("a.zdq"), QByteArray(3000, 'a')}, {QStringLiteral("b.png"), QByteArray(3000, 'b')}});
    QTemporaryDir target;
    // The two entries inflate to 3000 bytes each. With a bound of 5000 the first passes and the
    // second takes the total to 6000, so the archive is refused although its compressed size is
    // far smaller. A bound of exactly 6000 is accepted: the limit is inclusive and covers the sum
    // of the entries.
    const ArchiveExtraction bounded = ArchiveExtractor(10, 5000).extract(small, target.path());
    EXPECT_EQ(bounded.status, ArchiveExtraction::Status::Refused);
    // The folder of the refused run is used again and must not get in the way.
    const ArchiveExtraction fits = ArchiveExtractor(10, 6000).extract(small, target.path());
    EXPECT_TRUE(fits.isExtracted()) << fits.message.toStdString();
}
