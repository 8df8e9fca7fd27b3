#pragma once

#include "gui/configurer/PropertyEditor.h"

#include <QList>
#include <QPointer>

class CanvasPanel;
class ComboRenderer;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class XText;

// The "Text Path" tab of texts: lays the bound text along the outline of
// another element selected with it, from an offset along that outline, or
// takes it off again. The path list names the other selected elements of
// the current window's canvas; the open list marks the highlighted one on
// the canvas. The slider counts only when "update" is pressed. Each change
// is applied at once with its record: "Text Path" (the path and the
// anti-aliasing the path switches on, one undo step) or "Remove Text Path".
// Notation text cannot follow a path: binding it leaves the controls
// disabled.
//
// One shared instance for the program, shown in one tab at a time.
// GUI thread only.
class TextPathEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TextPathEditor *getInstance();

    // The controls in a flow, all disabled (the editor's own enabled state,
    // which they follow).
    explicit TextPathEditor(QWidget *parent = nullptr);

    // The editor's seam in the configurer: setTarget and clearTarget.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // Forgets element and notifier; the controls stay as they are.
    void clear() override;

    // Binds a text (anything else is ignored): the controls are enabled
    // unless the text is laid out as notation, the slider shows the offset
    // of the text's path, and the candidates are listed again.
    void setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element);
    // Forgets element and notifier and takes down a mark.
    void clearTarget();
    // Lists the other selected elements of the current window's canvas.
    void fillPathCandidates();

    // "update": the text follows the chosen candidate's outline.
    void applyTextPath();
    // "remove": the text loses its path.
    void removeTextPath();

    QSlider *offsetSlider() const { return m_offset; }
    QComboBox *pathCombo() const { return m_paths; }
    QPushButton *updateButton() const { return m_update; }
    QPushButton *removeButton() const { return m_remove; }
    ComboRenderer *renderer() const { return m_renderer; }

private:
    std::shared_ptr<XText> boundText() const;
    XComponentPtr candidateAt(int index) const;

    QLabel *m_offsetLabel;
    QSlider *m_offset;
    QLabel *m_pathLabel;
    QComboBox *m_paths;
    QPushButton *m_update;
    QPushButton *m_remove;
    ComboRenderer *m_renderer;
    // The path list's elements, entry by entry.
    XComponentList m_candidates;
};
