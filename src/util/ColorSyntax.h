#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The forms of a colour value that need no document:
//   rgb(r, g, b) / rgba(r, g, b, a)
//       up to four decimal integers 0..255 after the function name; a
//       missing red, green or blue, or a negative component, gives no colour;
//       a missing alpha is 255
//   #rgb, #rrggbb
//       three digits are each taken times 17; otherwise the digits are
//       padded on the left with "0" to six and the first six are read
//   a colour keyword, in any letter case
// A component that is no integer or lies outside 0..255 is an error of the
// value (FormatException).
class ColorSyntax
{
public:
    ColorSyntax() = delete;

    // The colour of text by its form (trimmed first, characters <= U+0020
    // only); nullopt for none. A "url(" reference needs a document to
    // resolve it in and gives none here. Throws FormatException for an
    // error of the value.
    static std::optional<QColor> color(const QString &text);

    // The parts of the syntax, for text already trimmed.
    static std::optional<QColor> rgbColor(const QString &text);
    static std::optional<QColor> hexColor(const QString &text);
    static std::optional<QColor> namedColor(const QString &text);
};
