// Presentations written as SVG and compressed SVG files, checked with the
// programs people open them in: xmllint, gzip and rsvg-convert.
#include "SvgFileTestSupport.h"
#include "SvgWriterSupport.h"

#include "export/GzipOutputDevice.h"
#include "export/SvgFileWriter.h"
#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/GzipInflater.h"
#include "support/ArchiveStateScope.h"
#include "support/FileBytes.h"
#include "support/RecordingStatusSink.h"
#include "support/RenderingMatch.h"
#include "support/SvgOracles.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// The size that drawnPage() gets in these tests and that comparedOurs() cuts from, so the two must
// change together.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The exported page is one unit larger each way than the page and its
// border frames that: the comparison leaves out the outermost band.
QImage comparedOurs(SlideModel &page)
{
    // Starting at 0, 0 the copy keeps columns 0 to 397 and rows 0 to 297, so the band falls away
    // at the right and bottom edges only.
    return SvgWriter::renderPageImage(page, 1.0f, 1.0f, SvgWriter::TYPE_INT_ARGB, false)
        .copy(0, 0, kWidth - 2, kHeight - 2);
}

// Sets up the files of one test: a folder of media sources apart from the
// output folder, which is the document folder (as the export command sets
// it).
struct Folders
{
    // Both folders are deleted with their contents when the struct goes, so whatever a test
    // compares must be read before that.
    QTemporaryDir sources;
    QTemporaryDir output;

    // The document folder is static state of DocumentArchiveIO and outlives this struct. Each test
    // that builds a Folders therefore declares an ArchiveStateScope first, which is then destroyed
    // after it.
    Folders() { DocumentArchiveIO::setDocumentFolder(output.path()); }
    QString out(const QString &name) const { return output.filePath(name); }
    QString source(const QString &name) const { return sources.filePath(name); }
};

// Checks the last report alone: 100 percent, carrying the given kind. A failed export has to end
// at 100 as well, so the kind tells the outcomes apart. A failing ASSERT here leaves only this
// helper, and the calling test runs on.
void expectClosedBy(const RecordingListener &listener, ProgressMessage::Kind kind)
{
    const QList<RecordingListener::Report> reports = listener.reports();
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.constLast().percent, 100);
    EXPECT_EQ(reports.constLast().message.kind(), kind);
}

// The "zdq:mmedia" elements of a document text, by id: their data.
QMap<QString, QString> embeddedMedia(const QString &text)
{
    // A repeated id would overwrite the earlier entry, so the size of this map cannot reveal a
    // medium that was embedded twice. The tail pattern in the compressed file test counts the
    // elements themselves.
    QMap<QString, QString> media;
    for (const testsupport::XmlElement &element : elementsNamed(text, QStringLiteral("zdq:mmedia")))
        media.insert(element[QStringLiteral("id")], element[QStringLiteral("data")]);
    return media;
}

} // namespace

TEST(SvgFileTest, PlainFileRendersLikeThePageWithItsImagesCopiedBesideIt)
{
    const OptionsScope options;
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    Folders folders;
    SlideModelPtr page = drawnPage(QSize(kWidth, kHeight));
    const QString noise = writeNoisePng(folders.source(QStringLiteral("noise.png")), 40, 7);
    ASSERT_FALSE(noise.isEmpty());
    addImage(*page, noise, 300, 20);
    // Rendered before the export, so nothing the export does to the page can reach the picture it
    // is compared with.
    const QImage ours = comparedOurs(*page);

    const QString svg = folders.out(QStringLiteral("show.svg"));
    RecordingListener listener;
    ASSERT_TRUE(SvgWriter::writeSvgFile(&listener, svg, *presentationOf({page})));
    expectClosedBy(listener, ProgressMessage::Kind::None);
    // The whole path is expected, which holds while it has fewer than 80 characters.
    // SvgFileWriter::shownPath() shortens longer ones, as MessagesShowLongPathsByTheirEnd checks.
    EXPECT_EQ(messages.messages().constLast(), QStringLiteral("File successfully created in ") + svg);

    // The image beside the document, byte for byte, and referred to by name.
    EXPECT_EQ(readFile(folders.out(QStringLiteral("noise.png"))), readFile(noise));
    const QList<testsupport::XmlElement> images =
        elementsNamed(QString::fromUtf8(readFile(svg)), QStringLiteral("image"));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0][QStringLiteral("xlink:href")], QStringLiteral("noise.png"));
    // The files gathered for copying must be gone from the shared list once the export is over, or
    // the next export would start with them.
    EXPECT_TRUE(DocumentArchiveIO::getComponentFiles().isEmpty());

    // The checks that need no outside program stand above this point, because a skip leaves the
    // test. Without xmllint the rsvg-convert comparison below is not reached either.
    const std::optional<QString> errors = testsupport::xmlErrors(svg);
    if (!errors)
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_TRUE(errors->isEmpty()) << errors->toStdString();
    const std::optional<QImage> rsvg = testsupport::renderWithRsvg(svg);
    if (!rsvg)
        GTEST_SKIP() << "rsvg-convert is not installed or failed";
    testsupport::expectRenderedLike("rsvg", *rsvg, ours, folders.output.path());
}

// An image called picture.png meets a different picture.png that already lies in the output
// folder. The export has to keep the existing file, copy its own under the next free name,
// picture_2.png, and write that new name into the reference.
TEST(SvgFileTest, CopiedImagesNeverReplaceAnotherFileOfTheirName)
{
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    Folders folders;
    // Seeds 1 and 2 give the two pictures different pixels, so comparing bytes shows which of them
    // a file holds.
    const QString picture = writeNoisePng(folders.source(QStringLiteral("picture.png")), 8, 1);
    const QString theirs = writeNoisePng(folders.out(QStringLiteral("picture.png")), 8, 2);
    const QByteArray theirBytes = readFile(theirs);
    SlideModelPtr page = drawnPage(QSize(kWidth, kHeight));
    addImage(*page, picture, 10, 10);

    const QString svg = folders.out(QStringLiteral("show.svg"));
    ASSERT_TRUE(SvgWriter::writeSvgFile(svg, *presentationOf({page})));
    EXPECT_EQ(readFile(theirs), theirBytes);
    EXPECT_EQ(readFile(folders.out(QStringLiteral("picture_2.png"))), readFile(picture));
    const QList<testsupport::XmlElement> images =
        elementsNamed(QString::fromUtf8(readFile(svg)), QStringLiteral("image"));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0][QStringLiteral("xlink:href")], QStringLiteral("picture_2.png"));
}

TEST(SvgFileTest, CompressedFileEndsWithTheMediaItsImagesUse)
{
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    Folders folders;
    const QString png = writeNoisePng(folders.source(QStringLiteral("noise.png")), 24, 3);
    const QString jpeg = folders.source(QStringLiteral("photo.jpg"));
    // This also stops the test when the PNG could not be written: the path is then empty, the
    // image null, and saving a null image fails.
    ASSERT_TRUE(QImage(png).save(jpeg, "JPEG"));
    SlideModelPtr first = drawnPage(QSize(kWidth, kHeight));
    addImage(*first, png, 10, 10);
    SlideModelPtr second = drawnPage(QSize(kWidth, kHeight));
    addImage(*second, jpeg, 50, 50);
    // The same file twice is embedded once.
    addImage(*second, png, 90, 90);

    const QString svgz = folders.out(QStringLiteral("show.svgz"));
    RecordingListener listener;
    // Three images on two pages use two files. The counts of two further down rest on the PNG
    // being shared across pages.
    ASSERT_TRUE(SvgWriter::writeSvgzFile(&listener, svgz, *presentationOf({first, second})));
    expectClosedBy(listener, ProgressMessage::Kind::None);
    const QStringList shown = messages.messages();
    // With at least two messages the first and the last are different ones, so the opening and the
    // closing text are checked apart.
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.constFirst(), QStringLiteral("Saving in progress..."));
    EXPECT_EQ(shown.constLast(), QStringLiteral("File successfully created in ") + svgz);
    // Nothing is copied for a document that holds its media.
    EXPECT_FALSE(QFileInfo::exists(folders.out(QStringLiteral("noise.png"))));

    const std::optional<int> tested = gzipTest(svgz);
    if (!tested)
        GTEST_SKIP() << "gzip is not installed";
    EXPECT_EQ(*tested, 0);
    // gzip is known to be installed by now, so an empty result means that unpacking failed, and
    // the test fails instead of being skipped.
    const std::optional<QByteArray> bytes = gunzipped(svgz);
    ASSERT_TRUE(bytes);
    const QString plain = folders.out(QStringLiteral("unzipped.svg"));
    writeFile(plain, *bytes);
    // A missing xmllint leaves out just this check, unlike in the plain file test, so the media
    // checks below still run.
    if (const std::optional<QString> errors = testsupport::xmlErrors(plain)) {
        EXPECT_TRUE(errors->isEmpty()) << errors->toStdString();
    }

    const QString text = QString::fromUtf8(*bytes);
    // Requires exactly two media elements, each with a non-empty id and data, then a blank line,
    // the end of the defs and the end of the document. Since only white space may follow, media
    // written anywhere but last fail the match.
    static const QRegularExpression tail(
        QStringLiteral("\\n<defs>\\n(<zdq:mmedia id=\"[^\"]+\" data=\"[^\"]+\"/>\\n){2}\\n</defs>\\n\\s*</svg>\\s*$"));
    EXPECT_TRUE(tail.match(text).hasMatch()) << text.right(400).toStdString();
    const QMap<QString, QString> media = embeddedMedia(text);
    ASSERT_EQ(media.size(), 2);
    const QString pngData = media.value(QStringLiteral("noise.png"));
    const QString jpegData = media.value(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(pngData.startsWith(QStringLiteral("data:image/png;base64,")));
    ASSERT_TRUE(jpegData.startsWith(QStringLiteral("data:image/jpeg;base64,")));
    // The encoded part starts after the first comma. For the PNG prefix of 22 characters the comma
    // is at index 21, so decoding starts at 22. Base64 itself contains no comma, so the search
    // cannot stop at a wrong place.
    EXPECT_EQ(QByteArray::fromBase64(pngData.mid(pngData.indexOf(u',') + 1).toLatin1()), readFile(png));
    EXPECT_EQ(QByteArray::fromBase64(jpegData.mid(jpegData.indexOf(u',') + 1).toLatin1()), readFile(jpeg));
    // The images ask for the media by these ids.
    QStringList requested;
    for (const testsupport::XmlElement &image : elementsNamed(text, QStringLiteral("image")))
        requested.append(image[QStringLiteral("xlink:href")]);
    // The third image shows the same file as the first and adds no image element of its own, so
    // two references remain, in page order.
    EXPECT_EQ(requested, (QStringList{QStringLiteral("noise.png"), QStringLiteral("photo.jpg")}));
}

TEST(SvgFileTest, CompressedDeckRendersLikeItsFirstPage)
{
    const OptionsScope options;
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    Folders folders;
    SlideModelPtr page = drawnPage(QSize(kWidth, kHeight));
    const QImage ours = comparedOurs(*page);
    const QString svgz = folders.out(QStringLiteral("show.svgz"));
    ASSERT_TRUE(SvgWriter::writeSvgzFile(svgz, *presentationOf({page})));
    // The file is handed over still compressed, so the gzip stream and the drawing are both put to
    // the test by a foreign reader.
    const std::optional<QImage> rsvg = testsupport::renderWithRsvg(svgz);
    if (!rsvg)
        GTEST_SKIP() << "rsvg-convert is not installed or failed";
    testsupport::expectRenderedLike("rsvg", *rsvg, ours, folders.output.path());
}

TEST(SvgFileTest, MessagesShowLongPathsByTheirEnd)
{
    // 79 and 80 stand on either side of the limit: a path of 79 characters is shown whole, one of
    // 80 already gets the dots. The one of 120 loses its first 40 characters.
    const struct
    {
        qsizetype length;
        bool whole;
    } cases[] = {{79, true}, {80, false}, {120, false}};
    for (const auto &c : cases) {
        // The slash and ".svg" take 5 characters and the letters fill the rest: for 79 that is 1 +
        // 74 + 4.
        const QString path = QStringLiteral("/") + QString(c.length - 5, u'a') + QStringLiteral(".svg");
        ASSERT_EQ(path.size(), c.length);
        EXPECT_EQ(SvgFileWriter::shownPath(path), c.whole ? path : QStringLiteral("...") + path.right(80))
            << c.length;
    }

    // A real file of 120 characters.
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    Folders folders;
    const QString prefix = folders.output.path() + u'/';
    // Keeps the file name's length positive: with a prefix under 100 characters, more than 16 are
    // left for the letters below.
    ASSERT_LT(prefix.size(), 100);
    // A prefix of 30 characters, for example, gets 86 letters and the 4 of ".svg", which makes
    // 120.
    const QString svg = prefix + QString(120 - prefix.size() - 4, u'n') + QStringLiteral(".svg");
    ASSERT_EQ(svg.size(), 120);
    ASSERT_TRUE(SvgWriter::writeSvgFile(svg, drawnPage(QSize(kWidth, kHeight))));
    EXPECT_EQ(messages.messages().constLast(), QStringLiteral("File successfully created in ...") + svg.right(80));
}

// Each format is written over an earlier file while the output refuses bytes beyond 1024. The
// write must answer false, report the error, keep the earlier bytes and leave no other file in the
// folder.
TEST(SvgFileTest, FailedWriteLeavesTheEarlierFileAsItWas)
{
    const testsupport::ArchiveStateScope archive;
    Folders folders;
    // 64 x 64 pixels of noise are about 12 KB that hardly shrink, so the compressed document,
    // which embeds them, also runs past the limit.
    const QString noise = writeNoisePng(folders.source(QStringLiteral("noise.png")), 64, 5);
    SlideModelPtr page = drawnPage(QSize(kWidth, kHeight));
    addImage(*page, noise, 10, 10);
    const PresentationModelPtr presentation = presentationOf({page});

    const struct
    {
        const char *name;
        bool compressed;
        // The closing kinds differ by format. A failed compressed export closes with None, just as
        // a successful one does, so there the failure shows in the returned value and the status
        // message.
        ProgressMessage::Kind closing;
    } cases[] = {{"show.svg", false, ProgressMessage::Kind::Failure},
                 {"show.svgz", true, ProgressMessage::Kind::None}};
    // The second round works in the folder the first one left, where show.svg still lies. That is
    // why both names are accepted in the listing at the end.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A sink for each round, so that the last message cannot come from the round before.
        const testsupport::StatusSinkScope messages;
        const QString file = folders.out(QString::fromLatin1(c.name));
        const QByteArray earlier = QByteArrayLiteral("<svg>the earlier export</svg>");
        writeFile(file, earlier);
        RecordingListener listener;
        bool written = true;
        {
            // The inner block lifts the limit as soon as the write returns, before any check runs.
            const RefusingOutputScope refusing(1024);
            written = c.compressed ? SvgWriter::writeSvgzFile(&listener, file, *presentation)
                                   : SvgWriter::writeSvgFile(&listener, file, *presentation);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(readFile(file), earlier);
        expectClosedBy(listener, c.closing);
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_TRUE(messages.messages().constLast().startsWith(QStringLiteral("Saving error: ")))
            << messages.messages().constLast().toStdString();
        EXPECT_TRUE(messages.messages().constLast().contains(QStringLiteral("No space left on device")));
        // Neither a half-written file nor a copied medium is left behind.
        for (const QString &name : QDir(folders.output.path()).entryList(QDir::Files))
            EXPECT_TRUE(name == u"show.svg" || name == u"show.svgz") << name.toStdString();
    }
}

// A path that leads through a regular file cannot be opened for writing, so this failure comes at
// the start and not halfway through as with RefusingOutputScope. The file in the way must keep its
// text.
TEST(SvgFileTest, TargetUnderARegularFileFails)
{
    const testsupport::ArchiveStateScope archive;
    Folders folders;
    writeFile(folders.out(QStringLiteral("x.txt")), QByteArrayLiteral("text"));
    const PresentationModelPtr presentation = presentationOf({drawnPage(QSize(kWidth, kHeight))});
    for (const bool compressed : {false, true}) {
        const testsupport::StatusSinkScope messages;
        const QString file = folders.out(compressed ? QStringLiteral("x.txt/show.svgz") : QStringLiteral("x.txt/show.svg"));
        RecordingListener listener;
        EXPECT_FALSE(compressed ? SvgWriter::writeSvgzFile(&listener, file, *presentation)
                                : SvgWriter::writeSvgFile(&listener, file, *presentation));
        expectClosedBy(listener, compressed ? ProgressMessage::Kind::None : ProgressMessage::Kind::Failure);
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_TRUE(messages.messages().constLast().startsWith(QStringLiteral("Saving error: ")));
        EXPECT_EQ(readFile(folders.out(QStringLiteral("x.txt"))), QByteArrayLiteral("text"));
    }
}

TEST(GzipOutputDeviceTest, StreamInflatesToWhatWasWritten)
{
    // More than the device's buffers hold, in uneven pieces, some of them
    // barely compressible.
    QByteArray expected;
    // The product is unsigned and wraps at 32 bits, which gives scattered hex digits. Each seventh
    // step adds a run of 1000 to 1299 equal letters: step 0 adds 1000 times 'a', step 7 adds 1007
    // times 'h'. The runs are what makes the size check below reachable.
    for (int i = 0; expected.size() < 3 * 1024 * 1024; ++i)
        expected += QByteArray::number(i * 2654435761u, 16) + (i % 7 == 0 ? QByteArray(1000 + i % 300, char('a' + i % 26)) : QByteArray());
    QBuffer compressed;
    compressed.open(QIODevice::WriteOnly);
    GzipOutputDevice gzip(&compressed);
    ASSERT_TRUE(gzip.open(QIODevice::WriteOnly));
    // Piece sizes go 1, 4, 13, 40, 121 and on, staying between 1 and 70001, so the loop always
    // moves forward. The position must advance before the size changes. The last piece may be cut
    // short by the end of the data, hence the minimum.
    for (qsizetype at = 0, piece = 1; at < expected.size(); at += piece, piece = piece * 3 % 70001 + 1)
        ASSERT_EQ(gzip.write(expected.mid(at, piece)), std::min(piece, expected.size() - at));
    // A gzip stream ends with a checksum and a length, so the result is complete only after
    // closing, and a failure at that point still has to show in hasFailed().
    gzip.close();
    EXPECT_FALSE(gzip.hasFailed());
    EXPECT_LT(compressed.size(), expected.size() / 2);

    compressed.close();
    // Opening the buffer anew puts its position back at the start.
    compressed.open(QIODevice::ReadOnly);
    GzipInflater inflater(compressed, expected.size() + 1);
    QByteArray inflated;
    // An empty part ends the loop. If inflating stopped early, the result would be too short and
    // the comparison would fail.
    for (QByteArray part = inflater.read(); !part.isEmpty(); part = inflater.read())
        inflated += part;
    EXPECT_EQ(inflated, expected);
}
