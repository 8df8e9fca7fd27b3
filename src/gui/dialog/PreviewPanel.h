#pragma once

#include "paint/PaintAgent.h"

#include <QColor>
#include <QWidget>

// The paint chooser's preview: the colour's RGB text and the paint at its
// opacity over a white band with the word "translucent", so that
// translucency shows; a red stroke across the band when there is no paint.
class PreviewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewPanel(QWidget *parent = nullptr);

    // What to show; repaints.
    void setPreview(const QColor &color, float opacity, const PaintAgentPtr &paint);

    QSize sizeHint() const override { return {300, 80}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::black;
    float m_opacity = 1.0f;
    PaintAgentPtr m_paint;
};
