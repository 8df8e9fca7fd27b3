#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>

class QWidget;

// Collects the regions of the paint events a widget receives while it
// watches it (held weakly).
class PaintedRegions : public QObject
{
public:
    explicit PaintedRegions(QWidget *watched = nullptr);
    ~PaintedRegions() override;

    void watch(QWidget *widget);
    // Lets the event loop run until a paint event came or a second passed,
    // then what else is posted.
    void waitForPaint();
    void reset();

    bool eventFilter(QObject *watched, QEvent *event) override;

    QRegion painted;
    int events = 0;

private:
    QPointer<QWidget> m_watched;
};
