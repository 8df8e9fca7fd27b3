#pragma once

#include "format/PropertyMap.h"
#include "format/SvgTextPiece.h"

class ElementHandler;
class ReadContext;
class XmlPullParser;

// The shared reading of SVG text content: text pieces and span runs in
// document order under "text.tspan.list", white space handled as SVG does
// (newlines removed, tabs as blanks, runs of blanks collapsed across pieces
// and spans; with xml:space="preserve" newlines and tabs become blanks and
// nothing collapses).
class SvgTextRuns
{
public:
    SvgTextRuns() = delete;

    static inline const QString LIST_KEY = QStringLiteral("text.tspan.list");
    static inline const QString PARENT_X_KEY = QStringLiteral("_RESERVE_SVG_TEXT_PARENT_X");
    static inline const QString PARENT_Y_KEY = QStringLiteral("_RESERVE_SVG_TEXT_PARENT_Y");
    // Whether the text read so far ends with a blank (set by the text
    // element, carried over its spans).
    static inline const QString LAST_BLANK_KEY = QStringLiteral("_reserve.svg.text.blank");
    // Whether white space is kept as it stands ("preserve").
    static inline const QString PRESERVE_KEY = QStringLiteral("_reserve.svg.text.preserve");

    // Reads the content of the element at whose start tag parser stands
    // through handler's child handlers, collecting pieces and runs.
    static void collect(ReadContext &context, XmlPullParser &parser, PropertyMap &properties,
                        const ElementHandler &handler);
    // The collected entries of properties.
    static QList<SvgTextPiece> pieces(const PropertyMap &properties);
    // text escaped for the markup: a backslash before "\", "{", "}", "&",
    // and before "^" or "_" that a "{" follows.
    static QString escape(const QString &text);
    // The white space of text handled as the context says; updates the
    // trailing-blank state.
    static QString whiteSpace(ReadContext &context, const QString &text);
};
