#pragma once

class FilterImage;

// Reading one row of a kernel's input when the input may cover another
// rectangle than the output: the pixels of grid row gridY from grid column
// left, width pixels long, transparent black where the image has none.
class InputRow
{
public:
    InputRow() = delete;

    // True when the image has every pixel of the span, so read() never
    // touches the scratch row.
    static bool covers(const FilterImage &image, int gridY, int left, int width);
    // A pointer into the image when it covers the span; otherwise scratch
    // (width * 4 floats) filled with the span's pixels, and scratch returned.
    static const float *read(const FilterImage &image, int gridY, int left, int width, float *scratch);
};
