#pragma once

#include <QToolBar>

class ThumbnailDisplayer;

// The page tool bar of the "Pages" panel: insert a page after the current
// one, clone it, move it up or down, delete it and edit its identifier. The
// commands act on the strip's presentation and selected page and do nothing
// without them.
class SlideGUIAid : public QToolBar
{
    Q_OBJECT

public:
    // The side of a button: six of them fit the side pane.
    static constexpr int BUTTON_SIDE = 24;

    explicit SlideGUIAid(ThumbnailDisplayer *strip, QWidget *parent = nullptr);

    void insertAfter();
    void clonePage();
    void moveUp();
    void moveDown();
    void deletePage();
    void editId();

private:
    void addButton(const QString &icon, const QString &toolTip, void (SlideGUIAid::*command)());

    ThumbnailDisplayer *m_strip;
};
