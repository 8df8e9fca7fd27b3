/*
 * Stands in for a referenced element until the document is parsed, then holds a private copy of
 * it. Until then, changes made to the placeholder are recorded in its fields; resolving finds the
 * target, settles references nested in it, copies it and replays the records on the copy. After
 * that the setters act on the copy directly. The state moves forward only, which makes repeated
 * calls harmless and ends circular references.
 */
#include "format/DelayedObject.h"

#include "format/PlaceholderReplacer.h"
#include "format/ReadContext.h"
#include "util/IdGenerator.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <algorithm>

namespace {

const QRectF UNIT_RECT(0.0, 0.0, 1.0, 1.0);

GeneralPath unitOutline()
{
    return ShapeBuilder::rectangle(0.0, 0.0, 1.0, 1.0);
}

float clamped(float opacity)
{
    return std::clamp(opacity, 0.0f, 1.0f);
}

// Counts the element itself and all its descendants: a group of three plain members gives 4. Null
// members are not counted.
qint64 elementCount(const XComponent &element)
{
    qint64 count = 1;
    for (const XComponentPtr &member : element.getChildren()) {
        if (member)
            count += elementCount(*member);
    }
    return count;
}

// Renews the ids of the whole tree, so that several references to one definition do not yield
// elements with equal ids.
void giveFreshIds(XComponent &element)
{
    element.setId(IdGenerator::newId());
    for (const XComponentPtr &member : element.getChildren()) {
        if (member)
            giveFreshIds(*member);
    }
}

} // namespace

DelayedObject::DelayedObject(const QString &referenceId) : m_referenceId(referenceId) {}

std::shared_ptr<DelayedObject> DelayedObject::create(const QString &referenceId)
{
    return std::make_shared<DelayedObject>(referenceId);
}

void DelayedObject::resolve(ReadContext &context)
{
    if (m_state != State::Unresolved)
        return;
    // Set before anything is looked up, so a circular reference comes back to a placeholder that
    // returns at once. If A refers to B and B to A, B finds A without content and becomes Missing,
    // and then so does A.
    m_state = State::Resolving;

    XComponentPtr target = context.element(m_referenceId);
    // The id may name another placeholder; that one is resolved first and its content is used, so
    // chains of references collapse.
    if (auto placeholder = std::dynamic_pointer_cast<DelayedObject>(target)) {
        placeholder->resolve(context);
        target = placeholder->getResolvedObject();
    }
    if (!target || target.get() == this) {
        m_state = State::Missing;
        return;
    }
    // Nested references first, so that the copy holds resolved content.
    PlaceholderReplacer::resolveInMembers(*target, context);
    // Works on the definition itself, not on the copy, so later references to it find its members
    // already replaced.
    PlaceholderReplacer::replaceInMembers(*target);
    // Counted after the replacement, so nested content is included, and charged before the copy is
    // made. A group holding two resolved groups of two members each counts 1 + 2 * 3 = 7.
    context.budget().addElements(elementCount(*target));
    XComponentPtr copy = target->clone();
    // A copy that is itself a placeholder brings no content, so it is treated like a missing
    // target.
    if (!copy || std::dynamic_pointer_cast<DelayedObject>(copy)) {
        m_state = State::Missing;
        return;
    }
    giveFreshIds(*copy);
    m_resolved = copy;
    m_state = State::Resolved;
    // Needs m_resolved in place, because changeTargets() works from it.
    applyRecords();
}

// The flags tell "set to null" from "never set": a recorded null paint is passed on, while an
// untouched one leaves the definition's own paint. The transform has no flag, since identity
// changes nothing. Opacity is multiplied into the target's own value instead of replacing it.
void DelayedObject::applyRecords()
{
    const XComponentList targets = changeTargets();
    for (const XComponentPtr &target : targets) {
        if (m_strokePaintSet)
            target->setStrokePaint(strokePaint);
        if (m_fillPaintSet)
            target->setFillPaint(fillPaint);
        if (m_lineStyleSet)
            target->setLineStyle(lineStyle);
        if (m_fillOpacitySet)
            target->setFillOpacity(fillOpacity);
        if (m_strokeOpacitySet)
            target->setStrokeOpacity(strokeOpacity);
        if (m_opacitySet)
            target->multiplyOpacity(opacity);
        if (!transform.isIdentity())
            applyTransformTo(*target, transform);
        if (applyTransformAll)
            target->setApplyTransformAll(true);
    }
}

// For a group these are its direct members, without nulls; otherwise it is the copy itself. An
// empty group yields an empty list and not the group, so a change then has no effect.
XComponentList DelayedObject::changeTargets() const
{
    if (!m_resolved)
        return {};
    const XComponentList &members = m_resolved->getChildren();
    if (m_resolved->getTypeName() == QStringLiteral("Group") || !members.isEmpty()) {
        XComponentList targets;
        for (const XComponentPtr &member : members) {
            if (member)
                targets.append(member);
        }
        return targets;
    }
    return {m_resolved};
}

void DelayedObject::applyTransformTo(XComponent &element, const QTransform &change)
{
    // A group keeps the identity as its own transform: its members take it.
    if (element.getTypeName() == QStringLiteral("Group") || !element.getChildren().isEmpty()) {
        // Goes down to the leaves, so with a group inside a group each leaf takes the change at
        // its own level.
        for (const XComponentPtr &member : element.getChildren()) {
            if (member)
                applyTransformTo(*member, change);
        }
        return;
    }
    QTransform combined = element.getTransform();
    TransformUtil::preConcatenate(combined, change);
    element.setTransform(combined);
}

// Once resolved, the clone is plain content and no longer a placeholder. Before that it is a new
// placeholder for the same id, with the records but not the state, so it has to be resolved on its
// own.
XComponentPtr DelayedObject::clone() const
{
    if (m_resolved)
        return m_resolved->clone();
    auto copy = create(m_referenceId);
    copyAttributesTo(*copy);
    copy->transform = transform;
    copy->opacity = opacity;
    copy->fillPaint = fillPaint;
    copy->strokePaint = strokePaint;
    copy->lineStyle = lineStyle;
    copy->fillOpacity = fillOpacity;
    copy->strokeOpacity = strokeOpacity;
    copy->applyTransformAll = applyTransformAll;
    // The flags must travel with the values, because applyRecords() ignores a value whose flag is
    // not set.
    copy->m_fillPaintSet = m_fillPaintSet;
    copy->m_strokePaintSet = m_strokePaintSet;
    copy->m_lineStyleSet = m_lineStyleSet;
    copy->m_fillOpacitySet = m_fillOpacitySet;
    copy->m_strokeOpacitySet = m_strokeOpacitySet;
    copy->m_opacitySet = m_opacitySet;
    return copy;
}

// Without content the unit square stands in, here as in getShape() and updateShape().
QRectF DelayedObject::getBounds2D()
{
    return m_resolved ? m_resolved->getBounds2D() : UNIT_RECT;
}

GeneralPath DelayedObject::getShape() const
{
    return m_resolved ? m_resolved->getShape() : unitOutline();
}

// Stays the same after resolving; the kind of the content has to be asked of the resolved object.
QString DelayedObject::getTypeName() const
{
    return QStringLiteral("DelayedObject");
}

void DelayedObject::paintContent(QPainter &graphics, bool flag)
{
    // An unresolved or missing reference draws nothing.
    if (m_resolved)
        m_resolved->paintContent(graphics, flag);
}

// Ignored, because the outline comes from the referenced element.
void DelayedObject::setShape(const GeneralPath &) {}

GeneralPathD DelayedObject::updateShape()
{
    if (m_resolved)
        return m_resolved->updateShape();
    return ShapeBuilder::rectangleD(0.0, 0.0, 1.0, 1.0);
}

// Once resolved, the change goes straight to the targets and is not recorded. Before that the last
// call wins, and null counts as a value.
void DelayedObject::setFillPaint(const PaintAgentPtr &paint)
{
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            target->setFillPaint(paint);
        return;
    }
    fillPaint = paint;
    m_fillPaintSet = true;
}

void DelayedObject::setStrokePaint(const PaintAgentPtr &paint)
{
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            target->setStrokePaint(paint);
        return;
    }
    strokePaint = paint;
    m_strokePaintSet = true;
}

void DelayedObject::setLineStyle(const GenericStrokePtr &style)
{
    // Unlike a paint, a null line style is no change and leaves an earlier record standing.
    if (!style)
        return;
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            target->setLineStyle(style);
        return;
    }
    lineStyle = style;
    m_lineStyleSet = true;
}

void DelayedObject::setFillOpacity(float value)
{
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            target->setFillOpacity(value);
        return;
    }
    // Recorded values are held to 0..1, so 1.5 is kept as 1.
    fillOpacity = clamped(value);
    m_fillOpacitySet = true;
}

void DelayedObject::setStrokeOpacity(float value)
{
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            target->setStrokeOpacity(value);
        return;
    }
    strokeOpacity = clamped(value);
    m_strokeOpacitySet = true;
}

void DelayedObject::multiplyOpacity(float factor)
{
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            target->multiplyOpacity(factor);
        return;
    }
    // Factors add up over calls: 0.5 and then 0.5 leaves 0.25.
    opacity = clamped(opacity * factor);
    m_opacitySet = true;
}

// Adds to the transform instead of replacing it, so passing the identity does not reset earlier
// changes.
void DelayedObject::setTransform(const std::optional<QTransform> &change)
{
    if (!change)
        return;
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            applyTransformTo(*target, *change);
        return;
    }
    TransformUtil::concatenate(transform, *change);
}

void DelayedObject::setTransformValues(const QTransform &change)
{
    setTransform(change);
}

void DelayedObject::setApplyTransformAll(bool value)
{
    if (m_resolved) {
        for (const XComponentPtr &target : changeTargets())
            target->setApplyTransformAll(value);
        return;
    }
    // Replayed only when true; a recorded false leaves the target's own setting.
    applyTransformAll = value;
}

// This and the transform methods below act on the content as a whole once there is any, not member
// by member through changeTargets(). Before that the base class handles the call on the
// placeholder.
void DelayedObject::scaleAbout(double sx, double sy, double px, double py)
{
    if (m_resolved)
        m_resolved->scaleAbout(sx, sy, px, py);
    else
        XComponent::scaleAbout(sx, sy, px, py);
}

void DelayedObject::rotateAbout(double angle, double px, double py)
{
    if (m_resolved)
        m_resolved->rotateAbout(angle, px, py);
    else
        XComponent::rotateAbout(angle, px, py);
}

void DelayedObject::shearAbout(double shx, double shy, double px, double py)
{
    if (m_resolved)
        m_resolved->shearAbout(shx, shy, px, py);
    else
        XComponent::shearAbout(shx, shy, px, py);
}

void DelayedObject::translate(double dx, double dy)
{
    if (m_resolved)
        m_resolved->translate(dx, dy);
    else
        XComponent::translate(dx, dy);
}

void DelayedObject::rotate(double angle)
{
    if (m_resolved)
        m_resolved->rotate(angle);
    else
        XComponent::rotate(angle);
}

void DelayedObject::scale(double sx, double sy)
{
    if (m_resolved)
        m_resolved->scale(sx, sy);
    else
        XComponent::scale(sx, sy);
}

void DelayedObject::shear(double shx, double shy)
{
    if (m_resolved)
        m_resolved->shear(shx, shy);
    else
        XComponent::shear(shx, shy);
}

void DelayedObject::flipHorizontal(float px, float py)
{
    if (m_resolved)
        m_resolved->flipHorizontal(px, py);
    else
        XComponent::flipHorizontal(px, py);
}

void DelayedObject::flipVertical(float px, float py)
{
    if (m_resolved)
        m_resolved->flipVertical(px, py);
    else
        XComponent::flipVertical(px, py);
}

// This and the setters below drop their value in every state, even when resolved, so the copy
// keeps what the definition gave it.
void DelayedObject::setLocked(bool) {}

void DelayedObject::setStrokeControl(int) {}

void DelayedObject::setAntiAliasing(bool) {}

void DelayedObject::setArrowStyles(const QList<ArrowStyle> &) {}

void DelayedObject::setClip(const std::optional<GeneralPath> &) {}
