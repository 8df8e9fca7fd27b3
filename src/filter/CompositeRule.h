#pragma once

#include <QtGlobal>

// How two images are combined: a Porter-Duff operator, the arithmetic
// combination with its four coefficients, or a blend mode. Composite
// primitives use the operators and the arithmetic rule, blend primitives the
// blend modes (over is the blend mode "normal"). A value type.
class CompositeRule
{
public:
    enum class Type { Over, In, Out, Atop, Xor, Arithmetic, Multiply, Screen, Darken, Lighten };

    // Over.
    CompositeRule() = default;
    // A rule of the given type; an arithmetic rule made this way has the
    // coefficients 0, 1, 1, 0 (the sum of both images).
    explicit CompositeRule(Type type);
    // The arithmetic rule k1 * A * B + k2 * A + k3 * B + k4.
    static CompositeRule arithmetic(float k1, float k2, float k3, float k4);

    Type type() const { return m_type; }
    // The coefficients of the arithmetic rule; 0 for every other rule.
    float k1() const { return m_k[0]; }
    float k2() const { return m_k[1]; }
    float k3() const { return m_k[2]; }
    float k4() const { return m_k[3]; }

    // Over, in, out, atop, xor and arithmetic.
    bool isCompositeOperator() const;
    // Over (normal), multiply, screen, darken and lighten.
    bool isBlendMode() const;

    bool operator==(const CompositeRule &) const = default;

private:
    Type m_type = Type::Over;
    float m_k[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
