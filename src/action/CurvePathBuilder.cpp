/*
 * Moves a control or the end of the last cubic: each drag step writes the point both to the local
 * copy, which is drawn, and to the tool's list, from which the release rebuilds the path.
 */
#include "action/CurvePathBuilder.h"

#include "action/CurveTool.h"
#include "gui/CanvasPanel.h"
#include "util/GeneralPath.h"

#include <QPainterPath>

CurvePathBuilder::CurvePathBuilder(CurveTool &tool, std::unique_ptr<CurveSegmentMode> replaced, int index,
                                   const std::array<QPoint, 4> &cubic)
    : CurveSegmentMode(tool), m_replaced(std::move(replaced)), m_index(index), m_cubic(cubic)
{
}

CurvePathBuilder::~CurvePathBuilder()
{
    m_shown.erase();
}

void CurvePathBuilder::drag(QPoint point, bool)
{
    const int last = int(tool.getPoints().size()) - 1;
    // Maps the list index to a place in the cubic: with 7 points and index 4, 3 - (6 - 4) = 1,
    // control 1. Place 0, the start, is refused because the previous segment ends there.
    const int corner = 3 - (last - m_index);
    if (corner < 1 || corner > 3)
        return;
    m_shown.erase();
    m_cubic[std::size_t(corner)] = point;
    tool.setPoint(m_index, point);
    showCubic();
}

void CurvePathBuilder::showCubic()
{
    CanvasPanel *canvas = tool.getCanvas();
    if (!canvas)
        return;
    const QPointF origin(tool.getOrigin());
    const auto at = [&](std::size_t i) { return QPointF(m_cubic[i]) + origin; };
    QPainterPath cubic(at(0));
    cubic.cubicTo(at(1), at(2), at(3));
    m_shown.show(canvas, OverlayItem::shape(cubic, canvas->getXorColor(), canvas->getXorStroke()));
    m_shown.show(canvas, OverlayFeedback::line(*canvas, at(0), at(1), tool.getHandleColor()));
    m_shown.show(canvas, OverlayFeedback::line(*canvas, at(3), at(2), tool.getHandleColor()));
}

void CurvePathBuilder::release(QPoint)
{
    m_shown.erase();
    tool.rebuildPath();
}

std::unique_ptr<CurveSegmentMode> CurvePathBuilder::takeReplacedMode()
{
    // Leaves m_replaced null, so a second call returns null.
    return std::move(m_replaced);
}
