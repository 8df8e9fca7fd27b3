/*
 * Answers for a whole inner chain by asking its primitives; nested compounds recurse through the
 * same call.
 */
#include "filter/ComplexFilterParam.h"

#include <algorithm>

ComplexFilterParam::ComplexFilterParam(const QList<FilterParamPtr> &primitives)
    : primitives(primitives)
{
}

bool ComplexFilterParam::isTranslationInvariant() const
{
    // Null entries count as invariant.
    return std::all_of(primitives.cbegin(), primitives.cend(),
                       [](const FilterParamPtr &p) { return !p || p->isTranslationInvariant(); });
}
