#pragma once

#include "page/Printable.h"
#include "page/SlideModel.h"

#include <QRectF>

#include <memory>

class SlideModelPrintable;
using SlideModelPrintablePtr = std::shared_ptr<SlideModelPrintable>;

// One page, or a region of it, as handed to print jobs and previews. For now
// it holds the page and the region; its painting comes with the page
// printing, until then it prints nothing.
class SlideModelPrintable : public Printable
{
public:
    explicit SlideModelPrintable(const SlideModelPtr &page);
    // An empty region means the whole page.
    SlideModelPrintable(const SlideModelPtr &page, const QRectF &region);

    const SlideModelPtr &getPage() const { return m_page; }
    const QRectF &getRegion() const { return m_region; }

    void print(QPainter &graphics, const PageFormat &format, int pageIndex) override;

private:
    SlideModelPtr m_page;
    QRectF m_region;
};
