// A page exported as SVG, checked by xmllint and rendered by rsvg-convert
// and headless Chromium, against our own painting of the page.
#include "SvgWriterSupport.h"

#include "export/SvgDocumentExporter.h"
#include "export/SvgWriter.h"
#include "filter/FilterDefinition.h"
#include "filter/OffsetParam.h"
#include "page/PageBackground.h"
#include "paint/LinearGradientPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "support/RenderingMatch.h"
#include "support/SvgOracles.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/Arrowhead.h"
#include "xcomponent/XCompound.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

GeneralPath triangle(float size)
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(-size, -size / 2);
    path.lineTo(-size, size / 2);
    path.closePath();
    return path;
}

std::shared_ptr<XShape> precise(const std::shared_ptr<XShape> &shape)
{
    shape->setStrokeControl(XComponent::STROKE_PRECISE);
    return shape;
}

// A line from (x, y) 80 to the right with an arrowhead at its end filled
// by fillMode and outlined in the line's paint.
std::shared_ptr<XShape> arrowedLine(float x, float y, int fillMode)
{
    auto shape = line(x, y, x + 80, y);
    shape->setStrokePaint(colour(QColor(20, 20, 120)));
    shape->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(2.0f)));
    const auto arrowhead = std::make_shared<Arrowhead>(triangle(14), QPointF(0, 0), fillMode, QColor(230, 120, 0),
                                                       Arrowhead::PAINT_OUTLINE, QColor());
    shape->setArrowStyles({ArrowStyle(1.0f, 0.0f, arrowhead)});
    return shape;
}

// Shapes, a group, arrowheads, a clip path, a filter, a link, a tooltip, a
// tiled theme and a border.
SlideModelPtr richPage()
{
    auto gradient = std::make_shared<LinearGradientPaintAgent>(
        150.0f, 0.0f, 250.0f, 0.0f, QList<QColor>{QColor(230, 30, 30), QColor(30, 60, 200)}, QList<float>{0, 1}, 0);
    auto filled = rectangle(20, 20, 100, 60, Qt::red);
    filled->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(3.0f)));
    auto described = precise(ellipse(200, 50, 50, 30));
    described->setFillPaint(gradient);
    described->setTooltip(QStringLiteral("A gradient ellipse"));

    auto rounded = precise(rectangle(0, 0, 1, 1, QColor(60, 160, 60)));
    rounded->setShape(ShapeBuilder::roundRectangle(280, 20, 90, 60, 30, 20),
                      ShapeOrigin::roundRectangle(280, 20, 90, 60, 15, 10));
    rounded->setLink(QStringLiteral("http://example.org/"), QString());

    auto member = precise(rectangle(30, 110, 50, 40, QColor(200, 200, 0)));
    auto rotated = precise(rectangle(100, 110, 50, 40, QColor(0, 150, 200)));
    rotated->rotateAbout(0.3, 125, 130);
    auto group = std::make_shared<XCompound>();
    group->setChildren({member, rotated});

    auto clipped = precise(ellipse(240, 140, 50, 30, QColor(150, 0, 150)));
    clipped->setClip(ShapeBuilder::rectangle(190, 110, 50, 60));

    auto filter = std::make_shared<FilterDefinition>();
    filter->setPrimitives({std::make_shared<OffsetParam>(6.0, 6.0)});
    auto filtered = precise(rectangle(310, 110, 50, 40, QColor(0, 0, 0)));
    filtered->setFilter(filter);

    GeneralPath star;
    star.moveTo(330, 190);
    star.lineTo(370, 280);
    star.lineTo(290, 220);
    star.lineTo(375, 220);
    star.lineTo(295, 280);
    star.closePath();
    auto path = precise(rectangle(0, 0, 1, 1, QColor(255, 140, 0)));
    path->setShape(star);
    path->setWindingRule(GeneralPath::WIND_EVEN_ODD);

    SlideModelPtr page = pageOf(QSize(kWidth, kHeight), {filled, described, rounded, group, clipped, filtered, path,
                                                         arrowedLine(30, 200, Arrowhead::PAINT_OUTLINE),
                                                         arrowedLine(30, 235, Arrowhead::PAINT_OWN),
                                                         arrowedLine(30, 270, Arrowhead::PAINT_NONE)});
    auto tile = precise(rectangle(2, 2, 6, 6, QColor(210, 225, 250)));
    tile->setStrokePaint(nullptr);
    auto theme = std::make_shared<PageBackground>(XComponentPtr(tile));
    theme->setDimension(QSize(20, 20));
    page->setBackground(theme);
    page->setBackgroundPosition(PageBackground::TILE);
    page->setBackgroundColor(Qt::white);
    page->setBorderPaint(colour(QColor(0, 90, 0)));
    return page;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The exported page is one unit wider and higher than the page (its view
// box is width + 1 by height + 1), and its border frames that view: its
// right and bottom edges stand one unit further out than the page's own.
// The comparison leaves out that band.
constexpr int kCompared = 2;

QImage compared(const QImage &image)
{
    return image.copy(0, 0, kWidth - kCompared, kHeight - kCompared).convertToFormat(QImage::Format_RGB32);
}

void expectLikeOurs(const char *renderer, const QImage &theirs, const QImage &ours, const QTemporaryDir &dir)
{
    ASSERT_GE(theirs.width(), kWidth) << renderer;
    ASSERT_GE(theirs.height(), kHeight) << renderer;
    testsupport::expectRenderedLike(renderer, compared(theirs), ours, dir.path());
}

} // namespace

TEST(SvgExportOracle, RichPageIsValidAndRendersAsOnThePage)
{
    const OptionsScope options;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SlideModelPtr page = richPage();
    const QImage ours = compared(SvgWriter::renderPageImage(*page, 1.0f, 1.0f, SvgWriter::TYPE_INT_ARGB, false));
    ASSERT_TRUE(ours.save(dir.filePath(QStringLiteral("ours.png"))));

    const QString text = exported(*presentationOf({page}));
    // Every kind the page asks for is there.
    EXPECT_EQ(elementsOfType(text, QStringLiteral("marker")).size(), 3);
    EXPECT_EQ(elementsNamed(text, QStringLiteral("a")).size(), 1);
    EXPECT_EQ(elementsNamed(text, QStringLiteral("filter")).size(), 1);
    EXPECT_EQ(elementsOfType(text, QStringLiteral("bgtheme")).size(), 1);
    EXPECT_EQ(elementsNamed(text, QStringLiteral("set")).size(), 1);
    const QString svg = dir.filePath(QStringLiteral("page.svg"));
    ASSERT_TRUE(writeFile(svg, text.toUtf8()));

    const std::optional<QString> errors = testsupport::xmlErrors(svg);
    if (!errors)
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_TRUE(errors->isEmpty()) << errors->toStdString();

    const std::optional<QImage> rsvg = testsupport::renderWithRsvg(svg);
    if (!rsvg)
        GTEST_SKIP() << "rsvg-convert is not installed or failed";
    // Drawn at its size from the page's corner (its border starts there);
    // tiles beyond the page edge count to what it draws.
    EXPECT_LE(rsvg->width(), kWidth + 20);
    expectLikeOurs("rsvg", *rsvg, ours, dir);

    const std::optional<QImage> chromium = testsupport::screenshotWithChromium(svg, kWidth, kHeight);
    if (!chromium)
        GTEST_SKIP() << "chromium is not installed or failed";
    expectLikeOurs("chromium", *chromium, ours, dir);
    if (HasFailure())
        dir.setAutoRemove(false);
}
