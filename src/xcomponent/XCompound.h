#pragma once

#include "xcomponent/XComponent.h"

#include <QColor>
#include <QRect>
#include <QRectF>

// The group element: an ordered list of members (first painted first) that
// passes almost every operation on to them. A group has no outline paint of
// its own, and its own transform stays the identity, so its own coordinates
// are page coordinates: its outline is its members' page outlines and its
// bounds the union of theirs. An element is a member at most once.
class XCompound : public XComponent
{
public:
    // The type name, "Group".
    static QString typeName();

    // The frame colour of groups (0, 102, 255), a paint of it, and the
    // frame colour of their members (255, 153, 153).
    static QColor frameColor();
    static const PaintAgentPtr &framePaint();
    static QColor memberFrameColor();

    // An empty group without outline paint.
    XCompound();

    // A group of clones of the members, in the same order, with the
    // group-level attributes and the clip of this one.
    XComponentPtr clone() const override;
    bool intersectsPoint(double x, double y) override;
    // The union of the members' bounds; empty for an empty group.
    QRectF getBounds2D() override;
    // Shears the members about the centre of the bounds.
    void shear(double shx, double shy) override;
    void multiplyOpacity(float factor) override;
    // The members' page outlines, one sub-path after another (non-zero).
    GeneralPath getShape() const override;
    void setLocked(bool locked) override;
    QString getTypeName() const override;
    bool isPatternDirty() override;
    void scaleAbout(double sx, double sy, double px, double py) override;
    void rotateAbout(double angle, double px, double py) override;
    void translate(double dx, double dy) override;
    // Rotates the members about the centre of the bounds.
    void rotate(double angle) override;
    void flipHorizontal(float px, float py) override;
    void setFillOpacity(float opacity) override;
    void setStrokeControl(int strokeControl) override;
    // Hands the same paint to every member; the group keeps none.
    void setFillPaint(const PaintAgentPtr &paint) override;
    void setLineStyle(const GenericStrokePtr &lineStyle) override;
    // Copies only what belongs to the group itself: depth, background fill,
    // the locked and lazy-area flags, link and link target, tooltip,
    // opacity, visibility, the filter and the reserved flag. Paints, line
    // style and transform would land on the target's members and are not
    // copied.
    void copyAttributesTo(XComponent &target) const override;
    // The background fill over the bounds, then every member with its clip
    // and filter.
    void paintContent(QPainter &graphics, bool flag) override;
    // A group's outline is its members'; this does nothing.
    void setShape(const GeneralPath &shape) override;
    void setTransformValues(const QTransform &transform) override;
    void setAntiAliasing(bool antiAliasing) override;
    void setArrowStyles(const QList<ArrowStyle> &arrowStyles) override;
    // Refreshes every member's pattern; true when one of them changed.
    bool refreshPattern() override;
    void shearAbout(double shx, double shy, double px, double py) override;
    // Scales the members about the centre of the bounds, rounded to whole
    // numbers.
    void scale(double sx, double sy) override;
    void flipVertical(float px, float py) override;
    void setStrokeOpacity(float opacity) override;
    void setStrokePaint(const PaintAgentPtr &paint) override;
    void elementChanged(const XComponentPtr &element) override;
    // The group's transform stays the identity; this does nothing.
    void setTransform(const std::optional<QTransform> &transform) override;
    void setApplyTransformAll(bool applyTransformAll) override;
    // The members' page outlines (non-zero).
    GeneralPathD updateShape() override;
    // The union of the members' bounds (page coordinates, the group's own).
    QRectF getLocalBounds2D() const override;
    // Always true.
    bool isApplyTransformAll() const override;
    // True when a member has a fill paint.
    bool hasFillPaint() const override;
    // The integer box of the bounds.
    QRect getHitBounds() override;
    // The union of the members' repaint bounds, and with a filter effect of
    // the group's own its filter region grown by 10.
    QRect getRepaintBounds() override;
    // Disposes every member and empties the list.
    void dispose() override;
    void clearFilterResult() override;
    void updateNodes() override;
    void invalidateRendering() override;
    void prepareForPaint(QPainter &graphics) override;

    const XComponentList &getChildren() const override;
    // Takes the list, without null entries and repeated members.
    void setChildren(const XComponentList &children) override;

    // Appends element unless it is null or already a member.
    void addChild(const XComponentPtr &element);
    // Inserts element at index (kept within 0..size) unless it is null or
    // already a member.
    void insertChild(const XComponentPtr &element, qsizetype index);
    // Inserts element first unless it is null or already a member.
    void insertFirst(const XComponentPtr &element);
    // The member's index, -1 for null and non-members.
    qsizetype indexOfChild(const XComponentPtr &element) const;
    // Puts replacement where old is and answers that index; -1 (nothing
    // changed) when either is null, old is not a member or replacement is
    // another member already.
    qsizetype replaceChild(const XComponentPtr &old, const XComponentPtr &replacement);
    // Removes element and answers its former index, -1 when it was not a
    // member.
    qsizetype removeChild(const XComponentPtr &element);

private:
    QPointF boundsCentre();
    // The members changed: a cached rendering of the group is stale.
    void membersChanged();

    XComponentList children;
};
