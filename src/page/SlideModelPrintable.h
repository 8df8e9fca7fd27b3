#pragma once

#include "page/SlideModel.h"

#include <QRectF>

#include <memory>

class SlideModelPrintable;
using SlideModelPrintablePtr = std::shared_ptr<SlideModelPrintable>;

// One page, or a region of it, as handed to print jobs and previews. For now
// it holds the page and the region; printing itself comes with the print path.
class SlideModelPrintable
{
public:
    explicit SlideModelPrintable(const SlideModelPtr &page);
    // An empty region means the whole page.
    SlideModelPrintable(const SlideModelPtr &page, const QRectF &region);

    const SlideModelPtr &getPage() const { return m_page; }
    const QRectF &getRegion() const { return m_region; }

private:
    SlideModelPtr m_page;
    QRectF m_region;
};
