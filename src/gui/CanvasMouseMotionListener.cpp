/*
 * Shows pointer feedback for a canvas: cursor marks and drag bands on its rulers, and the page
 * coordinates in the layer browser. A press stores the starting point, each drag replaces both
 * bands, measured from that point, and the release removes them. Bands are drawn by XOR, so a band
 * is removed by filling exactly the same rectangle again, which is why each one is remembered with
 * its ruler.
 */
#include "gui/CanvasMouseMotionListener.h"

#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/Ruler.h"
#include "util/MathUtil.h"

#include <cstdlib>

namespace {

// The band from the press to the pointer along one ruler, in view pixels:
// it starts at the press and reaches the pointer, to either side.
std::pair<int, int> bandExtent(int offset, int from, int to, float zoom)
{
    // With offset 10, press 20 and zoom 2 the start is 60. Dragging to 50 gives 60 for the length;
    // dragging back to 5 gives length 30 and moves the start to 30, so the band still ends at the
    // press.
    int start = MathUtil::roundToInt(float(offset + from) * zoom);
    const int length = std::abs(MathUtil::roundToInt(zoom * float(to - from)));
    if (to < from)
        start -= length;
    return {start, length};
}

} // namespace

void CanvasMouseMotionListener::mousePressed(const CMouseEvent &event)
{
    m_pressX = event.getX();
    m_pressY = event.getY();
}

void CanvasMouseMotionListener::mouseReleased(const CMouseEvent &event)
{
    Q_UNUSED(event);
    erase(m_horizontalBand);
    erase(m_verticalBand);
}

void CanvasMouseMotionListener::mouseClicked(const CMouseEvent &event)
{
    Q_UNUSED(event);
}

void CanvasMouseMotionListener::mouseEntered(const CMouseEvent &event)
{
    Q_UNUSED(event);
}

// Bands stay up when the pointer leaves during a drag; the release takes them down.
void CanvasMouseMotionListener::mouseExited(const CMouseEvent &event)
{
    Q_UNUSED(event);
}

void CanvasMouseMotionListener::mouseMoved(const CMouseEvent &event)
{
    if (CanvasPanel *canvas = event.getSource()) {
        const float zoom = float(canvas->getZoom());
        // Page to view: the offset is added before scaling, so page 40 with offset 10 at zoom 2
        // gives 100.
        const float x = zoom * float(event.getX() + canvas->getOffsetX());
        const float y = zoom * float(event.getY() + canvas->getOffsetY());
        for (Ruler *ruler : {canvas->getHorizontalRuler(), canvas->getVerticalRuler()}) {
            if (ruler)
                ruler->showCursorMark(x, y);
        }
    }
    LayerBrowser::showCoordinates(event.getX(), event.getY());
}

void CanvasMouseMotionListener::mouseDragged(const CMouseEvent &event)
{
    if (CanvasPanel *canvas = event.getSource()) {
        const float zoom = float(canvas->getZoom());
        // The old band must go before the new one is stored, or its rectangle would be lost and
        // its pixels would stay inverted.
        erase(m_horizontalBand);
        const auto [left, width] = bandExtent(canvas->getOffsetX(), m_pressX, event.getX(), zoom);
        m_horizontalBand = fill(canvas->getHorizontalRuler(), QRect(left, BAND_OFFSET, width, BAND_THICKNESS));
        erase(m_verticalBand);
        const auto [top, height] = bandExtent(canvas->getOffsetY(), m_pressY, event.getY(), zoom);
        m_verticalBand = fill(canvas->getVerticalRuler(), QRect(BAND_OFFSET, top, BAND_THICKNESS, height));
    }
    LayerBrowser::showCoordinates(event.getX(), event.getY());
}

void CanvasMouseMotionListener::erase(std::optional<Band> &band)
{
    // The guarded pointer is null if the ruler has been destroyed; then there is nothing to undo
    // and the record is just dropped.
    if (band && band->ruler)
        band->ruler->xorFillRect(band->rect);
    band.reset();
}

std::optional<CanvasMouseMotionListener::Band> CanvasMouseMotionListener::fill(Ruler *ruler, const QRect &rect)
{
    // No band is recorded where nothing was filled, as for a drag with no extent along this ruler.
    if (!ruler || rect.isEmpty())
        return std::nullopt;
    ruler->xorFillRect(rect);
    return Band{ruler, rect};
}
