/*
 * Builds the toggles from a table and turns a click on one into arcTypeChosen with the type read
 * back from the button's property; the button group keeps them exclusive.
 */
#include "action/configurer/ArcTypePanel.h"

#include "action/AbstractActionToDrawArc.h"
#include "action/configurer/MyToggleButton.h"
#include "util/ShapeBuilder.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVariant>

namespace {

struct ArcTypeButton {
    const char *icon;
    int type;
};

// The first entry is the one checked at the start.
const ArcTypeButton arcTypeButtons[] = {
    {"regCircle", AbstractActionToDrawArc::WHOLE_ELLIPSE},
    {"openArc", ShapeBuilder::ARC_OPEN},
    {"pie", ShapeBuilder::ARC_PIE},
    {"chord", ShapeBuilder::ARC_CHORD},
};

} // namespace

ArcTypePanel::ArcTypePanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *group = new QButtonGroup(this);
    for (const ArcTypeButton &entry : arcTypeButtons) {
        auto *button = new MyToggleButton(
            QStringLiteral(":/icons/ToolsPanel/%1.png").arg(QLatin1String(entry.icon)), this);
        button->setProperty("arc", entry.type);
        group->addButton(button);
        layout->addWidget(button);
        m_buttons.append(button);
        // clicked follows user clicks, not setChecked, so the initial check below emits nothing;
        // clicking the toggle already checked emits its type again.
        connect(button, &MyToggleButton::clicked, this,
                [this, button] { emit arcTypeChosen(button->property("arc").toInt()); });
    }
    m_buttons.first()->setChecked(true);
}
