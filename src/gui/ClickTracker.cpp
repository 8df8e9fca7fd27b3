#include "gui/ClickTracker.h"

void ClickTracker::pressed(Qt::MouseButton button, const QPointF &position)
{
    m_button = button;
    m_position = position;
    m_dragged = false;
}

void ClickTracker::dragged(const QPointF &position)
{
    // A move Qt makes up without motion does not spoil the click.
    if (position != m_position)
        m_dragged = true;
}

bool ClickTracker::released(Qt::MouseButton button, const QPointF &position)
{
    if (button != m_button)
        return false;
    m_button = Qt::NoButton;
    return !m_dragged && position == m_position;
}
