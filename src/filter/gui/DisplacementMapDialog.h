#pragma once

#include "filter/gui/RebuildingFilterDialog.h"

class QButtonGroup;
class QDoubleSpinBox;
class QRadioButton;

// The dialog of a displacement map; the second input is the map. "scale"
// (object name "scaleSpinner", 5.0 at start, 0 to 500) and the channels of
// "xChannelSelector" (Alpha at start) and "yChannelSelector" (Red), each
// "Red", "Green", "Blue", "Alpha" (object names "x<Channel>Button",
// "y<Channel>Button"). The primitive starts with the scale shown.
class DisplacementMapDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit DisplacementMapDialog(QWidget *owner);

    QDoubleSpinBox *scaleSpinner() const { return m_scale; }
    // The button of a channel code (0 blue .. 3 alpha) of either row.
    QRadioButton *xButton(int channel) const;
    QRadioButton *yButton(int channel) const;

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    QWidget *buildParameterPanel();
    QWidget *channelRow(const QString &title, const QString &prefix, QButtonGroup *group, int checked,
                        const QSize &size, QWidget *parent);

    QDoubleSpinBox *m_scale;
    QButtonGroup *m_x;
    QButtonGroup *m_y;
};
