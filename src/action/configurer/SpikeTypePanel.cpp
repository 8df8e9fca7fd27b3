/*
 * Builds one exclusive toggle per style and turns a user's click into a stored style, a time stamp
 * and then spikeStyleChanged.
 */
#include "action/configurer/SpikeTypePanel.h"

#include "action/configurer/MyToggleButton.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>

namespace {

// Indexed by style number, so the order here decides both the icon and the style that a button
// selects.
const char *const iconNames[SpikeTypePanel::STYLE_COUNT] = {
    "regularPolygon", "sharpSpike", "roundSpike", "leafSpike", "spiralSpike", "innerCurvedSpike", "spiralTool"};

} // namespace

SpikeTypePanel::SpikeTypePanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->setSpacing(2);
    auto *group = new QButtonGroup(this);
    for (int style = 0; style < STYLE_COUNT; ++style) {
        auto *button = new MyToggleButton(
            QStringLiteral(":/icons/ToolsPanel/%1.png").arg(QLatin1String(iconNames[style])), this);
        button->setObjectName(QString::number(style));
        group->addButton(button, style);
        layout->addWidget(button);
        m_buttons.append(button);
        // Both fields are set before the signal, so a receiver can read the new style at once.
        // Clicking the style already selected announces it again.
        connect(button, &MyToggleButton::clicked, this, [this, style] {
            selectedSpikeType = style;
            lastEventTime = QDateTime::currentMSecsSinceEpoch();
            emit spikeStyleChanged();
        });
    }
    // setChecked emits no clicked signal, so this only shows the default style 0 and leaves the
    // event time at 0.
    m_buttons.first()->setChecked(true);
}
