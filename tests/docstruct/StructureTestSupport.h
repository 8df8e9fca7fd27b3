#pragma once

// Reading and writing documents in the tests of the document structure.
//
// The probe table is the standard registrations of the framework, the
// common attributes and the document structure, with one drawable element
// of the tests' own: <xrect x y width height/> is a rectangle shape
// (0, 0, 10, 10 by default) with the common attributes.

#include "util/WarningCollector.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <ostream>

const ElementRegistry &probeRegistry();

// One read of a document text over a table, with a collector of its own.
class DocumentText
{
public:
    explicit DocumentText(const ElementRegistry &registry = probeRegistry(),
                          const ReadLimits &limits = ReadLimits());

    PresentationModelPtr read(const QString &xml);

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};

// The text the document writer writes for the presentation (failures
// raise the writer's exception).
QString writtenText(const PresentationModel &presentation);

// The elements of the presentation's page, and their page outlines' bounds.
const XComponentList &elementsOf(const PresentationModelPtr &presentation, int page = 0);
QRectF pageBounds(const XComponentPtr &element);

// Readable values in test messages.
void PrintTo(const QRectF &rect, std::ostream *out);
void PrintTo(const QPointF &point, std::ostream *out);
void PrintTo(const QString &text, std::ostream *out);
