/*
 * Builds the page side panel, a vertical splitter with tool bar and thumbnail strip above and
 * three tabs below, and moves the whole panel between a host tab widget and a dialog of its own.
 * Shared widgets that already exist are taken over instead of being made again. undock puts the
 * panel into the dialog, and the dialog's finished signal leads back to dock. The layer tree is
 * rebuilt when its tab is chosen or the panel is shown again by the program.
 */
#include "gui/SlideControlPanel.h"

#include "gui/LayerBrowser.h"
#include "gui/DesignThemePicker.h"
#include "gui/DimensionSetupPanel.h"
#include "gui/SlideGUIAid.h"
#include "gui/Test.h"
#include "gui/ThumbnailDisplayer.h"

#include <QDialog>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creating the layout with the widget installs it there, and a widget holds only one layout, so
// this is meant for widgets that have none yet.
QVBoxLayout *bareLayout(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

SlideControlPanel::SlideControlPanel(QTabWidget *host, QWidget *parent)
    : QWidget(parent), m_host(host), m_strip(ThumbnailDisplayer::getInstance())
{
    // The parent given here is provisional: setWidget below hands the strip, new or existing, to
    // the scroll area. The strip has to be settled before the tool bar, which is built with it.
    if (!m_strip)
        m_strip = new ThumbnailDisplayer(this);
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setHandleWidth(DIVIDER_SIZE);
    m_splitter->setChildrenCollapsible(false);
    bareLayout(this)->addWidget(m_splitter);

    auto *top = new QWidget(m_splitter);
    QVBoxLayout *topLayout = bareLayout(top);
    m_toolBar = new SlideGUIAid(m_strip, top);
    topLayout->addWidget(m_toolBar);
    m_stripScroll = new QScrollArea(top);
    m_stripScroll->setMinimumSize(0, 0);
    m_stripScroll->resize(160, 110);
    m_stripScroll->setWidgetResizable(true);
    m_stripScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_stripScroll->verticalScrollBar()->setSingleStep(25);
    m_stripScroll->verticalScrollBar()->setPageStep(50);
    m_stripScroll->horizontalScrollBar()->setSingleStep(25);
    m_stripScroll->horizontalScrollBar()->setPageStep(50);
    m_stripScroll->setWidget(m_strip);
    topLayout->addWidget(m_stripScroll, 1);

    auto *bottom = new QWidget(m_splitter);
    m_tabs = new QTabWidget(bottom);
    m_tabs->setTabPosition(QTabWidget::North);
    bareLayout(bottom)->addWidget(m_tabs);
    QWidget *setup = DimensionSetupPanel::getInstance();
    // addTab reparents the page, so an instance that lived elsewhere moves into this panel.
    if (!setup)
        setup = new DimensionSetupPanel(m_tabs);
    m_tabs->addTab(setup, QIcon(QStringLiteral(":/icons/mainFrame/pageDimBg.png")), QString());
    m_tabs->setTabToolTip(0, QStringLiteral("Customize page layout"));
    QWidget *themes = DesignThemePicker::getInstance();
    if (!themes)
        themes = new DesignThemePicker(m_tabs);
    m_tabs->addTab(themes, QIcon(QStringLiteral(":/icons/mainFrame/bgTheme.png")), QString());
    m_tabs->setTabToolTip(1, QStringLiteral("Customize page background theme"));
    m_layerContainer = new QWidget(m_tabs);
    bareLayout(m_layerContainer);
    LayerBrowser::setLayerBrowserContainer(m_layerContainer);
    m_tabs->addTab(m_layerContainer, QIcon(QStringLiteral(":/icons/mainFrame/showAllLayers.png")), QString());
    // The layers tab is addressed by LAYER_TAB here and in tabChosen, so the order of the addTab
    // calls and that constant must agree.
    m_tabs->setTabToolTip(LAYER_TAB, QStringLiteral("View/Edit page layers"));
    m_layerContainer->hide();
    // Connected once the tabs are in place, so the currentChanged emitted when the first tab is
    // added does not reach tabChosen.
    connect(m_tabs, &QTabWidget::currentChanged, this, &SlideControlPanel::tabChosen);

    m_splitter->addWidget(top);
    m_splitter->addWidget(bottom);
    // The lower part gets what is left of a nominal height of 460; the splitter adjusts both sizes
    // to the height it really has.
    m_splitter->setSizes({DIVIDER_LOCATION, 460 - DIVIDER_LOCATION - DIVIDER_SIZE});
}

SlideControlPanel::~SlideControlPanel()
{
    // The strip and the page setup belong to the application owner; they
    // go with the panel's widgets only when the owner is gone too.
    if (m_dialog)
        m_dialog->deleteLater();
}

void SlideControlPanel::dock()
{
    if (!m_host)
        return;
    // insertTab reparents the panel, which is what takes it out of the dialog; when it is a tab
    // already, the insertion is skipped.
    if (m_host->indexOf(this) < 0)
        m_host->insertTab(0, this, QStringLiteral("Pages"));
    m_host->setCurrentIndex(0);
    show();
}

void SlideControlPanel::undock()
{
    if (m_dialog)
        return;
    // Position and size are read before the tab is removed, because removal hides the panel. A
    // panel that is not visible opens at the screen origin in its preferred size.
    const QPoint at = isVisible() ? mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    const QSize size = isVisible() ? this->size() : sizeHint();
    QWidget *owner = Test::mainFrame() ? static_cast<QWidget *>(Test::mainFrame()) : window();
    // window() answers the panel itself when it has no parent window, and a dialog cannot be the
    // child of the panel it is about to hold.
    auto *dialog = new QDialog(owner == this ? nullptr : owner);
    dialog->setWindowTitle(QStringLiteral("Pages"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (m_host) {
        const int index = m_host->indexOf(this);
        if (index >= 0)
            m_host->removeTab(index);
    }
    bareLayout(dialog)->addWidget(this);
    // Removal from the tab widget hid the panel, so it has to be shown explicitly inside the
    // dialog.
    show();
    // The panel goes back before the dialog is destroyed.
    connect(dialog, &QDialog::finished, this, [this] { dock(); });
    m_dialog = dialog;
    dialog->resize(size);
    dialog->move(at);
    dialog->show();
}

void SlideControlPanel::tabChosen(int index)
{
    if (index != LAYER_TAB)
        return;
    // The constructor hid the container, so it is made visible before the tree is rebuilt for the
    // layer canvas.
    m_layerContainer->setVisible(true);
    LayerBrowser::rebuildLayerTree(LayerBrowser::getLayerCanvas());
}

void SlideControlPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown again after its side tab was chosen (not after the window came
    // back from the task bar): the layers tab catches up.
    if (!event->spontaneous())
        LayerBrowser::rebuildLayerTree(LayerBrowser::getLayerCanvas());
}
