// A page of texts exported as SVG and rendered by rsvg-convert and Chromium:
// each text's ink stands where our own painting of the page puts it.
#include "SvgTextSupport.h"

#include "export/SvgExportOptions.h"
#include "export/SvgWriter.h"
#include "paint/ColorPaintAgent.h"
#include "support/SvgOracles.h"
#include "xcomponent/TextPathRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

using namespace svgtext;

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 320;

std::shared_ptr<XText> coloured(const std::shared_ptr<XText> &text, const QColor &colour, double x, double y)
{
    text->setFillPaint(std::make_shared<ColorPaintAgent>(colour));
    text->setAntiAliasing(true);
    text->translate(x, y);
    return text;
}

using InkTest = std::function<bool(QRgb)>;

// The bounding box of the pixels the test picks.
QRect inkBox(const QImage &image, const InkTest &isInk)
{
    QRect box;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (isInk(line[x]))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// Pixels where one channel stands well above the other two.
InkTest dominant(int channel)
{
    return [channel](QRgb pixel) {
        const int c[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        return c[channel] - std::max(c[(channel + 1) % 3], c[(channel + 2) % 3]) > 80;
    };
}

// Dark pixels.
bool dark(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 100;
}

constexpr int kTolerance = 3;

void expectNear(const QRect &theirs, const QRect &ours, const char *what)
{
    ASSERT_FALSE(ours.isEmpty()) << what;
    ASSERT_FALSE(theirs.isEmpty()) << what;
    EXPECT_NEAR(theirs.left(), ours.left(), kTolerance) << what;
    EXPECT_NEAR(theirs.top(), ours.top(), kTolerance) << what;
    EXPECT_NEAR(theirs.right(), ours.right(), kTolerance) << what;
    EXPECT_NEAR(theirs.bottom(), ours.bottom(), kTolerance) << what;
}

// Columns: a viewer advances each upright glyph by the font's vertical
// advance (ascent + descent) where the canvas advances by the font size, so
// a column grows longer downwards; and it sets the glyphs' top on the
// column's y, which stands 0.5 x ascent - descent - 2 x leading below the
// canvas's top (4 pixels at 16 pixels in DejaVu Sans). The columns' places
// across and their tops are compared.
void expectColumnsNear(const QRect &theirs, const QRect &ours, const char *what)
{
    ASSERT_FALSE(ours.isEmpty()) << what;
    ASSERT_FALSE(theirs.isEmpty()) << what;
    EXPECT_NEAR(theirs.left(), ours.left(), kTolerance) << what;
    EXPECT_NEAR(theirs.right(), ours.right(), kTolerance) << what;
    EXPECT_NEAR(theirs.top(), ours.top() + 4, kTolerance) << what;
    EXPECT_GE(theirs.bottom(), ours.bottom()) << what;
}

} // namespace

TEST(SvgTextOracle, TextsRenderWhereThePagePaintsThem)
{
    const bool fixedSize = SvgExportOptions::isFixedSize();
    SvgExportOptions::setFixedSize(true);

    // Lines with an empty one between them, at one and a half line spacing.
    auto lines = coloured(plainText(QStringLiteral("Horizontal\n\nlines Wg")), QColor(220, 0, 0), 20, 40);
    lines->setLineSpacing(1.5f);
    // Columns right to left, and left to right in a larger font.
    auto columns = coloured(plainText(QStringLiteral("ABC\nxyz\nMNO")), QColor(0, 170, 0), 260, 40);
    auto rightward = coloured(plainText(QStringLiteral("Wide\nHi"), 18.0f), QColor(0, 0, 0), 320, 40);
    rightward->setVertical(true);
    rightward->setLeftToRightColumns(true);
    columns->setVertical(true);
    // Along a curve from a quarter of its length.
    GeneralPath curve;
    curve.moveTo(0, 60);
    curve.curveTo(80, -20, 160, 100, 300, 20);
    auto along = coloured(plainText(QStringLiteral("text along a curve")), QColor(0, 0, 220), 20, 190);
    along->setTextPath(std::make_shared<TextPathRecord>(curve, 0.25f));

    // Runs in their own fonts and places, in the bottom right corner.
    auto runs = coloured(plainText(QString()), QColor(0, 0, 0), 250, 240);
    runs->setSyntax(true);
    runs->setText(QStringLiteral("{$size=22;bold$Big} {$italic$and}\nsmall {$dy=6$low}"));

    SlideModelPtr page = pageOf(QSize(kWidth, kHeight), {lines, columns, rightward, along, runs});
    const QImage ours = SvgWriter::renderPageImage(*page, 1.0f, 1.0f, SvgWriter::TYPE_INT_ARGB, false);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svg = dir.filePath(QStringLiteral("texts.svg"));
    {
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(exportedPage(page).toUtf8());
    }
    SvgExportOptions::setFixedSize(fixedSize);
    ASSERT_TRUE(ours.save(dir.filePath(QStringLiteral("ours.png"))));

    const QRect columnsArea(200, 0, 100, 180);
    const QRect rightwardArea(300, 0, 120, 180);
    const QRect runsArea(240, 200, 180, 120);
    const auto within = [](const QImage &image, const QRect &area, const InkTest &test) {
        const QRect box = inkBox(image.copy(area), test);
        return box.isEmpty() ? box : box.translated(area.topLeft());
    };
    const auto expectTextsLikeOurs = [&](const QImage &theirs, bool vertical, bool path, const char *renderer) {
        SCOPED_TRACE(renderer);
        ASSERT_TRUE(theirs.save(dir.filePath(QLatin1String(renderer) + QStringLiteral(".png"))));
        expectNear(inkBox(theirs, dominant(0)), inkBox(ours, dominant(0)), "lines");
        expectNear(within(theirs, runsArea, dark), within(ours, runsArea, dark), "runs");
        if (vertical) {
            expectColumnsNear(within(theirs, columnsArea, dominant(1)), within(ours, columnsArea, dominant(1)),
                              "columns");
            expectColumnsNear(within(theirs, rightwardArea, dark), within(ours, rightwardArea, dark),
                              "left-to-right columns");
        }
        if (path)
            expectNear(inkBox(theirs, dominant(2)), inkBox(ours, dominant(2)), "text path");
    };
    // librsvg draws vertical glyphs sideways whatever the file asks for and
    // skips text paths: it checks the lines only.
    const std::optional<QImage> rsvg = testsupport::renderWithRsvg(svg);
    if (!rsvg)
        GTEST_SKIP() << "rsvg-convert is not installed or failed";
    expectTextsLikeOurs(*rsvg, false, false, "rsvg");
    const std::optional<QImage> chromium = testsupport::screenshotWithChromium(svg, kWidth, kHeight);
    if (!chromium)
        GTEST_SKIP() << "chromium is not installed or failed";
    expectTextsLikeOurs(*chromium, true, true, "chromium");
    if (HasFailure()) {
        dir.setAutoRemove(false);
        std::cerr << "renderings kept in " << dir.path().toStdString() << '\n';
    }
}
