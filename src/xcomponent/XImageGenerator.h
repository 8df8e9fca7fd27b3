#pragma once

#include "xcomponent/XGenerator.h"

// Makes empty image elements ("Image").
class XImageGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    XComponentPtr create() const override;
};
