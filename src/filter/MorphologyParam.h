#pragma once

#include "filter/FilterParam.h"

// Erosion or dilation ("feMorphology"): the radii along x and y in user
// units and the operator. The radii are kept as given; a negative one makes
// the primitive pass its input through, a zero one leaves that axis alone.
class MorphologyParam final : public FilterParam
{
public:
    static inline const QString KIND = QStringLiteral("filterByMorphology");
    static constexpr int ERODE = 0;
    static constexpr int DILATE = 1;

    // operatorCode DILATE or ERODE; any other value is taken as ERODE.
    MorphologyParam(float radiusX, float radiusY, int operatorCode);
    MorphologyParam(float radiusX, float radiusY, bool dilate);
    // Both radii the same.
    MorphologyParam(float radius, int operatorCode);

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    float radiusX() const { return m_radiusX; }
    float radiusY() const { return m_radiusY; }
    int operatorCode() const { return m_operator; }
    bool isDilate() const { return m_operator == DILATE; }

private:
    float m_radiusX;
    float m_radiusY;
    int m_operator;
};
