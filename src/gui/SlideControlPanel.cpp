#include "gui/SlideControlPanel.h"

#include "gui/LayerBrowser.h"

#include <QShowEvent>
#include <QVBoxLayout>

SlideControlPanel::SlideControlPanel(QWidget *parent)
    : QWidget(parent), m_layerBrowserContainer(new QWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_layerBrowserContainer);
    auto *containerLayout = new QVBoxLayout(m_layerBrowserContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    LayerBrowser::setLayerBrowserContainer(m_layerBrowserContainer);
}

void SlideControlPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown again after a tab of its own was chosen, not after the window
    // came back from the task bar.
    if (!event->spontaneous())
        LayerBrowser::rebuildLayerTree(LayerBrowser::getLayerCanvas());
}
