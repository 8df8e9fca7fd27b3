#pragma once

#include "gui/dialog/IconCellRenderer.h"
#include "stroke/GenericStroke.h"

// A table cell holding a stroke (a GenericStrokePtr in the edit role): a
// 36 x 12 sample line of the stroke, "default" for none. A cell the model
// does not let edit is drawn disabled.
class GenericStrokeTableCellRenderer : public IconCellRenderer
{
    Q_OBJECT

public:
    static constexpr int ICON_WIDTH = 36;
    static constexpr int ICON_HEIGHT = 12;

    explicit GenericStrokeTableCellRenderer(QObject *parent = nullptr);

    // The stroke a cell value holds; null for none.
    static GenericStrokePtr strokeOf(const QVariant &value);

    QPixmap iconOf(const QVariant &value) const override;
    QString noneText() const override { return QStringLiteral("default"); }

protected:
    bool isDrawnDisabled(const QModelIndex &index) const override;
};
