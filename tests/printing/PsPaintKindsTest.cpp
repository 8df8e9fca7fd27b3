/*
 * Paints four pages with fills, pens and clips that are hard to carry over to PostScript, and
 * checks that they look as our own renderer paints them. The paintings go into one book, which is
 * written to a single file, rendered by Ghostscript and compared page by page. Two sections of the
 * file's text are then searched by index, so the order of the page list matters.
 */
#include "PsTestSupport.h"

#include "export/PrintJob.h"
#include "support/FileBytes.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <gtest/gtest.h>

namespace {

constexpr double PAGE_WIDTH = 300;
constexpr double PAGE_HEIGHT = 200;

void paintCosmeticPens(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    // The uneven scale would make an ordinary 2-wide pen 6 wide on the vertical sides and 3 on the
    // horizontal ones; a cosmetic pen stays 2 device pixels on both.
    graphics.scale(3, 1.5);
    QPen pen(QColor(0, 0, 0), 2, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    pen.setCosmetic(true);
    graphics.setPen(pen);
    graphics.drawRect(QRectF(10, 10, 70, 100));
    pen.setStyle(Qt::DashLine);
    pen.setColor(QColor(0, 0, 150));
    graphics.setPen(pen);
    graphics.drawLine(QPointF(10, 120), QPointF(90, 120));
}

void paintRasterBrushes(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    graphics.setPen(Qt::NoPen);
    QConicalGradient conical(QPointF(60, 60), 30);
    conical.setColorAt(0, Qt::red);
    conical.setColorAt(0.5, Qt::yellow);
    conical.setColorAt(1, Qt::red);
    graphics.setBrush(conical);
    graphics.drawEllipse(QRectF(10, 10, 100, 100));
    QLinearGradient repeated(QPointF(130, 0), QPointF(160, 0));
    // The axis covers x 130 to 160 and the rectangle runs to 280, so the colours pass five times,
    // turning back each time. A PostScript axial shading can only extend its end colours.
    repeated.setSpread(QGradient::ReflectSpread);
    repeated.setColorAt(0, QColor(0, 90, 0));
    repeated.setColorAt(1, QColor(200, 255, 200));
    graphics.setBrush(repeated);
    graphics.drawRect(QRectF(130, 10, 150, 60));
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(QColor(250, 200, 0));
    for (int i = 0; i < 8; ++i)
        texture.setPixel(i, i, qRgb(120, 0, 160));
    QBrush textured(texture);
    textured.setTransform(QTransform::fromScale(2, 2));
    graphics.setBrush(textured);
    graphics.drawRoundedRect(QRectF(130, 90, 70, 90), 10, 10);
    graphics.setBrush(QBrush(QColor(0, 0, 180), Qt::DiagCrossPattern));
    graphics.drawRect(QRectF(220, 90, 60, 90));
    graphics.setBrush(QBrush(QColor(160, 0, 0), Qt::Dense4Pattern));
    graphics.drawRect(QRectF(10, 130, 100, 50));
}

void paintGradientStrokesAndModes(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bounding(QPointF(0, 0), QPointF(1, 1));
    bounding.setCoordinateMode(QGradient::ObjectBoundingMode);
    bounding.setColorAt(0, QColor(0, 0, 120));
    bounding.setColorAt(1, QColor(120, 220, 255));
    graphics.setPen(QPen(QBrush(bounding), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    graphics.setBrush(Qt::NoBrush);
    graphics.drawEllipse(QRectF(20, 20, 120, 160));
    // Centre and radius are fractions of the shape's box: on the 120 by 90 rectangle they give an
    // ellipse about (60, 45) with radii 60 and 45. The corners beyond it take the last stop's
    // colour.
    QRadialGradient radial(QPointF(0.5, 0.5), 0.5);
    radial.setCoordinateMode(QGradient::ObjectMode);
    radial.setColorAt(0, Qt::yellow);
    radial.setColorAt(0.6, QColor(255, 100, 0));
    radial.setColorAt(1, QColor(120, 0, 0));
    QBrush brush(radial);
    graphics.setPen(Qt::NoPen);
    graphics.setBrush(brush);
    graphics.translate(160, 20);
    graphics.rotate(10);
    graphics.drawRect(QRectF(0, 0, 120, 90));
    // A hard step: two stops at one place.
    QLinearGradient step(QPointF(0, 0), QPointF(120, 0));
    step.setColorAt(0, Qt::black);
    step.setColorAt(0.5, QColor(90, 90, 90));
    step.setColorAt(0.5, QColor(200, 0, 200));
    step.setColorAt(1, QColor(255, 200, 255));
    graphics.setBrush(step);
    graphics.drawRect(QRectF(0, 110, 120, 50));
}

void paintPerspectiveAndEmptyClips(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    graphics.save();
    // An empty clip must hide everything. If it were taken for no clip at all, the red fill would
    // show; the empty path below tests the same.
    graphics.setClipRect(QRectF(10, 10, 0, 0));
    graphics.fillRect(QRectF(0, 0, 300, 200), Qt::red);
    graphics.restore();
    graphics.save();
    graphics.setClipPath(QPainterPath());
    graphics.fillRect(QRectF(0, 0, 300, 200), Qt::red);
    graphics.restore();
    QTransform perspective;
    // The third column makes the divisor 1 + 0.001x + 0.0015y. The corner (160, 110) moves to
    // (180, 130) and is divided by 1.325, landing near (135.8, 98.1), a mapping the six-number
    // PostScript matrix cannot express.
    perspective.setMatrix(1, 0, 0.001, 0, 1, 0.0015, 20, 20, 1);
    graphics.setTransform(perspective);
    graphics.setPen(QPen(Qt::black, 3));
    graphics.setBrush(QColor(0, 150, 200));
    graphics.drawRect(QRectF(0, 0, 160, 110));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(QColor(200, 80, 0));
    graphics.drawImage(QRectF(180, 10, 80, 40), image);
}

} // namespace

TEST(PsPaintKinds, RasterFillsShadingsAndCosmeticPensMatchOurPainting)
{
    const QList<std::pair<const char *, PaintingPrintable::Painting>> pages = {
        {"cosmetic-pens", paintCosmeticPens},
        {"raster-brushes", paintRasterBrushes},
        {"gradient-strokes", paintGradientStrokesAndModes},
        {"perspective-and-empty-clips", paintPerspectiveAndEmptyClips},
    };
    QList<PaintingPrintable::Painting> paintings;
    for (const auto &page : pages)
        paintings.append(page.second);
    const PrintBook book = bookOf(paintings, pageFormat(PAGE_WIDTH, PAGE_HEIGHT));
    const QString path = testFilePath(QStringLiteral("kinds.ps"));
    ASSERT_TRUE(PrintJob::writePostScript(path, book));

    expectRendersAsOurs(path, book, QStringLiteral("kinds"));
    const QList<QByteArray> sections = pageSections(readFile(path));
    // The size check guards the indexing below. Sections start at the page marker, so procedures
    // defined in the prolog are not counted. Index 2 is the gradient page, with three shadings:
    // the ellipse's pen, the radial fill and the stepped fill.
    ASSERT_EQ(sections.size(), book.size());
    // Vectors, not a raster of the page: nothing on these pages needs alpha.
    EXPECT_EQ(sections.at(0).count(" image"), 0);
    EXPECT_EQ(sections.at(2).count("shfill"), 3);
}
