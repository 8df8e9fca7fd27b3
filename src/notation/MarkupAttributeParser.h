#pragma once

#include "notation/MarkupAttributeMap.h"
#include "util/OrderedMap.h"

#include <QString>

#include <optional>

// Reads the attribute text of a group (the text between the dollars of
// "{$size=12pt;bold$...}") into a typed attribute map. The text is split at
// ";" (empty pieces dropped). A piece with "=" after its first character is
// a key and a value: the key trimmed, the value with every double quote made
// a blank, trimmed (trimming strips characters <= U+0020). Any other piece
// is a flag, compared as written. Unknown keys and flags are ignored, and a
// number that does not parse (or is not finite) drops its piece only.
//
// Keys every parser takes:
//   x, y, dx, dy          float
//   size                  float pixels: "12pt" is 16, "12px" and "12" are 12
//   font, href            text
//   bold, italic          true for exactly "true"
//   ul, ol, cl, antialiasing
//                         true for "true" in any letter case
//   fg (or fill), stroke, bg
//                         rgb(...), #rgb, #rrggbb or a colour keyword; null
//                         for "none", unknown names, url references and
//                         values in error
//   align                 "halign": 1 for "left", 2 for "right", else 0
// Flags every parser takes: m (m true), t (m false), bold, italic,
// antialiasing, ul, ol, cl, small (each true), plain (bold and italic false).
//
// This default parser also takes the floats length, bullind and textind.
// Parsers hold no state: one shared instance of each serves every thread.
class MarkupAttributeParser
{
public:
    MarkupAttributeParser() = default;
    virtual ~MarkupAttributeParser() = default;
    MarkupAttributeParser(const MarkupAttributeParser &) = delete;
    MarkupAttributeParser &operator=(const MarkupAttributeParser &) = delete;

    static const MarkupAttributeParser &getInstance();

    // The attributes of text, in the order written; none for a null or
    // empty text.
    std::optional<MarkupAttributeMap> parse(const QString &text) const;

    // The pieces of text as written, for the string style dialog: a piece
    // with "=" after its first character gives its trimmed key and its value
    // de-quoted and trimmed, any other piece its trimmed key with "true".
    // None for a null or empty text.
    static std::optional<OrderedMap<QString, QString>> parseRaw(const QString &text);

protected:
    // Reads one key and value into the map (key and value trimmed).
    virtual void readValue(const QString &key, const QString &value, MarkupAttributeMap &attributes) const;
    // Reads one flag into the map.
    virtual void readFlag(const QString &flag, MarkupAttributeMap &attributes) const;

    // The keys and flags that every parser takes.
    static void readCommonValue(const QString &key, const QString &value, MarkupAttributeMap &attributes);
    static void readCommonFlag(const QString &flag, MarkupAttributeMap &attributes);

    // The value as a finite float under key; nothing stored when it does not
    // parse.
    static void putFloat(const QString &key, const QString &value, MarkupAttributeMap &attributes);
    // The value as an int under key; nothing stored when it does not parse.
    static void putInt(const QString &key, const QString &value, MarkupAttributeMap &attributes);
    // True for "true" in any letter case.
    static void putBoolean(const QString &key, const QString &value, MarkupAttributeMap &attributes);
    // "halign": 1 for "left", 2 for "right", 0 for anything else.
    static void putAlignment(const QString &value, MarkupAttributeMap &attributes);
};
