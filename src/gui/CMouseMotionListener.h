#pragma once

class CMouseEvent;

// Receives the move and drag events of a canvas in page coordinates.
class CMouseMotionListener
{
public:
    virtual ~CMouseMotionListener() = default;

    virtual void mouseMoved(const CMouseEvent &event) = 0;
    virtual void mouseDragged(const CMouseEvent &event) = 0;

protected:
    CMouseMotionListener() = default;
    CMouseMotionListener(const CMouseMotionListener &) = default;
    CMouseMotionListener &operator=(const CMouseMotionListener &) = default;
};
