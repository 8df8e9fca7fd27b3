#pragma once

// Reading and writing whole documents over the standard tables of the
// format, for the pattern tests.

#include "util/WarningCollector.h"
#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QImage>
#include <QString>

namespace patternfmt {

// One read with a collector of its own.
class DocumentRead
{
public:
    DocumentRead();

    // The presentation of the document xml; null when the read fails
    // (reason then says why).
    PresentationModelPtr read(const QString &xml);
    // The elements of the first page of xml.
    XComponentList elements(const QString &xml);

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};

// "<zdq xmlns=...>" + content + "</zdq>".
QString zdq(const QString &content);
// "<svg xmlns=...>" + content + "</svg>".
QString svg(const QString &content);

// The presentation written as a zdq document.
QString writtenText(const PresentationModel &presentation);
// A presentation of one page that holds the elements.
PresentationModelPtr presentationOf(const XComponentList &elements);

// The elements painted in order on a white ARGB32 premultiplied image,
// scaled by scale.
QImage paintOnWhite(const XComponentList &elements, int width, int height, double scale = 1.0);

} // namespace patternfmt
