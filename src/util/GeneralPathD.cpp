/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "util/GeneralPathD.h"

#include "util/GeneralPath.h"

template class BasicGeneralPath<double, GeneralPathD>;

GeneralPathD::GeneralPathD(const GeneralPath &other)
{
    assignFrom(other);
}
