/*
 * Carries the attributes collected in an element's property map over to the element itself. Style
 * declarations are merged into the map first, and the numbered steps then read from the merged
 * map, later steps overriding earlier ones where both set the same property. Values of an
 * unexpected kind are reported as warnings and skipped, so one bad attribute does not stop the
 * rest. Paints and filters that are defined later are registered with a target here and filled in
 * afterwards. Children named "append..." are collected under list keys, which the filter step
 * reads.
 */
#include "format/XObjectHandler.h"

#include "format/DelayedFilterAssignment.h"
#include "format/EditControlValue.h"
#include "format/ElementRegistry.h"
#include "format/FilterAttachment.h"
#include "format/PaintPlaceholder.h"
#include "format/ReadContext.h"
#include "format/RenderingHintsValue.h"
#include "format/StrokeAttributeReader.h"
#include "paint/ColorPaintAgent.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

#include <QColor>
#include <QTransform>

namespace {

const QString STYLE = QStringLiteral("style");
const QString FILL_OPACITY = QStringLiteral("fill-opacity");
const QString STROKE_OPACITY = QStringLiteral("stroke-opacity");
const QString TRANSFORM = QStringLiteral("transform");
const QString LINE_STYLE = QStringLiteral("line-style");
const QString DEPTH = QStringLiteral("depth");
const QString OPACITY = QStringLiteral("opacity");
const QString APPLY_TRANSFORM = QStringLiteral("apply-transform");
const QString VISIBLE = QStringLiteral("visible");
const QString LOCKED = QStringLiteral("locked");
const QString ANTI_ALIASING = QStringLiteral("antiAliasing");
const QString BACKGROUND_FILL = QStringLiteral("background-fill");
const QString TOOLTIP = QStringLiteral("tooltip");
const QString DESC = QStringLiteral("desc");
const QString LINK_TO = QStringLiteral("link-to");
const QString LINK_TARGET = QStringLiteral("link-target");
const QString ID = QStringLiteral("id");
const QString FILL = QStringLiteral("fill");
const QString STROKE = QStringLiteral("stroke");
const QString RENDERING_HINTS = QStringLiteral("rendering-hints");
const QString EDIT_CONTROL = QStringLiteral("edit-control");
const QString CLIP_PATH = QStringLiteral("clip-path");

// Reads the steps' values from the element's map: a key holding a value of
// another kind than expected counts as absent and is reported.
class CommonValues
{
public:
    // Only references are held, so the context and the map must outlive this object, and changes
    // made to the map meanwhile are seen by the next read.
    CommonValues(ReadContext &context, const PropertyMap &properties)
        : m_context(context), m_properties(properties)
    {
    }

    bool has(const QString &key) const { return m_properties.contains(key); }
    ReadValue value(const QString &key) const { return m_properties.value(key); }

    template <typename T>
    std::optional<T> get(const QString &key, const char *expected) const
    {
        // An absent key gives no value and no warning; a key with another kind gives no value but
        // a warning.
        if (!m_properties.contains(key))
            return std::nullopt;
        const ReadValue found = m_properties.value(key);
        if (const T *typed = found.get<T>())
            return *typed;
        wrongKind(key, found, expected);
        return std::nullopt;
    }

    // Absent and wrong values both give a null text, so a caller that must tell them apart asks
    // has first, as the tooltip step does.
    QString text(const QString &key) const
    {
        if (!m_properties.contains(key))
            return QString();
        const ReadValue found = m_properties.value(key);
        if (found.isText())
            return found.text();
        wrongKind(key, found, "text");
        return QString();
    }

    void wrongKind(const QString &key, const ReadValue &found, const char *expected) const
    {
        // A null value is skipped without a warning.
        if (found.isNull())
            return;
        m_context.warn(QStringLiteral("The %1 under \"%2\" is not a %3 and is ignored.")
                           .arg(found.kindName(), key, QLatin1String(expected)));
    }

private:
    ReadContext &m_context;
    const PropertyMap &m_properties;
};

float snappedOpacity(float opacity)
{
    if (opacity > 0.99f)
        return 1.0f;
    if (opacity < 0.01f)
        return 0.0f;
    return opacity;
}

// A null paint is passed on and clears the side. Any kind other than FILL is taken as the stroke.
void setPaint(XComponent &element, int kind, const PaintAgentPtr &paint)
{
    if (kind == PaintPlaceholder::FILL)
        element.setFillPaint(paint);
    else
        element.setStrokePaint(paint);
}

// Gives each element below element (each member of a group, recursively)
// the copy of paint fitted to it.
void applyFitted(const XComponentPtr &element, int kind, const PaintAgentPtr &paint)
{
    // The group itself gets no paint. Its members are painted one by one, since each is fitted to
    // its own bounds: two members side by side each show the whole gradient instead of half of it.
    if (element->getTypeName() == XCompound::typeName()) {
        for (const XComponentPtr &member : element->getChildren())
            applyFitted(member, kind, paint);
        return;
    }
    const PaintAgentPtr fitted = paint->fitToBounds(element->getLocalBounds2D());
    if (!fitted) {
        // Outlines without area cannot be fitted: the paint is kept as it
        // was given, so that it is not lost.
        setPaint(*element, kind, paint);
        return;
    }
    setPaint(*element, kind, fitted);
    // The fitted paint is in the element's local coordinates; when it asks for binding, the
    // element is switched to apply its transform to everything, paint included.
    if (fitted->asksForBinding())
        element->setApplyTransformAll(true);
}

// Three cases are kept apart: an absent key leaves the element's paint alone, a null value clears
// it, and a paint goes through applyPaint, which deals with placeholders and bounding box units.
void applyPaintValue(ReadContext &context, const CommonValues &values, const QString &key,
                     const XComponentPtr &element, int kind)
{
    if (!values.has(key))
        return;
    const ReadValue value = values.value(key);
    if (value.isNull()) {
        setPaint(*element, kind, nullptr);
        return;
    }
    if (const PaintAgentPtr paint = value.paint()) {
        XObjectHandler::applyPaint(context, element, kind, paint);
        return;
    }
    values.wrongKind(key, value, "paint");
}

// Attaches the filters of the children before the one of the attribute, so an element that has
// both gets them in that order.
void applyFilters(const CommonValues &values, const XComponentPtr &element)
{
    // The filters of "appendFilter" children, in order.
    if (values.has(XObjectHandler::FILTER_KEY)) {
        const ReadValue appended = values.value(XObjectHandler::FILTER_KEY);
        // Several children give a list, while a single filter may also stand directly under the
        // key; both forms are accepted.
        if (const ValueListPtr list = appended.list()) {
            for (const ReadValue &entry : *list)
                FilterAttachment::attach(element, entry.filter());
        } else if (const FilterDefinitionPtr filter = appended.filter()) {
            FilterAttachment::attach(element, filter);
        } else {
            values.wrongKind(XObjectHandler::FILTER_KEY, appended, "filter");
        }
    }
    // The "filter" attribute: a filter read before, or the assignment of
    // one defined later.
    if (!values.has(XObjectHandler::FILTER_ATTRIBUTE_KEY))
        return;
    const ReadValue reference = values.value(XObjectHandler::FILTER_ATTRIBUTE_KEY);
    if (const FilterDefinitionPtr filter = reference.filter()) {
        FilterAttachment::attach(element, filter);
        return;
    }
    // The filter is not known yet, so the element is added as a target and the assignment attaches
    // it later.
    if (auto assignment = std::dynamic_pointer_cast<DelayedFilterAssignment>(reference.delayable())) {
        assignment->addTarget(element);
        return;
    }
    values.wrongKind(XObjectHandler::FILTER_KEY, reference, "filter");
}

// A stroke under "line-style" wins outright, and the separate stroke attributes are then not read.
// When that key is absent or holds another kind, the registered reader tries to build a stroke
// from the attributes; if it gives none, the element keeps the line style it has.
void applyLineStyle(ReadContext &context, const CommonValues &values, PropertyMap &properties,
                    const XComponentPtr &element)
{
    if (values.has(LINE_STYLE)) {
        const ReadValue value = values.value(LINE_STYLE);
        if (const GenericStrokePtr stroke = value.stroke()) {
            element->setLineStyle(stroke);
            return;
        }
        values.wrongKind(LINE_STYLE, value, "line style");
    }
    if (const StrokeAttributeReader *reader = context.registry().getStrokeAttributeReader()) {
        if (const GenericStrokePtr stroke = reader->read(context, properties))
            element->setLineStyle(stroke);
    }
}

// Accepts a plain colour or a solid colour paint, whose colour is taken out. Other paints, such as
// gradients, are reported and give no colour.
std::optional<QColor> colorValue(const CommonValues &values, const QString &key)
{
    if (!values.has(key))
        return std::nullopt;
    const ReadValue value = values.value(key);
    if (const QColor *color = value.get<QColor>())
        return *color;
    if (const auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(value.paint()))
        return paint->getColor();
    values.wrongKind(key, value, "colour");
    return std::nullopt;
}

} // namespace

// All the shapes share one list, so a path's outline pieces stay in document order whatever their
// element names. A null text means that the child is not collected in a list.
QString XObjectHandler::listKeyForChild(const QString &childName)
{
    static const QSet<QString> appendedPaths = {
        QStringLiteral("appendPath"),    QStringLiteral("appendRect"),     QStringLiteral("appendEllipse"),
        QStringLiteral("appendCircle"),  QStringLiteral("appendArc"),      QStringLiteral("appendLine"),
        QStringLiteral("appendPolyline"), QStringLiteral("appendPolygon"),
    };
    if (appendedPaths.contains(childName))
        return APPEND_PATH_LIST_KEY;
    if (childName == u"appendFilter")
        return FILTER_KEY;
    if (childName == u"appendMarker")
        return APPEND_MARKER_LIST_KEY;
    return QString();
}

QString XObjectHandler::getListKey(const QString &childName) const
{
    return listKeyForChild(childName);
}

void XObjectHandler::readAttributes(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    ElementHandler::readAttributes(context, parser, properties);
    // The appended filters collect under the same name; the attribute is
    // kept apart so that neither replaces the other.
    if (properties.contains(FILTER_KEY)) {
        // Copied before the removal; from here on FILTER_KEY is free for the filters of children.
        properties.insert(FILTER_ATTRIBUTE_KEY, properties.value(FILTER_KEY));
        properties.remove(FILTER_KEY);
    }
}

// The element in the map goes before the context's current object. The result is null when neither
// has one, and nothing is applied then.
XComponentPtr XObjectHandler::applyCommonAttributes(ReadContext &context, PropertyMap &properties)
{
    XComponentPtr element = properties.element(ReadContext::CURRENT_OBJECT_KEY);
    if (!element)
        element = context.currentObject();
    if (element)
        applyCommonAttributes(context, properties, element);
    return element;
}

// Applies the steps in their numbered order, which matters where steps touch the same property:
// the fill and stroke opacities are set before the overall opacity is multiplied into them, and
// the transform is set before the paints are fitted. The map is changed by the style merge, so it
// holds the merged values afterwards.
void XObjectHandler::applyCommonAttributes(ReadContext &context, PropertyMap &properties,
                                           const XComponentPtr &element)
{
    if (!element)
        return;
    // Made before the merge on purpose or not, it reads the map by reference, so the steps below
    // see the merged declarations.
    const CommonValues values(context, properties);

    // 1. The style declarations win over the attributes of the same name.
    if (values.has(STYLE)) {
        const ReadValue style = values.value(STYLE);
        if (const PropertyMapPtr declarations = style.map()) {
            // Works on a copy, because the declarations are held by a shared pointer and the
            // renaming below must not reach other holders.
            PropertyMap merged = *declarations;
            // The same renaming as in readAttributes. Without it, a "filter" declaration would
            // replace the filters collected from the children when the maps are merged.
            if (merged.contains(FILTER_KEY)) {
                merged.insert(FILTER_ATTRIBUTE_KEY, merged.value(FILTER_KEY));
                merged.remove(FILTER_KEY);
            }
            // With fill="red" and a style that declares a blue fill, the map holds blue from here
            // on.
            properties.insertAll(merged);
        } else {
            values.wrongKind(STYLE, style, "style map");
        }
    }
    // 2, 3.
    if (const auto opacity = values.get<float>(FILL_OPACITY, "number"))
        element->setFillOpacity(*opacity);
    if (const auto opacity = values.get<float>(STROKE_OPACITY, "number"))
        element->setStrokeOpacity(*opacity);
    // 4.
    if (const auto transform = values.get<QTransform>(TRANSFORM, "transform"))
        element->setTransform(*transform);
    // 5.
    applyLineStyle(context, values, properties, element);
    // 6.
    if (const auto depth = values.get<int>(DEPTH, "whole number"))
        element->setDepth(*depth);
    // 7. The overall opacity is folded into the two opacities.
    if (const auto opacity = values.get<float>(OPACITY, "number"))
        element->multiplyOpacity(snappedOpacity(*opacity * element->getOpacity()));
    // 8.
    if (values.text(APPLY_TRANSFORM) == u"all")
        element->setApplyTransformAll(true);
    // 9, 10, 11.
    if (const auto visible = values.get<bool>(VISIBLE, "flag"))
        element->setVisible(*visible);
    if (const auto locked = values.get<bool>(LOCKED, "flag"))
        element->setLocked(*locked);
    // Provisional: rendering hints, applied in step 19, set the same property and win when both
    // are present.
    if (const auto antiAliasing = values.get<bool>(ANTI_ALIASING, "flag"))
        element->setAntiAliasing(*antiAliasing);
    // 12.
    if (const auto color = colorValue(values, BACKGROUND_FILL))
        element->setBackgroundFill(*color);
    // 13.
    if (values.has(TOOLTIP))
        element->setTooltip(values.text(TOOLTIP));
    else if (values.has(DESC))
        element->setTooltip(values.text(DESC));
    // 14.
    if (values.has(LINK_TO))
        element->setLink(values.text(LINK_TO), values.text(LINK_TARGET));
    // 15.
    const QString id = values.text(ID);
    // Without an id the element keeps the one it has and is not entered in the context, so
    // references cannot find it by this step.
    if (!id.isEmpty()) {
        context.insert(id, element);
        element->setId(id);
    }
    // 16, 17.
    applyPaintValue(context, values, FILL, element, PaintPlaceholder::FILL);
    // Fill and stroke are independent; a fault in one value does not keep the other from being
    // applied.
    applyPaintValue(context, values, STROKE, element, PaintPlaceholder::STROKE);
    // 18.
    applyFilters(values, element);
    // 19.
    if (const auto hints = values.get<RenderingHintsValue>(RENDERING_HINTS, "rendering hint")) {
        // Both properties are set from the one value, so hints replace an earlier "antiAliasing"
        // even if they were meant for the stroke control.
        element->setAntiAliasing(hints->antiAliasing);
        element->setStrokeControl(hints->strokeControl);
    }
    // 20. The hide flag is not applied.
    if (const auto flags = values.get<EditControlValue>(EDIT_CONTROL, "edit-control value")) {
        // Sets the lock even when the flag is false, so an edit-control value overrides a "locked"
        // attribute in both directions.
        element->setLocked(flags->lock);
        element->setLazyArea(flags->lazyArea);
    }
    // 21. The outline of the referenced element becomes the clip.
    if (values.has(CLIP_PATH)) {
        const ReadValue clip = values.value(CLIP_PATH);
        // The shape is taken at this moment, so the referenced element must already have its
        // outline. A value that is not an element leaves the clip as it was.
        if (const XComponentPtr outline = clip.element())
            element->setClip(outline->getShape());
        else
            values.wrongKind(CLIP_PATH, clip, "element");
    }
}

// Chooses by the kind of paint: null clears the side, a placeholder is registered for later, a
// paint in bounding box units is fitted to each element, and any other is set unchanged. The
// placeholder is tested before the units, since it only stands for a paint still to come.
void XObjectHandler::applyPaint(ReadContext &context, const XComponentPtr &element, int kind,
                                const PaintAgentPtr &paint)
{
    if (!element)
        return;
    if (!paint) {
        setPaint(*element, kind, nullptr);
        return;
    }
    if (auto placeholder = std::dynamic_pointer_cast<PaintPlaceholder>(paint)) {
        // The placeholder itself is set as the paint for the time being. It is told which element
        // and side to fill, and the context is given it as delayed work; both are needed for the
        // real paint to arrive.
        setPaint(*element, kind, paint);
        placeholder->addTarget(kind, element);
        context.addDelayed(DelayablePtr(placeholder));
        return;
    }
    // Such a paint is given relative to the box it fills: a gradient from 0 to 1 on an element 200
    // wide has to run over those 200 units, so it cannot be set before it is fitted.
    if (paint->isBoundingBoxUnits()) {
        applyFitted(element, kind, paint);
        return;
    }
    setPaint(*element, kind, paint);
}
