#pragma once

#include <QPoint>

class QSlider;

// Real mouse input on a horizontal slider, as a user gives it.
class SliderDrag
{
public:
    explicit SliderDrag(QSlider &slider) : m_slider(slider) {}

    // The centre of the handle where it stands now.
    QPoint handleCentre() const;
    // A press on the handle's centre.
    void pressHandle();
    // Moves the held mouse until the slider shows the value (one move per
    // correction); false when it could not get there. A slider shorter
    // than its range has values no pixel gives.
    bool moveTo(int value);
    void release();
    // A click on the groove this far from its right end.
    void clickGrooveNearEnd(int inset);

private:
    QSlider &m_slider;
    QPoint m_position;
};
