#pragma once

// Documents for the image and compound primitive tests: SVG or zdq text
// read with the standard tables, painted at 1:1 on white, and written back
// with the document writer.

#include "util/WarningCollector.h"
#include "filter/FeImageParam.h"
#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QImage>
#include <QString>

class ImageTestDocument
{
public:
    // Reads text (an SVG or zdq document) with the standard tables.
    explicit ImageTestDocument(const QString &text);

    bool isRead() const { return deck != nullptr; }
    const XComponentList &elements() const;
    // The element read under id, searched through groups.
    XComponentPtr element(const QString &id) const;
    // The first page painted onto a white image of size x size.
    QImage painted(int size = 200) const;
    // The presentation as the document writer writes it.
    QString written() const;

    WarningCollector warnings;
    ReadContext context;
    QString reason;
    PresentationModelPtr deck;
};

// The image primitives of element's filter (flattened), in order.
QList<FeImageParamPtr> imagePrimitives(const XComponentPtr &element);

// "<svg viewBox='0 0 200 200' ...>" + body + "</svg>".
QString svgDocument(const QString &body);
