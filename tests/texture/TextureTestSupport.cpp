/*
 * Builds the images, shapes and paints the tests start from, and renders elements or paints onto
 * opaque white images whose pixels can then be compared. The counting classes record a paint and
 * then draw through their base class, so counting does not change the result. The guard classes
 * change a process-wide setting in the constructor and put it back in the destructor, so nested
 * guards must end in reverse order, as scoped locals do.
 */
#include "TextureTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "paint/PaintAgentFactory.h"
#include "util/CacheBudget.h"
#include "util/ShapeBuilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace texturetest {

QImage quadrantTexture()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 32, QColor(0, 0, 255));
    return image;
}

QString savePng(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    // A failed save does not stop the caller, which still gets the path; ASSERT cannot be used in
    // a function that returns a value.
    EXPECT_TRUE(image.save(path, "PNG")) << qPrintable(path);
    return path;
}

PaintAgentPtr colorPaint(const QColor &color)
{
    return PaintAgentFactory::createDefaultPaintAgent(color);
}

std::shared_ptr<XShape> filledRect(double x, double y, double w, double h, const PaintAgentPtr &fill)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h));
    shape->setFillPaint(fill);
    shape->setStrokePaint(nullptr);
    return shape;
}

QImage paintOnWhite(XComponent &element, int width, int height, const QTransform &transform)
{
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setTransform(transform);
    element.paint(painter);
    return target;
}

QImage fillOnWhite(const PaintAgent &paint, const QPainterPath &shape, int width, int height,
                   const QTransform &transform, double alpha)
{
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(transform);
    // The opacity goes to the paint as an argument and is not set on the painter, so the paint
    // itself has to apply it.
    paint.fill(painter, shape, alpha);
    return target;
}

QPainterPath rectPath(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

CountingShape::CountingShape(double x, double y, double w, double h, const QColor &color)
{
    setShape(ShapeBuilder::rectangle(x, y, w, h));
    setFillPaint(colorPaint(color));
    setStrokePaint(nullptr);
}

void CountingShape::paintContent(QPainter &graphics, bool flag)
{
    ++paints;
    // Taken before the base class draws, so it is the transform the caller set up, such as the
    // scale of a tile image.
    lastTransform = graphics.transform();
    XShape::paintContent(graphics, flag);
}

CountingImage::CountingImage(const QString &file)
    : XImage(file)
{
}

void CountingImage::paintContent(QPainter &graphics, bool flag)
{
    ++paints;
    XImage::paintContent(graphics, flag);
}

namespace {
// A Qt message handler is a plain function without user data, so it reaches the living catcher
// through these globals. They hold one catcher at a time.
QStringList *g_messages = nullptr;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (g_messages && type == QtWarningMsg)
        g_messages->append(message);
}
} // namespace

WarningCatcher::WarningCatcher()
{
    g_messages = &messages;
    g_previous = qInstallMessageHandler(collect);
}

WarningCatcher::~WarningCatcher()
{
    // The old handler goes back first, so that collect is no longer installed when its list goes
    // away.
    qInstallMessageHandler(g_previous);
    g_messages = nullptr;
}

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

} // namespace texturetest
