#include "gui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void DialogPlacement::packAndCentre(QWidget *window)
{
    if (!window)
        return;
    window->adjustSize();
    centre(window);
}

void DialogPlacement::centre(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - window->rect().center());
}
