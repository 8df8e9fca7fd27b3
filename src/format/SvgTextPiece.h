#pragma once

#include <QString>

// One entry of "text.tspan.list" inside SVG text: a text piece or a span's
// run, as markup (pieces escaped, runs with their braces) and as plain text
// (the characters alone, for plain layouts).
struct SvgTextPiece
{
    QString markup;
    QString plain;
};
