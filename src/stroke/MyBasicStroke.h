#pragma once

#include "stroke/GenericStroke.h"

// The stroke the "Classic" kind makes: value equality, and a hash spread by pi.
class MyBasicStroke : public GenericStroke
{
public:
    explicit MyBasicStroke(const BasicStrokeParam &param);

    bool equals(const GenericStroke &other) const override;
    qint32 hashCode() const override;
};
