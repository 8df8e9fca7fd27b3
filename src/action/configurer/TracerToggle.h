#pragma once

#include <QSize>
#include <QToolButton>

// The recursive tracer's on/off toggle of the tracer panels: the trace icon
// with its tool tip, deselected at first. Its edge is drawn by the panel's
// rule: none, an empty 2-pixel margin, or a lowered bevel (while selected).
class TracerToggle : public QToolButton
{
    Q_OBJECT

public:
    enum class Border { None, Empty, Lowered };

    TracerToggle(QWidget *parent, Border border);

    void setBorder(Border border);
    Border border() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Border m_border;
};
