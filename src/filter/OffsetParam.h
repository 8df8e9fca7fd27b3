#pragma once

#include "filter/FilterParam.h"

// The offset primitive: its input moved by (dx, dy) user units.
class OffsetParam : public FilterParam
{
public:
    OffsetParam() = default;
    OffsetParam(double dx, double dy);

    static QString kindKey() { return QStringLiteral("offset"); }
    QString getKind() const override { return kindKey(); }

    double getDx() const { return dx; }
    double getDy() const { return dy; }
    void setDx(double value) { dx = value; }
    void setDy(double value) { dy = value; }

private:
    double dx = 0.0;
    double dy = 0.0;
};
