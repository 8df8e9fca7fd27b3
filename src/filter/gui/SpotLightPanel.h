#pragma once

#include "filter/gui/LightPanel.h"

#include <array>

class QSpinBox;

// The spot light: "source at:" and "points to:" "X", "Y", "Z" (object
// names "sourceSpinner0".."2", "targetSpinner0".."2"; 20 each at start),
// "cone angle:" ("coneSpinner", 30) and "specular exponent:"
// ("exponentSpinner", 30, its step following its value).
class SpotLightPanel : public LightPanel
{
    Q_OBJECT

public:
    explicit SpotLightPanel(QWidget *parent = nullptr);

    QSpinBox *sourceSpinner(int axis) const { return m_source.at(std::size_t(axis)); }
    QSpinBox *targetSpinner(int axis) const { return m_target.at(std::size_t(axis)); }
    QSpinBox *coneSpinner() const { return m_cone; }
    QSpinBox *exponentSpinner() const { return m_exponent; }

protected:
    LightPtr makeLight(const QColor &color) const override;

private:
    std::array<QSpinBox *, 3> m_source{};
    std::array<QSpinBox *, 3> m_target{};
    QSpinBox *m_cone;
    QSpinBox *m_exponent;
};
