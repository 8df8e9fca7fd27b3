#pragma once

#include "filter/gui/LightPanel.h"

class QSpinBox;

// The distant light: "azimuth" and "elevation: " ("azimuthSpinner",
// "elevationSpinner"), whole degrees 0 to 360, 45 each at start.
class DistantLightPanel : public LightPanel
{
    Q_OBJECT

public:
    explicit DistantLightPanel(QWidget *parent = nullptr);

    QSpinBox *azimuthSpinner() const { return m_azimuth; }
    QSpinBox *elevationSpinner() const { return m_elevation; }

protected:
    LightPtr makeLight(const QColor &color) const override;

private:
    QSpinBox *m_azimuth;
    QSpinBox *m_elevation;
};
