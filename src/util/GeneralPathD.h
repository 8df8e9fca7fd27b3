#pragma once

#include "util/BasicGeneralPath.h"

class GeneralPath;

// The double-precision twin of GeneralPath, for outlines in page coordinates
// (a float outline mapped by an element's transform keeps double precision).
class GeneralPathD final : public BasicGeneralPath<double, GeneralPathD>
{
public:
    using BasicGeneralPath::BasicGeneralPath;
    GeneralPathD() = default;
    // Widens every coordinate exactly.
    explicit GeneralPathD(const GeneralPath &other);
};

extern template class BasicGeneralPath<double, GeneralPathD>;
