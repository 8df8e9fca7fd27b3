#pragma once

#include "filter/OffsetParam.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XComponent.h"

#include <QStringList>

// Element kinds for the tests only.

// A plain outline holder, registered as "GeomShape" while a test runs: it
// fills and outlines its page outline with its paints.
class TestShape : public XComponent
{
public:
    TestShape() = default;
    static std::shared_ptr<TestShape> make(const GeneralPath &shape);
    // The rectangle builder's outline.
    static std::shared_ptr<TestShape> rectangle(double x, double y, double w, double h);

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return typeName; }
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &newShape) override;
    GeneralPathD updateShape() override;

    // Lets a test pose as another kind ("Image", "Text").
    QString typeName = QStringLiteral("GeomShape");
    int paintCount = 0;

protected:
    GeneralPath shape;
    GeneralPathD transformedShape;
};

// A member list holder, registered as "Group" while a test runs.
class TestGroup : public XComponent
{
public:
    TestGroup();

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override;
    QString getTypeName() const override { return QStringLiteral("Group"); }
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &) override {}
    GeneralPathD updateShape() override;
    QRect getHitBounds() override;
    void copyAttributesTo(XComponent &target) const override;
    const XComponentList &getChildren() const override { return children; }
    void setChildren(const XComponentList &list) override { children = list; }

private:
    XComponentList children;
};

// Records the setters that copyAttributesTo calls.
class LoggingShape : public TestShape
{
public:
    QStringList calls;

    void setLocked(bool value) override;
    void setApplyTransformAll(bool value) override;
    void setLineStyle(const GenericStrokePtr &style) override;
    void setStrokePaint(const PaintAgentPtr &paint) override;
    void setFillPaint(const PaintAgentPtr &paint) override;
    void setTransform(const std::optional<QTransform> &t) override;
    void setShape(const GeneralPath &newShape) override;
    void setArrowStyles(const QList<ArrowStyle> &styles) override;
    // setFilter is not virtual; it shows as the clearFilterResult it calls.
    void clearFilterResult() override;
};

// A primitive that stands for any filter primitive: an offset by nothing,
// which passes its input through.
class TestPrimitive : public OffsetParam
{
public:
    explicit TestPrimitive(bool invariant = true) : invariant(invariant) {}
    bool isTranslationInvariant() const override { return invariant; }

private:
    bool invariant;
};

// Registers the test kinds under "GeomShape" and "Group" for its lifetime
// and puts back what was registered before.
class TestKinds
{
public:
    TestKinds();
    ~TestKinds();

private:
    XGeneratorPtr previousShape;
    XGeneratorPtr previousGroup;
};
