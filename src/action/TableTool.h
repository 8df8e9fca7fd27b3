#pragma once

#include "action/ActionToDrawNew.h"

#include <QList>
#include <QRect>
#include <QString>

// The grid tool: the drag's rectangle between the press point and the
// pointer, divided by inner lines into columns and rows. The lines stand at
// fractions of the width and the height, in the order given; the grid is
// one outline (the rectangle, then the column lines, then the row lines).
// The recursive tracer does not apply.
class TableTool : public ActionToDrawNew
{
    Q_OBJECT

public:
    static QString key();

    TableTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    // Used as given: any number of fractions, normally within [0, 1].
    void setColumnFractions(const QList<float> &fractions) { columnFractions = fractions; }
    void setRowFractions(const QList<float> &fractions) { rowFractions = fractions; }
    const QList<float> &getColumnFractions() const { return columnFractions; }
    const QList<float> &getRowFractions() const { return rowFractions; }
    // The last rectangle, relative to the press point.
    const QRect &getCurrentRect() const { return currentRect; }

protected:
    ActionEditor *createEditor() override;
    std::optional<DragStep> buildDragStep(int dx, int dy) override;

private:
    QList<float> columnFractions;
    QList<float> rowFractions;
    QRect currentRect{0, 0, 2, 2};
};
