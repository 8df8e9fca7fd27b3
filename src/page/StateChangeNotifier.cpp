/*
 * Raises the changed mark before notifying, because notifyObservers returns at once without it.
 */
#include "page/StateChangeNotifier.h"

StateChangeNotifier::StateChangeNotifier(PageCanvas *canvas)
    : m_canvas(canvas)
{
}

void StateChangeNotifier::notifyStateChanged(PageCanvas *argument)
{
    if (!m_enabled)
        return;
    setChanged();
    notifyObservers(argument);
}
