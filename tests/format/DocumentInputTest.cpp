/*
 * Tests how documents are read from files: decoding, decompression, size limits, file names, and
 * the warnings and reasons left behind. The tests prepare files in a temporary folder, read them
 * through ToyReader and inspect the deck, the reason or the context. Passing true as the second
 * argument of readFile selects the entry point for compressed documents, which takes plain files
 * as well. Helpers build the gzip data with zlib, among it a small file that inflates to 1 GiB.
 * The last tests turn to the static functions of DocumentReader and the standard registry.
 */
#include "ToyDocument.h"

#include "util/ErrorReporter.h"
#include "format/DocumentName.h"
#include "format/ElementRegistry.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <string>

namespace {

// A failed ASSERT leaves only this function, so the calling test records the failure and runs on.
// QFile closes the file on return, which puts the bytes on disk before a reader opens it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib wrap the data in a gzip header and trailer.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest possible output for this stream, so a single deflate call
    // with Z_FINISH is enough. It needs the initialised stream, and the buffer is cut to total_out
    // afterwards.
    QByteArray output(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = uInt(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return output;
}

// A gzip file of 1 GiB of zeros, made without compressing a gigabyte: one
// fully flushed deflate block of 1 MiB of zeros, repeated.
void writeGigabyteOfZeros(const QString &path)
{
    const QByteArray zeros(1024 * 1024, '\0');
    z_stream stream{};
    // Negative window bits select raw deflate data without header or trailer, so this function
    // writes both itself.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.data()));
    stream.avail_in = uInt(zeros.size());
    stream.next_out = reinterpret_cast<Bytef *>(block.data());
    stream.avail_out = uInt(block.size());
    // A full flush ends on a byte boundary and forgets the earlier data. The block therefore
    // refers to nothing before it and can be written any number of times in a row.
    deflate(&stream, Z_FULL_FLUSH);
    block.resize(block.size() - qsizetype(stream.avail_out));
    QByteArray last(64, Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef *>(last.data());
    stream.avail_out = uInt(last.size());
    // With no input left, this yields just the closing part of the deflate stream. It is kept
    // apart because it may appear only once, after the last repeated block.
    deflate(&stream, Z_FINISH);
    last.resize(last.size() - qsizetype(stream.avail_out));
    deflateEnd(&stream);

    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef *>(zeros.data()), uInt(zeros.size()));
    uLong crc = 0;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10));
    for (int i = 0; i < 1024; ++i) {
        file.write(block);
        // Joins the checksum so far with that of one more block, using only the block's length, so
        // the gigabyte never has to be run through crc32.
        crc = crc32_combine(crc, blockCrc, z_off_t(zeros.size()));
    }
    file.write(last);
    const char trailer[8] = {char(crc & 0xff), char((crc >> 8) & 0xff), char((crc >> 16) & 0xff),
                             char((crc >> 24) & 0xff), 0, 0, 0, 0};
    file.write(trailer, 8);
}

// The encoder adds no byte order mark here; the cases put it in front themselves.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// The id mixes characters that take two and three bytes in UTF-8, and the euro sign does not exist
// in ISO-8859-1, so decoding with another encoding changes the id.
const QString DOCUMENT = QStringLiteral("<zdq><page><rect id=\"été€\"/></page></zdq>");

// Returns a null string for a failed read or an empty page, so the comparison fails with a message
// instead of crashing.
QString firstId(const PresentationModelPtr &deck)
{
    if (!deck || deck->getPages().isEmpty() || deck->getPages()[0]->getElements().isEmpty())
        return QString();
    return deck->getPages()[0]->getElements()[0]->getId();
}

// The peak resident size since the last reset, in KiB; -1 when unknown.
qint64 peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 tests whether the line starts with the label. stoll then skips the
        // blanks and stops at the unit: "VmHWM:   5120 kB" gives 5120.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    return -1;
}

// Writing 5 to this Linux file sets the peak back to the current resident size. The flush forces
// the write now, so that a refusal shows in the returned stream state.
bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

} // namespace

class DocumentInputTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // Each test gets a fixture of its own, so files with the same name never meet, and the folder
    // is removed with it.
    QTemporaryDir dir;
};

// Every case is read three ways: plain, plain through the compressed entry point, and compressed.
// The UTF-16 texts have only the mark to go by, the single-byte ones only their declaration. Byte
// 0x80 must become the euro sign, which holds for windows-1252 but not for ISO-8859-1.
TEST_F(DocumentInputTest, EncodingsFromTheMarkOrTheDeclaration)
{
    const QString utf8Declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + DOCUMENT;
    const struct {
        const char *name;
        QByteArray bytes;
        QString id;
    } cases[] = {
        {"utf8-bom", "\xef\xbb\xbf" + utf8Declared.toUtf8(), QStringLiteral("été€")},
        {"utf16le-bom", "\xff\xfe" + utf16(DOCUMENT, QStringConverter::Utf16LE), QStringLiteral("été€")},
        {"utf16be-bom", "\xfe\xff" + utf16(DOCUMENT, QStringConverter::Utf16BE), QStringLiteral("été€")},
        {"utf8-plain", DOCUMENT.toUtf8(), QStringLiteral("été€")},
        {"latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><zdq><page><rect id=\"\xe9\"/></page></zdq>",
         QStringLiteral("é")},
        {"cp1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><zdq><page><rect id=\"\x80\"/></page></zdq>",
         QStringLiteral("€")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name) + QStringLiteral(".zdq"));
        writeFile(file, c.bytes);
        ToyReader reader;
        EXPECT_EQ(firstId(reader.readFile(file)), c.id) << reader.reason.toStdString();
        ToyReader compressed;
        EXPECT_EQ(firstId(compressed.readFile(file, true)), c.id);
        const QString zipped = file + u'z';
        writeFile(zipped, gzip(c.bytes));
        ToyReader inflated;
        EXPECT_EQ(firstId(inflated.readFile(zipped, true)), c.id)
            << inflated.reason.toStdString();
    }
}

TEST_F(DocumentInputTest, CompressedAndPlainEntryPoints)
{
    writeFile(path(QStringLiteral("a.zdqz")), gzip(DOCUMENT.toUtf8()));
    ToyReader plainReader;
    // The plain entry point does not inflate, so gzip bytes must fail, and with a reason.
    EXPECT_FALSE(plainReader.readFile(path(QStringLiteral("a.zdqz"))));
    EXPECT_FALSE(plainReader.reason.isEmpty());

    // Two members in a row read as one document.
    writeFile(path(QStringLiteral("b.zdqz")),
              gzip(DOCUMENT.left(10).toUtf8()) + gzip(DOCUMENT.mid(10).toUtf8()));
    ToyReader members;
    EXPECT_EQ(firstId(members.readFile(path(QStringLiteral("b.zdqz")), true)),
              QStringLiteral("été€"))
        << members.reason.toStdString();

    QByteArray truncated = gzip(DOCUMENT.toUtf8());
    // The gzip trailer takes 8 bytes, so dropping 12 also removes the last 4 bytes of the
    // compressed data.
    truncated.chop(12);
    writeFile(path(QStringLiteral("c.zdqz")), truncated);
    ToyReader damaged;
    EXPECT_FALSE(damaged.readFile(path(QStringLiteral("c.zdqz")), true));
    EXPECT_TRUE(damaged.reason.contains(QStringLiteral("compressed document"))) << damaged.reason.toStdString();
}

TEST_F(DocumentInputTest, InflatedSizeIsBoundedWithoutTheMemory)
{
    const QString file = path(QStringLiteral("zeros.gz"));
    writeGigabyteOfZeros(file);
    // The peak is reset after the file has been made, so that the memory used for building it does
    // not hide growth during the read.
    const bool measured = resetPeakResident();
    const qint64 before = peakResidentKiB();
    ToyReader reader;
    EXPECT_FALSE(reader.readFile(file, true));
    EXPECT_TRUE(reader.reason.contains(QStringLiteral("larger than 256 MiB"))) << reader.reason.toStdString();
#if !defined(__SANITIZE_ADDRESS__)
    // Growth must stay below 64 MiB, a quarter of the size limit, so the reader cannot be
    // collecting the inflated bytes up to that limit. The check is left out when the peak could
    // not be reset or read, and under AddressSanitizer, which uses much memory of its own.
    if (measured && before > 0) {
        EXPECT_LT(peakResidentKiB() - before, 64 * 1024);
    }
#else
    (void)measured;
    (void)before;
#endif
}

TEST_F(DocumentInputTest, NamesAreTrimmedAndGiveTheBase)
{
    QDir(dir.path()).mkdir(QStringLiteral("d"));
    writeFile(path(QStringLiteral("d/a.zdq")), DOCUMENT.toUtf8());
    ToyReader reader;
    EXPECT_TRUE(reader.readFile(QStringLiteral(" ") + path(QStringLiteral("d/a.zdq")) + QStringLiteral(" \n")))
        << reader.reason.toStdString();
    EXPECT_EQ(reader.context.documentBase(), path(QStringLiteral("d")));

    ToyReader url;
    EXPECT_TRUE(url.readFile(QStringLiteral("file://") + path(QStringLiteral("d/a.zdq"))))
        << url.reason.toStdString();
    EXPECT_EQ(url.context.documentBase(), path(QStringLiteral("d")));

    const DocumentName name = DocumentName::parse(QStringLiteral("  /tmp/d/a.zdq "));
    EXPECT_EQ(name.localPath(), QStringLiteral("/tmp/d/a.zdq"));
    EXPECT_EQ(name.base(), QStringLiteral("/tmp/d"));
}

TEST_F(DocumentInputTest, NetworkNamesAreRefused)
{
    const struct {
        const char *name;
        const char *base;
    } cases[] = {
        {"http://h/a/b/doc.svg", "http://h/a/b"},
        {" https://h/a/b/doc.svg ", "https://h/a/b"},
    };
    for (const auto &c : cases) {
        ToyReader reader;
        EXPECT_FALSE(reader.readFile(QString::fromLatin1(c.name)));
        EXPECT_TRUE(reader.reason.contains(QStringLiteral("network"))) << reader.reason.toStdString();
        // The base is set even though the read is refused; it is the address without its last
        // segment.
        EXPECT_EQ(reader.context.documentBase(), QString::fromLatin1(c.base));
    }
}

TEST_F(DocumentInputTest, MissingFilesAndFoldersGiveAReason)
{
    ToyReader missing;
    EXPECT_FALSE(missing.readFile(path(QStringLiteral("none.zdq"))));
    EXPECT_TRUE(missing.reason.contains(QStringLiteral("does not exist")));
    ToyReader folder;
    EXPECT_FALSE(folder.readFile(dir.path(), true));
    EXPECT_TRUE(folder.reason.contains(QStringLiteral("directory")));
}

TEST_F(DocumentInputTest, EveryReadClearsTheWarningsFirst)
{
    writeFile(path(QStringLiteral("a.zdq")), DOCUMENT.toUtf8());
    writeFile(path(QStringLiteral("a.zdqz")), gzip(DOCUMENT.toUtf8()));
    for (const auto compression : {false, true}) {
        for (const char *file : {"a.zdq", "a.zdqz"}) {
            // Compressed bytes fail in the plain entry point, which leaves three combinations that
            // must succeed.
            if (compression == false && QByteArray(file).endsWith('z'))
                continue;
            ToyReader reader;
            // The warning is planted before the read, so an empty collector afterwards shows that
            // the read cleared it and added none.
            reader.warnings.warn(QStringLiteral("from the previous file"));
            EXPECT_TRUE(reader.readFile(path(QString::fromLatin1(file)), compression));
            EXPECT_TRUE(reader.warnings.getText().isEmpty()) << file;
        }
    }
}

// Reading adds to the context and does not replace it: the caller's entry must survive next to the
// elements of the document.
TEST_F(DocumentInputTest, CallersEntriesStayInTheContext)
{
    writeFile(path(QStringLiteral("a.zdq")), DOCUMENT.toUtf8());
    ToyReader reader;
    reader.context.insert(QStringLiteral("library"), QStringLiteral("mine"));
    EXPECT_TRUE(reader.readFile(path(QStringLiteral("a.zdq"))));
    EXPECT_EQ(reader.context.value(QStringLiteral("library")).text(), QStringLiteral("mine"));
    EXPECT_TRUE(reader.context.element(QStringLiteral("été€")));
}

TEST_F(DocumentInputTest, StandardEntryPointsClearTheirCollector)
{
    writeFile(path(QStringLiteral("a.zdq")), DOCUMENT.toUtf8());
    // Malformed, so that both entry points fail over the standard tables.
    writeFile(path(QStringLiteral("broken.zdq")), QByteArrayLiteral("<zdq><page></zdq>"));
    using Read = PresentationModelPtr (*)(const QString &, QString *, WarningCollector *);
    // Both functions share one signature, so the same checks run over each.
    for (const Read read : {Read(&DocumentReader::readPresentation),
                            Read(&DocumentReader::readCompressedPresentation)}) {
        ErrorReporter::clear();
        ErrorReporter::warn(QStringLiteral("from the previous file"));
        QString reason;
        // With nullptr for the collector the read falls back on the shared ErrorReporter, which
        // must lose its old warning.
        read(path(QStringLiteral("broken.zdq")), &reason, nullptr);
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(ErrorReporter::getText().isEmpty());

        // A read with a collector of its own leaves the shared one alone.
        ErrorReporter::warn(QStringLiteral("shared"));
        WarningCollector own;
        own.warn(QStringLiteral("old"));
        // The file does not exist, so this also shows that the collector is cleared when there is
        // nothing to parse.
        EXPECT_FALSE(read(path(QStringLiteral("none.zdq")), &reason, &own));
        EXPECT_TRUE(reason.contains(QStringLiteral("does not exist")));
        EXPECT_TRUE(own.getText().isEmpty());
        EXPECT_EQ(ErrorReporter::getText(), QStringLiteral("Warning> shared\n"));
    }
    // The reporter is shared, so a leftover warning would reach whatever test runs next.
    ErrorReporter::clear();
}

TEST_F(DocumentInputTest, StandardTablesHoldTheFrameworkEntries)
{
    const ElementRegistry &registry = ElementRegistry::standard();
    EXPECT_TRUE(registry.getHandler(QStringLiteral("style")));
    EXPECT_TRUE(registry.getHandler(QStringLiteral("display")));
    EXPECT_TRUE(registry.getAttributeParser(QStringLiteral("style")));
    EXPECT_FALSE(registry.getHandler(QStringLiteral("script")));
    EXPECT_FALSE(registry.getAttributeParser(QStringLiteral("onload")));
    // Repeated calls must return the same object, not a fresh table.
    EXPECT_EQ(&ElementRegistry::standard(), &registry);
}
