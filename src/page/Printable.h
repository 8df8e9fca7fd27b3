#pragma once

#include "page/PageFormat.h"

#include <QtGlobal>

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

    // Whether the printable may trade quality for speed (the default of a
    // preview); quality printing switches it off. Printables that print
    // one way only ignore it.
    virtual void setFastPrint(bool fastPrint) { Q_UNUSED(fastPrint) }

protected:
    Printable() = default;
    Printable(const Printable &) = default;
    Printable &operator=(const Printable &) = default;
};

using PrintablePtr = std::shared_ptr<Printable>;
