#pragma once

#include <QString>

#include <memory>

// One primitive of a filter chain (blur, offset, flood, ...). Primitives are
// shared between a filter and its copies, so a primitive that is part of a
// filter is never edited in place: an edit makes a new primitive and puts it
// into a copy of the filter.
class FilterParam
{
public:
    FilterParam() = default;
    FilterParam(const FilterParam &) = delete;
    FilterParam &operator=(const FilterParam &) = delete;
    virtual ~FilterParam();

    // The primitive's kind name ("gaussianBlur", "offset", "merge", ...).
    virtual QString getKind() const = 0;

    // True when moving the filtered element leaves the primitive's result
    // valid at the new place (the result only moves with it).
    virtual bool isTranslationInvariant() const = 0;
};

using FilterParamPtr = std::shared_ptr<FilterParam>;
