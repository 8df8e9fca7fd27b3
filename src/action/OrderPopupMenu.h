#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QMenu>
#include <QPointer>

class CanvasPanel;
class DrawAction;

// The context menu of one object, as a tool shows it: the object's layer
// and page submenus ("Send to ", "Copy to Page", "Mirror to Page"). Its
// items and their actions are still to come; prepare() remembers what the
// menu is shown for. Closing the menu resets the tool it was shown for (the
// menu hides before a chosen item runs, so an item reads the tool, object
// and canvas the menu keeps, not the tool's).
class OrderPopupMenu : public QMenu
{
    Q_OBJECT

public:
    explicit OrderPopupMenu(QWidget *parent = nullptr);

    // The tool, the object and the canvas of this showing.
    void prepare(DrawAction *tool, const XComponentPtr &object, CanvasPanel *canvas);

    QMenu *getSendToMenu() const { return m_sendToMenu; }
    QMenu *getCopyToPageMenu() const { return m_copyToPageMenu; }
    QMenu *getMirrorToPageMenu() const { return m_mirrorToPageMenu; }
    DrawAction *getTool() const { return m_tool; }
    const XComponentPtr &getObject() const { return m_object; }
    CanvasPanel *getCanvas() const { return m_canvas; }

private:
    QMenu *m_sendToMenu;
    QMenu *m_copyToPageMenu;
    QMenu *m_mirrorToPageMenu;
    QPointer<DrawAction> m_tool;
    XComponentPtr m_object;
    QPointer<CanvasPanel> m_canvas;
};
