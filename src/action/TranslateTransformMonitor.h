#pragma once

#include "action/FreeTransformMonitor.h"

#include <QPointer>

class CanvasPanel;

// Moves the element by the pointer's steps from the centre handle, and
// scrolls the canvas when the pointer comes close to the edge of its view
// while moving towards it (see AutoScroll).
class TranslateTransformMonitor : public FreeTransformMonitor
{
public:
    TranslateTransformMonitor(int x, int y, const XComponentPtr &object);

    // Scrolls the canvas that sent the event when the pointer nears its edge,
    // then moves the element.
    void drag(const CMouseEvent &event) override;
    // Drops the element's cached rendering only where a move changes it (a
    // filter that is not translation invariant, or paints other than colours
    // that stay on the page while the element moves), and lays the document
    // window out again when the drag scrolled it. Keeps the copy and the
    // element.
    void finish(const XComponentPtr &object) override;

    // Whether a drag step has scrolled the canvas.
    bool isScrolled() const { return scrolled; }

    // Whether a move makes the element's cached rendering stale: its filter
    // is not translation invariant, or its paints stay on the page while it
    // moves and one of them is more than a plain colour.
    static bool renderingChangesWithMove(XComponent &element);
    // The live text of a move by (dx, dy) in the message unit.
    static QString translationText(double dx, double dy);

private:

    // The pointer's view position at the previous step.
    float lastScreenX = 0.0f;
    float lastScreenY = 0.0f;
    bool screenPositionKnown = false;
    bool scrolled = false;
    // The canvas of the drag.
    QPointer<CanvasPanel> canvas;
};
