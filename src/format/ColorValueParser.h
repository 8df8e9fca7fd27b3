#pragma once

#include "format/AttributeParser.h"

#include <QColor>
#include <QString>

#include <optional>

class ReadContext;

// The colour value syntax ("bgcolor", "background-fill", "stop-color"):
//   rgb(r, g, b) / rgba(r, g, b, a)
//       up to four decimal integers 0..255 after the function name; a
//       missing red, green or blue, or a negative component, gives no colour;
//       a missing alpha is 255
//   #rgb, #rrggbb
//       three digits are each taken times 17; otherwise the digits are
//       padded on the left with "0" to six and the first six are read
//   url(#id)
//       the colour of the solidColor definition under id
//   a colour keyword, in any letter case
// A component that is no integer or lies outside 0..255, and a url that
// names a paint of another kind, are errors of the value (FormatException).
class ColorValueParser : public AttributeParser
{
public:
    static const ColorValueParser &getInstance();

    // A QColor, or nothing.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The colour of text, nullopt for none; throws FormatException for an
    // error of the value.
    static std::optional<QColor> color(const ReadContext &context, const QString &text);

    // The parts of the syntax, for text already trimmed.
    static std::optional<QColor> rgbColor(const QString &text);
    static std::optional<QColor> hexColor(const QString &text);
    static std::optional<QColor> namedColor(const QString &text);

    // The id of a reference "url(#id)": the text from its sixth character
    // to the one before the last (empty when the text is too short).
    static QString referenceId(const QString &text);
};
