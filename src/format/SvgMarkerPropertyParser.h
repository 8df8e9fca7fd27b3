#pragma once

#include "format/AttributeParser.h"

// SVG's "marker", "marker-start", "marker-mid" and "marker-end": markers of
// SVG documents are not drawn, so the value gives nothing. The first marker
// reference of a read is reported once, by its id.
class SvgMarkerPropertyParser : public AttributeParser
{
public:
    // Where a read notes that it has reported an ignored marker.
    static inline const QString REPORTED_KEY = QStringLiteral("_reserve.svg.marker.reported");

    ReadValue parse(ReadContext &context, const QString &text) const override;
};
