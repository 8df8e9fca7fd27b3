/*
 * Builds the presentations, images and zip listings that the archive tests work with, and compares
 * presentations after a round trip. SinkScope brackets a test's use of the shared status sink and
 * component list, while the other helpers keep no state. Failed checks in the helpers are recorded
 * as failures of the running test, so callers need not test for them.
 */
#include "ArchiveTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>
#include <zip.h>

namespace archivetest {

SinkScope::SinkScope() : m_sink(std::make_shared<RecordingSink>())
{
    DocumentArchiveIO::clearComponentFiles();
    StatusMessageSink::install(m_sink);
}

SinkScope::~SinkScope()
{
    StatusMessageSink::install(nullptr);
    DocumentArchiveIO::clearComponentFiles();
}

PresentationModelPtr presentationWithRectangle(const QSize &firstPage)
{
    auto deck = std::make_shared<PresentationModel>();
    // Replaces whatever pages the model starts with, so the deck has exactly one.
    deck->setPages({std::make_shared<SlideModel>(firstPage)});
    auto rectangle = std::make_shared<XShape>();
    rectangle->setShape(ShapeBuilder::rectangle(40, 30, 200, 120), ShapeOrigin::rectangle(40, 30, 200, 120));
    // Fill and stroke get different colours, so a reader that swapped the two would be noticed by
    // expectSamePresentation.
    rectangle->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(200, 40, 10)));
    rectangle->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(0, 0, 90)));
    deck->getPages()[0]->addElement(rectangle);
    return deck;
}

// The presentation must already have a page, as the first is taken without a check.
void addImage(PresentationModel &presentation, const QString &file)
{
    presentation.getPages()[0]->addElement(std::make_shared<XImage>(file));
}

// The folder must exist, since saving an image does not create it. The answer is read back from
// disk, so it is exactly what an archive entry should contain.
QByteArray writePng(const QString &path, const QColor &color, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    return readFile(path);
}

QList<ZipEntry> zipEntries(const QString &archive)
{
    QList<ZipEntry> entries;
    int error = 0;
    // The temporary holding the encoded name lives until the end of this statement, long enough
    // for zip_open.
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip) {
        ADD_FAILURE() << "not an archive: " << archive.toStdString();
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(i), 0, &stat);
        ZipEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.method = stat.comp_method;
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (file) {
            const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
            // A failed read gives a negative count and becomes empty bytes; a short one keeps just
            // the bytes that arrived.
            bytes.truncate(read < 0 ? 0 : qsizetype(read));
            zip_fclose(file);
        }
        entry.bytes = bytes;
        entries.append(entry);
    }
    // Releases the archive without writing to it. The names were copied into the entries before,
    // as stat.name belongs to the archive.
    zip_discard(zip);
    return entries;
}

namespace {

// Two missing paints are equal, and a missing one differs from a present one.
bool samePaint(const PaintAgentPtr &a, const PaintAgentPtr &b)
{
    if (!a || !b)
        return !a && !b;
    return a->getKind() == b->getKind() && a->getPaint() == b->getPaint();
}

} // namespace

void expectSamePresentation(const PresentationModel &expected, const PresentationModel &actual)
{
    EXPECT_EQ(expected.getDefaultDimension(), actual.getDefaultDimension());
    // Stops this function when the counts differ, because the loop indexes both lists by the same
    // number. The caller still goes on.
    ASSERT_EQ(expected.getPageCount(), actual.getPageCount());
    for (qsizetype p = 0; p < expected.getPageCount(); ++p) {
        const SlideModel &a = *expected.getPages()[p];
        const SlideModel &b = *actual.getPages()[p];
        EXPECT_EQ(a.getId(), b.getId());
        EXPECT_EQ(a.getDimension(), b.getDimension());
        ASSERT_EQ(a.getElements().size(), b.getElements().size());
        for (qsizetype i = 0; i < a.getElements().size(); ++i) {
            const XComponentPtr &x = a.getElements()[i];
            const XComponentPtr &y = b.getElements()[i];
            EXPECT_EQ(x->getTypeName(), y->getTypeName());
            EXPECT_EQ(x->getId(), y->getId());
            // Coordinates pass through text on their way to the file and back, so a small
            // tolerance is allowed instead of exact equality.
            EXPECT_TRUE(AreaUtil::sameRegion(x->getShape().toPainterPath(), y->getShape().toPainterPath(), 1e-3));
            EXPECT_TRUE(samePaint(x->getFillPaint(), y->getFillPaint()));
            EXPECT_TRUE(samePaint(x->getStrokePaint(), y->getStrokePaint()));
        }
    }
}

} // namespace archivetest
