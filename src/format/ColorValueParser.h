#pragma once

#include "format/AttributeParser.h"

#include <QColor>
#include <QString>

#include <optional>

class ReadContext;

// The colour value syntax ("bgcolor", "background-fill", "stop-color"): the
// forms of ColorSyntax, and
//   url(#id)
//       the colour of the solidColor definition under id
// A url that names a paint of another kind is an error of the value
// (FormatException), as are the errors ColorSyntax names.
class ColorValueParser : public AttributeParser
{
public:
    static const ColorValueParser &getInstance();

    // A QColor, or nothing.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The colour of text, nullopt for none; throws FormatException for an
    // error of the value.
    static std::optional<QColor> color(const ReadContext &context, const QString &text);

    // The parts of the syntax, for text already trimmed (see ColorSyntax).
    static std::optional<QColor> rgbColor(const QString &text);
    static std::optional<QColor> hexColor(const QString &text);
    static std::optional<QColor> namedColor(const QString &text);

    // The id of a reference "url(#id)": the text from its sixth character
    // to the one before the last (empty when the text is too short).
    static QString referenceId(const QString &text);
};
