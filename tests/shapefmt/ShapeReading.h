#pragma once

// Reading shapes through a table of the tests' own: a root "zdq" (also
// "svg") that collects its children into one page, the standard table's
// entries for shapes, outlines and line styles, and for the values it needs
// but does not own yet a "fill-rule" value (0 for "evenodd", else 1). The
// element "outline" stands for a shape element: an XShape with the outline
// of its "d" and append children.

#include "fileIO/WarningCollector.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "xcomponent/XComponent.h"

#include <QString>

const ElementRegistry &shapeTestRegistry();

class ShapeReading
{
public:
    ShapeReading();

    // Reads body inside a "zdq" root and answers the elements of its page
    // (none when the read fails; reason then says why).
    XComponentList read(const QString &body);

    // The collected warnings.
    QString warningText() const { return warnings.getText(); }

    WarningCollector warnings;
    ReadContext context;
    QString reason;
};
