#pragma once

#include "paint/PaintAgent.h"

#include <QWidget>

// The demo of the textures and patterns panel: its paint drawn as a wide
// outline and as a fill outlined in black. At least 100 x 60, as wide as
// its place.
class AdvancedPaintPaintDemoPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 100;
    static constexpr int HEIGHT = 60;

    explicit AdvancedPaintPaintDemoPanel(QWidget *parent = nullptr);

    const PaintAgentPtr &getPaint() const { return m_paint; }
    // Null shows nothing; repaints.
    void setPaint(const PaintAgentPtr &paint);

    QSize sizeHint() const override { return {WIDTH, HEIGHT}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintAgentPtr m_paint;
};
