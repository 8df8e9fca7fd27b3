#pragma once

#include "filter/FilterDefinition.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "util/SoftCleanupReference.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class XorOverlay;

// The base of every drawable element of a document: shapes, groups, text,
// text art and images. It holds what all elements share (identity,
// placement, paints and opacities, the line style, arrowheads, a clip, a
// filter with its cached rendering, link and tooltip texts, flags) and the
// virtual operations through which the canvas, the tools, the editors, the
// format and the undo records handle any element.
//
// Elements are held by std::shared_ptr (XComponentPtr); identity is the
// pointer, so an element is never copied by value: clone() makes a copy with
// a new identifier. Paints, strokes and filters are shared between elements
// and treated as immutable once shared.
//
// The element transform maps the element's own coordinates to page
// coordinates; the operations about a point work in page coordinates.
class XComponent : public std::enable_shared_from_this<XComponent>
{
public:
    XComponent(const XComponent &) = delete;
    XComponent &operator=(const XComponent &) = delete;
    virtual ~XComponent();

    // Stroke control of precise strokes; every other value strokes normalised.
    static constexpr int STROKE_PRECISE = 2;

    // --- Virtual operations -------------------------------------------------

    // A copy of the element with a new identifier (and no cached rendering).
    virtual XComponentPtr clone() const = 0;
    // True when the hit bounds meet the 4 x 4 square centred on (x, y).
    virtual bool intersectsPoint(double x, double y);
    // Bounds in page coordinates.
    virtual QRectF getBounds2D() = 0;
    // Shears about the transform's translation point.
    virtual void shear(double shx, double shy);
    // Multiplies the fill and outline opacities by factor (clamped).
    virtual void multiplyOpacity(float factor);
    // The outline in the element's own coordinates.
    virtual GeneralPath getShape() const = 0;
    // Full painting: clip, filter, content.
    virtual void paint(QPainter &graphics);
    virtual void setLocked(bool locked);
    // The kind's name: "GeomShape", "Group", "Image", "Text", "TextArt".
    virtual QString getTypeName() const = 0;
    // Recomputes the cached filter rendering (see getFilterResult).
    virtual void updateFilterResult();
    virtual int getStrokeControl() const;
    virtual bool isPatternDirty();
    // The operations about a point apply R = translate(p) . op . translate(-p)
    // after the element transform, so the point stays put on the page.
    virtual void scaleAbout(double sx, double sy, double px, double py);
    virtual void rotateAbout(double angle, double px, double py);
    virtual void translate(double dx, double dy);
    virtual void rotate(double angle);
    virtual void flipHorizontal(float px, float py);
    virtual void setFillOpacity(float opacity);
    virtual void setStrokeControl(int strokeControl);
    virtual void setFillPaint(const PaintAgentPtr &paint);
    // Ignores null.
    virtual void setLineStyle(const GenericStrokePtr &lineStyle);
    // Copies the attributes (never the identifier) onto target.
    virtual void copyAttributesTo(XComponent &target) const;
    // Outlines the clip, when there is one, in the given colour.
    virtual void drawClipOutline(QPainter &graphics, const QColor &color);
    // Paints the element itself (fill, outline, arrowheads) without clip and
    // filter. With flag true the element sets opacities itself.
    virtual void paintContent(QPainter &graphics, bool flag) = 0;
    virtual void paintPlain(QPainter &graphics);
    // Replaces the outline (own coordinates).
    virtual void setShape(const GeneralPath &shape) = 0;
    // Copies the six affine values of transform, then updateShape().
    virtual void setTransformValues(const QTransform &transform);
    virtual void setAntiAliasing(bool antiAliasing);
    // An empty list clears the arrowheads; otherwise each style is copied
    // from its three defining values and fitted to the outline.
    virtual void setArrowStyles(const QList<ArrowStyle> &arrowStyles);
    virtual bool refreshPattern();
    virtual bool isAntiAliasing() const;
    // The outline in page coordinates.
    virtual GeneralPathD getTransformedShape();
    virtual PaintAgentPtr getStrokePaint() const;
    virtual void shearAbout(double shx, double shy, double px, double py);
    virtual void scale(double sx, double sy);
    virtual void flipVertical(float px, float py);
    virtual void setStrokeOpacity(float opacity);
    virtual void setStrokePaint(const PaintAgentPtr &paint);
    virtual void elementChanged(const XComponentPtr &element);
    // The clip in the element's own coordinates; nullopt removes it.
    virtual void setClip(const std::optional<GeneralPath> &clip);
    // Takes the transform (identity for nullopt), then updateShape().
    virtual void setTransform(const std::optional<QTransform> &transform);
    virtual void setApplyTransformAll(bool applyTransformAll);
    // Recomputes what depends on the transform; answers the page outline.
    virtual GeneralPathD updateShape() = 0;
    // Bounds of getShape().
    virtual QRectF getLocalBounds2D() const;
    virtual bool isApplyTransformAll() const;
    virtual bool hasFillPaint() const;
    // Integer bounds of the page outline, widened to at least 4 x 4.
    virtual QRect getHitBounds();
    // What a change of the element needs repainted.
    virtual QRect getRepaintBounds();
    virtual PaintAgentPtr getFillPaint() const;
    // Drops the references to paints, stroke, filter, arrowheads and the
    // cached rendering and resets the transform; a disposed element paints
    // nothing. Calling it again does nothing more.
    virtual void dispose();
    virtual void clearFilterResult();
    virtual void updateNodes();

    // Forgets cached geometry and rendering so that the next paint rebuilds
    // them (the undo records and editors call it after a change).
    virtual void invalidateRendering();
    // Called with the target graphics before painting (text lays out against
    // it, groups pass it on); empty here.
    virtual void prepareForPaint(QPainter &graphics);
    // True for kinds that keep their transform apart from their geometry and
    // apply it when painting (images, text).
    virtual bool hasSeparateTransform() const;
    // The members of a container element (a group), in painting order;
    // none here.
    virtual const XComponentList &getChildren() const;
    // Replaces the members of a container element; ignored here.
    virtual void setChildren(const XComponentList &children);

    // --- Plain operations ---------------------------------------------------

    const QString &getId() const { return id; }
    // Ignores a null or empty text.
    void setId(const QString &newId);
    const QTransform &getTransform() const { return transform; }
    int getDepth() const { return depth; }
    void setDepth(int value) { depth = value; }
    // An invalid colour means no background fill.
    const QColor &getBackgroundFill() const { return backgroundFill; }
    void setBackgroundFill(const QColor &color) { backgroundFill = color; }
    bool hasBackgroundFill() const { return backgroundFill.isValid(); }
    const QString &getTooltip() const;
    void setTooltip(const QString &text);
    const QString &getLink() const;
    // The link target, "new" when none was set.
    QString getLinkTarget() const;
    void setLink(const QString &address, const QString &target);
    float getOpacity() const { return opacity; }
    float getFillOpacity() const { return fillOpacity; }
    float getStrokeOpacity() const { return strokeOpacity; }
    const GenericStrokePtr &getLineStyle() const { return lineStyle; }
    const QList<ArrowStyle> &getArrowStyles() const { return arrowStyles; }
    const FilterDefinitionPtr &getFilter() const { return filter; }
    // Sets the filter (null removes it) and drops the cached rendering.
    void setFilter(const FilterDefinitionPtr &newFilter);
    // The element carries a filter (set with it).
    bool hasFilterFlag() const { return hasFilter; }
    // A filter with at least one primitive.
    bool hasFilterEffect() const;
    // The cached rendering through the filter (null when none). The
    // rendering is held under the cache budget: once the budget dropped it,
    // it is null until the next paint renders it again.
    QImage getFilterImage() const;
    // The same as a handle, null when none (identity of the cached result).
    std::shared_ptr<const QImage> getFilterResult() const
    {
        return filterState ? filterState->image.peek() : nullptr;
    }
    // Where the cached rendering is drawn: this offset from the top left of
    // getPaintedFilterRegion() (kept with the rendering, so that a move of
    // the element moves the rendering exactly).
    QPointF getFilterImageOffset() const { return filterState ? filterState->imageOffset : QPointF(); }
    // The page rectangle the cached rendering covers when drawn; empty
    // without one.
    QRectF getFilterImageBounds();
    // Takes over the cached filtered rendering of source, drawn at the same
    // place relative to its filter region: for a copy of source that stands
    // where source stands, or that moves in a way the rendering follows.
    // Nothing when source holds no rendering.
    void takeOverRendering(const XComponent &source);
    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    bool isLocked() const { return locked; }
    bool isLazyArea() const { return lazyArea; }
    void setLazyArea(bool value) { lazyArea = value; }
    // When set, the paint picker takes the element's fill even where the
    // probe is not wholly inside its shape.
    bool isFillPick() const { return fillPick; }
    void setFillPick(bool value) { fillPick = value; }
    const QString &getReservedText() const;
    void setReservedText(const QString &text);
    bool isFlagReserved() const { return flagReserved; }
    void setFlagReserved(bool value) { flagReserved = value; }
    // The points and kinds updateNodes found (empty before).
    const QList<QPointF> &getNodePoints() const;
    const QList<int> &getNodeKinds() const;
    const std::optional<GeneralPath> &getClip() const;
    // Removes outline (own coordinates) from the clip; without a clip the
    // clip becomes the element's own outline minus outline.
    void excludeFromClip(const QPainterPath &outline);
    // Sets outline paint, fill paint and line style, in that order.
    void applyStyle(const PaintAgentPtr &strokePaint, const PaintAgentPtr &fillPaint,
                    const GenericStrokePtr &lineStyle);
    // Copy-on-write edits of the filter: the current filter object is never
    // changed, so an undo record holding it stays intact.
    void addFilterPrimitive(const FilterParamPtr &primitive);
    void removeFilterPrimitive(const FilterParamPtr &primitive);
    bool isDisposed() const { return disposed; }

    // --- Change notification --------------------------------------------------

    // Elements that want to hear when this one changes (a group of its
    // members); each is told through its elementChanged with this element.
    // Listeners are held weakly and told last registered first; a listener
    // may register or unregister during a notification (the ones registered
    // when it began are told).
    void addChangeListener(const XComponentPtr &listener);
    void removeChangeListener(const XComponentPtr &listener);
    bool hasChangeListeners() const;

    // The filter region in page coordinates as the filtered rendering is
    // painted: with applyTransformAll the region in own coordinates mapped
    // by the transform (its bounds), otherwise the region of the page
    // outline. Empty without a filter.
    QRectF getPaintedFilterRegion();

    // --- Shared values --------------------------------------------------------

    static QColor highlightColor();
    static const PaintAgentPtr &highlightPaint();
    static const PaintAgentPtr &markPaint();
    // The outline paint of a new element (black), shared by all of them.
    static const PaintAgentPtr &defaultStrokePaint();
    // The line style of a new element (width 1.0), shared by all of them.
    static const GenericStrokePtr &defaultLineStyle();
    static const QTransform &identityTransform();

    // --- Painting -------------------------------------------------------------

    // Paints element with its clip, through its filter when the filter has a
    // primitive, else with paintContent(graphics, flag). Nothing escapes.
    static void paintElement(XComponent &element, QPainter &graphics, bool flag);
    // Paints the cached filter rendering (made when missing) at the region's
    // origin. A rendering the size limits refuse paints the element unfiltered.
    static void paintWithFilter(XComponent &element, QPainter &graphics);

    // --- Cutting and stretching (page coordinates) ---------------------------

    // Cuts cutter out of element. Answers the element itself when the cut
    // does not apply, a new element for what remains, or null when nothing
    // remains; the removed part goes to collector (when given) with fillPaint
    // (when given) and, with setOpacity, the fill opacity opacity.
    static XComponentPtr cutElement(const XComponentPtr &element, const QPainterPath &cutter,
                                    XComponentList *collector, const PaintAgentPtr &fillPaint,
                                    bool setOpacity, float opacity, bool force);
    // Cuts a shape's fill and its painted outline separately into filled
    // pieces; a part whose flag (cutFill, cutOutline) is off is kept whole.
    // The fill's removed pieces take fillPaint, the outline's outlinePaint
    // (fillPaint when none is given).
    static XComponentPtr cutElementDeep(const XComponentPtr &element, const QPainterPath &cutter,
                                        XComponentList *collector, const PaintAgentPtr &fillPaint,
                                        bool setOpacity, float opacity, bool cutFill,
                                        bool cutOutline, const PaintAgentPtr &outlinePaint = {});
    // Cuts by clipping (for elements that are not reshaped, such as images):
    // answers a clone clipped to what remains, or null; a clone clipped to
    // the removed part goes to collector.
    static XComponentPtr splitByClip(const XComponentPtr &element, const QPainterPath &cutter,
                                     XComponentList *collector, const PaintAgentPtr &fillPaint,
                                     bool setOpacity, float opacity);
    // Maps the element's outline from fromBounds to toBounds (page
    // coordinates); groups stretch each member.
    static void stretchElement(const XComponentPtr &element, const QRectF &fromBounds,
                               const QRectF &toBounds);
    // Bends the element's outline (every end and control point, in page
    // coordinates) from the rectangle of the two corners into the envelope
    // of the edited sides (see EnvelopeWarp for the points and kinds); groups
    // bend each member. A shape keeps its transform: its page points are
    // warped and mapped back into its own coordinates, or with a transform
    // that cannot be inverted kept as page points under the identity.
    // Other kinds, and points that make no envelope, are left as they are.
    static void stretch(const XComponentPtr &element, const QList<QPoint> &points, const QPoint &upperLeft,
                        const QPoint &lowerRight, int kind);

    // --- Feedback -------------------------------------------------------------

    // Toggles the element's page outline on the view's overlay, in the
    // overlay's XOR colour and with the element's own line width, cap and
    // join (width 1.0 without a line style): the first call shows it, a
    // second one with the element unchanged removes it.
    static void drawOutlineXor(XorOverlay &overlay, XComponent &element);

protected:
    XComponent();

    // Applies R after the element transform, then updateShape().
    void applyAfterTransform(const QTransform &r);
    // Tells the listeners that this element changed.
    void fireChanged();
    // Keeps what updateNodes found: the outline's points and their kinds.
    void setNodes(const QList<QPointF> &points, const QList<int> &kinds);
    // Sets the clip without the filter result cleared (setClip does that).
    void storeClip(const std::optional<GeneralPath> &newClip);

    // Fields, in storage order.
    QString id;
    QColor backgroundFill;
    int depth = 0;
    float opacity = 1.0f;
    QTransform transform;
    QList<ArrowStyle> arrowStyles;
    FilterDefinitionPtr filter;
    PaintAgentPtr strokePaint;
    PaintAgentPtr fillPaint;
    GenericStrokePtr lineStyle;
    float fillOpacity = 1.0f;
    float strokeOpacity = 1.0f;
    int strokeControl = 0;
    bool antiAliasing = true;
    bool applyTransformAll = false;
    bool locked = false;
    bool lazyArea = false;
    bool visible = true;
    bool hasFilter = false;
    bool flagReserved = false;

    bool fillPick = false;
    bool disposed = false;
    std::vector<std::weak_ptr<XComponent>> changeListeners;

private:
    // The texts most elements leave empty, held apart to keep elements small.
    struct RareTexts {
        QString link;
        QString linkTarget = QStringLiteral("new");
        QString tooltip;
        QString reservedText;
    };
    RareTexts &rareTexts();
    // Null while every text has its default value.
    std::unique_ptr<RareTexts> texts;
    struct Nodes {
        QList<QPointF> points;
        QList<int> kinds;
    };
    // Null until updateNodes found nodes.
    std::unique_ptr<Nodes> nodes;
    // Null without a clip; never holds an empty one.
    std::unique_ptr<const std::optional<GeneralPath>> clip;

    // What a filter evaluation depended on: a failed evaluation is not
    // tried again until one of these changes.
    struct FilterInputs {
        FilterDefinitionPtr filter;
        PaintAgentPtr fillPaint;
        PaintAgentPtr strokePaint;
        GenericStrokePtr lineStyle;
        float fillOpacity = 1.0f;
        float strokeOpacity = 1.0f;
        QRectF localBounds;
        QSizeF regionSize;
        QTransform linearPart;

        bool operator==(const FilterInputs &) const = default;
    };
    FilterInputs currentFilterInputs();
    // The evaluation failed for the current inputs: it is not tried again.
    bool filterFailureHolds();

    // The cached rendering through the filter, where it is drawn, and the
    // outcome of the last evaluation that gave no image (Rendered when none
    // failed) with what it was computed from. Set and cleared through
    // updateFilterResult and clearFilterResult; made on the first
    // evaluation, so that elements without a filter stay small.
    struct FilterCache {
        SoftCleanupReference<const QImage> image;
        QPointF imageOffset;
        FilterRendering::Status failure = FilterRendering::Status::Rendered;
        std::unique_ptr<FilterInputs> failureInputs;
    };
    FilterCache &filterCache();
    std::unique_ptr<FilterCache> filterState;
};
