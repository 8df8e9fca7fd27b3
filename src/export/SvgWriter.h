#pragma once

#include <QImage>
#include <QString>

class SlideModel;

// Pages as images: the renderer behind the thumbnail of a project archive
// and the page image files.
class SvgWriter
{
public:
    SvgWriter() = delete;

    // The image types of renderPageImage.
    static constexpr int TYPE_INT_ARGB = 2;  // 32-bit ARGB
    static constexpr int TYPE_3BYTE_BGR = 5; // 24-bit BGR
    static constexpr int TYPE_4BYTE_ABGR = 6; // 32-bit, alpha in its own byte

    // The page painted at the scales (sx, sy) into an image of
    // floor(width × sx + 0.5) by floor(height × sy + 0.5) pixels (at least
    // one each), with antialiasing and smooth image scaling; white under the
    // page unless transparent. Painting updates the elements' caches: call
    // it on the thread that paints the page. A type other than the three
    // above is taken as TYPE_INT_ARGB.
    static QImage renderPageImage(SlideModel &page, float sx, float sy, int type, bool transparent);
    // The same in the format the painter composes in
    // (Format_ARGB32_Premultiplied), for callers that convert once
    // themselves or need no other format.
    static QImage renderPagePixels(SlideModel &page, float sx, float sy, bool transparent);

    // The page as a PNG file (ARGB, transparent). The file is replaced only
    // when the whole image was written; false on failure.
    static bool writePagePng(SlideModel &page, const QString &path, float sx, float sy);
};
