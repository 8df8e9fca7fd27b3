#pragma once

#include "gui/CMouseListener.h"
#include "gui/CMouseMotionListener.h"

#include <QPointer>
#include <QRect>

#include <optional>

class Ruler;

// The pointer read-out of a document window, listening to its canvas: a
// move puts the cursor mark on both rulers and the pointer's page position
// on the message bar; a drag marks the dragged extent since the press with a
// band on each ruler; the release takes the bands away. The rulers are those
// of the event's canvas.
class CanvasMouseMotionListener : public CMouseListener, public CMouseMotionListener
{
public:
    // Where the bands stand across their ruler.
    static constexpr int BAND_OFFSET = 8;
    static constexpr int BAND_THICKNESS = 8;

    CanvasMouseMotionListener() = default;

    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;
    void mouseClicked(const CMouseEvent &event) override;
    void mouseEntered(const CMouseEvent &event) override;
    void mouseExited(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;

private:
    struct Band
    {
        QPointer<Ruler> ruler;
        QRect rect;
    };

    // Fills the band's rectangle again, which takes it off its ruler.
    static void erase(std::optional<Band> &band);
    static std::optional<Band> fill(Ruler *ruler, const QRect &rect);

    int m_pressX = 0;
    int m_pressY = 0;
    std::optional<Band> m_horizontalBand;
    std::optional<Band> m_verticalBand;
};
