/*
 * Composites two premultiplied images by the operator the rule names. The Porter-Duff operators
 * differ only in two factors, which small lambdas derive from the alphas and porterDuff applies to
 * all four channels; arithmetic has its own formula. Both paths run through TwoInputKernel and
 * limit colour to the resulting alpha.
 */
#include "filter/ops/CompositeOp.h"

#include "filter/ops/TwoInputKernel.h"

#include <algorithm>

namespace {

// 0..1; NaN gives 0.
inline float clamp01(float v)
{
    // 0.0f must be the first argument of std::max, which returns it when v is NaN.
    return std::min(std::max(0.0f, v), 1.0f);
}

// out = A * fa + B * fb for the Porter-Duff operators, the factors taken from
// the two alphas.
template <typename Factors>
FilterImagePtr porterDuff(const FilterImage &in, const FilterImage &in2, const QRect &region, FilterContext &context,
                          Factors factors)
{
    return TwoInputKernel::run(in, in2, region, context, [factors](const float *a, const float *b, float *out) {
        float fa;
        float fb;
        factors(a[3], b[3], fa, fb);
        // For over with both alphas 0.5 the factors are 1 and 0.5, giving 0.75. The caps here and
        // below stop rounding from lifting alpha above 1 or colour above alpha.
        const float oa = std::min(a[3] * fa + b[3] * fb, 1.0f);
        out[0] = std::min(a[0] * fa + b[0] * fb, oa);
        out[1] = std::min(a[1] * fa + b[1] * fb, oa);
        out[2] = std::min(a[2] * fa + b[2] * fb, oa);
        out[3] = oa;
    });
}

} // namespace

FilterImagePtr CompositeOp::apply(const FilterImage &in, const FilterImage &in2, const CompositeRule &rule,
                                  const QRect &region, FilterContext &context)
{
    switch (rule.type()) {
    case CompositeRule::Type::In:
        return porterDuff(in, in2, region, context, [](float, float ab, float &fa, float &fb) {
            fa = ab;
            fb = 0.0f;
        });
    case CompositeRule::Type::Out:
        return porterDuff(in, in2, region, context, [](float, float ab, float &fa, float &fb) {
            fa = 1.0f - ab;
            fb = 0.0f;
        });
    case CompositeRule::Type::Atop:
        return porterDuff(in, in2, region, context, [](float aa, float ab, float &fa, float &fb) {
            fa = ab;
            fb = 1.0f - aa;
        });
    // Where both inputs are opaque the two factors are 0 and the result is transparent.
    case CompositeRule::Type::Xor:
        return porterDuff(in, in2, region, context, [](float aa, float ab, float &fa, float &fb) {
            fa = 1.0f - ab;
            fb = 1.0f - aa;
        });
    case CompositeRule::Type::Arithmetic: {
        const float k1 = rule.k1();
        const float k2 = rule.k2();
        const float k3 = rule.k3();
        const float k4 = rule.k4();
        return TwoInputKernel::run(in, in2, region, context, [=](const float *a, const float *b, float *out) {
            // Alpha comes first, as it limits the colours. With k1 = -1, k2 = 1 and the rest 0,
            // two opaque pixels give alpha 0, while colours of 0.5 give 0.25 and are cut to 0.
            const float oa = clamp01(k1 * a[3] * b[3] + k2 * a[3] + k3 * b[3] + k4);
            out[0] = std::min(clamp01(k1 * a[0] * b[0] + k2 * a[0] + k3 * b[0] + k4), oa);
            out[1] = std::min(clamp01(k1 * a[1] * b[1] + k2 * a[1] + k3 * b[1] + k4), oa);
            out[2] = std::min(clamp01(k1 * a[2] * b[2] + k2 * a[2] + k3 * b[2] + k4), oa);
            out[3] = oa;
        });
    }
    // Over, and also the fallback for a type without a case above.
    default:
        return porterDuff(in, in2, region, context, [](float aa, float, float &fa, float &fb) {
            fa = 1.0f;
            fb = 1.0f - aa;
        });
    }
}
