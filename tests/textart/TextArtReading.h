#pragma once

// Reading and saving whole documents with the program's own tables.

#include "util/WarningCollector.h"
#include "format/ReadContext.h"
#include "xcomponent/XComponent.h"

#include <QString>

struct Reading {
    Reading();

    // The elements of the first page of the document (none when the read
    // fails; reason then says why).
    XComponentList read(const QString &xml);
    // read of the body inside an "svg" root of width x height.
    XComponentList readSvg(const QString &body, int width = 200, int height = 200);

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};

// The document the program saves for one page holding the elements.
QString saved(const XComponentList &elements);
