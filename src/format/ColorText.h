#pragma once

#include <QColor>
#include <QString>

// A colour as the format writes it: "rgb(r,g,b)" when opaque, otherwise
// "rgba(r,g,b,a)", with 8-bit components and no blanks.
class ColorText
{
public:
    ColorText() = delete;

    static QString format(const QColor &color);
};
