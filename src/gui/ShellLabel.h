#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QPoint>
#include <QSize>

// A label of the main window's message bar with a preferred size of its own;
// tells of mouse clicks with the position in its own coordinates.
class ShellLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ShellLabel(const QString &text = QString(), QWidget *parent = nullptr) : QLabel(text, parent) {}

    void setPreferredSize(const QSize &size) { m_preferred = size; updateGeometry(); }
    QSize sizeHint() const override { return m_preferred.isValid() ? m_preferred : QLabel::sizeHint(); }

signals:
    void clicked(const QPoint &position);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked(event->position().toPoint());
    }

private:
    QSize m_preferred;
};
