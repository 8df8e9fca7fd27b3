#pragma once

#include <QList>

// One channel's function of a component transfer, on straight (not
// premultiplied) values in 0..1: identity, table (piecewise linear through
// the values), discrete (a step function of the values), linear
// (slope * C + intercept) or gamma (amplitude * C^exponent + offset). A value
// type; the parameters of the other kinds keep their SVG defaults.
class TransferFunction
{
public:
    enum class Type { Identity, Table, Discrete, Linear, Gamma };

    // The identity.
    TransferFunction() = default;
    static TransferFunction identity();
    static TransferFunction table(const QList<float> &values);
    static TransferFunction discrete(const QList<float> &values);
    static TransferFunction linear(float slope, float intercept);
    static TransferFunction gamma(float amplitude, float exponent, float offset);

    Type type() const { return m_type; }
    bool isIdentity() const { return m_type == Type::Identity; }
    // The values of a table or discrete function (empty for the others).
    QList<float> tableValues() const { return m_values; }
    float slope() const { return m_slope; }
    float intercept() const { return m_intercept; }
    float amplitude() const { return m_amplitude; }
    float exponent() const { return m_exponent; }
    float offset() const { return m_offset; }

    bool operator==(const TransferFunction &) const = default;

private:
    Type m_type = Type::Identity;
    QList<float> m_values;
    float m_slope = 1.0f;
    float m_intercept = 0.0f;
    float m_amplitude = 1.0f;
    float m_exponent = 1.0f;
    float m_offset = 0.0f;
};
