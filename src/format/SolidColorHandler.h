#pragma once

#include "format/ElementHandler.h"

// The zdq "solidColor" definition: a colour paint of "color-value" (the
// colour value syntax), registered under a non-empty "id". Its content is
// skipped. No colour (a value that cannot be read is left out with a
// warning) defines nothing.
class SolidColorHandler : public ElementHandler
{
public:
    static inline const QString COLOR_KEY = QStringLiteral("color-value");
    static inline const QString ID_KEY = QStringLiteral("id");

    QString getListKey(const QString &childName) const override;
    // "color-value" is read by the colour value syntax.
    const AttributeParser *getAttributeParser(const ReadContext &context, const QString &name) const override;
    void readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
