#pragma once

#include "xcomponent/XGenerator.h"

// Makes empty shape elements ("GeomShape").
class XShapeGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    XComponentPtr create() const override;
};
