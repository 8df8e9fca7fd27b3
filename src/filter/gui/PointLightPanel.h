#pragma once

#include "filter/gui/LightPanel.h"

#include <array>

class QDoubleSpinBox;

// The point light: "source at:" "X", "Y", "Z" ("xSpinner", "ySpinner",
// "zSpinner"), -5000, -10000 and 20000 at start.
class PointLightPanel : public LightPanel
{
    Q_OBJECT

public:
    explicit PointLightPanel(QWidget *parent = nullptr);

    QDoubleSpinBox *positionSpinner(int axis) const { return m_position.at(std::size_t(axis)); }

protected:
    LightPtr makeLight(const QColor &color) const override;

private:
    std::array<QDoubleSpinBox *, 3> m_position{};
};
