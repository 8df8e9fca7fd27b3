#pragma once

#include "paint/PaintAgent.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTransform>

#include <memory>

// Helpers of the texture and pattern tests.
namespace texturetest {

// 64 x 64: the top left 32 x 32 quadrant blue, red elsewhere.
QImage quadrantTexture();
QString savePng(const QTemporaryDir &dir, const QString &name, const QImage &image);

// A rectangle shape (x, y, w, h) filled with `fill` (no outline).
std::shared_ptr<XShape> filledRect(double x, double y, double w, double h, const PaintAgentPtr &fill);
// A solid colour paint.
PaintAgentPtr colorPaint(const QColor &color);

// A white ARGB32 premultiplied image of the size with the element painted
// on it under `transform`.
QImage paintOnWhite(XComponent &element, int width, int height, const QTransform &transform = QTransform());
// A white image of the size with `shape` filled by `paint` under
// `transform`, at `alpha`.
QImage fillOnWhite(const PaintAgent &paint, const QPainterPath &shape, int width, int height,
                   const QTransform &transform = QTransform(), double alpha = 1.0);
QPainterPath rectPath(double x, double y, double w, double h);

// A shape that counts how often it is painted and keeps the painter
// transform of the last time; it can tell its change listeners that it
// changed.
class CountingShape : public XShape
{
public:
    // A rectangle (x, y, w, h) filled with `color`, no outline.
    CountingShape(double x, double y, double w, double h, const QColor &color);

    void paintContent(QPainter &graphics, bool flag) override;
    void notifyChanged() { fireChanged(); }

    int paints = 0;
    QTransform lastTransform;
};

// An image element that counts its paints.
class CountingImage : public XImage
{
public:
    explicit CountingImage(const QString &file);
    void paintContent(QPainter &graphics, bool flag) override;

    int paints = 0;
};

// Collects the warnings logged while it lives.
class WarningCatcher
{
public:
    WarningCatcher();
    ~WarningCatcher();
    WarningCatcher(const WarningCatcher &) = delete;
    WarningCatcher &operator=(const WarningCatcher &) = delete;

    QStringList messages;
};

// Sets the process-wide cache budget's limit and puts the old one back.
class BudgetLimit
{
public:
    explicit BudgetLimit(qint64 bytes);
    ~BudgetLimit();
    BudgetLimit(const BudgetLimit &) = delete;
    BudgetLimit &operator=(const BudgetLimit &) = delete;

private:
    qint64 previous;
};

// Sets the document folder and puts the old one back.
class DocumentFolder
{
public:
    explicit DocumentFolder(const QString &folder);
    ~DocumentFolder();
    DocumentFolder(const DocumentFolder &) = delete;
    DocumentFolder &operator=(const DocumentFolder &) = delete;

private:
    QString previous;
};

} // namespace texturetest
