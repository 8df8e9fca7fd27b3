#pragma once

#include "format/ElementHandler.h"

#include <memory>

// An element's own filter, "appendFilter": its primitive children and
// "desc", in bounding-box units with the default region and a fresh "fr_"
// id. It is not entered in the read's context; the element it belongs to
// collects it. Without primitives it gives nothing.
//
// Also reads a compound primitive, "extFeCompound": its children collected
// through the same tag handlers (compounds inside recursing, as deep as the
// reader's element-depth bound lets them), answered as a ComplexFilterParam
// with the inner list and "desc"; an empty compound gives nothing.
class AppendFilterHandler : public ElementHandler
{
public:
    static inline const QString COMPOUND_ELEMENT = QStringLiteral("extFeCompound");

    static const std::shared_ptr<const AppendFilterHandler> &instance();

    QString getListKey(const QString &childName) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    // A compound inside a compound is read by this handler again.
    const TagHandler *getSameNameChildHandler() const override;
};
