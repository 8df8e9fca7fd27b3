#pragma once

#include "paint/PaintAgent.h"

#include <QColor>

// A solid colour paint. An invalid QColor is the null colour: such a paint
// paints nothing. Equality and hash follow the colour's 8-bit ARGB value; the
// identifier takes no part.
class ColorPaintAgent : public PaintAgent
{
public:
    // The kind name, "color".
    static QString kind();

    // Black.
    ColorPaintAgent();
    explicit ColorPaintAgent(const QColor &color);

    PaintAgentPtr clone() const override;
    bool equals(const PaintAgent &other) const override;
    qint32 hashCode() const override;
    QBrush getPaint() const override;
    QString getKind() const override;

    const QColor &getColor() const { return m_color; }

private:
    QColor m_color;
};
