#pragma once

#include "filter/FilterParam.h"

#include <QColor>

// The flood primitive: the filter region filled with one colour (straight
// sRGB with alpha); an invalid colour is none and floods transparent black.
class FloodParam : public FilterParam
{
public:
    // Opaque black, the reading default.
    FloodParam();
    explicit FloodParam(const QColor &color);

    static QString kindKey() { return QStringLiteral("flood"); }
    QString getKind() const override { return kindKey(); }

    const QColor &getColor() const { return color; }
    void setColor(const QColor &value) { color = value; }

private:
    QColor color;
};
