/*
 * Follows one SVG document with a dead picture link through reading, painting, saving and reading
 * again. Each read gets its own warning collector, and onlyImage() pulls out the single element to
 * compare. The painted page is held against an image composed by hand from the broken-link
 * picture. The document folder is set through a static function and outlasts the test's objects,
 * so a scope object resets it.
 */
#include "support/ImageCompare.h"

#include "fileIO/DocumentArchiveIO.h"
#include "util/WarningCollector.h"
#include "page/SlideModel.h"
#include "util/GraphicUtilities.h"
#include "xcomponent/XImage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Null stands for no document, no pages, an element count other than one, or an element of another
// type, so one assertion in the test covers them all.
std::shared_ptr<XImage> onlyImage(const PresentationModelPtr &presentation)
{
    if (!presentation || presentation->getPages().isEmpty())
        return nullptr;
    const XComponentList &elements = presentation->getPages().first()->getElements();
    return elements.size() == 1 ? std::dynamic_pointer_cast<XImage>(elements.first()) : nullptr;
}

// Needs a presentation with at least one page; the test has made sure of that through onlyImage()
// before it paints. The white ground matches the expected image.
QImage paintedFirstPage(const PresentationModel &presentation)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    presentation.getPages().first()->paintPage(painter);
    return image;
}

int warningCount(const WarningCollector &warnings)
{
    return int(warnings.getText().count(QStringLiteral("Warning> ")));
}

// The document folder the reads and saves below set, given back.
class DocumentFolderScope
{
public:
    // Runs also when a fatal assertion leaves the test early, so later tests in the process do not
    // inherit the path of a deleted temporary folder.
    ~DocumentFolderScope() { DocumentArchiveIO::setDocumentFolder(QString()); }
};

} // namespace

// A document whose picture was moved away: the image stays, shows the
// broken-link image where it stood, and survives being saved and read again
// with its reference.
TEST(MissingPictureTest, AnImageWhoseFileIsGoneIsKeptShownAsABrokenLinkAndSavedWithItsReference)
{
    const DocumentFolderScope folderScope;
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("drawing.svg"));
    {
        // The enclosing block ends the life of the file object, which closes it and puts the text
        // on disk before the document is read by name.
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                   "width=\"200\" height=\"200\">"
                   "<image id=\"photo\" xlink:href=\"pictures/moved.png\" x=\"30\" y=\"40\" width=\"120\" "
                   "height=\"60\"/></svg>");
    }
    // The relative href resolved against the document's folder. The pictures folder is never
    // created, so nothing can be found there.
    const QString missing = QDir::cleanPath(folder.filePath(QStringLiteral("pictures/moved.png")));

    WarningCollector warnings;
    const PresentationModelPtr read = DocumentArchiveIO::readDocument(document, QString(), false, &warnings);
    const std::shared_ptr<XImage> image = onlyImage(read);
    ASSERT_TRUE(image) << warnings.getText().toStdString();
    EXPECT_EQ(image->getImageRef(), missing);
    EXPECT_EQ(warningCount(warnings), 1) << warnings.getText().toStdString();
    EXPECT_TRUE(warnings.getText().contains(missing)) << warnings.getText().toStdString();

    // The broken-link image at (30, 40).
    const QImage &broken = GraphicUtilities::getBrokenLinkImage();
    ASSERT_FALSE(broken.isNull());
    QImage expected(200, 200, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
        // Drawn at its own size from the image's x and y, not stretched to the 120 x 60 box. The
        // block ends the painter before the image is compared.
        QPainter painter(&expected);
        painter.drawImage(QPointF(30, 40), broken);
    }
    EXPECT_TRUE(testsupport::imagesMatch(paintedFirstPage(*read), expected, 2));

    // Saved elsewhere and read again: the same element and reference.
    QTemporaryDir elsewhere;
    const QString saved = elsewhere.filePath(QStringLiteral("drawing.zdq"));
    // The save goes to a different folder than the original document, so the reference can only
    // survive as the full path into the first folder.
    DocumentArchiveIO::setDocumentFolder(elsewhere.path());
    ASSERT_TRUE(DocumentArchiveIO::saveDocument(*read, saved, QString()));
    // A new collector, so the count below covers the second read alone.
    WarningCollector again;
    const PresentationModelPtr reread = DocumentArchiveIO::readDocument(saved, QString(), false, &again);
    const std::shared_ptr<XImage> back = onlyImage(reread);
    ASSERT_TRUE(back) << again.getText().toStdString();
    EXPECT_EQ(back->getId(), QStringLiteral("photo"));
    EXPECT_EQ(back->getImageRef(), missing);
    EXPECT_EQ(back->getTransform(), image->getTransform());
    EXPECT_EQ(warningCount(again), 1) << again.getText().toStdString();
    // Nothing was copied beside the saved document.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{QStringLiteral("drawing.zdq")});
}
