#pragma once

#include <QPoint>

class CurveTool;

// How the curve tool turns one press, drag and release into a segment. The
// points are relative to the curve's origin. Each mode works on its tool.
class CurveSegmentMode
{
public:
    explicit CurveSegmentMode(CurveTool &tool) : tool(tool) {}
    virtual ~CurveSegmentMode() = default;
    CurveSegmentMode(const CurveSegmentMode &) = delete;
    CurveSegmentMode &operator=(const CurveSegmentMode &) = delete;

    // The pointer at `point`: at the press (dragging false) and at each drag
    // step (true); updates the preview of the segment.
    virtual void drag(QPoint point, bool dragging) = 0;
    // The release at `point`: adds the segment, if any, to the curve.
    virtual void release(QPoint point) = 0;
    // Closes the curve's path with this mode's kind of segment; the closure
    // is not kept in the curve's point lists.
    virtual void closePath() = 0;
    // Whether the tangent of the last segment is shown during a gesture.
    virtual bool showsTangent() const = 0;

protected:
    CurveTool &tool;
};
