// Renders a few gradients with ours and with rsvg-convert, and compares.
#include "GradientRender.h"

#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintAgent.h"
#include "support/ImageCompare.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The SVG's own width and height and the -w and -h arguments repeat this size as literals, so all
// of them have to change together.
constexpr int kWidth = 200;
constexpr int kHeight = 150;

// Each shape here has a counterpart in renderOurs with the same coordinates and stops, and an edit
// on one side needs the same edit on the other. The two stops at 0.5 in the first gradient make a
// hard edge from yellow to green.
const char *const kSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="150">
<defs>
 <linearGradient id="pad" gradientUnits="userSpaceOnUse" x1="20" y1="0" x2="80" y2="0" spreadMethod="pad">
  <stop offset="0" stop-color="#ff0000"/><stop offset="0.5" stop-color="#ffff00"/>
  <stop offset="0.5" stop-color="#00c000"/><stop offset="1" stop-color="#0000ff"/>
 </linearGradient>
 <linearGradient id="reflect" gradientUnits="userSpaceOnUse" x1="110" y1="0" x2="130" y2="0"
   spreadMethod="reflect" gradientTransform="rotate(30 150 25)">
  <stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#00ff80"/>
 </linearGradient>
 <linearGradient id="repeat" gradientUnits="userSpaceOnUse" x1="0" y1="50" x2="25" y2="75" spreadMethod="repeat">
  <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#800080"/>
 </linearGradient>
 <radialGradient id="radial" gradientUnits="userSpaceOnUse" cx="150" cy="100" r="40" fx="188.83" fy="107.77">
  <stop offset="0" stop-color="#ffff00"/><stop offset="1" stop-color="#0000ff"/>
 </radialGradient>
 <linearGradient id="box" x1="0" y1="0" x2="1" y2="0" gradientTransform="rotate(45)">
  <stop offset="0" stop-color="#ff8000"/><stop offset="1" stop-color="#004080"/>
 </linearGradient>
</defs>
<rect x="0" y="0" width="100" height="50" fill="url(#pad)"/>
<rect x="100" y="0" width="100" height="50" fill="url(#reflect)"/>
<rect x="0" y="50" width="100" height="50" fill="url(#repeat)"/>
<circle cx="150" cy="100" r="40" fill="url(#radial)"/>
<rect x="0" y="100" width="100" height="50" fill="url(#box)"/>
</svg>
)svg";

void fill(QPainter &painter, const PaintAgentPtr &paint, const QPainterPath &path)
{
    // A fatal assertion needs a void function and leaves only this helper: the test is marked
    // failed, but renderOurs goes on to the next shape.
    ASSERT_NE(paint, nullptr);
    paint->fill(painter, path, 1.0);
}

void fill(QPainter &painter, const PaintAgentPtr &paint, const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    fill(painter, paint, path);
}

QImage renderOurs()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);

    // The last argument pairs with the SVG's spreadMethod: 0 here for pad, 1 for reflect and 2 for
    // repeat further down.
    fill(painter,
         std::make_shared<LinearGradientPaintAgent>(
             20, 0, 80, 0, QList<QColor>{QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 192, 0), QColor(0, 0, 255)},
             QList<float>{0.0f, 0.5f, 0.5f, 1.0f}, 0),
         QRectF(0, 0, 100, 50));

    // QTransform applies the last call to a point first: move (150, 25) to the origin, turn by 30
    // degrees, move back. That equals rotate(30 150 25) in the SVG and leaves (150, 25) in place.
    const QTransform rotation = QTransform().translate(150, 25).rotate(30).translate(-150, -25);
    fill(painter,
         std::make_shared<LinearGradientPaintAgent>(110, 0, 130, 0, QList<QColor>{QColor(0, 0, 0), QColor(0, 255, 128)},
                                                    QList<float>{0.0f, 1.0f}, 1, rotation, true),
         QRectF(100, 0, 100, 50));

    // The position along this diagonal is (x + y - 50) / 50, so on the top row the ramp starts
    // again from white at x = 50.
    fill(painter,
         std::make_shared<LinearGradientPaintAgent>(0, 50, 25, 75,
                                                    QList<QColor>{QColor(255, 255, 255), QColor(128, 0, 128)},
                                                    QList<float>{0.0f, 1.0f}, 2),
         QRectF(0, 50, 100, 50));

    // The focus (200, 110) lies outside the circle. The other renderer draws
    // such a focus as a cone, the later SVG rule; the file gives it the point
    // just inside the circle that the earlier rule draws from.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QPointF(150, 100), 40, 40);
    // The second point lies 40 right of the centre, which matches r="40". The SVG's focus is on
    // the line from the centre to (200, 110) at 0.99 of the radius: 39.6 * (0.981, 0.196) added to
    // (150, 100) gives (188.83, 107.77).
    fill(painter,
         std::make_shared<RadialGradientPaintAgent>(150, 100, 190, 100, QPointF(200, 110),
                                                    QList<QColor>{QColor(255, 255, 0), QColor(0, 0, 255)},
                                                    QList<float>{0.0f, 1.0f}, 0),
         circle);

    // The coordinates are fractions of the filled shape's bounds. The rotation acts in that unit
    // square before it is stretched to 100 by 50, so the position is 0.707 * (u + v): 0.707 in the
    // middle, and past 1 near the far corner, where the last colour holds.
    LinearGradientPaintParam box(0, 0, 1, 0, QList<QColor>{QColor(255, 128, 0), QColor(0, 64, 128)},
                                 QList<float>{0.0f, 1.0f}, 0);
    box.setBoundingBoxUnits(true);
    box.setTransform(QTransform().rotate(45));
    const PaintAgentPtr boxed = PaintAgentFactory::createPaintAgent(box);
    // Only the circle has edges that cut through pixels; the rectangles lie on whole ones.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The unit-square gradient is resolved against the same rectangle that is then filled. The
    // reference cast throws if the factory returns another kind of agent, so the test cannot pass
    // on a plain paint.
    fill(painter, dynamic_cast<const GradientPaintAgent &>(*boxed).fitToBounds(QRectF(0, 100, 100, 50)),
         QRectF(0, 100, 100, 50));
    return image;
}

} // namespace

TEST(GradientOracle, MatchesRsvgConvert)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    const QString compare = QStandardPaths::findExecutable(QStringLiteral("compare"));
    if (rsvg.isEmpty() || compare.isEmpty())
        GTEST_SKIP() << "rsvg-convert or compare is not installed";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svgPath = dir.filePath(QStringLiteral("gradients.svg"));
    const QString theirsPath = dir.filePath(QStringLiteral("theirs.png"));
    const QString oursPath = dir.filePath(QStringLiteral("ours.png"));
    {
        // The inner scope closes the file, which flushes it, before the other process reads the
        // path.
        QFile svg(svgPath);
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(kSvg);
    }
    QProcess render;
    // The white background matches the fill in renderOurs; otherwise the area around the circle
    // would stay transparent and differ.
    render.start(rsvg, {QStringLiteral("-w"), QStringLiteral("200"), QStringLiteral("-h"), QStringLiteral("150"),
                        QStringLiteral("-b"), QStringLiteral("white"), svgPath, QStringLiteral("-o"), theirsPath});
    // This is false when the program could not start as well as when it runs past 30 seconds.
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();

    ASSERT_TRUE(renderOurs().convertToFormat(QImage::Format_RGB32).save(oursPath));

    const std::optional<double> differing =
        testsupport::differingPixelsByCompare(oursPath, theirsPath, QStringLiteral("10%"));
    // An empty result means there is no count to judge, so it has to stop the test before the
    // value is read.
    ASSERT_TRUE(differing);
    // Two percent of 200 * 150 allows 600 differing pixels, which leaves room for small
    // differences along edges and colour steps.
    EXPECT_LE(*differing, 0.02 * kWidth * kHeight) << "differing pixels: " << *differing;
}
