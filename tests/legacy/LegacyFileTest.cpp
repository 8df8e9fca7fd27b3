/*
 * Writes documents of the older dialect to a temporary folder, once as a plain file and once
 * packed in a ZIP, and reads both through DocumentArchiveIO. Both ways must give the same
 * presentation, which expectDocument checks. A third test reads a broken file and looks for the
 * reason in ErrorReporter.
 */
#include "PngBytes.h"

#include "fileIO/ArchiveExtraction.h"
#include "fileIO/DocumentArchiveIO.h"
#include "util/ErrorReporter.h"
#include "fileIO/ZipArchiveWriter.h"
#include "util/StellarcException.h"
#include "xcomponent/XImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The picture is named without a folder, so it is found only if the reader looks beside the
// document.
const char *const kDocument = "<JQVDocument <Slide <Object <type Image <id picture <file pic.png </file </Object "
                              "<Canvas <dimension 320 240 </Canvas </Slide <Slide <Canvas </Canvas </Slide "
                              "</JQVDocument";

// The file is closed when the function returns, so the bytes are on disk before the caller reads
// them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void expectDocument(const PresentationModelPtr &presentation)
{
    ASSERT_TRUE(presentation);
    ASSERT_EQ(presentation->getPageCount(), 2);
    const SlideModelPtr first = presentation->getPages().first();
    EXPECT_EQ(first->getDimension(), QSize(320, 240));
    ASSERT_EQ(first->getElements().size(), 1);
    const auto image = std::dynamic_pointer_cast<XImage>(first->getElements().first());
    ASSERT_TRUE(image);
    // A picture that was found has the 4 by 3 size of the PNG that both tests write.
    ASSERT_TRUE(image->getImage());
    EXPECT_EQ(image->getImage()->size(), QSize(4, 3));
}

TEST(LegacyFileTest, PlainFileReadsWithItsImage)
{
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("plain.jqv"));
    writeFile(document, kDocument);
    writeFile(folder.filePath(QStringLiteral("pic.png")), redPngBytes(QSize(4, 3)));
    // Not a ZIP: read as a plain file.
    EXPECT_EQ(DocumentArchiveIO::extractArchive(document).status, ArchiveExtraction::Status::NotAnArchive);
    const PresentationModelPtr presentation = DocumentArchiveIO::readLegacyDocument(document, QString(), false);
    expectDocument(presentation);
    EXPECT_EQ(presentation->getFile(), document);
}

TEST(LegacyFileTest, ArchiveReadsItsMainDocument)
{
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("packed.jqva"));
    {
        // The inner block destroys the writer before the archive is opened for reading.
        ZipArchiveWriter zip(archive);
        ASSERT_TRUE(zip.open());
        ASSERT_TRUE(zip.addEntry(QStringLiteral("pic.png"), redPngBytes(QSize(4, 3))));
        // The main document is the second entry, so taking the first one would fail.
        ASSERT_TRUE(zip.addEntry(QStringLiteral("packed.jqv"), kDocument));
        ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();
    }
    const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(archive);
    ASSERT_TRUE(extraction.isExtracted()) << extraction.message.toStdString();
    const PresentationModelPtr presentation
        = DocumentArchiveIO::readLegacyDocument(extraction.mainFile, archive, true);
    expectDocument(presentation);
    // The presentation reports the archive as its file, not the extracted document it was read
    // from.
    EXPECT_EQ(presentation->getFile(), archive);
}

TEST(LegacyFileTest, FailedReadGivesTheReason)
{
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("bad.jqv"));
    writeFile(document, "<MasterDimension x 5");
    // The reporter's text is shared state. It is cleared first so that only this read's message is
    // seen, and again at the end for later tests.
    ErrorReporter::clear();
    // Here the failure comes back as a null presentation, not as an exception.
    EXPECT_FALSE(DocumentArchiveIO::readLegacyDocument(document, QString(), false));
    const QString reported = ErrorReporter::getText();
    EXPECT_TRUE(reported.contains(QStringLiteral("<MasterDimension"))) << reported.toStdString();
    EXPECT_TRUE(reported.contains(QStringLiteral("\"x\""))) << reported.toStdString();
    ErrorReporter::clear();
}

} // namespace
