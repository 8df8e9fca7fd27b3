#pragma once

#include "action/ActionToDrawNew.h"

#include <QRect>
#include <QString>

// The rectangle tool: the drag's rectangle between the press point and the
// pointer, as a rectangle outline (or, in ribbon mode, the area of the
// ribbon stroke around it; with the tracer on, the trail of accepted
// copies).
class ActionDrawRect : public ActionToDrawNew
{
    Q_OBJECT

public:
    static QString key();

    ActionDrawRect();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    // The last rectangle, relative to the press point.
    const QRect &getCurrentRect() const { return m_rect; }

protected:
    ActionEditor *createEditor() override;
    std::optional<DragStep> buildDragStep(int dx, int dy) override;

private:
    QRect m_rect{0, 0, 2, 2};
    QString m_widthLabel;
    QString m_heightLabel;
};
