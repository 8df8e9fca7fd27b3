#pragma once

#include "gui/CanvasPanel.h"
#include "gui/Ruler.h"
#include "page/SlideModel.h"
#include "page/StateObserver.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// A rectangle filled with `fill`, without outline, on `layer`.
std::shared_ptr<XShape> makeBox(double x, double y, double w, double h, int layer = 0,
                                const QColor &fill = Qt::blue);

// A shape that counts how often it is painted and prepared for painting.
class CountingShape : public XShape
{
public:
    int paints = 0;
    int preparations = 0;
    void paint(QPainter &graphics) override
    {
        ++paints;
        XShape::paint(graphics);
    }
    void prepareForPaint(QPainter &graphics) override
    {
        ++preparations;
        XShape::prepareForPaint(graphics);
    }
};

std::shared_ptr<CountingShape> makeCountingBox(double x, double y, double w, double h, int layer = 0);

// Writes its name into a shared log on every update.
class NamedObserver : public StateObserver
{
public:
    NamedObserver(QString name, QStringList &log) : m_name(std::move(name)), m_log(log) {}
    void update(StateObservable &, PageCanvas *argument) override
    {
        m_log << m_name;
        lastArgument = argument;
    }
    PageCanvas *lastArgument = nullptr;

private:
    QString m_name;
    QStringList &m_log;
};

// A ruler that counts what the canvas asks of it.
class FakeRuler : public Ruler
{
public:
    int refreshes = 0;
    int rebuilds = 0;
    void refreshFromCanvas() override { ++refreshes; }
    void rebuildTicks() override { ++rebuilds; }
};

// A canvas of 500 x 400 showing a white page of 400 x 300 without
// antialiasing, at zoom 1 and offset 0.
struct CanvasFixture {
    SlideModelPtr page = std::make_shared<SlideModel>(QSize(400, 300));
    std::unique_ptr<CanvasPanel> canvas;

    explicit CanvasFixture(const QSize &canvasSize = QSize(500, 400));
    QImage grab() const;
};

// The canvas as painted on screen, as RGB32.
QImage grabCanvas(CanvasPanel &canvas);

// The colour of one pixel, alpha included.
QColor pixelAt(const QImage &image, int x, int y);
// True when every channel is within `tolerance` of the expected colour.
bool near(const QColor &actual, const QColor &expected, int tolerance);
// The number of pixels of exactly `colour` (alpha ignored) inside `area`.
int countPixels(const QImage &image, const QRect &area, const QColor &colour);
// The elements' identities, in order.
QList<const XComponent *> identities(const XComponentList &elements);

// Prints a colour for failing comparisons.
void PrintTo(const QColor &colour, std::ostream *os);
