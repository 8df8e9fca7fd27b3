#pragma once

#include "DocumentTextRead.h"

#include "util/WarningCollector.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"

#include <QString>

// Reads a document text with the standard registry and answers the
// elements of its first page; the reason of a failed read and the warnings
// stay for the test to look at.
struct MarkerDocumentRead
{
    MarkerDocumentRead() : context(ElementRegistry::standard(), &warnings) {}

    XComponentList elements(const QString &xml) { return readFirstPageElements(context, xml, &reason); }

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};
