#pragma once

#include "util/GeneralPath.h"

#include <QString>

// The path data text of an outline as the writer writes it: each segment its
// letter and a blank, each coordinate in shortest float form and a blank
// ("M x y ", "L x y ", "Q x1 y1 x y ", "C x1 y1 x2 y2 x y ", "Z ").
class PathDataWriter
{
public:
    PathDataWriter() = delete;

    static QString pathData(const GeneralPath &path);
};
