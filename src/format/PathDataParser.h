#pragma once

#include "format/AttributeParser.h"
#include "util/GeneralPath.h"

#include <QStringView>

// The value of "d": SVG path data (M L H V C S Q T A Z, lower case for
// coordinates relative to the current point) as a GeneralPath with the
// non-zero winding rule. Number pairs after a move are lines; a number where
// a command letter is expected repeats the previous command; other
// characters there are passed over. The smooth curves reflect the previous
// control point only after a curve of their own kind, and a close forgets
// it. Arcs become cubic pieces.
//
// Every read keeps its position in the call, so any number of texts can be
// read at the same time.
class PathDataParser : public AttributeParser
{
public:
    // The text of the failure, "invalid path data.".
    static const QString &invalidMessage();

    static const PathDataParser &getInstance();

    // The path as a GeneralPath value; a text that is not path data throws
    // FormatException with invalidMessage().
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The path of text (an empty path for an empty text). A missing or
    // malformed number, a drawing command before the first move, numbers
    // after a close, and coordinates beyond the float range throw
    // FormatException with invalidMessage().
    static GeneralPath parsePath(QStringView text);
};
