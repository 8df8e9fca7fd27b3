#pragma once

// The "rendering-hints" of an element: its stroke control (1 normalised,
// 2 precise) and whether it is drawn anti-aliased.
struct RenderingHintsValue
{
    int strokeControl = 1;
    bool antiAliasing = true;

    bool operator==(const RenderingHintsValue &) const = default;
};
