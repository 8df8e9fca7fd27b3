#pragma once

#include "page/LayerComparator.h"
#include "page/PageCanvas.h"
#include "page/SlideModel.h"
#include "page/StateChangeNotifier.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

// A rectangle shape filled with `fill`, without outline, on `layer`. Shape
// may be XShape or a kind derived from it.
template <typename Shape = XShape>
std::shared_ptr<Shape> makeBox(double x, double y, double w, double h, int layer = 0, const QColor &fill = Qt::blue)
{
    auto box = std::make_shared<Shape>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    box->setDepth(layer);
    box->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
    box->setStrokePaint(nullptr);
    return box;
}

// A group of the members on `layer`.
std::shared_ptr<XCompound> makeGroup(const XComponentList &members, int layer = 0);

// A shape that counts how often its cached geometry is dropped.
class CountingShape : public XShape
{
public:
    int invalidations = 0;
    void invalidateRendering() override
    {
        ++invalidations;
        XShape::invalidateRendering();
    }
};

// The bounds of the element's page outline (without the stroke).
QRectF outlineBounds(const XComponentPtr &element);

// A canvas double that works on the page's list as the real canvas does and
// logs what the page asks of it.
class FakeCanvas : public PageCanvas
{
public:
    FakeCanvas() : notifier(this) {}

    // Attaches the page to this canvas.
    void show(const SlideModelPtr &shown)
    {
        page = shown;
        shown->setCanvas(this);
    }

    SlideModelPtr page;
    StateChangeNotifier notifier;
    QStringList calls;
    QList<QRect> repainted;
    QList<QSize> dimensions;
    QMap<int, int> layerCounts;
    int currentLayer = 0;
    double zoom = 1.0;
    QPoint origin;

    bool addElement(const XComponentPtr &element, bool keepLayer) override;
    bool addElements(const XComponentList &elements, bool keepLayer) override;
    bool insertElement(const XComponentPtr &element, int index) override;
    bool replaceElements(const XComponentList &oldElements, const XComponentList &newElements) override;
    void countIntoLayer(int layer) override;
    void countOutOfLayer(int layer) override;
    void sortElements() override;
    StateChangeNotifier &getStateChangeNotifier() override { return notifier; }
    void repaintView(const QRect &viewRect) override;
    void repaintAll() override { calls << QStringLiteral("repaintAll"); }
    double getZoom() const override { return zoom; }
    QPoint getOriginOffset() const override { return origin; }
    void takePageDimension(const QSize &dimension) override;
};

// The elements' identities, for comparing lists.
QList<const XComponent *> identities(const XComponentList &elements);
