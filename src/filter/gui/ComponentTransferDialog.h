#pragma once

#include "filter/TransferFunction.h"
#include "filter/gui/RebuildingFilterDialog.h"

#include <array>

class CTransferPanel;
class QButtonGroup;
class QRadioButton;
class QStackedWidget;

// The dialog of a component transfer: one CTransferPanel for each of
// "Red", "Green", "Blue" and "Alpha" (object names "redButton",
// "greenButton", "blueButton", "alphaButton"; "Red" at start), shown one
// at a time in "choose a transfer function"; each keeps its state while
// hidden. A panel's new function becomes the selected component's.
class ComponentTransferDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    enum Component { Red, Green, Blue, Alpha };

    explicit ComponentTransferDialog(QWidget *owner);

    CTransferPanel *panel(Component component) const { return m_panels.at(std::size_t(component)); }
    QRadioButton *componentButton(Component component) const { return m_buttons.at(std::size_t(component)); }
    QStackedWidget *panelArea() const { return m_area; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    QWidget *buildParameterPanel();
    Component selected() const;
    void functionChanged(const QVariant &function);

    std::array<CTransferPanel *, 4> m_panels{};
    std::array<QRadioButton *, 4> m_buttons{};
    std::array<TransferFunction, 4> m_functions{};
    QButtonGroup *m_group;
    QStackedWidget *m_area;
};
