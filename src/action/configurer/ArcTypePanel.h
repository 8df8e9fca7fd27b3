#pragma once

#include <QList>
#include <QWidget>

class MyToggleButton;

// The arc-type picker of the fixed-centre circle and ellipse panel: four
// exclusive toggles for the whole shape (-1), the open arc (0), the pie (2)
// and the chord (1), in this order; each keeps its type in its "arc"
// property. The whole shape is chosen at first.
class ArcTypePanel : public QWidget
{
    Q_OBJECT

public:
    explicit ArcTypePanel(QWidget *parent);

    // The toggles in their order.
    const QList<MyToggleButton *> &buttons() const { return m_buttons; }

signals:
    // A toggle was clicked; `type` is its arc type.
    void arcTypeChosen(int type);

private:
    QList<MyToggleButton *> m_buttons;
};
