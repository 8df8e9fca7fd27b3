#pragma once

#include "format/Delayable.h"
#include "xcomponent/XComponent.h"

#include <QString>

// The placeholder a handler puts where an element refers to an element that
// is defined later in the file. It holds the id it stands for and, once
// resolved, the copy that replaces it.
//
// Until then the changes the handlers make on it are recorded instead of
// applied: fill paint, stroke paint, line style, the two opacities (clamped),
// the opacity factor, the transform (changes are concatenated onto its own)
// and the paint binding (apply-transform-all); other changes do nothing. Its
// bounds and outline are the rectangle (0, 0, 1, 1). Once resolved, changes
// go to the copy (for a group copy, to its members) and bounds and outline
// are the copy's.
//
// The reader replaces each resolved placeholder in the pages by its copy and
// removes the unresolved ones; none stays in a document.
class DelayedObject : public XComponent, public Delayable
{
public:
    explicit DelayedObject(const QString &referenceId);

    static std::shared_ptr<DelayedObject> create(const QString &referenceId);

    const QString &getReferenceId() const { return m_referenceId; }
    bool isResolved() const { return m_resolved != nullptr; }
    // The copy that replaces the placeholder, or null.
    const XComponentPtr &getResolvedObject() const { return m_resolved; }

    // Looks the id up in the read's context. For an element found there
    // (for a placeholder found there, its copy, resolving it first), the
    // placeholders inside it are resolved and replaced first (the one that
    // closes a reference cycle, met while it is itself being resolved, stays
    // unresolved and is removed), then it is copied with fresh identifiers and the records are
    // applied to the copy: stroke paint, fill paint, line style, fill
    // opacity, stroke opacity, opacity factor, the transform unless it is
    // the identity, the paint binding when set. The copied elements count
    // against the read's element budget. Nothing found: the placeholder
    // stays unresolved. Calling it again does nothing.
    void resolve(ReadContext &context) override;

    // --- Element ------------------------------------------------------------

    // The copy's copy when resolved, else a placeholder for the same id with
    // the same records.
    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override;
    // "DelayedObject".
    QString getTypeName() const override;
    void paintContent(QPainter &graphics, bool flag) override;
    void setShape(const GeneralPath &shape) override;
    GeneralPathD updateShape() override;

    // Recorded, or passed on once resolved.
    void setFillPaint(const PaintAgentPtr &paint) override;
    void setStrokePaint(const PaintAgentPtr &paint) override;
    void setLineStyle(const GenericStrokePtr &lineStyle) override;
    void setFillOpacity(float opacity) override;
    void setStrokeOpacity(float opacity) override;
    void multiplyOpacity(float factor) override;
    void setTransform(const std::optional<QTransform> &transform) override;
    void setTransformValues(const QTransform &transform) override;
    void setApplyTransformAll(bool applyTransformAll) override;
    void scaleAbout(double sx, double sy, double px, double py) override;
    void rotateAbout(double angle, double px, double py) override;
    void shearAbout(double shx, double shy, double px, double py) override;
    void translate(double dx, double dy) override;
    void rotate(double angle) override;
    void scale(double sx, double sy) override;
    void shear(double shx, double shy) override;
    void flipHorizontal(float px, float py) override;
    void flipVertical(float px, float py) override;

    // Ignored.
    void setLocked(bool locked) override;
    void setStrokeControl(int strokeControl) override;
    void setAntiAliasing(bool antiAliasing) override;
    void setArrowStyles(const QList<ArrowStyle> &arrowStyles) override;
    void setClip(const std::optional<GeneralPath> &clip) override;

private:
    enum class State { Unresolved, Resolving, Resolved, Missing };

    // The elements a change is passed on to: the copy, or its members when
    // it is a group.
    XComponentList changeTargets() const;
    void applyRecords();
    static void applyTransformTo(XComponent &element, const QTransform &transform);

    QString m_referenceId;
    XComponentPtr m_resolved;
    State m_state = State::Unresolved;
    bool m_fillPaintSet = false;
    bool m_strokePaintSet = false;
    bool m_lineStyleSet = false;
    bool m_fillOpacitySet = false;
    bool m_strokeOpacitySet = false;
    bool m_opacitySet = false;
};
