/*
 * Borrows a shared widget into a popup frame: showBelow reparents it here and opens, and closing
 * returns it through hideEvent and giveBack.
 */
#include "action/configurer/SubPanelPopup.h"

#include <QHideEvent>
#include <QVBoxLayout>

SubPanelPopup::SubPanelPopup(QWidget *owner) : QFrame(owner, Qt::Popup)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void SubPanelPopup::showBelow(QWidget *subPanel, QWidget *anchor, const QPoint &offset)
{
    if (!subPanel || !anchor)
        return;
    // A different sub-panel still held is returned first; the same one stays in the layout.
    if (m_subPanel != subPanel)
        giveBack();
    if (subPanel->parentWidget() != this)
        layout()->addWidget(subPanel);
    m_subPanel = subPanel;
    // giveBack hid it explicitly, so showing the popup alone would not bring it back.
    subPanel->show();
    adjustSize();
    move(anchor->mapToGlobal(offset));
    show();
}

void SubPanelPopup::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // A spontaneous hide is the window system's; the popup stays open.
    if (!event->spontaneous())
        giveBack();
}

void SubPanelPopup::giveBack()
{
    if (!m_subPanel)
        return;
    QWidget *subPanel = m_subPanel;
    // Cleared first, so a nested call finds nothing left to return.
    m_subPanel.clear();
    // Another panel may have taken it already.
    if (subPanel->parentWidget() != this)
        return;
    subPanel->hide();
    subPanel->setParent(parentWidget());
}
