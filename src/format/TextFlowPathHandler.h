#pragma once

#include "format/ElementHandler.h"

// The "text-flow-path" element: a text path record of its "d" and
// "start-offset" (a number, or a percentage); without "d" it gives nothing.
class TextFlowPathHandler : public ElementHandler
{
public:
    QString getListKey(const QString &childName) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;

    // The offset of a "start-offset" text, or nullopt when it is no number.
    static std::optional<float> startOffset(const QString &text);
};
