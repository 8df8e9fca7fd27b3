#pragma once

// How an outline is stroked. Normalize, the default of the classic 2D
// pipeline, snaps the outline's end points to pixel centres in device space
// before stroking antialiased lines, so that a width-1 line on an integer
// coordinate covers one crisp pixel row. Pure strokes the exact geometry.
enum class StrokeControl {
    Normalize,
    Pure,
};
