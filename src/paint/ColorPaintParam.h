/*
 * A paint record holding a single replaceable QColor.
 */
#pragma once

#include "paint/PaintParam.h"

#include <QColor>

// A solid colour, with its alpha.
class ColorPaintParam : public PaintParam
{
public:
    // Black.
    ColorPaintParam();
    explicit ColorPaintParam(const QColor &color);

    QString getKind() const override;

    // The reference points into this record, so a later setColor changes what it shows.
    const QColor &getColor() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

private:
    QColor m_color;
};
