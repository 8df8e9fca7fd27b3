/*
 * Builds each kind of function from a default identity, setting the type and only that kind's
 * parameters. The untouched defaults let the memberwise comparison work within a kind, but
 * linear(1, 0) still differs from identity() because the types differ.
 */
#include "filter/TransferFunction.h"

TransferFunction TransferFunction::identity()
{
    return {};
}

// An empty list is accepted and the type stays Table, so isIdentity() is false for it.
TransferFunction TransferFunction::table(const QList<float> &values)
{
    TransferFunction f;
    f.m_type = Type::Table;
    f.m_values = values;
    return f;
}

TransferFunction TransferFunction::discrete(const QList<float> &values)
{
    TransferFunction f;
    f.m_type = Type::Discrete;
    f.m_values = values;
    return f;
}

TransferFunction TransferFunction::linear(float slope, float intercept)
{
    TransferFunction f;
    f.m_type = Type::Linear;
    f.m_slope = slope;
    f.m_intercept = intercept;
    return f;
}

TransferFunction TransferFunction::gamma(float amplitude, float exponent, float offset)
{
    TransferFunction f;
    f.m_type = Type::Gamma;
    f.m_amplitude = amplitude;
    f.m_exponent = exponent;
    f.m_offset = offset;
    return f;
}
