#pragma once

class CMouseEvent;

// Receives the press, release, click, enter and exit events of a canvas in
// page coordinates. Tools and the pointer read-out implement it; the canvas
// holds its listeners weakly.
class CMouseListener
{
public:
    virtual ~CMouseListener() = default;

    virtual void mousePressed(const CMouseEvent &event) = 0;
    virtual void mouseReleased(const CMouseEvent &event) = 0;
    virtual void mouseClicked(const CMouseEvent &event) = 0;
    virtual void mouseEntered(const CMouseEvent &event) = 0;
    virtual void mouseExited(const CMouseEvent &event) = 0;

protected:
    CMouseListener() = default;
    CMouseListener(const CMouseListener &) = default;
    CMouseListener &operator=(const CMouseListener &) = default;
};
