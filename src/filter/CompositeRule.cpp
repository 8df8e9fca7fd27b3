/*
 * Builds combination rules and sorts their types into two sets, one for composite primitives and
 * one for blend primitives. Over belongs to both sets.
 */
#include "filter/CompositeRule.h"

CompositeRule::CompositeRule(Type type)
    : m_type(type)
{
    if (type == Type::Arithmetic) {
        m_k[1] = 1.0f;
        m_k[2] = 1.0f;
    }
}

CompositeRule CompositeRule::arithmetic(float k1, float k2, float k3, float k4)
{
    // Starts as over with zero coefficients, then all five values are replaced; arithmetic(0, 1,
    // 1, 0) equals CompositeRule(Type::Arithmetic).
    CompositeRule rule;
    rule.m_type = Type::Arithmetic;
    rule.m_k[0] = k1;
    rule.m_k[1] = k2;
    rule.m_k[2] = k3;
    rule.m_k[3] = k4;
    return rule;
}

bool CompositeRule::isCompositeOperator() const
{
    switch (m_type) {
    case Type::Over:
    case Type::In:
    case Type::Out:
    case Type::Atop:
    case Type::Xor:
    case Type::Arithmetic:
        return true;
    // The four blend modes other than over end here.
    default:
        return false;
    }
}

bool CompositeRule::isBlendMode() const
{
    switch (m_type) {
    case Type::Over:
    case Type::Multiply:
    case Type::Screen:
    case Type::Darken:
    case Type::Lighten:
        return true;
    default:
        return false;
    }
}
