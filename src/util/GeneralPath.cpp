/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "util/GeneralPath.h"

#include "util/GeneralPathD.h"

template class BasicGeneralPath<float, GeneralPath>;

GeneralPath::GeneralPath(const GeneralPathD &other)
{
    assignFrom(other);
}
