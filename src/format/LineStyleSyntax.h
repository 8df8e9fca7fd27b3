#pragma once

#include "stroke/GenericStroke.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class BasicStrokeParam;
class ReadContext;

// The words and lists of line styles in the format, and the checked making
// of a stroke from what a document says.
class LineStyleSyntax
{
public:
    LineStyleSyntax() = delete;

    // "butt", "round", "square"; nothing for another word.
    static std::optional<int> capOf(QStringView text);
    // "miter", "round", "bevel"; nothing for another word.
    static std::optional<int> joinOf(QStringView text);
    static QString capText(int cap);
    static QString joinText(int join);

    // Dash lengths separated by blanks, commas, tabs, CR or LF; an entry that
    // is not a finite number counts 0. "none", no entries or only zeros give
    // nothing: a solid line.
    static std::optional<QList<float>> dashArrayOf(QStringView text);

    // The stroke of param, or null with a warning ("No line style from " what ": " reason)
    // when the stroke would refuse its values: a negative width, a negative
    // dash length or a negative phase of a dashed line.
    static GenericStrokePtr createStroke(ReadContext &context, const BasicStrokeParam &param,
                                         const QString &what);
};
