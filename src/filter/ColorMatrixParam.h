#pragma once

#include "filter/FilterParam.h"

#include <QList>

#include <array>
#include <memory>

// A colour matrix primitive: 4 rows of 5 entries applied to straight RGBA.
// The fifth column (the offsets) is kept in units of 0..255, 255 times the
// value in a file; the evaluation divides it by 255. Made only through the
// four factories.
class ColorMatrixParam : public FilterParam
{
public:
    using Matrix = std::array<std::array<float, 5>, 4>;

    enum class Type : qint32 { Matrix = 0, Saturate = 1, HueRotate = 2, LuminanceToAlpha = 3 };

    // A copy of m; m must have 4 rows of 5 entries. A row of another length
    // throws std::invalid_argument with the message row index + " : " +
    // the row's length; another number of rows with "rows : " + the count.
    static std::shared_ptr<ColorMatrixParam> matrix(const QList<QList<float>> &m);
    // The SVG saturate matrix for s.
    static std::shared_ptr<ColorMatrixParam> saturate(float s);
    // The SVG hue rotation by degrees.
    static std::shared_ptr<ColorMatrixParam> hueRotate(float degrees);
    // Alpha from the luminance of the colour; the colour becomes black.
    static std::shared_ptr<ColorMatrixParam> luminanceToAlpha();

    // The identity matrix.
    static Matrix identityMatrix();

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    Matrix getMatrix() const { return m_matrix; }
    Type getType() const { return m_type; }
    // The saturate amount or the hue angle; 0 for the other types.
    float getValue() const { return m_value; }

private:
    ColorMatrixParam(const Matrix &matrix, Type type, float value);

    Matrix m_matrix;
    Type m_type;
    float m_value;
};
