/*
 * Stores the two deviations without checking them; scaling and the choice to pass the input
 * through are left to the evaluation in GaussianBlurGen.
 */
#include "filter/GaussianBlurParam.h"

GaussianBlurParam::GaussianBlurParam(double stdDeviationX, double stdDeviationY)
    : m_stdDeviationX(stdDeviationX), m_stdDeviationY(stdDeviationY)
{
}

GaussianBlurParam::GaussianBlurParam(double stdDeviation)
    : GaussianBlurParam(stdDeviation, stdDeviation)
{
}

QString GaussianBlurParam::getKind() const
{
    return KIND;
}

bool GaussianBlurParam::isTranslationInvariant() const
{
    return true;
}
