#pragma once

#include "page/Printable.h"
#include "page/SlideModel.h"

#include <QRectF>

#include <memory>
#include <mutex>

class SlideModelPrintable;
using SlideModelPrintablePtr = std::shared_ptr<SlideModelPrintable>;

// One page, or a region of it, as handed to print jobs and previews: the
// page's own painting without any editing aid, its units (screen pixels at
// 96 per inch) mapped to points and the printed area centred on the paper.
// It reads the live page: print it on the GUI thread.
class SlideModelPrintable : public Printable
{
public:
    explicit SlideModelPrintable(const SlideModelPtr &page);
    // An empty region means the whole page.
    SlideModelPrintable(const SlideModelPtr &page, const QRectF &region);

    const SlideModelPtr &getPage() const { return m_page; }
    const QRectF &getRegion() const { return m_region; }

    // Paint the page into an off-screen image first (off by default).
    void setThroughImage(bool throughImage) { m_throughImage = throughImage; }
    bool isThroughImage() const { return m_throughImage; }
    // In fast-print mode (the default) the page paints with its own
    // antialiasing setting; out of it, always antialiased and smooth.
    void setFastPrint(bool fastPrint) override { m_fastPrint = fastPrint; }
    bool isFastPrint() const { return m_fastPrint; }

    // Centres the printed area on the paper at 0.75 points a unit, clipped
    // to the paper and to the region (or the page). A painter on a printer
    // works in device dots: it is first scaled to points.
    void print(QPainter &graphics, const PageFormat &format, int pageIndex) override;

    // The page in its own units: its colour unless it is the default
    // white, its background, the visible elements that meet the painter's
    // clip, its border.
    void paintPage(QPainter &graphics, SlideModel &page) const;
    // The same painted into a white image of the page's size first, which
    // is then drawn at (0, 0).
    void paintPageThroughImage(QPainter &graphics, SlideModel &page) const;

    // A unit of the page in points.
    static constexpr double POINTS_PER_UNIT = 0.75;

private:
    void setQualityHints(QPainter &graphics, const SlideModel &page) const;

    SlideModelPtr m_page;
    QRectF m_region;
    bool m_throughImage = false;
    bool m_fastPrint = true;
    // Held while printing: a print job and a preview may both paint it.
    std::mutex m_printing;
};
