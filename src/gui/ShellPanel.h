#pragma once

#include <QColor>
#include <QFrame>
#include <QSize>

// A plain panel of the main window with a preferred size of its own, as the
// window's layout asks for it, and optionally a background of its own and a
// one-pixel line border; neither passes on to the panel's children.
class ShellPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ShellPanel(QWidget *parent = nullptr) : QFrame(parent) {}

    // An invalid size gives the layout's own preference back.
    void setPreferredSize(const QSize &size);
    QSize sizeHint() const override;
    // An invalid colour paints nothing.
    void setBackground(const QColor &color);
    const QColor &getBackground() const { return m_background; }
    void setLineBorder(const QColor &color);
    const QColor &getLineBorder() const { return m_lineBorder; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_preferred;
    QColor m_background;
    QColor m_lineBorder;
};
