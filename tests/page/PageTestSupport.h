#pragma once

#include "page/LayerComparator.h"
#include "page/PageCanvas.h"
#include "page/SlideModel.h"
#include "page/StateChangeNotifier.h"
#include "xcomponent/XComponent.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

// Element kinds for the page tests only.

// A rectangle filled with its fill paint.
class TestBox : public XComponent
{
public:
    static std::shared_ptr<TestBox> make(double x, double y, double w, double h, int layer = 0,
                                         const QColor &fill = Qt::blue);

    XComponentPtr clone() const override;
    QRectF getBounds2D() override { return transformedShape.getBounds2D(); }
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &newShape) override;
    GeneralPathD updateShape() override;

    int invalidations = 0;
    void invalidateRendering() override;

private:
    GeneralPath shape;
    GeneralPathD transformedShape;
};

// A group: paints and bounds its members.
class TestBundle : public XComponent
{
public:
    static std::shared_ptr<TestBundle> make(const XComponentList &members, int layer = 0);

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override;
    QString getTypeName() const override { return QStringLiteral("Group"); }
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &) override {}
    GeneralPathD updateShape() override;
    const XComponentList &getChildren() const override { return children; }
    void setChildren(const XComponentList &list) override { children = list; }

private:
    XComponentList children;
};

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
