/*
 * Stores a convolution primitive's values without checking them on entry; isValid is the check
 * that ConvolveMatrixGen makes before evaluating.
 */
#include "filter/ConvolveMatrixParam.h"

ConvolveMatrixParam::ConvolveMatrixParam()
    : ConvolveMatrixParam(3, 3, {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f)
{
}

// The target stays at (1, 1) whatever the size, so a 1 x 1 kernel is valid only after setTarget(0,
// 0).
ConvolveMatrixParam::ConvolveMatrixParam(int width, int height, const QList<float> &kernel, float bias)
    : m_width(width), m_height(height), m_kernel(kernel), m_bias(bias)
{
}

QString ConvolveMatrixParam::getKind() const
{
    return KIND;
}

bool ConvolveMatrixParam::isTranslationInvariant() const
{
    return true;
}

bool ConvolveMatrixParam::isValid() const
{
    if (m_width < 1 || m_width > MAX_ORDER || m_height < 1 || m_height > MAX_ORDER)
        return false;
    // The sides are already known to be 1 to 32 here, so the product is at most 1024.
    if (m_kernel.size() != qsizetype(m_width) * m_height)
        return false;
    return m_targetX >= 0 && m_targetX < m_width && m_targetY >= 0 && m_targetY < m_height;
}

void ConvolveMatrixParam::setTarget(int targetX, int targetY)
{
    m_targetX = targetX;
    m_targetY = targetY;
}

void ConvolveMatrixParam::setKernelUnitLength(float x, float y)
{
    m_hasKernelUnitLength = true;
    m_kernelUnitLengthX = x;
    m_kernelUnitLengthY = y;
}

void ConvolveMatrixParam::clearKernelUnitLength()
{
    m_hasKernelUnitLength = false;
    // The lengths go back to 1 so that no old value shows through the getters.
    m_kernelUnitLengthX = 1.0f;
    m_kernelUnitLengthY = 1.0f;
}
