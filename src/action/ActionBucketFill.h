#pragma once

#include "action/AbstractPaintAction.h"
#include "xcomponent/XComponentPtr.h"

#include <QCursor>
#include <QPoint>
#include <QString>

// The section fill tool: a left click fills the closed section of the
// drawing under the pointer, the region the elements containing the point
// have in common, less their outline bands and less every other element
// that overlaps it. When that is just the clicked element's interior, the
// element itself takes the tool's paint; otherwise a new shape without an
// outline, marked as a section, is put on the page. Each change is one
// undoable edit. A click on an unfilled section made earlier refills it, or
// deletes it when the tool has no paint. Locked elements are passed over
// (members of an unlocked group are not checked for it).
//
// The elements taking part are never changed: one drawn with normalised
// strokes gives its region and band from a copy moved to the pixel centres
// (by half a unit) and stroked precisely, as it is painted.
class ActionBucketFill : public AbstractPaintAction
{
    Q_OBJECT

public:
    static QString key();
    static QString cursorName();
    // The presentation name of the edits.
    static QString editName();
    // The hot spot of the tool's cursor.
    static QPoint cursorHotSpot();

    ActionBucketFill();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // As the base, then the property panel is hidden, the section-fill
    // cursor shown and the shared paint panel (registered under the tool's
    // key on the first activation) bound.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void deactivate() override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // The tool keeps a paint and an opacity of its own.
    void setAlpha(float alpha) override;
    void setPaintAgent(const PaintAgentPtr &paint) override;
    float getSectionAlpha() const { return sectionAlpha; }
    const PaintAgentPtr &getSectionPaint() const { return sectionPaint; }

    // Collects the element (a group: its members, last first) into `hits`
    // when its shape contains the point. 0: a filled element was hit, the
    // scan stops; 1: an unfilled section was refilled or deleted, the click
    // is done; -1: the scan goes on.
    int collectHit(const QPointF &point, XComponentList &hits, const XComponentPtr &element);
    // The elements that bound the section of the one hit element.
    XComponentList collectNeighboursOfOne(const XComponentPtr &element) const;
    // The section the hits (topmost first) have in common: made on the page,
    // or the topmost hit refilled. Nothing when there is none.
    void intersectSections(const XComponentList &hits);
    // The elements that bound `section`, made from the hits.
    XComponentList collectNeighbours(const XComponentPtr &section, const XComponentList &hits) const;
    // X less its outline band and the neighbours with theirs: X itself
    // without neighbours, else a new element (null when nothing is left).
    XComponentPtr subtractNeighbours(const XComponentList &neighbours, const XComponentPtr &element) const;
    // Gives the element the tool's paint and opacity, one recorded edit;
    // nothing when neither the tool nor the element has a paint.
    void refillElement(const XComponentPtr &element);

    const QCursor &getSectionCursor() const { return sectionCursor; }

private:
    void fillSingle(const XComponentPtr &element);
    // Puts the new section on the page on the layer, recorded.
    void placeSection(const XComponentPtr &section, int layer);
    // 1 when the unfilled section was deleted, -1 when it is not on the
    // page.
    int deleteSection(const XComponentPtr &element);

    QCursor sectionCursor;
    PaintAgentPtr sectionPaint;
    float sectionAlpha = 1.0f;
};
