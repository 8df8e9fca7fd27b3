/*
 * Paints a shared icon in place of the label's own content.
 */
#include "filter/gui/PreviewLabel.h"

#include <QPainter>

PreviewLabel::PreviewLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void PreviewLabel::setIcon(std::shared_ptr<const RIcon> icon)
{
    m_icon = std::move(icon);
    // QLabel knows nothing of this icon, so the repaint must be requested here.
    update();
}

void PreviewLabel::paintEvent(QPaintEvent *event)
{
    if (!m_icon) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_icon->paint(*this, painter, 0, 0);
}
