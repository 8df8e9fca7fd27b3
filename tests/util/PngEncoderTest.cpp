/*
 * Checks PNG encoding by a round trip: a painted image is encoded, read back with Qt's own PNG
 * reader and compared pixel by pixel, so no expected bytes are stored. Image heights are derived
 * from the encoder's band size, which covers output made in one piece and in several. A separate
 * test covers a null image and a null device.
 */
#include "util/PngEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <gtest/gtest.h>

namespace {

// Translucent gradients and hard edges over a transparent ground.
QImage sample(const QSize &size, QImage::Format format)
{
    QImage image(size, format);
    // A new QImage holds uninitialised memory, so it has to be filled before anything is painted
    // over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gradient(size.width() / 3.0, size.height() / 2.0, size.width() / 2.0);
    gradient.setColorAt(0, QColor(255, 0, 0, 200));
    gradient.setColorAt(1, QColor(0, 0, 255, 40));
    painter.setBrush(gradient);
    painter.setPen(QPen(QColor(0, 128, 0, 255), 3));
    painter.drawEllipse(QRectF(2, 2, size.width() - 4, size.height() - 4));
    // Integer division sizes this opaque corner: 37x90 gives 9 by 18, while 1x1 gives an empty
    // rectangle.
    painter.fillRect(QRect(0, 0, size.width() / 4, size.height() / 5), QColor(10, 20, 30));
    return image;
}

} // namespace

TEST(PngEncoder, DecodesToThePixelsItWasGivenInOneBandOrMany)
{
    struct Case
    {
        QSize size;
        QImage::Format format;
    };
    // One pixel, one band, a band and a half, many bands; with and without
    // alpha; premultiplied input as the page painter makes it.
    const QList<Case> cases = {
        {QSize(1, 1), QImage::Format_ARGB32_Premultiplied},
        {QSize(37, 90), QImage::Format_ARGB32},
        {QSize(64, PngEncoder::BAND_ROWS * 3 / 2), QImage::Format_ARGB32_Premultiplied},
        {QSize(301, PngEncoder::BAND_ROWS * 7 + 5), QImage::Format_ARGB32_Premultiplied},
        {QSize(120, PngEncoder::BAND_ROWS * 3), QImage::Format_RGB32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " format " << c.format);
        const QImage image = sample(c.size, c.format);
        const QByteArray file = PngEncoder::encode(image);
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(file, "PNG"));
        EXPECT_EQ(decoded.size(), c.size);
        EXPECT_EQ(decoded.hasAlphaChannel(), image.hasAlphaChannel());
        // QImage equality also looks at the format, and the reader picks its own, so both sides
        // are brought to ARGB32 first.
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(PngEncoder, ANullImageGivesNothingToWrite)
{
    EXPECT_TRUE(PngEncoder::encode(QImage()).isEmpty());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(PngEncoder::write(&buffer, QImage()));
    // The image is valid here, so the null device alone must cause the refusal.
    EXPECT_FALSE(PngEncoder::write(nullptr, sample(QSize(4, 4), QImage::Format_ARGB32)));
}
