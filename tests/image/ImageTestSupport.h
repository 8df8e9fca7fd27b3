#pragma once

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Helpers of the image tests: test images written into a temporary folder,
// a painter target, a warning counter and guards for the process-wide state.
namespace imagetest {

// A width x height image of 1-pixel vertical stripes, black from column 0.
QImage stripes(int width, int height);
// A width x height image filled with color.
QImage solid(int width, int height, const QColor &color);
// Saves image as a PNG at dir/name and answers the path.
QString savePng(const QTemporaryDir &dir, const QString &name, const QImage &image);
// Writes bytes to dir/name and answers the path.
QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);

// An ARGB32 premultiplied image of the size, white, that element was painted
// on, with the painter first translated by (-originX, -originY).
QImage paintOnWhite(XComponent &element, int width, int height, double originX = 0.0, double originY = 0.0);
// Pixels whose red, green or blue lies strictly between 0 and 255.
int countGreys(const QImage &image);
// The colour at (x, y) as straight ARGB.
QColor colorAt(const QImage &image, int x, int y);

// Counts the warnings logged while it lives (and keeps their texts).
class WarningCounter
{
public:
    WarningCounter();
    ~WarningCounter();
    WarningCounter(const WarningCounter &) = delete;
    WarningCounter &operator=(const WarningCounter &) = delete;

    int count() const { return messages.size(); }
    QStringList messages;
};

// Sets the process-wide cache budget's limit and puts the old one back.
class BudgetLimit
{
public:
    explicit BudgetLimit(qint64 bytes);
    ~BudgetLimit();

private:
    qint64 previous;
};

// Sets the document folder and puts the old one back.
class DocumentFolder
{
public:
    explicit DocumentFolder(const QString &folder);
    ~DocumentFolder();

private:
    QString previous;
};

// A page that counts its repaints.
class CountingPage : public UndoObserver
{
public:
    int repaintAllCount = 0;
    int repaintAreaCount = 0;

    bool insertObject(const XComponentPtr &, int) override { return false; }
    bool addObject(const XComponentPtr &, bool) override { return false; }
    bool addObject(const XComponentPtr &) override { return false; }
    void repaintArea(const QRectF &) override { ++repaintAreaCount; }
    bool exchangeObjects(const XComponentList &, const XComponentList &) override { return false; }
    bool insertObjects(const XComponentList &, int) override { return false; }
    bool addObjects(const XComponentList &, bool) override { return false; }
    void repaintAll() override { ++repaintAllCount; }
    int removeObject(const XComponentPtr &) override { return -2; }
    void repaintRegion(const QRectF &) override {}
    bool removeObjects(const XComponentList &) override { return false; }
};

} // namespace imagetest
