#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>

class CanvasPanel;
class QAction;
class SelectTool;

// The menu of actions on the objects the select tool's band selected. One
// menu serves one opening: its hiding removes the band from the canvas and
// it is deleted once the event that hid it is handled. A chosen entry runs
// after the hiding, on the tool, canvas, selection and region the menu was
// given, and every entry ends by resetting the tool.
//
// The selection is the tool's own list, not a copy; the menu reads it only
// while the tool lives.
class SelectionActionPopup : public QMenu
{
    Q_OBJECT

public:
    static QString groupObjectsText();
    static QString tooFewObjectsText();

    explicit SelectionActionPopup(QWidget *parent = nullptr);

    // The band, in page units; none for actions called without one.
    void setRegion(const std::optional<QRect> &region);
    void setContext(SelectTool *tool, CanvasPanel *canvas, XComponentList *selection);

    SelectTool *getTool() const;
    CanvasPanel *getCanvas() const;
    // The tool's list; null once the tool is gone.
    const XComponentList *getSelection() const;
    const std::optional<QRect> &getRegion() const { return m_region; }

    // The objects of the selection whose outline bounds lie wholly inside
    // the region.
    XComponentList insideList() const;

private:
    // Runs the entry whose text is the command.
    void dispatch(const QString &command);
    void groupObjects();
    // The band figure of the region on the canvas, until the next reset.
    void drawRegionFigure();

    XComponentList *m_selection = nullptr;
    QPointer<CanvasPanel> m_canvas;
    QPointer<SelectTool> m_tool;
    std::optional<QRect> m_region;
};
