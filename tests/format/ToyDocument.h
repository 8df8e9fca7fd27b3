#pragma once

// A small document vocabulary for the reader's tests, read over a table of
// the tests' own:
//   zdq   root: a presentation of the pages under "document.page.list";
//         loose elements become a page of their own; the presentation is
//         stored under the result key
//   page  a page (SlideModel) of the elements inside it (a page inside a page
//         is skipped)
//   g     a group (XCompound; a group inside a group is read)
//   rect, circle
//         a shape that keeps the property map it was read with; "id"
//         registers it, "fill" (a colour name) becomes its fill paint
//   use   a placeholder for href="#id", with "fill", "opacity", "dx"/"dy"
//         recorded on it
//   filter
//         a filter definition under its id with "count" primitives
//   filtered
//         a shape whose "filter" names a filter, assigned after the parse
// and the attribute parser "r" (a finite number, else rejected).

#include "util/WarningCollector.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/PropertyMap.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QList>

#include <memory>

class ToyShape : public XComponent
{
public:
    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    void paintContent(QPainter &, bool) override {}
    void setShape(const GeneralPath &newShape) override;
    GeneralPathD updateShape() override;

    PropertyMap properties;
    int filterRefreshes = 0;
    void updateFilterResult() override;

private:
    GeneralPath shape;
};

// The toy vocabulary with the framework's own entries ("style", "display").
const ElementRegistry &toyRegistry();

// One read over the toy table with a collector of its own.
class ToyReader
{
public:
    explicit ToyReader(const ReadLimits &limits = ReadLimits());

    // Parses xml (a whole document) as text.
    PresentationModelPtr readText(const QString &xml);
    // Reads a file (or any name) through the reader's opening rules, as a
    // plain or a compressed document.
    PresentationModelPtr readFile(const QString &name, bool compressed = false);

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};

// Every element in list and in the groups inside it, depth first.
XComponentList allElements(const XComponentList &list);
