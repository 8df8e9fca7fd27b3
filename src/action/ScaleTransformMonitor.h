#pragma once

#include "action/FreeTransformMonitor.h"
#include "action/TransformHandles.h"

// Resizes the element about the side or corner opposite the handle: by
// 1 + (pointer offset from the press) / (size at the press + 1) along the
// axes the handle moves, whatever the number of steps. The corner handles
// resize both ways, and with CTRL held keep the aspect ratio by taking the
// smaller growth for both; the middle bars resize one way only.
class ScaleTransformMonitor : public FreeTransformMonitor
{
public:
    // The modes: which factors a step changes.
    static constexpr int VERTICAL = 0;
    static constexpr int HORIZONTAL = 1;
    static constexpr int BOTH = 2;

    // The text a corner handle shows at the press.
    static QString aspectRatioHint();

    // From the handle under the press point (x, y); any handle but a corner
    // or a bar resizes both ways about the centre.
    ScaleTransformMonitor(int x, int y, const XComponentPtr &object, TransformHandle handle);

    void drag(const CMouseEvent &event) override;
    QString getName() const override;

    int getMode() const { return mode; }
    int getAnchorX() const { return anchorX; }
    int getAnchorY() const { return anchorY; }
    int getXSign() const { return xSign; }
    int getYSign() const { return ySign; }
    double getTotalSx() const { return totalSx; }
    double getTotalSy() const { return totalSy; }
    double getPrevFx() const { return prevFx; }
    double getPrevFy() const { return prevFy; }

private:
    int anchorX = 0;
    int anchorY = 0;
    double prevFx = 0.0;
    double prevFy = 0.0;
    double totalSx = 1.0;
    double totalSy = 1.0;
    int mode = BOTH;
    int xSign = 1;
    int ySign = 1;
    QRect startBounds;
};
