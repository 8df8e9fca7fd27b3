#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "support/ImageCompare.h"

// The harness runs offscreen and its image comparison sees single-pixel changes.
TEST(Harness, OffscreenAndImageCompare)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QImage a(4, 4, QImage::Format_ARGB32);
    a.fill(Qt::white);
    QImage b = a;
    b.setPixel(1, 2, qRgb(250, 255, 255));
    EXPECT_FALSE(testsupport::imagesMatch(a, b));
    EXPECT_TRUE(testsupport::imagesMatch(a, b, 5));
    EXPECT_EQ(testsupport::compareImages(a, b).differingPixels, 1);
}
