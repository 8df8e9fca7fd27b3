// A page printed as print jobs and previews print it: scaled to points,
// centred on the paper and clipped to the page or the region.
#include "PsTestSupport.h"

#include "page/SlideModel.h"
#include "page/SlideModelPrintable.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QPainter>
#include <QPrinter>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QColor GREY(128, 128, 128);

std::shared_ptr<XShape> filledShape(const GeneralPath &outline, const QColor &color)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(outline);
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(color));
    shape->setStrokePaint(nullptr);
    return shape;
}

// A page of 612 x 792 units of the colour with a red bar (150, 110, 300, 30).
SlideModelPtr barPage(const QColor &background)
{
    auto page = std::make_shared<SlideModel>(QSize(612, 792));
    page->setBackgroundColor(background);
    page->addElements({filledShape(ShapeBuilder::rectangle(150, 110, 300, 30), Qt::red)});
    return page;
}

// The bounds of the pixels that pass the test.
QRect pixelsWhere(const QImage &image, const std::function<bool(QRgb)> &test)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (test(line[x]))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool isRed(QRgb pixel)
{
    return qAlpha(pixel) > 0 && qRed(pixel) > 200 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// Pixel bounds of a box with partly covered edge pixels: within a pixel of
// the box's edges.
void expectBox(const QRect &pixels, const QRectF &box)
{
    EXPECT_NEAR(pixels.left(), box.left(), 1.0) << "left";
    EXPECT_NEAR(pixels.top(), box.top(), 1.0) << "top";
    EXPECT_NEAR(pixels.right() + 1, box.right(), 1.0) << "right";
    EXPECT_NEAR(pixels.bottom() + 1, box.bottom(), 1.0) << "bottom";
}

QImage printedImage(SlideModelPrintable &printable, const PageFormat &format, QColor fill = Qt::transparent)
{
    QImage image(format.getSize().toSize(), QImage::Format_ARGB32);
    image.fill(fill);
    QPainter graphics(&image);
    printable.print(graphics, format, 0);
    graphics.end();
    return image;
}

} // namespace

TEST(SlideModelPrintable, OnAPrinterAPointIsAPointAtAnyResolution)
{
    for (const int dpi : {1200, 300}) {
        SCOPED_TRACE(dpi);
        const QString pdf = testFilePath(QStringLiteral("page-%1.pdf").arg(dpi));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(dpi);
            printer.setFullPage(true);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
            ASSERT_EQ(printer.resolution(), dpi);
            QPainter graphics;
            ASSERT_TRUE(graphics.begin(&printer));
            SlideModelPrintable printable(barPage(GREY));
            printable.print(graphics, pageFormat(612, 792), 0);
            graphics.end();
        }
        const testsupport::GhostscriptRun run =
            testsupport::renderWithGhostscript(pdf, testFilePath(QStringLiteral("page-%1").arg(dpi)));
        ASSERT_TRUE(run.accepted()) << run.output.toStdString();
        ASSERT_EQ(run.pages.size(), 1);
        const QImage page = run.pages.first().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(page.size(), QSize(612, 792));
        // 612 x 792 units at 0.75 points a unit, centred on the letter paper.
        expectBox(pixelsWhere(page, [](QRgb p) { return qGray(p) < 250; }), QRectF(76.5, 99, 459, 594));
        expectBox(pixelsWhere(page, isRed), QRectF(76.5 + 112.5, 99 + 82.5, 225, 22.5));
    }
}

TEST(SlideModelPrintable, PrintsTheCentredPageOrRegionAndLeavesTheDefaultWhiteUnpainted)
{
    struct Case {
        const char *name;
        QColor background;
        QRectF region;
        PageFormat format;
        // What the print covers, and where the red bar lands.
        std::optional<QRectF> covered;
        QRectF bar;
    };
    const PageFormat letter = pageFormat(612, 792);
    const PageFormat landscape = pageFormat(612, 792, PageFormat::LANDSCAPE);
    const Case cases[] = {
        {"white page", Qt::white, {}, letter, std::nullopt, {189, 181.5, 225, 22.5}},
        {"grey page", GREY, {}, letter, QRectF(76.5, 99, 459, 594), {189, 181.5, 225, 22.5}},
        {"landscape paper", GREY, {}, landscape, QRectF(166.5, 9, 459, 594), {279, 91.5, 225, 22.5}},
        // 200 x 50 units become 150 x 37.5 points in the middle of the
        // paper; only the part of the bar within the region prints.
        {"region", GREY, {100, 100, 200, 50}, letter, QRectF(231, 377.25, 150, 37.5), {268.5, 384.75, 112.5, 22.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SlideModelPrintable printable(barPage(c.background), c.region);
        const QImage image = printedImage(printable, c.format);
        const QRect painted = pixelsWhere(image, [](QRgb p) { return qAlpha(p) > 0; });
        if (c.covered) {
            expectBox(painted, *c.covered);
            const QPoint inside = c.covered->topLeft().toPoint() + QPoint(3, 30);
            EXPECT_EQ(image.pixel(inside), GREY.rgb());
        } else {
            // Nothing but the bar: the white page colour is the paper's.
            expectBox(painted, c.bar);
        }
        expectBox(pixelsWhere(image, isRed), c.bar);
    }
}

TEST(SlideModelPrintable, ThroughAnImageItPrintsTheSamePicture)
{
    auto page = std::make_shared<SlideModel>(QSize(612, 792));
    page->setAntialiased(true);
    page->addElements({filledShape(ShapeBuilder::ellipse(60, 80, 420, 300), QColor(20, 90, 200)),
                       filledShape(ShapeBuilder::rectangle(100, 500, 380, 200), QColor(200, 60, 20))});
    SlideModelPrintable direct(page);
    SlideModelPrintable throughImage(page);
    throughImage.setThroughImage(true);
    ASSERT_TRUE(throughImage.isThroughImage());
    const QImage a = printedImage(direct, pageFormat(612, 792), Qt::white);
    const QImage b = printedImage(throughImage, pageFormat(612, 792), Qt::white);
    EXPECT_GE(testsupport::inkIoU(a, b), 0.97);
}

TEST(SlideModelPrintable, QualityPrintingSmoothsAPageThatIsNotAntialiased)
{
    // The elements choose their own antialiasing; the page's border is
    // painted as the page says.
    auto page = std::make_shared<SlideModel>(QSize(401, 301));
    page->setAntialiased(false);
    page->setBorderPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::black)));
    SlideModelPrintable printable(page);
    const auto shades = [&printable] {
        const QImage image = printedImage(printable, pageFormat(612, 792), Qt::white);
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y));
        }
        return seen.size();
    };
    EXPECT_TRUE(printable.isFastPrint());
    EXPECT_EQ(shades(), 2);
    printable.setFastPrint(false);
    EXPECT_GT(shades(), 2);
}
