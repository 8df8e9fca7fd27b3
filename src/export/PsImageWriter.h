#pragma once

#include <QImage>

class PsOutput;

// Writes an image into a PostScript page in the dictionary form of the
// image operator: 8-bit RGB samples, zlib-compressed and base-85 encoded
// inline after the operator (PsDataEncoder). The image covers the unit
// square of the current user space, its first row at y = 0 (the engine's
// y axis points down). With `masked`, pixels of an alpha below one half
// are left unpainted: they take a colour no painted pixel has, which the
// image masks (MaskColor of a type 4 image, LanguageLevel 3; a mask of
// its own would leave seams between its cells in a turned image). Without
// it every pixel is painted opaquely.
// The data source is flushed to its end after the operator, so that the
// file goes on right after the data whatever the reader has consumed.
class PsImageWriter
{
public:
    PsImageWriter() = delete;

    static void write(PsOutput &output, const QImage &image, bool smooth, bool masked);
};
