#pragma once

#include "util/BasicGeneralPath.h"

class GeneralPathD;

// An outline with float coordinates: the model's shapes in their own
// coordinates, as the files write them. See BasicGeneralPath for the rules.
class GeneralPath final : public BasicGeneralPath<float, GeneralPath>
{
public:
    using BasicGeneralPath::BasicGeneralPath;
    GeneralPath() = default;
    // Rounds every coordinate to float.
    explicit GeneralPath(const GeneralPathD &other);
};

extern template class BasicGeneralPath<float, GeneralPath>;
