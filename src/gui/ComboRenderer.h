#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QObject>
#include <QPointer>

#include <functional>

class CanvasPanel;
class QComboBox;
class QWidget;

// Shows on the canvas which element an entry of a combo box's open list
// stands for: the highlighted entry's element is marked (CanvasPanel's
// markObject), the one marked before un-marked; closing the list takes the
// mark down. Without marking (a combo without candidates) highlighting
// marks nothing. Belongs to its combo; going, it takes its mark down.
// GUI thread only.
class ComboRenderer : public QObject
{
    Q_OBJECT

public:
    // The element of the entry at an index; null for none.
    using Lookup = std::function<XComponentPtr(int index)>;

    ComboRenderer(QComboBox *combo, Lookup lookup);
    ~ComboRenderer() override;

    // Marks the entries' elements on the canvas; null or false: a plain
    // list (a mark shown now is taken down).
    void setMarking(CanvasPanel *canvas, bool marking);
    bool isMarking() const;
    // Takes down the mark, if any.
    void unmark();
    const XComponentPtr &getMarked() const { return m_marked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void highlighted(int index);

    // The open list's window.
    QPointer<QWidget> m_popup;
    Lookup m_lookup;
    QPointer<CanvasPanel> m_canvas;
    bool m_marking = false;
    XComponentPtr m_marked;
};
