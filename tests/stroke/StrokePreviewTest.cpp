/*
 * Renders strokes into transparent images and reads the pixels back to show when normalising takes
 * effect. The preview image is normalised, a Pure line stays where it was put, and without
 * antialiasing both settings give the same picture.
 */
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

// Prints one text line per image row, so a failed assertion shows the whole picture in its trace.
QString dumpAlpha(const QImage &image)
{
    QString text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            text += QString::asprintf("%4d", qAlpha(image.pixel(x, y)));
        text += u'\n';
    }
    return text;
}

} // namespace

TEST(StrokePreview, NormalisedLineCoversOneRow)
{
    const QImage image = StrokeFactory::createPreviewImage(BasicStrokeParam(1.0f), 40, 9);
    ASSERT_EQ(image.size(), QSize(40, 9));
    SCOPED_TRACE(dumpAlpha(image).toStdString());
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QRgb p = image.pixel(x, y);
            // Snapped to y 4.5, a line of width 1 fills row 4 exactly. Its butt ends at x 1.5 and
            // 39.5 cover half of pixels 1 and 39, hence the alpha near 128 there.
            if (y != 4 || x < 1 || x > 39) {
                ASSERT_EQ(qAlpha(p), 0) << x << "," << y;
            } else if (x == 1 || x == 39) {
                ASSERT_NEAR(qAlpha(p), 128, 3) << x;
                ASSERT_EQ(qRed(p) | qGreen(p) | qBlue(p), 0) << x;
            } else {
                ASSERT_EQ(p, qRgba(0, 0, 0, 255)) << x;
            }
        }
    }
}

TEST(StrokePreview, PureLineIsTwoHalfRows)
{
    const GenericStrokePtr stroke = StrokeFactory::createStroke(BasicStrokeParam(1.0f));
    QImage image(40, 9, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath line;
    line.moveTo(1, 4);
    line.lineTo(39, 4);
    // Centred on y 4, the line reaches from 3.5 to 4.5 and covers half of row 3 and half of row 4.
    stroke->draw(painter, line, QBrush(Qt::black), StrokeControl::Pure);
    painter.end();
    EXPECT_NEAR(qAlpha(image.pixel(20, 3)), 128, 3);
    EXPECT_NEAR(qAlpha(image.pixel(20, 4)), 128, 3);
    EXPECT_EQ(qAlpha(image.pixel(20, 5)), 0);
}

TEST(StrokePreview, AliasedDrawingIsNeverNormalised)
{
    const GenericStrokePtr stroke = StrokeFactory::createStroke(BasicStrokeParam(3.0f));
    QPainterPath path;
    path.moveTo(2.2, 3.7);
    path.cubicTo(10.4, 1.1, 20.9, 14.3, 30.6, 6.2);
    // No antialiasing hint is set on this painter. The path has fractional coordinates that
    // snapping would move, so equal images mean that none took place.
    auto render = [&](StrokeControl control) {
        QImage image(36, 18, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        stroke->draw(painter, path, QBrush(Qt::black), control);
        return image;
    };
    EXPECT_EQ(render(StrokeControl::Normalize), render(StrokeControl::Pure));
}

TEST(StrokePreview, NullStrokeAndSizes)
{
    const QImage empty = StrokeFactory::createPreviewImage(GenericStrokePtr(), 5, 5);
    ASSERT_EQ(empty.size(), QSize(5, 5));
    EXPECT_EQ(qAlpha(empty.pixel(2, 2)), 0);
    // No pixels means a null image, while a null stroke above still gives an image of the size
    // asked for.
    EXPECT_TRUE(StrokeFactory::createPreviewImage(BasicStrokeParam(), 0, 0).isNull());
}
