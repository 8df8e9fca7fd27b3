#pragma once

#include <QWidget>

// The page control panel of the main window's "Pages" tab. Until the page
// panel itself is built on it, it holds the layer browser's container
// alone, whose tree is rebuilt for the canvas worked on whenever the panel
// is shown.
class SlideControlPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SlideControlPanel(QWidget *parent = nullptr);

    QWidget *getLayerBrowserContainer() const { return m_layerBrowserContainer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_layerBrowserContainer;
};
