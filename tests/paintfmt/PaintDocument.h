#pragma once

// A small document vocabulary for reading paints, over a table of the
// tests' own that holds the paint entries of the format:
//   zdq, svg
//           root: the elements it holds (also inside "define" and "g") in
//           reading order, as one page of a presentation
//   define  a container whose elements are not drawn
//   g       a group with the common attributes
//   rect    a shape (XShape) of "x", "y", "width", "height" (10 x 10 by
//           default) with the common attributes; it has no stroke unless
//           one is given
// with the common attributes and value syntax of the format.

#include "util/WarningCollector.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QColor>
#include <QImage>
#include <QString>

const ElementRegistry &paintTestRegistry();

// One read over the test table with a collector of its own.
class PaintReader
{
public:
    PaintReader();

    // Parses xml (a whole document); the elements of the document.
    XComponentList read(const QString &xml);
    // read() of "<zdq>" + content + "</zdq>".
    XComponentList readContent(const QString &content);

    // The element read with that id.
    XComponentPtr element(const QString &id) const;

    WarningCollector warnings;
    ReadContext context;
    QString reason;
    PresentationModelPtr deck;
};

// The colour of a colour paint (an invalid colour for another paint).
QColor colorOf(const PaintAgentPtr &paint);

// The element painted alone on a transparent image of width x height.
QImage render(const XComponentPtr &element, int width, int height);
