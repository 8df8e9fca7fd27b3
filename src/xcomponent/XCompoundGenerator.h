#pragma once

#include "xcomponent/XGenerator.h"

// Makes empty groups ("Group").
class XCompoundGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    XComponentPtr create() const override;
};
