#pragma once

#include <QPoint>

class QWidget;

// A drag with the left button, as a user makes it: a press at `from`, a
// move half way and a move to `to` with the button held, a release at `to`.
void mouseDrag(QWidget *widget, QPoint from, QPoint to);
// A move to `at` with the left button held (QTest's own move carries no
// button).
void mouseMoveHeld(QWidget *widget, QPoint at);
// A move to `at` without a button.
void mouseHover(QWidget *widget, QPoint at);
