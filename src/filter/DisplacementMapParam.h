#pragma once

#include "filter/FilterParam.h"

// A displacement map primitive: the first input moved pixel by pixel by two
// channels of the second input (the map), times scale. Channel codes are
// 0 = blue, 1 = green, 2 = red, 3 = alpha; any other code counts as alpha.
class DisplacementMapParam : public FilterParam
{
public:
    enum Channel : int { B = 0, G = 1, R = 2, A = 3 };

    // The primitive the dialog and the reader start from: x by alpha, y by
    // red, scale 0, both inputs "SourceGraphic".
    DisplacementMapParam();
    // Inputs unset.
    DisplacementMapParam(int xChannel, int yChannel, double scale);

    static QString kindKey() { return QStringLiteral("filterByDisplacementMap"); }
    QString getKind() const override { return kindKey(); }

    // The map's name; a null or empty name leaves the map as it is.
    void setIn2(const QString &name) override;

    int getXChannel() const { return m_xChannel; }
    void setXChannel(int channel) { m_xChannel = channel; }
    int getYChannel() const { return m_yChannel; }
    void setYChannel(int channel) { m_yChannel = channel; }
    double getScale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }

private:
    int m_xChannel;
    int m_yChannel;
    double m_scale;
};
