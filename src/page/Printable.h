#pragma once

#include "page/PageFormat.h"

#include <memory>

class QPainter;

// What a print job asks of one of its pages: paint page `pageIndex` of the
// job on `graphics`, in points, with the origin at the top left of the page
// as `format` turns it (see PageFormat::getWidth). A page of the document,
// an element or a region of a page can stand in a print book this way.
//
// Print services may call print() on a thread of their own and more than
// once for the same page; a printable that reads live elements must only be
// printed on the GUI thread (PrintBook::snapshot records it there).
class Printable
{
public:
    virtual ~Printable() = default;

    virtual void print(QPainter &graphics, const PageFormat &format, int pageIndex) = 0;

protected:
    Printable() = default;
    Printable(const Printable &) = default;
    Printable &operator=(const Printable &) = default;
};

using PrintablePtr = std::shared_ptr<Printable>;
