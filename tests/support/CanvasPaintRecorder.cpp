/*
 * Records a canvas's paint regions through an event filter, installed after a first flush so that
 * earlier painting is left out.
 */
#include "CanvasPaintRecorder.h"

#include "gui/CanvasPanel.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

CanvasPaintRecorder::CanvasPaintRecorder(CanvasPanel &canvas) : m_canvas(canvas)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    flush();
    canvas.installEventFilter(this);
}

QRegion CanvasPaintRecorder::flush()
{
    // Sends the window's posted update requests now, without running an event loop.
    QCoreApplication::sendPostedEvents(m_canvas.window(), QEvent::UpdateRequest);
    return std::exchange(m_painted, QRegion());
}

bool CanvasPaintRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_canvas && event->type() == QEvent::Paint)
        m_painted += static_cast<QPaintEvent *>(event)->region();
    // False passes the event on, so the canvas still paints.
    return false;
}
