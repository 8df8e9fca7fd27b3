/*
 * Builds the 4 by 5 matrices of the colour matrix primitive. Each factory computes the finished
 * matrix and stores it beside the type and the value it came from, so evaluation needs the matrix
 * alone.
 */
#include "filter/ColorMatrixParam.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// Only the alpha row is filled: opaque white gives 0.2125 + 0.7154 + 0.0721 = 1, black gives 0.
const ColorMatrixParam::Matrix &luminanceMatrix()
{
    static const ColorMatrixParam::Matrix matrix{{
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {0.2125f, 0.7154f, 0.0721f, 0.0f, 0.0f},
    }};
    return matrix;
}

} // namespace

ColorMatrixParam::ColorMatrixParam(const Matrix &matrix, Type type, float value)
    : m_matrix(matrix), m_type(type), m_value(value)
{
}

std::shared_ptr<ColorMatrixParam> ColorMatrixParam::matrix(const QList<QList<float>> &m)
{
    // Sizes are checked before entries are read, and the first bad row is reported: 3 rows give
    // "rows : 3", a second row of 4 entries gives "1 : 4".
    if (m.size() != 4)
        throw std::invalid_argument("rows : " + std::to_string(m.size()));
    Matrix copy{};
    for (int row = 0; row < 4; ++row) {
        const QList<float> &entries = m.at(row);
        if (entries.size() != 5)
            throw std::invalid_argument(std::to_string(row) + " : " + std::to_string(entries.size()));
        for (int column = 0; column < 5; ++column)
            copy[row][column] = entries.at(column);
    }
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<ColorMatrixParam>(new ColorMatrixParam(copy, Type::Matrix, 0.0f));
}

std::shared_ptr<ColorMatrixParam> ColorMatrixParam::saturate(float s)
{
    // Each colour row sums to 1, so greys keep their value. At s = 1 the matrix is the identity up
    // to rounding; at s = 0 all three rows become 0.213, 0.715, 0.072, a grey.
    const Matrix m{{
        {0.213f + 0.787f * s, 0.715f - 0.715f * s, 0.072f - 0.072f * s, 0.0f, 0.0f},
        {0.213f - 0.213f * s, 0.715f + 0.285f * s, 0.072f - 0.072f * s, 0.0f, 0.0f},
        {0.213f - 0.213f * s, 0.715f - 0.715f * s, 0.072f + 0.928f * s, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    }};
    return std::shared_ptr<ColorMatrixParam>(new ColorMatrixParam(m, Type::Saturate, s));
}

std::shared_ptr<ColorMatrixParam> ColorMatrixParam::hueRotate(float degrees)
{
    const float theta = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    // At 0 degrees c = 1 and s = 0, which leaves the identity up to rounding.
    const Matrix m{{
        {0.213f + 0.787f * c - 0.213f * s, 0.715f - 0.715f * c - 0.715f * s, 0.072f - 0.072f * c + 0.928f * s, 0.0f,
         0.0f},
        {0.213f - 0.213f * c + 0.143f * s, 0.715f + 0.285f * c + 0.140f * s, 0.072f - 0.072f * c - 0.283f * s, 0.0f,
         0.0f},
        {0.213f - 0.213f * c - 0.787f * s, 0.715f - 0.715f * c + 0.715f * s, 0.072f + 0.928f * c + 0.072f * s, 0.0f,
         0.0f},
        {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    }};
    return std::shared_ptr<ColorMatrixParam>(new ColorMatrixParam(m, Type::HueRotate, degrees));
}

std::shared_ptr<ColorMatrixParam> ColorMatrixParam::luminanceToAlpha()
{
    return std::shared_ptr<ColorMatrixParam>(new ColorMatrixParam(luminanceMatrix(), Type::LuminanceToAlpha, 0.0f));
}

ColorMatrixParam::Matrix ColorMatrixParam::identityMatrix()
{
    Matrix m{};
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1.0f;
    return m;
}

QString ColorMatrixParam::getKind() const
{
    return QStringLiteral("filterByColorMatrix");
}

bool ColorMatrixParam::isTranslationInvariant() const
{
    return true;
}
