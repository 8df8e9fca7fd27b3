#pragma once

#include "page/SlideModel.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRectF>
#include <QRegion>

#include <optional>

class UndoManager;

// One page of the thumbnail strip, scaled down to fit a 100 x 75 box (or
// the label's own size), with a border that tells whether it is selected
// and, for the page a canvas shows, the outline of what the canvas's view
// shows.
//
// The page itself is rendered into an image that is kept: a refresh marks a
// part of the page (or all of it) to be rendered again at the next paint;
// selection, borders, scrolling and the view outline paint over the kept
// image without rendering the page.
class SlideThumb : public QLabel
{
    Q_OBJECT

public:
    static constexpr int BOX_WIDTH = 100;
    static constexpr int BOX_HEIGHT = 75;
    static constexpr int NORMAL_BORDER_WIDTH = 1;
    static constexpr int SELECTED_BORDER_WIDTH = 2;
    static QColor normalBorderColor() { return QColor(102, 102, 102); }
    static QColor selectedBorderColor() { return QColor(255, 102, 102); }

    explicit SlideThumb(const SlideModelPtr &page, QWidget *parent = nullptr);

    // Null after dispose.
    const SlideModelPtr &getPage() const { return m_page; }
    double getScaleX() const { return m_scaleX; }
    double getScaleY() const { return m_scaleY; }
    bool isFitted() const { return m_fitted; }

    // With the page's width and height positive: the scale that fits the
    // 100 x 75 box, and the label's fixed size the scaled page (truncated).
    // Otherwise nothing changes.
    void updateSize();
    // The same, fitted to the label's current size; sets `fitted`.
    void fitToCurrentSize();

    // The selected border (2 pixels) or the normal one (1 pixel).
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    // The element's bounds under the thumbnail scale; none for null.
    void setHighlight(const XComponentPtr &element);
    const std::optional<QRectF> &getHighlight() const { return m_highlight; }

    // The page part (page units) is rendered again at the next paint; none
    // renders all of it. Schedules the paint.
    void refresh(const std::optional<QRectF> &pageArea = std::nullopt);

    // Ends the page's use (SlideModel::dispose with the manager of the
    // document that owns it) and forgets the page.
    void dispose(UndoManager *undoManager);

    // How often the page was rendered, and the thumbnail pixels the last
    // rendering covered.
    int getRenderCount() const { return m_renderCount; }
    const QRegion &getLastRenderedRegion() const { return m_lastRendered; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyScale(double scale);
    // Renders the marked part of the page into the kept image.
    void renderPending();
    void paintViewOutline(QPainter &graphics) const;

    SlideModelPtr m_page;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    std::optional<QRectF> m_highlight;
    bool m_fitted = false;
    bool m_selected = false;

    QImage m_rendering;
    // What is to be rendered again, in thumbnail pixels.
    QRegion m_pending;
    bool m_renderAll = true;
    int m_renderCount = 0;
    QRegion m_lastRendered;
};
