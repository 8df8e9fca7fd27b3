/*
 * Stores the radii and a normalised operator; the other constructors delegate to the one that
 * normalises.
 */
#include "filter/MorphologyParam.h"

// An operatorCode of 7 is stored as ERODE, so m_operator holds ERODE or DILATE and nothing else,
// which lets isDilate test for one value.
MorphologyParam::MorphologyParam(float radiusX, float radiusY, int operatorCode)
    : m_radiusX(radiusX), m_radiusY(radiusY), m_operator(operatorCode == DILATE ? DILATE : ERODE)
{
}

MorphologyParam::MorphologyParam(float radiusX, float radiusY, bool dilate)
    : MorphologyParam(radiusX, radiusY, dilate ? DILATE : ERODE)
{
}

MorphologyParam::MorphologyParam(float radius, int operatorCode)
    : MorphologyParam(radius, radius, operatorCode)
{
}

QString MorphologyParam::getKind() const
{
    return KIND;
}

bool MorphologyParam::isTranslationInvariant() const
{
    return true;
}
