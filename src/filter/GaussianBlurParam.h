#pragma once

#include "filter/FilterParam.h"

// A Gaussian blur ("feGaussianBlur"): the standard deviations along x and y
// in user units. The values are kept as given; a negative one makes the
// primitive pass its input through, a zero one leaves that axis unblurred.
class GaussianBlurParam final : public FilterParam
{
public:
    static inline const QString KIND = QStringLiteral("filterByGaussianBlur");

    GaussianBlurParam(double stdDeviationX, double stdDeviationY);
    // Both deviations the same.
    explicit GaussianBlurParam(double stdDeviation);

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    double stdDeviationX() const { return m_stdDeviationX; }
    double stdDeviationY() const { return m_stdDeviationY; }

private:
    double m_stdDeviationX;
    double m_stdDeviationY;
};
