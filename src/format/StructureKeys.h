#pragma once

#include <QString>

// The keys of the read's context that the document structure handlers use
// besides the framework's own (ReadContext) and the view box (ViewBox). The
// texts are exact.
class StructureKeys
{
public:
    StructureKeys() = delete;

    // The document metadata read from "meta-data".
    static inline const QString METADATA_KEY = QStringLiteral("_RESEREVE_METADATA");
    // The list of pages made from nested "svg" elements marked as pages.
    static inline const QString SVG_PAGES_KEY = QStringLiteral("_reserve.doc.svg.pages");
};
