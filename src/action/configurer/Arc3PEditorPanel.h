#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>

class ActionDraw3PArc;
class IconToggle;
class QCheckBox;
class QSpinBox;
class QToolButton;
class RibbonEmbeddedToggle;

// The three-point tool's option panel: whether arcs are elliptic, six
// exclusive toggles for the shape kind (open arc, pie, chord, ellipse,
// rectangle, rounded rectangle), the corner arcs of the rounded rectangle,
// shown while that kind is chosen, and the ribbon toggle with the shared
// ribbon sub-panel. The tool keeps what the panel last wrote: binding sets
// only its ribbon state.
class Arc3PEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int SHAPE_COUNT = 6;
    static constexpr int MAX_CORNER_ARC = 1000;

    explicit Arc3PEditorPanel(QWidget *parent = nullptr);

    void setAssociatedAction(DrawAction *tool) override;

    QCheckBox *ellipticBox() const { return m_elliptic; }
    // The shape toggles in their order on the panel.
    const QList<IconToggle *> &shapeToggles() const { return m_shapes; }
    QWidget *cornerArcGroup() const { return m_cornerGroup; }
    QSpinBox *cornerWidthSpinner() const { return m_cornerWidth; }
    QSpinBox *cornerHeightSpinner() const { return m_cornerHeight; }
    QToolButton *ribbonToggle() const;

private:
    void shapeChosen(int kind);
    void cornerArcChanged();

    QPointer<ActionDraw3PArc> m_tool;
    QCheckBox *m_elliptic;
    QList<IconToggle *> m_shapes;
    QWidget *m_cornerGroup;
    QSpinBox *m_cornerWidth;
    QSpinBox *m_cornerHeight;
    RibbonEmbeddedToggle *m_ribbon;
};
