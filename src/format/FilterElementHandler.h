#pragma once

#include "filter/FilterDefinition.h"
#include "format/ElementHandler.h"

// A named filter definition, "filter": its primitive children (collected
// under LIST_KEY), "id", "desc", the region ("filterUnits", "x", "y",
// "width", "height", percentages read as fractions) and "filterRes". The
// filter is entered in the read's context under its id. A filter without
// primitives gives nothing.
class FilterElementHandler : public ElementHandler
{
public:
    // The key of the primitives' list.
    static inline const QString LIST_KEY = QStringLiteral("filter.list");

    // Reads the attributes against a view box of 1 x 1, then puts the
    // enclosing view box back.
    void readAttributes(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    // LIST_KEY for the names FilterFactory knows.
    QString getListKey(const QString &childName) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;

    // The primitives collected under LIST_KEY, in document order.
    static QList<FilterParamPtr> primitivesOf(const PropertyMap &properties);
    // "filterRes": one number sets both resolutions, two set x and y; a
    // value that is no whole number in 1..16384 leaves both unset with a
    // warning.
    static void readFilterRes(ReadContext &context, const QString &text, FilterDefinition &filter);
    // The region: with "userSpaceOnUse" and all four values that user-space
    // rectangle; otherwise bounding-box units with the missing values of the
    // default region and a width or height above 10 taken as 1.
    static void readRegion(const PropertyMap &properties, FilterDefinition &filter);
};
