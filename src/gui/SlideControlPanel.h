#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class QDialog;
class QScrollArea;
class QSplitter;
class QTabWidget;
class SlideGUIAid;
class ThumbnailDisplayer;

// The "Pages" panel of the main window's side tabs: the page tool bar over
// the thumbnail strip, and below them the page setup, the design themes and
// the layer browser in tabs. The panel can be taken out into a dialog of
// its own, and goes back into the side tabs when that dialog closes.
class SlideControlPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DIVIDER_LOCATION = 110;
    static constexpr int DIVIDER_SIZE = 8;
    static constexpr int LAYER_TAB = 2;

    // `host` is the side tab widget the panel docks into.
    explicit SlideControlPanel(QTabWidget *host, QWidget *parent = nullptr);
    ~SlideControlPanel() override;

    QSize sizeHint() const override { return QSize(170, 460); }

    QTabWidget *getHost() const { return m_host; }
    SlideGUIAid *getToolBar() const { return m_toolBar; }
    ThumbnailDisplayer *getStrip() const { return m_strip; }
    QScrollArea *getStripScrollArea() const { return m_stripScroll; }
    QSplitter *getSplitter() const { return m_splitter; }
    QTabWidget *getTabs() const { return m_tabs; }
    // The layer browser's container, registered with LayerBrowser.
    QWidget *getLayerContainer() const { return m_layerContainer; }
    // The "Pages" dialog while the panel is in it.
    QDialog *getDialog() const { return m_dialog.data(); }

    // Into the host as tab "Pages" at index 0, selected.
    void dock();
    // Into a "Pages" dialog of the main window at the panel's screen
    // position; closing it docks the panel. One dialog at a time.
    void undock();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The layers tab shows the layer tree of the document window's canvas.
    void tabChosen(int index);

    QTabWidget *m_host;
    SlideGUIAid *m_toolBar;
    ThumbnailDisplayer *m_strip;
    QScrollArea *m_stripScroll;
    QSplitter *m_splitter;
    QTabWidget *m_tabs;
    QWidget *m_layerContainer;
    QPointer<QDialog> m_dialog;
};
