/*
 * Feeds the PostScript writer painting that makes no geometric sense, and a page too big to raster
 * at full resolution, and checks that Ghostscript still reads the result. Both tests follow one
 * path: a painting becomes a one-page book, PrintJob writes it to a file, the bytes are searched
 * as text, and Ghostscript renders the same file.
 */
#include "PsTestSupport.h"

#include "export/PrintJob.h"
#include "support/FileBytes.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

void paintNonsense(QPainter &graphics, const PageFormat &)
{
    QPainterPath wild;
    wild.moveTo(10, 10);
    wild.lineTo(1e30, -1e30);
    wild.lineTo(NaN, 20);
    wild.cubicTo(Infinity, 0, 0, -Infinity, 40, 40);
    graphics.setPen(QPen(Qt::black, 2));
    graphics.setBrush(Qt::red);
    graphics.drawPath(wild);

    QPen zeroDashes(Qt::black, 3);
    zeroDashes.setDashPattern({0, 0});
    zeroDashes.setMiterLimit(0);
    graphics.setPen(zeroDashes);
    graphics.drawLine(QPointF(10, 60), QPointF(100, 60));

    graphics.save();
    // A zero scale flattens everything to a point and leaves a matrix with no inverse. The save
    // and restore pairs keep this transform and the NaN one from swallowing the calls that follow.
    graphics.scale(0, 0);
    graphics.drawRect(QRectF(0, 0, 50, 50));
    graphics.drawImage(QPointF(0, 0), QImage(4, 4, QImage::Format_RGB32));
    graphics.restore();
    graphics.save();
    graphics.setTransform(QTransform(NaN, 0, 0, 1, 0, 0));
    graphics.drawRect(QRectF(0, 0, 50, 50));
    graphics.restore();

    graphics.drawImage(QRectF(10, 10, 50, 50), QImage());
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    graphics.drawImage(QRectF(10, 10, 50, 50), image);
    image.fill(Qt::green);
    // The source rectangle lies wholly outside the 10 by 10 image, so there is nothing to copy.
    // The next call cuts through pixels, from 2.5 to 7.5, and the last one has a negative width.
    graphics.drawImage(QRectF(120, 10, 50, 50), image, QRectF(100, 100, 5, 5));
    graphics.drawImage(QRectF(120, 70, 50, 50), image, QRectF(2.5, 2.5, 5, 5));
    graphics.drawImage(QRectF(200, 70, -50, 50), image);

    graphics.setBrush(QBrush(Qt::blue, Qt::TexturePattern));
    graphics.drawRect(QRectF(10, 130, 40, 40));
    QLinearGradient empty;
    graphics.setBrush(empty);
    graphics.drawRect(QRectF(60, 130, 40, 40));
    QLinearGradient point(QPointF(5, 5), QPointF(5, 5));
    point.setColorAt(0, Qt::red);
    point.setColorAt(1, Qt::blue);
    graphics.setBrush(point);
    graphics.drawRect(QRectF(110, 130, 40, 40));
    graphics.setClipRect(QRectF(NaN, 0, 10, 10));
    graphics.drawRect(QRectF(160, 130, 40, 40));
    graphics.setClipping(false);
    graphics.drawText(QPointF(10, 190), QString());
    graphics.drawPolygon(QPolygonF());
    graphics.drawPolyline(QPolygonF({QPointF(1, 1)}));
}

} // namespace

TEST(PsHostilePainting, NonsenseInTheDocumentStillGivesAFileGhostscriptReads)
{
    const PrintBook book = bookOf({paintNonsense}, pageFormat(300, 200));
    const QString path = testFilePath(QStringLiteral("nonsense.ps"));
    ASSERT_TRUE(PrintJob::writePostScript(path, book));
    const QByteArray file = readFile(path);
    // The search is case-sensitive but covers the whole file, so a name or comment such as "info"
    // in the output would fail it as well.
    EXPECT_FALSE(file.contains("nan"));
    EXPECT_FALSE(file.contains("inf"));
    EXPECT_FALSE(file.contains("e+"));
    // Not compared with our painting: Qt and PostScript make different
    // nonsense of non-finite coordinates.
    const testsupport::GhostscriptRun run = testsupport::renderWithGhostscript(path, testFilePath(QStringLiteral("nonsense")));
    EXPECT_TRUE(run.accepted()) << run.output.toStdString();
    EXPECT_EQ(run.pages.size(), 1);
}

TEST(PsHostilePainting, AHugePageIsRasteredWithinTheRasterLimit)
{
    // 20,000 points square needing alpha: far beyond 64 Mpx at 150 dpi.
    const PrintBook book = bookOf({[](QPainter &graphics, const PageFormat &) {
                                      graphics.fillRect(QRectF(0, 0, 20000, 20000), QColor(0, 0, 255, 100));
                                  }},
                                  pageFormat(20000, 20000));
    const QString path = testFilePath(QStringLiteral("huge.ps"));
    ASSERT_TRUE(PrintJob::writePostScript(path, book));
    const QByteArray file = readFile(path);
    EXPECT_EQ(file.count(" image"), 1);
    // indexOf finds the first occurrence. The number starts 7 characters on, after "/Width ", or 8
    // after "/Height ", and runs to the next space. Text that is not a number parses as 0 and
    // fails the product check.
    const qsizetype width = file.indexOf("/Width ");
    const qsizetype height = file.indexOf("/Height ");
    ASSERT_GT(width, 0);
    const qint64 columns = file.mid(width + 7, file.indexOf(' ', width + 7) - width - 7).toLongLong();
    const qint64 rows = file.mid(height + 8, file.indexOf(' ', height + 8) - height - 8).toLongLong();
    EXPECT_GT(columns * rows, 0);
    // The bound is 67,108,864 pixels, which a square of 8192 by 8192 just meets. At 150 dpi this
    // page would need about 41,667 pixels a side, some 1,736 million.
    EXPECT_LE(columns * rows, qint64(64) * 1024 * 1024);
    const testsupport::GhostscriptRun run = testsupport::renderWithGhostscript(path, testFilePath(QStringLiteral("huge")), 2);
    EXPECT_TRUE(run.accepted()) << run.output.toStdString();
    ASSERT_EQ(run.pages.size(), 1);
    // The translucent blue on white, all over the page.
    const QRgb middle = run.pages.first().pixel(run.pages.first().rect().center());
    // Alpha 100 of 255 leaves 155 of the white's red, while blue is 255 in both colours.
    EXPECT_NEAR(qRed(middle), 155, 3);
    EXPECT_NEAR(qBlue(middle), 255, 3);
}
