/*
 * Blends two premultiplied images pixel by pixel, `in` over `in2`. The rule's type selects a
 * colour formula, which blend applies to the three colour channels through TwoInputKernel, while
 * one alpha formula serves every mode.
 */
#include "filter/ops/BlendOp.h"

#include "filter/ops/TwoInputKernel.h"

#include <algorithm>

namespace {

// The colour of each channel by `colour(ca, cb, qa, qb)`, the alpha by the
// common rule, the colour kept within 0..alpha.
template <typename Colour>
FilterImagePtr blend(const FilterImage &in, const FilterImage &in2, const QRect &region, FilterContext &context,
                     Colour colour)
{
    return TwoInputKernel::run(in, in2, region, context, [colour](const float *a, const float *b, float *out) {
        const float qa = a[3];
        const float qb = b[3];
        // Two half covered pixels give 1 - 0.5 * 0.5 = 0.75. The alpha is worked out first because
        // it is the upper bound of the colours below; a premultiplied colour must not exceed its
        // alpha.
        const float qr = std::min(1.0f - (1.0f - qa) * (1.0f - qb), 1.0f);
        out[0] = std::clamp(colour(a[0], b[0], qa, qb), 0.0f, qr);
        out[1] = std::clamp(colour(a[1], b[1], qa, qb), 0.0f, qr);
        out[2] = std::clamp(colour(a[2], b[2], qa, qb), 0.0f, qr);
        out[3] = qr;
    });
}

} // namespace

FilterImagePtr BlendOp::apply(const FilterImage &in, const FilterImage &in2, const CompositeRule &mode,
                              const QRect &region, FilterContext &context)
{
    switch (mode.type()) {
    // With ca = 0.25 at qa = 0.5 over an opaque cb = 0.5 the terms are 0.25 + 0 + 0.125 = 0.375.
    case CompositeRule::Type::Multiply:
        return blend(in, in2, region, context, [](float ca, float cb, float qa, float qb) {
            return (1.0f - qa) * cb + (1.0f - qb) * ca + ca * cb;
        });
    case CompositeRule::Type::Screen:
        return blend(in, in2, region, context, [](float ca, float cb, float, float) { return cb + ca - ca * cb; });
    case CompositeRule::Type::Darken:
        return blend(in, in2, region, context, [](float ca, float cb, float qa, float qb) {
            return std::min((1.0f - qa) * cb + ca, (1.0f - qb) * ca + cb);
        });
    case CompositeRule::Type::Lighten:
        return blend(in, in2, region, context, [](float ca, float cb, float qa, float qb) {
            return std::max((1.0f - qa) * cb + ca, (1.0f - qb) * ca + cb);
        });
    // Normal, and also the fallback for a type without a case above.
    default:
        return blend(in, in2, region, context,
                     [](float ca, float cb, float qa, float) { return (1.0f - qa) * cb + ca; });
    }
}
