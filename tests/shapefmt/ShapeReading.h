#pragma once

// Reading shapes through a table of the tests' own: a root "zdq" (also
// "svg") that collects its children into one page; the standard entries of
// the framework, the common attributes and the shapes; and stand-ins for
// values other areas of the format read: "fill" and "stroke" ("none", a
// colour name, or "url(#id)" of a paint read before) and "line-style"
// ("url(#id)" of a line style read before).

#include "util/WarningCollector.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "xcomponent/XComponent.h"

#include <QString>

const ElementRegistry &shapeTestRegistry();

class ShapeReading
{
public:
    ShapeReading();

    // Reads body inside a root of that name and answers the elements of its
    // page (none when the read fails; reason then says why).
    XComponentList read(const QString &body, const QString &root = QStringLiteral("zdq"));
    // Reads a whole document.
    XComponentList readDocument(const QString &xml);

    // The collected warnings.
    QString warningText() const { return warnings.getText(); }

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};
