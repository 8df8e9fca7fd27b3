#pragma once

// Reading text elements through a table of the tests' own: a root "zdq"
// (also "svg") that collects its children into one page, with the standard
// entries of the framework, the common attributes, paints, shapes and text.

#include "util/WarningCollector.h"
#include "format/ReadContext.h"
#include "xcomponent/XComponent.h"

#include <QString>

class TextReading
{
public:
    TextReading();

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

// The elements written as "xtext" inside a "zdq" root.
QString writeTexts(const XComponentList &elements);
