/*
 * Builds small test images and files, paints an element into an image for inspection, and changes
 * global state for the length of a scope. For the last, a constructor stores the old setting and
 * applies a new one, and the destructor puts the old one back, so nested objects have to end in
 * the reverse of the order they were made.
 */
#include "ImageTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "util/CacheBudget.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace imagetest {

// The columns hold only pure black and white, so a grey found after drawing comes from blending,
// which countGreys can detect.
QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return image;
}

QImage solid(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QString savePng(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    // A failed save marks the test as failed but does not stop it; the path is returned either
    // way.
    EXPECT_TRUE(image.save(path, "PNG")) << qPrintable(path);
    return path;
}

QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file is closed as it goes out of scope here, so the caller finds the bytes written out.
    return path;
}

QImage paintOnWhite(XComponent &element, int width, int height, double originX, double originY)
{
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    // Brings the point (originX, originY) to pixel (0, 0): with an origin of 100, 50 the point
    // 110, 55 lands on 10, 5.
    painter.translate(-originX, -originY);
    element.paint(painter);
    painter.end();
    return target;
}

// A pixel counts once if any channel lies strictly between 0 and 255, so (0, 128, 255) counts and
// pure red does not.
int countGreys(const QImage &image)
{
    int greys = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            for (int channel : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
                if (channel > 0 && channel < 255) {
                    ++greys;
                    break;
                }
            }
        }
    }
    return greys;
}

QColor colorAt(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

namespace {

// A message handler is a plain function without an object, so it reaches the counter through this
// pointer, which has room for one at a time.
WarningCounter *activeCounter = nullptr;
QtMessageHandler previousHandler = nullptr;

// While a counter is active it takes in warnings without passing them on; other messages go to the
// handler that was there before.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (activeCounter && type == QtWarningMsg)
        activeCounter->messages << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

WarningCounter::WarningCounter()
{
    // Set before the handler goes in, so that no warning finds it without a counter.
    activeCounter = this;
    previousHandler = qInstallMessageHandler(countingHandler);
}

WarningCounter::~WarningCounter()
{
    qInstallMessageHandler(previousHandler);
    activeCounter = nullptr;
}

// The old limit is read in the initializer, before the body overwrites it.
BudgetLimit::BudgetLimit(qint64 bytes)
    : previous(CacheBudget::instance().getLimit())
{
    CacheBudget::instance().setLimit(bytes);
}

BudgetLimit::~BudgetLimit()
{
    CacheBudget::instance().setLimit(previous);
}

DocumentFolder::DocumentFolder(const QString &folder)
    : previous(DocumentArchiveIO::getDocumentFolder())
{
    DocumentArchiveIO::setDocumentFolder(folder);
}

DocumentFolder::~DocumentFolder()
{
    DocumentArchiveIO::setDocumentFolder(previous);
}

} // namespace imagetest
