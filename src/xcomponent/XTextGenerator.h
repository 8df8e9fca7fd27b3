#pragma once

#include "xcomponent/XGenerator.h"

// Makes the text element, registered under "Text".
class XTextGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    XComponentPtr create() const override;
};
