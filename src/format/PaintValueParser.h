#pragma once

#include "format/AttributeParser.h"
#include "paint/PaintAgent.h"

#include <QString>

class ReadContext;

// The paint value syntax ("fill", "stroke", "page-border-paint"):
//   "" or "none"   no paint (nothing)
//   url(#id)       the paint defined under id; when there is none yet, a
//                  DelayedPaintAgent that stands for it until the end of the
//                  read (never cached)
//   anything else  a colour paint of the colour value syntax (rgb and # forms)
//                  or of a colour keyword, through the read's paint cache:
//                  equal texts (trimmed, letter case kept) share one paint
//                  object within one document
// Text that gives no colour gives no paint.
class PaintValueParser : public AttributeParser
{
public:
    // The context key of the read's paint cache, a map of the trimmed texts
    // to their paints.
    static inline const QString CACHE_KEY = QStringLiteral("_zdq_cached_parsed_paintagent");

    static const PaintValueParser &getInstance();

    // A paint, or nothing.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The paint of text, null for none; throws FormatException for an error
    // of the colour value.
    static PaintAgentPtr paint(ReadContext &context, const QString &text);
};
