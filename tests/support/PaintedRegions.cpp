/*
 * Listens to one widget at a time through an event filter and adds up the areas it is told to
 * repaint. The totals grow until reset, so a test resets, makes its change, waits and then reads
 * them.
 */
#include "PaintedRegions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

PaintedRegions::PaintedRegions(QWidget *watched)
{
    if (watched)
        watch(watched);
}

PaintedRegions::~PaintedRegions()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
}

void PaintedRegions::watch(QWidget *widget)
{
    // The old widget is let go first, so its paints no longer count; the totals are kept.
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = widget;
    m_watched->installEventFilter(this);
}

void PaintedRegions::waitForPaint()
{
    QElapsedTimer clock;
    clock.start();
    // Paints counted before the call end the wait at once.
    while (events == 0 && clock.elapsed() < 1000)
        QTest::qWait(5);
    // What else is posted (a second region) arrives too.
    QCoreApplication::processEvents();
}

void PaintedRegions::reset()
{
    painted = QRegion();
    events = 0;
}

bool PaintedRegions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        painted += static_cast<QPaintEvent *>(event)->region();
        ++events;
    }
    return QObject::eventFilter(watched, event);
}
