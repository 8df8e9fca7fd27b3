#pragma once

#include "format/ElementHandler.h"
#include "paint/PaintAgent.h"
#include "xcomponent/XComponentPtr.h"

// The base of the handlers of drawable elements (shapes and paths, text,
// images, references). A subclass makes its element, puts it under
// ReadContext::CURRENT_OBJECT_KEY ("CURRENT_XOBJECT") in the element's
// property map (or in the context, for the handlers of its children) and
// calls applyCommonAttributes from its createResult.
//
// Results of "appendPath", "appendRect", ... children are collected under
// "appendPath.list", of "appendFilter" under "filter" and of "appendMarker"
// under "appendMarker.list"; every other child's result under its own name.
// The "filter" attribute is kept apart from the list of appended filters
// (under FILTER_ATTRIBUTE_KEY): a subclass that reads attributes itself
// calls XObjectHandler::readAttributes.
class XObjectHandler : public ElementHandler
{
public:
    static inline const QString APPEND_PATH_LIST_KEY = QStringLiteral("appendPath.list");
    static inline const QString FILTER_KEY = QStringLiteral("filter");
    static inline const QString APPEND_MARKER_LIST_KEY = QStringLiteral("appendMarker.list");
    // Where the parsed "filter" attribute is kept.
    static inline const QString FILTER_ATTRIBUTE_KEY = QStringLiteral("_reserve.filter.attribute");

    // The list key for a child of an object element, or a null text.
    static QString listKeyForChild(const QString &childName);
    QString getListKey(const QString &childName) const override;

    // ElementHandler::readAttributes, then the parsed "filter" attribute is
    // moved under FILTER_ATTRIBUTE_KEY.
    void readAttributes(ReadContext &context, XmlPullParser &parser,
                        PropertyMap &properties) const override;

    // Applies the common attributes of properties to the element under
    // "CURRENT_XOBJECT" (in properties, else in the context) and answers it
    // (null when there is none), in this order: the "style" declarations
    // merged over the attributes; fill-opacity; stroke-opacity; transform;
    // line-style (else the stroke attributes, through the read's stroke
    // attribute reader); depth; opacity (snapped to 0 below 0.01 and to 1
    // above 0.99, multiplied into both opacities); apply-transform ("all");
    // visible; locked; antiAliasing; background-fill; tooltip (else the
    // "desc" child); link-to with link-target; id (entered in the read's
    // table of ids); fill; stroke; the appended filters, then the filter
    // attribute; rendering-hints; edit-control; clip-path.
    //
    // A key holding a value of another kind than its step expects is
    // passed over with a warning. "fill" or "stroke" present with nothing
    // ("none") clears that paint; absent leaves it.
    static XComponentPtr applyCommonAttributes(ReadContext &context, PropertyMap &properties);
    static void applyCommonAttributes(ReadContext &context, PropertyMap &properties,
                                      const XComponentPtr &element);

    // Gives element a fill (PaintPlaceholder::FILL) or stroke paint as the
    // "fill" and "stroke" steps do: a placeholder is told its target and put
    // on the read's delayed list; a paint that must be fitted to each
    // element gives each element (each member of a group, recursively) its
    // fitted copy, and binds the paint to the element's transform when the
    // copy asks for it; null clears the paint.
    static void applyPaint(ReadContext &context, const XComponentPtr &element, int kind,
                           const PaintAgentPtr &paint);
};
