#pragma once

#include <QString>

// The one text a canvas shows in XOR (a tool's label near the pointer): the
// text and its base line start in page coordinates.
struct TextMarker {
    QString text;
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const TextMarker &, const TextMarker &) = default;
};
