#pragma once

#include "xcomponent/XComponent.h"

// The element of the benchmark scene: an n x n rectangle at the origin filled
// with a linear gradient from #208040 to #e0c020 (left to right) at 50 %
// opacity, no outline.
class FilterBenchElement : public XComponent
{
public:
    explicit FilterBenchElement(int n);

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &newShape) override;
    GeneralPathD updateShape() override;

private:
    int size;
    GeneralPath shape;
    GeneralPathD transformedShape;
};
