#pragma once

#include <QFrame>
#include <QPointer>

class QHideEvent;

// A popup frame that shows a shared sub-panel (one instance serving several
// option panels, which can have only one parent at a time) below a widget.
// The popup only borrows it: when the popup closes, the sub-panel goes back
// hidden to the popup's owner, and whichever panel shows it next takes it
// from there. (Destroyed open, the popup takes it along: that happens only
// when its owner goes, at the end of the run.)
class SubPanelPopup : public QFrame
{
    Q_OBJECT

public:
    // The owner is the popup's parent and keeps the sub-panel between
    // showings.
    explicit SubPanelPopup(QWidget *owner);

    // Takes the sub-panel and opens with it at the offset from the anchor's
    // top left corner.
    void showBelow(QWidget *subPanel, QWidget *anchor, const QPoint &offset);
    // The sub-panel while the popup has it.
    QWidget *subPanel() const { return m_subPanel; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void giveBack();

    QPointer<QWidget> m_subPanel;
};
