#pragma once

#include "filter/FilterParam.h"

#include <QList>

// A convolution with a kernel matrix ("feConvolveMatrix"). The kernel is
// kept already divided by the file's divisor, row by row, width x height
// entries. The values are kept as given, also when they do not fit each
// other (a reading keeps what the file says); isValid tells whether the
// primitive can be evaluated.
class ConvolveMatrixParam final : public FilterParam
{
public:
    static inline const QString KIND = QStringLiteral("filterByConvolveMatrix");
    static constexpr int EDGE_NONE = 1;
    static constexpr int EDGE_DUPLICATE = 2;
    static constexpr int EDGE_WRAP = 3;
    // The largest order along either axis: at most 1024 taps.
    static constexpr int MAX_ORDER = 32;

    // The 3 x 3 kernel with 1 in the centre, bias 0.
    ConvolveMatrixParam();
    ConvolveMatrixParam(int width, int height, const QList<float> &kernel, float bias);

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    // True when 1 <= width, height <= MAX_ORDER, the kernel has exactly
    // width x height entries and 0 <= targetX < width, 0 <= targetY < height.
    bool isValid() const;

    int kernelWidth() const { return m_width; }
    int kernelHeight() const { return m_height; }
    const QList<float> &kernel() const { return m_kernel; }
    float bias() const { return m_bias; }

    bool preserveAlpha() const { return m_preserveAlpha; }
    void setPreserveAlpha(bool value) { m_preserveAlpha = value; }

    // EDGE_NONE, EDGE_DUPLICATE or EDGE_WRAP; another code is kept and
    // evaluated as EDGE_DUPLICATE.
    int edgeMode() const { return m_edgeMode; }
    void setEdgeMode(int mode) { m_edgeMode = mode; }

    int targetX() const { return m_targetX; }
    int targetY() const { return m_targetY; }
    void setTarget(int targetX, int targetY);

    // The distance of neighbouring taps in user units; without it the taps
    // are one grid pixel apart.
    bool hasKernelUnitLength() const { return m_hasKernelUnitLength; }
    float kernelUnitLengthX() const { return m_kernelUnitLengthX; }
    float kernelUnitLengthY() const { return m_kernelUnitLengthY; }
    void setKernelUnitLength(float x, float y);
    void clearKernelUnitLength();

private:
    int m_width;
    int m_height;
    QList<float> m_kernel;
    float m_bias;
    bool m_preserveAlpha = false;
    int m_edgeMode = EDGE_DUPLICATE;
    int m_targetX = 1;
    int m_targetY = 1;
    bool m_hasKernelUnitLength = true;
    float m_kernelUnitLengthX = 1.0f;
    float m_kernelUnitLengthY = 1.0f;
};
