#pragma once

class CanvasPanel;

// Scrolling a canvas while a drag nears the edge of its view. When the
// pointer comes within BAND view pixels of an edge while moving towards that
// edge, the view moves so that the pointer stands BAND pixels inside it
// again; moving back inside the band scrolls nothing. The callers keep the
// pointer's view position of their previous step.
class AutoScroll
{
public:
    // The width of the edge band, in view pixels.
    static constexpr int BAND = 24;

    AutoScroll() = delete;

    // The view position of the page point (x, y): zoom x (offset + point).
    static float viewX(const CanvasPanel &canvas, float x);
    static float viewY(const CanvasPanel &canvas, float y);

    // One drag step to the page point (x, y): scrolls when the point lies in
    // the band and has moved outwards since (lastViewX, lastViewY), which then
    // become the point's view position. True when the offsets changed; the
    // canvas has then been repainted and has dropped its transient overlay
    // items (its remembered frames and outlines stay).
    static bool scroll(CanvasPanel &canvas, float x, float y, float &lastViewX, float &lastViewY);

    // Lays the document window of the canvas out again after a drag scrolled
    // its view; nothing for a canvas outside a document window.
    static void layOutAgain(CanvasPanel &canvas);
};
