/*
 * Sends a widget left-button drags and plain moves, with the move events built by hand so that the
 * held buttons are explicit.
 */
#include "MouseDrag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

void mouseDrag(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    // From (10, 10) to (30, 20) the moves go to (20, 15) and (30, 20).
    for (QPoint at : {(from + to) / 2, to})
        mouseMoveHeld(widget, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

void mouseMoveHeld(QWidget *widget, QPoint at)
{
    // The first button is the one that caused the event, none for a move; the second is the set
    // held down.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

void mouseHover(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}
