#pragma once

#include <QPointF>

// Turns a widget's presses and releases into clicks the way the canvas does:
// a click is the release of the pressed button at the press position with
// no drag in between.
class ClickTracker
{
public:
    void pressed(Qt::MouseButton button, const QPointF &position);
    // A move with a button held; one away from the press spoils the click.
    void dragged(const QPointF &position);
    // True when this release makes a click.
    bool released(Qt::MouseButton button, const QPointF &position);

private:
    Qt::MouseButton m_button = Qt::NoButton;
    QPointF m_position;
    bool m_dragged = false;
};
