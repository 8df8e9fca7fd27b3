#pragma once

#include "action/ActionToDrawNew.h"

#include <QRectF>
#include <QString>

// The freehand tool: the drag's pointer samples become a polyline in one
// shape element, relative to the press point. Samples closer than about 1.7
// units to the last one are dropped. While drawing, the element is painted
// on the overlay as it is, without its fill (an XOR preview would blank
// where the line crosses itself). The release makes the line an open
// outline, with point reduction a smoothed path of few points, and in
// ribbon mode the area the ribbon stroke covers along the smoothed path.
class FreehandTool : public ActionToDrawNew
{
    Q_OBJECT

public:
    static QString key();

    FreehandTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    void setPointReduction(bool on) { pointReduction = on; }
    bool isPointReduction() const { return pointReduction; }
    // The last sample taken, kept from one drawing to the next; -1 before
    // the first.
    int getLastSampleX() const { return lastSampleX; }
    int getLastSampleY() const { return lastSampleY; }
    // A setting the tool keeps at 4; nothing reads it.
    int getSpareSetting() const { return spareSetting; }

    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;
    void resetAction() override;

protected:
    ActionEditor *createEditor() override;

private:
    // Takes the painted preview off the overlay.
    void removePreview();
    // The element's outline becomes its ribbon area: the smoothed path
    // stroked with the ribbon stroke, round joins.
    void makeRibbon();
    // The page area the segment from `from` to `to` (relative to the press
    // point) paints, with room for the element's line.
    QRectF segmentArea(const QPointF &from, const QPointF &to) const;

    int lastSampleX = -1;
    int lastSampleY = -1;
    int spareSetting = 4;
    bool pointReduction = false;
};
