#pragma once

#include <QColor>
#include <QMap>
#include <QString>

#include <optional>

// The 147 colour keywords of SVG 1.1 with their opaque colours, and the way
// back from a colour to a keyword.
class NamedColorTable
{
public:
    NamedColorTable() = delete;

    // The colour of a lower-case keyword, none for anything else.
    static std::optional<QColor> getColor(const QString &name);
    // A keyword whose colour equals `color` exactly (alpha included); where
    // several keywords share a colour ("darkgray", "darkgrey") the first in
    // alphabetical order.
    static std::optional<QString> getName(const QColor &color);
    // Keyword to colour, in alphabetical order.
    static const QMap<QString, QColor> &getColorMap();
};
