/*
 * Maps the four channels of an image through one transfer function each. The functions are first
 * turned into ChannelMap objects, which hold their values ready for use; then each row is divided
 * by its alpha, run through the four maps one channel at a time, and multiplied by the mapped
 * alpha. The maps expect straight values within 0..1 and keep their results there, so the order of
 * these three passes matters.
 */
#include "filter/ops/ComponentTransferOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "filter/ops/InputRow.h"
#include "util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// 0..1; NaN gives 0.
inline float clamp01(float v)
{
    // The argument order matters for NaN: std::max(0.0f, v) returns its first argument when the
    // comparison fails, whereas std::max(v, 0.0f) would return the NaN.
    return std::min(std::max(0.0f, v), 1.0f);
}

// One channel's function, ready to run over rows.
class ChannelMap
{
public:
    explicit ChannelMap(const TransferFunction &function)
        : m_type(function.type())
    {
        const QList<float> values = function.tableValues();
        m_values.assign(values.cbegin(), values.cend());
        switch (m_type) {
        case TransferFunction::Type::Table:
        case TransferFunction::Type::Discrete:
            // Without values there is nothing to index, so run must not reach the table code; the
            // identity leaves the channel as it is.
            if (m_values.empty())
                m_type = TransferFunction::Type::Identity;
            break;
        case TransferFunction::Type::Linear:
            m_a = function.slope();
            m_b = function.intercept();
            break;
        case TransferFunction::Type::Gamma:
            m_a = function.amplitude();
            m_b = function.offset();
            m_exponent = function.exponent();
            break;
        case TransferFunction::Type::Identity:
            break;
        }
    }

    bool isIdentity() const { return m_type == TransferFunction::Type::Identity; }

    // Maps channel `channel` of `count` straight pixels in place.
    void run(float *pixels, int count, int channel) const
    {
        // Pixels are four floats wide, so starting at the channel and stepping by 4 stays on that
        // channel.
        float *p = pixels + channel;
        switch (m_type) {
        case TransferFunction::Type::Identity:
            return;
        case TransferFunction::Type::Table: {
            // The number of intervals between values, one less than the values themselves.
            const int n = int(m_values.size()) - 1;
            const float *v = m_values.data();
            // With a single value there is no interval, and the cap n - 1 below would give index
            // -1.
            if (n == 0) {
                fill(p, count, v[0]);
                return;
            }
            for (int i = 0; i < count; ++i, p += 4) {
                const float t = *p * float(n);
                // The cap is for input 1. With three values n is 2 and t is 2, so k becomes 1 and
                // t - k is 1, which yields v[2] without reading v[3].
                const int k = std::min(MathUtil::toInt(double(t)), n - 1);
                *p = clamp01(v[k] + (t - float(k)) * (v[k + 1] - v[k]));
            }
            return;
        }
        case TransferFunction::Type::Discrete: {
            const int n = int(m_values.size());
            const float *v = m_values.data();
            for (int i = 0; i < count; ++i, p += 4) {
                // Here each value covers an equal step of the input. With four values, 0.5 selects
                // v[2], and 1 would select v[4] but is capped to v[3].
                const int k = std::min(MathUtil::toInt(double(*p * float(n))), n - 1);
                *p = clamp01(v[k]);
            }
            return;
        }
        case TransferFunction::Type::Linear:
            for (int i = 0; i < count; ++i, p += 4)
                *p = clamp01(m_a * *p + m_b);
            return;
        case TransferFunction::Type::Gamma: {
            // pow(0, 0) is 1 and pow(0, negative) is infinite: the clamp
            // keeps both (and a NaN) out of the image. Drawings are mostly
            // runs of one colour, so the last value is remembered.
            float last = 0.0f;
            // Worked out for 0 beforehand, so that last and lastResult agree before the first
            // pixel is compared.
            float lastResult = clamp01(m_a * std::pow(last, m_exponent) + m_b);
            for (int i = 0; i < count; ++i, p += 4) {
                if (*p != last) {
                    last = *p;
                    lastResult = clamp01(m_a * std::pow(last, m_exponent) + m_b);
                }
                *p = lastResult;
            }
            return;
        }
        }
    }

private:
    static void fill(float *p, int count, float value)
    {
        const float v = clamp01(value);
        for (int i = 0; i < count; ++i, p += 4)
            *p = v;
    }

    // May differ from the function's own type, as an empty table is stored as Identity.
    TransferFunction::Type m_type;
    std::vector<float> m_values;
    // Slope and intercept for Linear, amplitude and offset for Gamma; the other types do not read
    // them.
    float m_a = 1.0f;
    float m_b = 0.0f;
    float m_exponent = 1.0f;
};

} // namespace

FilterImagePtr ComponentTransferOp::apply(const FilterImage &input, const TransferFunction &red,
                                          const TransferFunction &green, const TransferFunction &blue,
                                          const TransferFunction &alpha, const QRect &region,
                                          FilterContext &context)
{
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};

    // Built once for the whole image; run is const, so the rows can share them.
    const ChannelMap maps[4] = {ChannelMap(red), ChannelMap(green), ChannelMap(blue), ChannelMap(alpha)};
    const int width = region.width();
    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float *out = builder.row(y);
            // The output row doubles as the scratch row; every pass works
            // pixel by pixel in place.
            const float *in = InputRow::read(input, region.y() + y, region.x(), width, out);
            for (int x = 0; x < width; ++x) {
                const float *p = in + 4 * x;
                float *o = out + 4 * x;
                const float a = clamp01(p[3]);
                // Colour 0.2 at alpha 0.5 becomes 0.4. If alpha is so small that 1 / a overflows
                // to infinity, a colour of 0 gives NaN, which clamp01 turns into 0.
                const float inverse = a > 0.0f ? 1.0f / a : 0.0f;
                o[0] = clamp01(p[0] * inverse);
                o[1] = clamp01(p[1] * inverse);
                o[2] = clamp01(p[2] * inverse);
                o[3] = a;
            }
            // Alpha can be mapped in the same loop, since the colours no longer depend on it until
            // they are multiplied again.
            for (int channel = 0; channel < 4; ++channel)
                maps[channel].run(out, width, channel);
            for (int x = 0; x < width; ++x) {
                float *o = out + 4 * x;
                // This is the mapped alpha, not the input's. A straight 0.4 whose alpha was mapped
                // from 0.5 to 1 ends as 0.4, not 0.2.
                const float a = o[3];
                o[0] *= a;
                o[1] *= a;
                o[2] *= a;
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
