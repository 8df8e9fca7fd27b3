#pragma once

#include <QImage>
#include <QTransform>

class SlideModel;

// Paints a page into a large image in bands of rows at the same time, one
// painter on each band; each band paints only the elements that reach it,
// in the page's order, so the image is the one a single painter gives.
// Small images and pages of few elements are painted by one painter.
class BandedPagePainter
{
public:
    BandedPagePainter() = delete;

    // Paints the page through `pageToImage` into `image`, a
    // Format_ARGB32_Premultiplied image, with antialiasing and smooth image
    // scaling. Painting updates the elements' caches: call it on the thread
    // that paints the page.
    static void paint(SlideModel &page, QImage &image, const QTransform &pageToImage);

    // The number of bands for an image of that size and a page of that many
    // elements: 1 below the sizes where bands pay off.
    static int bandCount(const QSize &size, qsizetype elementCount);
};
