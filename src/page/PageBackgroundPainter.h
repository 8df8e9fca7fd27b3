#pragma once

#include <memory>

class QPainter;

// What a page paints behind its elements. `position` is the page's
// background position code.
class PageBackgroundPainter
{
public:
    virtual ~PageBackgroundPainter() = default;

    virtual void paint(QPainter &graphics, int width, int height, int position) = 0;

protected:
    PageBackgroundPainter() = default;
    PageBackgroundPainter(const PageBackgroundPainter &) = default;
    PageBackgroundPainter &operator=(const PageBackgroundPainter &) = default;
};

using PageBackgroundPainterPtr = std::shared_ptr<PageBackgroundPainter>;
