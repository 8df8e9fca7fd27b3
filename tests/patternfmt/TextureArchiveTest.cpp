/*
 * Saves a presentation whose texture and image come from two files with the same name, extracts
 * the archive and reads it back. The checks go from the entry names in the document text, to the
 * bytes of those entries, to the pixels the reopened elements paint. The helpers write a PNG and
 * return file bytes, so the comparisons work on encoded content. SaveScope surrounds the whole
 * run, because DocumentArchiveIO keeps its component list and document folder outside the objects
 * of the test.
 */
#include "fileIO/ArchiveExtraction.h"
#include "fileIO/DocumentArchiveIO.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/ImagePaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QByteArray savePng(const QString &path, const QColor &color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// An unopenable file gives an empty array, so a missing entry shows up as a mismatch with the
// PNG's bytes.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the save's component list and the document folder of one test.
class SaveScope
{
public:
    SaveScope() : m_folder(DocumentArchiveIO::getDocumentFolder()) { DocumentArchiveIO::clearComponentFiles(); }
    // Runs on an early return from a failed ASSERT too, so the folder in use before the test is
    // put back either way.
    ~SaveScope()
    {
        DocumentArchiveIO::clearComponentFiles();
        DocumentArchiveIO::setDocumentFolder(m_folder);
    }
    SaveScope(const SaveScope &) = delete;
    SaveScope &operator=(const SaveScope &) = delete;

private:
    QString m_folder;
};

} // namespace

// A texture and an image of one file name from two folders: the archive
// stores both, and the tile names the entry that holds the texture's bytes,
// which the reopened document paints.
TEST(TextureArchiveTest, TheTileNamesTheEntryOfItsFile)
{
    // Declared first and so destroyed last, after the temporary folder and the models.
    const SaveScope scope;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    // The two colours give the files different bytes, so swapped entries cannot pass the
    // comparisons below.
    const QByteArray texture = savePng(dir.filePath(QStringLiteral("a/pic.png")), Qt::blue);
    const QByteArray picture = savePng(dir.filePath(QStringLiteral("b/pic.png")), Qt::red);

    auto presentation = std::make_shared<PresentationModel>();
    auto rectangle = std::make_shared<XShape>();
    rectangle->setShape(ShapeBuilder::rectangle(0, 0, 40, 40));
    rectangle->setFillPaint(std::make_shared<ImagePaintAgent>(QDir::cleanPath(dir.filePath(QStringLiteral("a/pic.png")))));
    rectangle->setStrokePaint(nullptr);
    // The image goes in before the rectangle; the colour check at the end relies on this order,
    // with index 0 red and index 1 blue.
    presentation->getPages().first()->addElement(std::make_shared<XImage>(dir.filePath(QStringLiteral("b/pic.png"))));
    presentation->getPages().first()->addElement(rectangle);

    const QString archive = dir.filePath(QStringLiteral("deck.zdqa"));
    ASSERT_TRUE(DocumentArchiveIO::saveArchive(*presentation, QString(), archive, QStringLiteral("Saved.")));
    const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(archive);
    ASSERT_EQ(extraction.status, ArchiveExtraction::Status::Extracted);
    const QString document = QString::fromUtf8(contentOf(extraction.mainFile));
    const QRegularExpressionMatch tile =
        QRegularExpression(QStringLiteral("<tile [^>]*source-file=\"([^\"]+)\"")).match(document);
    ASSERT_TRUE(tile.hasMatch()) << document.toStdString();
    const QRegularExpressionMatch image =
        QRegularExpression(QStringLiteral("<ximage [^>]*source-file=\"([^\"]+)\"")).match(document);
    ASSERT_TRUE(image.hasMatch()) << document.toStdString();
    EXPECT_NE(tile.captured(1), image.captured(1));
    // The document's names are resolved against the extraction folder.
    EXPECT_EQ(contentOf(QDir(extraction.folder).filePath(tile.captured(1))), texture);
    EXPECT_EQ(contentOf(QDir(extraction.folder).filePath(image.captured(1))), picture);

    const PresentationModelPtr reopened = DocumentArchiveIO::readDocument(extraction.mainFile, archive, true);
    ASSERT_TRUE(reopened);
    const XComponentList elements = reopened->getPages().first()->getElements();
    ASSERT_EQ(elements.size(), 2);
    // Each shows its own pixels.
    for (int i = 0; i < 2; ++i) {
        QImage painted(40, 40, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::white);
        {
            // The inner block ends the painter before the pixel is read.
            QPainter painter(&painted);
            elements[i]->paint(painter);
        }
        EXPECT_EQ(painted.pixelColor(4, 4), i == 0 ? QColor(Qt::red) : QColor(Qt::blue)) << i;
    }
}
