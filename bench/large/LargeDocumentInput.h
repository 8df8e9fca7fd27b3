#pragma once

#include <QString>

// The SVG inputs of the large-document benchmarks, made from a fixed seed so
// that every run and every machine measures the same file.
class LargeDocumentInput
{
public:
    LargeDocumentInput() = delete;

    // The side of both pages.
    static constexpr int PAGE_SIDE = 2000;
    // The element count of the mixed document.
    static constexpr int MIXED_ELEMENTS = 10000;

    // A page of `count` plain filled rectangles on a grid.
    static QString rectangles(int count);
    // The mixed page: 40 linear and radial gradients in defs, then
    // rectangles (some rounded), ellipses and paths of line and cubic
    // segments in turn, a third of the fills gradients, a third with a fill
    // opacity, and 50 texts among them.
    static QString mixed();
};
