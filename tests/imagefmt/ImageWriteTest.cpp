/*
 * Checks what the image writer puts into the XML and which files it records in the WrittenMap
 * passed along with it. Images are built in memory, serialized under one root by write(), and the
 * string is parsed with Qt's stream reader, so the attribute checks do not depend on the project's
 * own reader. The round trip instead feeds the text to ImageReading and compares the resulting
 * element with the one written.
 */
#include "format/WrittenMap.h"
#include "format/XImageWriter.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XImage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// All elements share the caller's map, so files gathered from several images end up in one media
// list. The root tags make the string a single document, which both ways of parsing it need.
QString write(const XComponentList &elements, WrittenMap &written)
{
    QString text;
    XmlSerializer out(&text);
    out.startTag(QStringLiteral("zdq"));
    for (const XComponentPtr &element : elements)
        XImageWriter::getInstance().writeElement(element, written, out);
    out.endTag();
    return text;
}

// The attributes of the "ximage" elements, in order.
QList<QXmlStreamAttributes> imageAttributes(const QString &text)
{
    QList<QXmlStreamAttributes> found;
    QXmlStreamReader reader(text);
    // atEnd() also turns true on a parse error, so broken markup ends the loop with the elements
    // found so far, and the callers' size checks show the loss.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"ximage")
            found.append(reader.attributes());
    }
    return found;
}

// A picture the document carries is named by its file name; a reference
// that names no such picture is written as it stands.
TEST(ImageWriteTest, SourceFileIsTheBareFileNameOfAPictureElseTheReference)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    QImage pixels(5, 5, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    // The same file name in two folders: both references must come out as a.png, with the folder
    // dropped.
    const QString top = QDir::cleanPath(folder.filePath(QStringLiteral("a.png")));
    const QString nested = QDir::cleanPath(folder.filePath(QStringLiteral("sub/a.png")));
    ASSERT_TRUE(pixels.save(top, "PNG") && pixels.save(nested, "PNG"));
    struct Case {
        QString reference;
        QString written;
    };
    // The first three rows name files that exist, so the written name differs from the reference
    // and the media list must not be empty. The other four are written unchanged, and the last
    // check in the loop then expects an empty list.
    const QList<Case> cases = {
        {top, QStringLiteral("a.png")},
        {nested, QStringLiteral("a.png")},
        {QStringLiteral("file://") + nested, QStringLiteral("a.png")},
        {QStringLiteral("C:\\pics\\a.png"), QStringLiteral("C:\\pics\\a.png")},
        {QStringLiteral("/x/y/a.png"), QStringLiteral("/x/y/a.png")},
        {QStringLiteral("a.png"), QStringLiteral("a.png")},
        {QStringLiteral("http://example.org/pics/a.png"), QStringLiteral("http://example.org/pics/a.png")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        // A fresh map for each row, since a file recorded by an earlier row would upset the check
        // for an empty media list.
        WrittenMap written;
        const QString text = write({std::make_shared<XImage>(1.0f, c.reference)}, written);
        const QList<QXmlStreamAttributes> images = imageAttributes(text);
        ASSERT_EQ(images.size(), 1) << text.toStdString();
        EXPECT_EQ(images.first().value(QStringLiteral("source-file")), c.written);
        // Neither the fill nor the placement as x, y, width, height.
        for (const char *absent : {"fill", "fill-opacity", "apply-transform", "x", "y", "width", "height"})
            EXPECT_FALSE(images.first().hasAttribute(QLatin1String(absent))) << absent;
        // A missing file is never a media file.
        EXPECT_EQ(written.mediaFiles().isEmpty(), c.written == c.reference);
    }
    // The file name of a reference from either kind of system.
    for (const QString &reference : {QStringLiteral("C:\\pics\\a.png"), QStringLiteral("pics\\sub/a.png"),
                                     QStringLiteral("/x/y/a.png"), QStringLiteral("a.png")})
        EXPECT_EQ(XImageWriter::bareFileName(reference), QStringLiteral("a.png")) << reference.toStdString();
}

TEST(ImageWriteTest, EmptyReferenceWritesNoSourceFile)
{
    WrittenMap written;
    const QList<QXmlStreamAttributes> images = imageAttributes(write({std::make_shared<XImage>()}, written));
    ASSERT_EQ(images.size(), 1);
    // Tests for the attribute itself, because value() would be empty both for a missing attribute
    // and for one written without content.
    EXPECT_FALSE(images.first().hasAttribute(QStringLiteral("source-file")));
}

TEST(ImageWriteTest, PlacementTravelsInTheTransform)
{
    auto image = std::make_shared<XImage>(1.0f, QStringLiteral("/x/a.png"));
    // Scale 2 with offset (10, 20). Only the presence of the attribute is checked here;
    // WrittenImageReadsBack compares the full matrix.
    image->setTransform(QTransform(2, 0, 0, 2, 10, 20));
    WrittenMap written;
    const QList<QXmlStreamAttributes> images = imageAttributes(write({image}, written));
    ASSERT_EQ(images.size(), 1);
    EXPECT_FALSE(images.first().value(QStringLiteral("transform")).isEmpty());
}

// Only files that decode as images join the media list, each once.
TEST(ImageWriteTest, MediaFilesListDecodedFilesOnce)
{
    QTemporaryDir folder;
    const QString picture = QDir::cleanPath(folder.filePath(QStringLiteral("a.png")));
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "PNG"));
    const QString text = QDir::cleanPath(folder.filePath(QStringLiteral("b.png")));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and is named like a PNG but holds text, so neither its presence nor its
    // extension may be enough to join the media list.
    file.write("plain text");
    // Closing flushes the buffered bytes, so the writer finds the text on disk and not an empty
    // file.
    file.close();

    WrittenMap written;
    // Three elements but two distinct files, of which one decodes: three image tags and a single
    // media entry are expected.
    const QString output = write({std::make_shared<XImage>(1.0f, picture), std::make_shared<XImage>(1.0f, picture),
                                  std::make_shared<XImage>(1.0f, text)},
                                 written);
    const QList<QXmlStreamAttributes> images = imageAttributes(output);
    ASSERT_EQ(images.size(), 3);
    // Not carried, so not renamed.
    EXPECT_EQ(images.at(2).value(QStringLiteral("source-file")), text);
    EXPECT_EQ(written.mediaFiles(), QStringList{picture});
}

} // namespace

#include "ImageReading.h"
#include "format/ElementRegistry.h"

namespace {

TEST(ImageWriteTest, StandardTablesHoldTheImageEntries)
{
    // The standard table is separate from the one ImageReading builds for itself, so reads through
    // that class would not notice an entry missing here.
    for (const char *name : {"ximage", "image", "tile", "mmedia", "depositObj"})
        EXPECT_TRUE(ElementRegistry::standard().getHandler(QLatin1String(name))) << name;
}

// Written beside its picture, an image reads back with its file and placement.
TEST(ImageWriteTest, WrittenImageReadsBack)
{
    QTemporaryDir folder;
    const QString picture = QDir::cleanPath(folder.filePath(QStringLiteral("pic.png")));
    QImage pixels(40, 20, QImage::Format_ARGB32);
    pixels.fill(Qt::blue);
    ASSERT_TRUE(pixels.save(picture, "PNG"));
    auto image = std::make_shared<XImage>(1.0f, picture);
    // Different scales for the two axes and different offsets, so swapped or dropped components
    // would show in the comparison below.
    image->setTransform(QTransform(2, 0, 0, 3, 10, 20));

    WrittenMap written;
    const QString text = write({image}, written);
    // The written source-file is only the bare name pic.png, so the reader needs the picture's
    // folder as its base to arrive at the full path again.
    ImageReading reading(folder.path());
    const XComponentList elements = reading.readDocument(text);
    ASSERT_EQ(elements.size(), 1) << text.toStdString() << reading.reason.toStdString();
    const auto back = std::dynamic_pointer_cast<XImage>(elements.first());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getImageRef(), picture);
    EXPECT_EQ(back->getTransform(), image->getTransform());
    // The pixel size is that of the file, not of the placed image, which the transform enlarges to
    // 80 x 60.
    EXPECT_EQ(back->getPixelSize(), QSize(40, 20));
}

} // namespace
