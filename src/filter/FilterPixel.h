#pragma once

// One pixel of a filter image: red, green, blue and alpha as floats, the
// colour premultiplied by alpha, in linear RGB.
struct FilterPixel {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    bool operator==(const FilterPixel &) const = default;
};
