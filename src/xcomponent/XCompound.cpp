/*
 * Implements an element made of an ordered list of members, with no outline, paints or placement
 * of its own. Geometry and style setters are handed on to the members, while bounds, outline and
 * hit tests are worked out from them on each call, so a moved member leaves nothing stale here.
 * Members stand directly in page coordinates. Shear, rotate and scale without a given point first
 * fix one centre and then use their About form, which keeps the members' arrangement. Edits of the
 * member list end in membersChanged, which drops the group's cached rendering and then tells the
 * listeners.
 */
#include "xcomponent/XCompound.h"

#include "paint/PaintAgentFactory.h"
#include "util/GraphicUtilities.h"
#include "util/MathUtil.h"

#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

// The rectangle from the smallest to the largest edges of the members'
// rectangles (bounds of a zero width or height count too); the empty
// rectangle for no members.
QRectF unionOf(const XComponentList &members, const std::function<QRectF(XComponent &)> &boundsOf)
{
    if (members.isEmpty())
        return QRectF();
    // Starting from the first member rather than from an empty rectangle keeps the origin out of
    // the result: members spanning x 100..150 and 200..260 give 100..260, not 0..260.
    QRectF first = boundsOf(*members.first());
    double left = first.left(), top = first.top(), right = first.right(), bottom = first.bottom();
    for (qsizetype i = 1; i < members.size(); ++i) {
        const QRectF r = boundsOf(*members[i]);
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// QRect's right and bottom are inclusive, and so is the constructor from two corners, so the edges
// go through unchanged: x 0 width 10 (right 9) and x 20 width 5 (right 24) give x 0 width 25.
QRect unionOf(const QList<QRect> &rects)
{
    if (rects.isEmpty())
        return QRect();
    int left = rects.first().left(), top = rects.first().top();
    int right = rects.first().right(), bottom = rects.first().bottom();
    for (const QRect &r : rects) {
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QString XCompound::typeName()
{
    return QStringLiteral("Group");
}

QColor XCompound::frameColor()
{
    return QColor(0, 102, 255);
}

const PaintAgentPtr &XCompound::framePaint()
{
    // Made on the first call and then shared by all callers, so the returned reference stays
    // valid.
    static const PaintAgentPtr paint = PaintAgentFactory::createDefaultPaintAgent(frameColor());
    return paint;
}

QColor XCompound::memberFrameColor()
{
    return QColor(255, 153, 153);
}

XCompound::XCompound()
{
    // Outline paints live in the members: setStrokePaint hands them on and stores nothing here.
    strokePaint.reset();
}

// A deep copy: the members are cloned too, so editing the copy leaves the original's members
// alone.
XComponentPtr XCompound::clone() const
{
    auto copy = std::make_shared<XCompound>();
    copyAttributesTo(*copy);
    XComponentList members;
    members.reserve(children.size());
    for (const XComponentPtr &child : children)
        members.append(child->clone());
    // Assigned directly, since a new copy has no listeners to tell.
    copy->children = members;
    // copyAttributesTo leaves the clip out, so it is carried over here.
    copy->setClip(getClip());
    return copy;
}

bool XCompound::intersectsPoint(double x, double y)
{
    return std::any_of(children.begin(), children.end(),
                       [&](const XComponentPtr &child) { return child->intersectsPoint(x, y); });
}

QRectF XCompound::getBounds2D()
{
    return unionOf(children, [](XComponent &child) { return child.getBounds2D(); });
}

void XCompound::shear(double shx, double shy)
{
    // The centre is taken once, before any member moves; taken per member it would drift as the
    // bounds change.
    const QPointF centre = boundsCentre();
    shearAbout(shx, shy, centre.x(), centre.y());
}

// Keeps the members' relative opacities: 1.0 and 0.5 times 0.5 become 0.5 and 0.25. setFillOpacity
// and setStrokeOpacity instead give all members the same value.
void XCompound::multiplyOpacity(float factor)
{
    for (const XComponentPtr &child : children)
        child->multiplyOpacity(factor);
}

GeneralPath XCompound::getShape() const
{
    GeneralPath outline(GeneralPath::WIND_NON_ZERO);
    // Passing false starts each member as a separate subpath; true would join it to the previous
    // one with a line.
    for (const XComponentPtr &child : children)
        outline.append(child->getTransformedShape(), false);
    return outline;
}

// The flag is kept on the group as well as on the present members; a member inserted later keeps
// its own.
void XCompound::setLocked(bool value)
{
    XComponent::setLocked(value);
    for (const XComponentPtr &child : children)
        child->setLocked(value);
}

QString XCompound::getTypeName() const
{
    return typeName();
}

bool XCompound::isPatternDirty()
{
    return std::any_of(children.begin(), children.end(),
                       [](const XComponentPtr &child) { return child->isPatternDirty(); });
}

void XCompound::scaleAbout(double sx, double sy, double px, double py)
{
    for (const XComponentPtr &child : children)
        child->scaleAbout(sx, sy, px, py);
}

void XCompound::rotateAbout(double angle, double px, double py)
{
    for (const XComponentPtr &child : children)
        child->rotateAbout(angle, px, py);
}

void XCompound::translate(double dx, double dy)
{
    for (const XComponentPtr &child : children)
        child->translate(dx, dy);
}

void XCompound::rotate(double angle)
{
    const QPointF centre = boundsCentre();
    rotateAbout(angle, centre.x(), centre.y());
}

void XCompound::flipHorizontal(float px, float py)
{
    for (const XComponentPtr &child : children)
        child->flipHorizontal(px, py);
}

void XCompound::setFillOpacity(float value)
{
    for (const XComponentPtr &child : children)
        child->setFillOpacity(value);
}

void XCompound::setStrokeControl(int value)
{
    for (const XComponentPtr &child : children)
        child->setStrokeControl(value);
}

void XCompound::setFillPaint(const PaintAgentPtr &paint)
{
    for (const XComponentPtr &child : children)
        child->setFillPaint(paint);
}

void XCompound::setLineStyle(const GenericStrokePtr &style)
{
    for (const XComponentPtr &child : children)
        child->setLineStyle(style);
}

void XCompound::copyAttributesTo(XComponent &target) const
{
    target.setDepth(depth);
    target.setBackgroundFill(backgroundFill);
    target.setLocked(locked);
    target.setLazyArea(lazyArea);
    target.setLink(getLink(), getLinkTarget());
    target.setTooltip(getTooltip());
    // The opacity goes only to another group. It is a protected field, reachable here only through
    // this class's own type, hence the cast.
    if (auto *group = dynamic_cast<XCompound *>(&target))
        group->opacity = opacity;
    target.setVisible(visible);
    if (filter)
        target.setFilter(filter);
    target.setFlagReserved(flagReserved);
}

void XCompound::paintContent(QPainter &graphics, bool flag)
{
    if (disposed)
        return;
    // Filled first so that it lies behind the members, gaps between them included.
    if (hasBackgroundFill())
        graphics.fillRect(getHitBounds(), backgroundFill);
    // A member may be removed while the group paints (a listener reacting
    // to a change): paint from a copy of the list.
    const XComponentList members = children;
    // Later members cover earlier ones. paintElement, unlike a direct paintContent, applies each
    // member's own clip and filter.
    for (const XComponentPtr &child : members)
        paintElement(*child, graphics, flag);
}

// Ignored: the outline is derived from the members.
void XCompound::setShape(const GeneralPath &)
{
}

// Each member gets the same values in place of its own, whereas translate or scaleAbout build on
// what each member has.
void XCompound::setTransformValues(const QTransform &values)
{
    for (const XComponentPtr &child : children)
        child->setTransformValues(values);
}

void XCompound::setAntiAliasing(bool value)
{
    for (const XComponentPtr &child : children)
        child->setAntiAliasing(value);
}

void XCompound::setArrowStyles(const QList<ArrowStyle> &styles)
{
    for (const XComponentPtr &child : children)
        child->setArrowStyles(styles);
}

bool XCompound::refreshPattern()
{
    bool changed = false;
    // The call stands before the "or" so that every member is refreshed; the other way round, the
    // first true would skip the rest.
    for (const XComponentPtr &child : children)
        changed = child->refreshPattern() || changed;
    return changed;
}

void XCompound::shearAbout(double shx, double shy, double px, double py)
{
    for (const XComponentPtr &child : children)
        child->shearAbout(shx, shy, px, py);
}

void XCompound::scale(double sx, double sy)
{
    const QPointF centre = boundsCentre();
    // The fixed point is rounded to whole units, unlike in shear and rotate, so the centre itself
    // can shift: 10.4 scaled by 2 about 10 lands at 10.8.
    scaleAbout(sx, sy, MathUtil::roundToInt(centre.x()), MathUtil::roundToInt(centre.y()));
}

void XCompound::flipVertical(float px, float py)
{
    for (const XComponentPtr &child : children)
        child->flipVertical(px, py);
}

void XCompound::setStrokeOpacity(float value)
{
    for (const XComponentPtr &child : children)
        child->setStrokeOpacity(value);
}

void XCompound::setStrokePaint(const PaintAgentPtr &paint)
{
    for (const XComponentPtr &child : children)
        child->setStrokePaint(paint);
}

void XCompound::elementChanged(const XComponentPtr &element)
{
    for (const XComponentPtr &child : children)
        child->elementChanged(element);
}

// Ignored: a group is placed by moving its members.
void XCompound::setTransform(const std::optional<QTransform> &)
{
}

void XCompound::setApplyTransformAll(bool value)
{
    for (const XComponentPtr &child : children)
        child->setApplyTransformAll(value);
}

GeneralPathD XCompound::updateShape()
{
    GeneralPathD outline(GeneralPathD::WIND_NON_ZERO);
    for (const XComponentPtr &child : children)
        outline.append(child->getTransformedShape(), false);
    return outline;
}

// The same as getBounds2D, because a group's own coordinates are page coordinates.
QRectF XCompound::getLocalBounds2D() const
{
    return unionOf(children, [](XComponent &child) { return child.getBounds2D(); });
}

bool XCompound::isApplyTransformAll() const
{
    return true;
}

bool XCompound::hasFillPaint() const
{
    return std::any_of(children.begin(), children.end(),
                       [](const XComponentPtr &child) { return child->hasFillPaint(); });
}

QRect XCompound::getHitBounds()
{
    return GraphicUtilities::integerBounds(getBounds2D());
}

QRect XCompound::getRepaintBounds()
{
    QList<QRect> parts;
    parts.reserve(children.size() + 1);
    for (const XComponentPtr &child : children)
        parts.append(child->getRepaintBounds());
    // The group's own filter reaches beyond its members.
    if (hasFilterEffect())
        parts.append(XComponent::getRepaintBounds());
    return unionOf(parts);
}

void XCompound::dispose()
{
    // The list is emptied before the members are disposed, so a call coming back to the group
    // meanwhile finds none. Members held elsewhere as well are disposed too.
    const XComponentList members = children;
    children.clear();
    for (const XComponentPtr &child : members)
        child->dispose();
    XComponent::dispose();
}

void XCompound::clearFilterResult()
{
    XComponent::clearFilterResult();
    for (const XComponentPtr &child : children)
        child->clearFilterResult();
}

void XCompound::updateNodes()
{
    for (const XComponentPtr &child : children)
        child->updateNodes();
}

void XCompound::invalidateRendering()
{
    // The base version clears only the group's rendering; the virtual one would also walk the
    // members, which invalidateRendering below already reaches.
    XComponent::clearFilterResult();
    for (const XComponentPtr &child : children)
        child->invalidateRendering();
}

void XCompound::prepareForPaint(QPainter &graphics)
{
    for (const XComponentPtr &child : children)
        child->prepareForPaint(graphics);
}

const XComponentList &XCompound::getChildren() const
{
    return children;
}

// Drops nulls and keeps the first of any duplicates: a, b, null, a becomes a, b. The new list is
// built apart, so passing the group's own list works.
void XCompound::setChildren(const XComponentList &list)
{
    XComponentList members;
    members.reserve(list.size());
    QSet<const XComponent *> seen;
    for (const XComponentPtr &element : list) {
        if (element && !seen.contains(element.get())) {
            seen.insert(element.get());
            members.append(element);
        }
    }
    children = members;
    membersChanged();
}

void XCompound::addChild(const XComponentPtr &element)
{
    insertChild(element, children.size());
}

void XCompound::insertChild(const XComponentPtr &element, qsizetype index)
{
    if (!element || children.contains(element))
        return;
    // An index out of range goes to the nearest end: with three members, 7 appends and -1 inserts
    // at the front.
    children.insert(std::clamp<qsizetype>(index, 0, children.size()), element);
    membersChanged();
}

void XCompound::insertFirst(const XComponentPtr &element)
{
    insertChild(element, 0);
}

qsizetype XCompound::indexOfChild(const XComponentPtr &element) const
{
    return element ? children.indexOf(element) : -1;
}

qsizetype XCompound::replaceChild(const XComponentPtr &old, const XComponentPtr &replacement)
{
    const qsizetype index = indexOfChild(old);
    if (index < 0 || !replacement)
        return -1;
    // Refusing a replacement that is already another member keeps each element in the list at most
    // once. Replacing an element by itself is allowed and still notifies.
    if (replacement != old && children.contains(replacement))
        return -1;
    children[index] = replacement;
    membersChanged();
    return index;
}

// Answers the former position, which insertChild accepts to put the element back, or -1 for a
// non-member. The element is not disposed.
qsizetype XCompound::removeChild(const XComponentPtr &element)
{
    const qsizetype index = indexOfChild(element);
    if (index < 0)
        return -1;
    children.removeAt(index);
    membersChanged();
    return index;
}

QPointF XCompound::boundsCentre()
{
    return getBounds2D().center();
}

void XCompound::membersChanged()
{
    // Cleared before the listeners are told, so one that paints the group at once gets no stale
    // rendering. The members' own renderings stay, since only the list changed.
    XComponent::clearFilterResult();
    // Patterns made of this group render their tiles again.
    fireChanged();
}
