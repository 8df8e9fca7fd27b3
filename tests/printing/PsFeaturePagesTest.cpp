/*
 * Paints one page per drawing feature into a single book, writes it as PostScript and checks the
 * rendering through expectRendersAsOurs. The table in featurePages() ties it together: its order
 * is the page order, and its counts say how many images each page section holds. The count catches
 * a page that looks right but was written as a raster instead of vector drawing.
 */
#include "PsTestSupport.h"

#include "export/PrintJob.h"
#include "support/FileBytes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

// The painters spell out coordinates for a 400 by 300 page, so a change of size means going
// through them too.
constexpr double PAGE_WIDTH = 400;
constexpr double PAGE_HEIGHT = 300;

// Steps of 144 degrees visit every second corner of a pentagon, so the outline crosses itself and
// winds twice round the middle: WindingFill paints the centre, OddEvenFill leaves a hole. It
// starts at -90 degrees, which is the top because y grows downward.
QPainterPath star(const QPointF &centre, double radius, Qt::FillRule rule)
{
    QPainterPath path;
    for (int i = 0; i < 5; ++i) {
        const double angle = qDegreesToRadians(-90.0 + i * 144.0);
        const QPointF point = centre + radius * QPointF(std::cos(angle), std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    path.setFillRule(rule);
    return path;
}

void paintStars(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    // SvgMiterJoin turns into a bevel beyond the miter limit, the rule PostScript has as well.
    graphics.setPen(QPen(QColor(20, 20, 120), 3, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));
    graphics.setBrush(QColor(230, 160, 30));
    graphics.drawPath(star(QPointF(100, 150), 90, Qt::WindingFill));
    graphics.drawPath(star(QPointF(300, 150), 90, Qt::OddEvenFill));
}

void paintCapsAndJoins(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    const Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
    for (int i = 0; i < 3; ++i) {
        graphics.setPen(QPen(Qt::black, 10, Qt::SolidLine, caps[i], Qt::SvgMiterJoin));
        graphics.drawLine(QPointF(40, 40 + 40 * i), QPointF(160, 40 + 40 * i));
    }
    const Qt::PenJoinStyle joins[] = {Qt::SvgMiterJoin, Qt::BevelJoin, Qt::RoundJoin};
    for (int i = 0; i < 3; ++i) {
        QPen pen(QColor(150, 0, 0), 10, Qt::SolidLine, Qt::FlatCap, joins[i]);
        // The apex is about 14 degrees wide, so its miter would be about 8 line widths long; that
        // is over the limit of 4, and the mitred corner is bevelled.
        pen.setMiterLimit(4);
        graphics.setPen(pen);
        const double x = 210 + 60 * i;
        const QPointF points[] = {{x, 260}, {x + 25, 60}, {x + 50, 260}};
        graphics.drawPolyline(points, 3);
    }
    graphics.setPen(QPen(QColor(0, 100, 0), 10, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));
    graphics.setBrush(Qt::NoBrush);
    graphics.drawRect(QRectF(40, 170, 120, 90));
}

void paintDashes(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    // "10 5" in page units, as the line styles give it, at widths 1 and 4.
    // (Qt strokes curves of one pixel with a stroker of its own that
    // places their dashes by pixels; a curve is held to width 4 only.)
    const double widths[] = {1, 4};
    for (int i = 0; i < 2; ++i) {
        QPen pen(Qt::black, widths[i], Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
        // Qt counts dashes in pen widths: at width 4 the values are 2.5 and 1.25, which make 10
        // and 5 page units again.
        pen.setDashPattern({10 / widths[i], 5 / widths[i]});
        graphics.setPen(pen);
        graphics.drawLine(QPointF(30, 40 + 30 * i), QPointF(370, 40 + 30 * i));
        pen.setDashOffset(3 / widths[i]);
        pen.setColor(QColor(0, 0, 160));
        graphics.setPen(pen);
        graphics.drawLine(QPointF(30, 120 + 20 * i), QPointF(200, 280));
    }
    QPainterPath curve;
    curve.moveTo(220, 150);
    curve.cubicTo(260, 90, 330, 270, 370, 150);
    // Round caps add 2 units at both ends of a dash, so the gaps of 5 shrink to 1.
    QPen pen(QColor(160, 0, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setDashPattern({10 / 4.0, 5 / 4.0});
    graphics.setPen(pen);
    graphics.drawPath(curve);
}

void paintClips(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    graphics.setPen(Qt::NoPen);
    graphics.setClipRect(QRectF(20, 20, 300, 240));
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(60, 30, 300, 220));
    graphics.setClipPath(ellipse, Qt::IntersectClip);
    graphics.fillRect(QRectF(0, 0, 400, 300), QColor(200, 40, 40));
    graphics.save();
    graphics.translate(200, 150);
    graphics.rotate(15);
    // Set after the rotation, so the clip is a turned square; save() and restore() keep it from
    // the later fills.
    graphics.setClipRect(QRectF(-40, -40, 80, 80), Qt::IntersectClip);
    graphics.fillRect(QRectF(-200, -200, 400, 400), QColor(40, 40, 200));
    graphics.restore();
    // Back to the first two clips.
    graphics.fillRect(QRectF(0, 200, 400, 100), QColor(40, 160, 40));
    // Starts at x = 330, beyond the first rectangle's edge at 320, so the purple shows only if the
    // old clips are dropped. PostScript's clip operator can only narrow, so replacing needs a
    // wider clip brought back.
    graphics.setClipRect(QRectF(330, 10, 60, 60), Qt::ReplaceClip);
    graphics.fillRect(QRectF(0, 0, 400, 300), QColor(120, 0, 120));
    // The border runs outside all the clips above, so it would vanish if one stayed in force.
    graphics.setClipping(false);
    graphics.setPen(QPen(Qt::black, 2));
    graphics.setBrush(Qt::NoBrush);
    graphics.drawRect(QRectF(5, 5, 390, 290));
}

QImage maskedImage()
{
    // Drawn without antialiasing, so pixels are either fully opaque or fully clear and a one-bit
    // mask is enough to show them.
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 60, 8), QColor(0, 120, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 60, 20));
    painter.drawEllipse(QRect(10, 10, 28, 28));
    painter.fillRect(QRect(44, 14, 12, 22), QColor(30, 150, 30));
    painter.end();
    return image;
}

void paintImage(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::SmoothPixmapTransform);
    // Transforms reach the image in reverse of the calls: it is sheared first, its lower edge
    // sliding 0.3 * 160 = 48 units, then rotated, then moved. The 60 by 40 pixels are enlarged
    // four times.
    graphics.translate(120, 40);
    graphics.rotate(20);
    graphics.shear(0.3, 0);
    graphics.drawImage(QRectF(0, 0, 240, 160), maskedImage());
}

void paintText(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    graphics.setFont(font);
    graphics.setPen(QColor(10, 10, 10));
    graphics.translate(60, 250);
    graphics.rotate(-30);
    graphics.drawText(QPointF(0, 0), QStringLiteral("Stellarc prints 24 at 30°"));
}

void paintGradients(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    graphics.setPen(Qt::NoPen);
    QLinearGradient linear(QPointF(20, 0), QPointF(180, 0));
    linear.setColorAt(0.0, QColor(255, 0, 0));
    linear.setColorAt(0.5, QColor(255, 255, 0));
    linear.setColorAt(1.0, QColor(0, 0, 255));
    graphics.setBrush(linear);
    graphics.drawRect(QRectF(20, 40, 160, 220));
    // The focal point sits off centre. The ellipse reaches 110 vertically but the radius is 90, so
    // the last colour has to carry on past the circle.
    QRadialGradient radial(QPointF(300, 150), 90, QPointF(270, 120));
    radial.setColorAt(0.0, Qt::white);
    radial.setColorAt(0.3, QColor(0, 180, 90));
    radial.setColorAt(1.0, QColor(0, 40, 20));
    graphics.setBrush(radial);
    graphics.drawEllipse(QPointF(300, 150), 90, 110);
}

void paintTranslucentGroup(QPainter &graphics, const PageFormat &)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    graphics.fillRect(QRectF(0, 100, 400, 100), QColor(30, 30, 30));
    // Opacity applies to each ellipse by itself, so where they overlap, between x = 160 and 220,
    // the blue mixes with the red already there.
    graphics.setOpacity(0.5);
    graphics.setPen(Qt::NoPen);
    graphics.setBrush(QColor(255, 0, 0));
    graphics.drawEllipse(QRectF(40, 40, 180, 180));
    graphics.setBrush(QColor(0, 0, 255));
    graphics.drawEllipse(QRectF(160, 80, 180, 180));
}

struct FeaturePage {
    const char *name;
    PaintingPrintable::Painting painting;
    int images;
};

const QList<FeaturePage> &featurePages()
{
    static const QList<FeaturePage> pages = {
        {"stars", paintStars, 0},
        {"caps-and-joins", paintCapsAndJoins, 0},
        {"dashes", paintDashes, 0},
        {"clips", paintClips, 0},
        {"image", paintImage, 1},
        {"text", paintText, 0},
        {"gradients", paintGradients, 0},
        {"translucent-group", paintTranslucentGroup, 1},
    };
    return pages;
}

} // namespace

TEST(PsFeaturePages, GhostscriptRendersEveryFeatureAsWePaintIt)
{
    QList<PaintingPrintable::Painting> paintings;
    for (const FeaturePage &page : featurePages())
        paintings.append(page.painting);
    const PrintBook book = bookOf(paintings, pageFormat(PAGE_WIDTH, PAGE_HEIGHT));
    const QString path = testFilePath(QStringLiteral("features.ps"));
    ASSERT_TRUE(PrintJob::writePostScript(path, book));

    expectRendersAsOurs(path, book, QStringLiteral("features"));
    const QList<QByteArray> sections = pageSections(readFile(path));
    // Guards the indexing below and shows that each page got a section of its own.
    ASSERT_EQ(sections.size(), book.size());
    for (qsizetype i = 0; i < book.size(); ++i) {
        SCOPED_TRACE(featurePages().at(i).name);
        // Counts a space followed by "image", so an imagemask operator would be counted as well.
        EXPECT_EQ(sections.at(i).count(" image"), featurePages().at(i).images);
    }
}
