#pragma once

#include "gui/dialog/IconCellRenderer.h"
#include "paint/PaintAgent.h"

// A table cell holding a paint (a PaintAgentPtr in the edit role): a 30 x 12
// swatch of the paint, "NA" for no paint.
class PaintAgentTableCellRenderer : public IconCellRenderer
{
    Q_OBJECT

public:
    static constexpr int ICON_WIDTH = 30;
    static constexpr int ICON_HEIGHT = 12;

    explicit PaintAgentTableCellRenderer(QObject *parent = nullptr);

    // The paint a cell value holds; null for none.
    static PaintAgentPtr paintOf(const QVariant &value);

    QPixmap iconOf(const QVariant &value) const override;
    QString noneText() const override { return QStringLiteral("NA"); }
};
