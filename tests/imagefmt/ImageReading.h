#pragma once

// Reading images through a table of the tests' own: a root "zdq" (also
// "svg") that collects its children into one page, the standard entries of
// the paints,
// the framework, the common attributes, the shapes and the images.

#include "util/WarningCollector.h"
#include "format/ReadContext.h"
#include "xcomponent/XComponent.h"

#include <QString>

class ImageReading
{
public:
    // Relative references resolve against base (when not empty).
    explicit ImageReading(const QString &base = QString());

    // Reads body inside a root of that name and answers the elements of its
    // page (none when the read fails; reason then says why).
    XComponentList read(const QString &body, const QString &root = QStringLiteral("zdq"));
    // Reads a whole document.
    XComponentList readDocument(const QString &xml);

    QString warningText() const { return warnings.getText(); }

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};
