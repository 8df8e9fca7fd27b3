#pragma once

#include "filter/FilterGenerator.h"
#include "filter/FilterParam.h"
#include "paint/PaintAgent.h"
#include "xcomponent/XComponent.h"

#include <QColor>
#include <QGradient>

#include <atomic>
#include <functional>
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

// A primitive whose generator calls `body` with the evaluation's context,
// region and inputs; `inputs` says how many the generator reads.
class ProbeTestParam : public FilterParam
{
public:
    using Body = std::function<FilterImagePtr(FilterContext &, const QRect &, const FilterImagePtr &in2,
                                              const FilterImagePtr &in)>;
    explicit ProbeTestParam(Body body, int inputs = 1) : body(std::move(body)), inputs(inputs) {}
    // "testProbe0", "testProbe1", "testProbe2": one kind for each input count.
    QString getKind() const override { return QStringLiteral("testProbe") + QString::number(inputs); }

    Body body;
    int inputs;
};

// Generators of the test kinds, entered into the filter factory before the
// tests run: "testIdentity" passes its input on, "testProbe0", "testProbe1"
// and "testProbe2" run a probe's body with that many inputs.
class IdentityTestGen : public FilterGenerator
{
public:
    QString getKind() const override { return IdentityTestParam::kindKey(); }
    QString getElementName() const override { return QStringLiteral("testFeIdentity"); }
    FilterImagePtr createNode(FilterContext &, const QRect &, const FilterParam &, const FilterImagePtr &,
                              const FilterImagePtr &in) const override
    {
        return in;
    }
};

// A paint of a gradient brush (the paint kinds of the project are not
// needed to test inputs).
class GradientTestPaint : public PaintAgent
{
public:
    explicit GradientTestPaint(const QGradient &gradient) : gradient(gradient) {}
    PaintAgentPtr clone() const override { return std::make_shared<GradientTestPaint>(gradient); }
    QBrush getPaint() const override { return QBrush(gradient); }
    QString getKind() const override { return QStringLiteral("LinearGradient"); }

private:
    QGradient gradient;
};
