#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>

class ActionDrawImage;
class QCheckBox;
class QToolButton;

// The image tool's option panel: the import button, which asks for the image
// file with the shared chooser and gives it to the tool, and the boxes
// "snap to original size" (off at start) and "preserve aspect ratio" (on at
// start; usable only while the first is off, and keeping its state while it
// is not). Binding sets nothing on the tool; each box sets the tool's
// switch when it is clicked.
class ImportImageEditor : public ActionEditor
{
    Q_OBJECT

public:
    explicit ImportImageEditor(QWidget *parent = nullptr);

    // The tool is expected to be the image tool; anything else binds none.
    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *importButton() const { return m_import; }
    QCheckBox *snapBox() const { return m_snap; }
    QCheckBox *aspectBox() const { return m_aspect; }

private:
    // The chooser; a chosen file that exists goes to the tool.
    void importImage();

    QToolButton *m_import;
    QCheckBox *m_snap;
    QCheckBox *m_aspect;
    QPointer<ActionDrawImage> m_tool;
};
