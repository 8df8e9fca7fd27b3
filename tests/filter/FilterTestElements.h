#pragma once

#include "filter/FilterParam.h"
#include "xcomponent/XComponent.h"

#include <QColor>

#include <atomic>
#include <memory>

// Element kinds and primitives for the filter tests only.

// A filled outline. With `separate` it keeps its transform apart from its
// geometry as images and text do: it paints its own outline through the
// element transform.
class FilterTestShape : public XComponent
{
public:
    FilterTestShape() = default;
    static std::shared_ptr<FilterTestShape> make(const GeneralPath &shape, const QColor &fill);
    static std::shared_ptr<FilterTestShape> rectangle(double x, double y, double w, double h,
                                                      const QColor &fill = Qt::red);

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &newShape) override;
    GeneralPathD updateShape() override;
    bool hasSeparateTransform() const override { return separate; }

    bool separate = false;
    bool throwOnPaint = false;
    // paintContent calls, from any thread.
    std::atomic<int> paintCount{0};

private:
    GeneralPath shape;
    GeneralPathD transformedShape;
};

// A primitive whose chain entry passes its input through.
class IdentityTestParam : public FilterParam
{
public:
    explicit IdentityTestParam(bool invariant = true) : invariant(invariant) {}
    static QString kindKey() { return QStringLiteral("testIdentity"); }
    QString getKind() const override { return kindKey(); }
    bool isTranslationInvariant() const override { return invariant; }

private:
    bool invariant;
};
