#pragma once

#include "action/CurveSegmentMode.h"
#include "action/OverlayFeedback.h"

#include <array>
#include <memory>

// The mode while a point of the curve's last cubic is moved: the drag
// shows the cubic with its handle lines in XOR as the point follows the
// pointer, the release builds the path anew from the point lists. Keeps
// the mode it stands in for until the tool takes it back.
class CurvePathBuilder : public CurveSegmentMode
{
public:
    // `index` is the grabbed point's index in the tool's points; `cubic`
    // the start, control 1, control 2 and end of the last cubic.
    CurvePathBuilder(CurveTool &tool, std::unique_ptr<CurveSegmentMode> replaced, int index,
                     const std::array<QPoint, 4> &cubic);
    ~CurvePathBuilder() override;

    void drag(QPoint point, bool dragging) override;
    void release(QPoint point) override;
    // Nothing: a closure waits for the grab to end.
    void closePath() override {}
    bool showsTangent() const override { return false; }

    // The mode the grab stands in for; null once taken.
    std::unique_ptr<CurveSegmentMode> takeReplacedMode();

private:
    void showCubic();

    std::unique_ptr<CurveSegmentMode> m_replaced;
    int m_index;
    std::array<QPoint, 4> m_cubic;
    OverlayFeedback m_shown;
};
