#pragma once

#include "format/ElementHandler.h"

#include <memory>

// An element's own filter, "appendFilter": its primitive children and
// "desc", in bounding-box units with the default region and a fresh "fr_"
// id. It is not entered in the read's context; the element it belongs to
// collects it. Without primitives it gives nothing. Also reads the nested
// list of a compound primitive.
class AppendFilterHandler : public ElementHandler
{
public:
    static const std::shared_ptr<const AppendFilterHandler> &instance();

    QString getListKey(const QString &childName) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
