/*
 * Supplies small elements whose painting is empty and which count certain callbacks, so that a
 * test can read how often these ran, plus a filter primitive with fixed answers. The two elements
 * differ in where their geometry lives: one owns an outline, the other derives it from its
 * children.
 */
#pragma once

#include "filter/FilterParam.h"
#include "xcomponent/XComponent.h"

// Element kinds for the undo tests: a shape that keeps its outline and a
// group ("Group") that keeps a member list.
class UndoTestShape : public XComponent
{
public:
    static std::shared_ptr<UndoTestShape> rectangle(double x, double y, double w, double h);

    XComponentPtr clone() const override;
    // Reads the cache, so a change of the transform shows here only after updateShape() has run
    // again.
    QRectF getBounds2D() override { return transformedShape.getTightBounds(); }
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    void paintContent(QPainter &, bool) override {}
    void setShape(const GeneralPath &newShape) override;
    GeneralPathD updateShape() override;
    void updateNodes() override { ++updateNodesCount; }
    void invalidateRendering() override;

    // Raised by updateNodes(), which does nothing else: no nodes are built.
    int updateNodesCount = 0;
    int invalidateCount = 0;

private:
    GeneralPath shape;
    GeneralPathD transformedShape;
};

class UndoTestGroup : public XComponent
{
public:
    static std::shared_ptr<UndoTestGroup> of(const XComponentList &members);

    XComponentPtr clone() const override;
    QRectF getBounds2D() override { return getTransformedShape().getTightBounds(); }
    GeneralPath getShape() const override;
    QString getTypeName() const override { return QStringLiteral("Group"); }
    void paintContent(QPainter &, bool) override {}
    // The outline follows from the children, so a path given here is ignored.
    void setShape(const GeneralPath &) override {}
    GeneralPathD updateShape() override;
    const XComponentList &getChildren() const override { return children; }
    // Only stores the list; it neither updates the outline nor raises invalidateCount.
    void setChildren(const XComponentList &list) override { children = list; }
    void invalidateRendering() override;

    int invalidateCount = 0;

private:
    XComponentList children;
};

class UndoTestPrimitive : public FilterParam
{
public:
    QString getKind() const override { return QStringLiteral("offset"); }
    bool isTranslationInvariant() const override { return true; }
};
