/*
 * Offers the stretch kinds as exclusive toggles and passes each setting to the bound ActionStretch
 * when it changes. A toggle leads to kindChosen, which enables the divisions controls for the
 * polyline kinds alone and then updates the tool. While no stretch tool is bound, the controls
 * still change but nothing is sent.
 */
#include "action/configurer/StretchEditorPanel.h"

#include "action/ActionStretch.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/OptionSpinners.h"
#include "util/EnvelopeWarp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <array>

namespace {

struct KindToggle {
    const char *icon;
    const char *toolTip;
    int kind;
};

// The order is the order on the panel, and the first entry is the kind selected at the start.
constexpr std::array<KindToggle, 4> KINDS{{
    {"stretchYCubic.png", "Stretch top and bottom along curves", EnvelopeWarp::CUBIC_TOP_BOTTOM},
    {"stretchXCubic.png", "Stretch left and right along curves", EnvelopeWarp::CUBIC_LEFT_RIGHT},
    {"stretchYLinear.png", "Stretch top and bottom along lines", EnvelopeWarp::POLYLINE_TOP_BOTTOM},
    {"stretchXLinear.png", "Stretch left and right along lines", EnvelopeWarp::POLYLINE_LEFT_RIGHT},
}};

constexpr int LEADING_GAP = 4;

} // namespace

StretchEditorPanel::StretchEditorPanel(QWidget *parent)
    : ActionEditor(parent),
      m_correlated(new QCheckBox(QStringLiteral("correlated"), this)),
      m_retainOutline(new QCheckBox(QStringLiteral("retain outline"), this)),
      m_divisionsLabel(new QLabel(QStringLiteral("number of divisions"), this)),
      m_divisions(OptionSpinners::whole(this, 4, 1, 60, QSize(45, 20)))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addSpacing(LEADING_GAP);
    layout->addWidget(new QLabel(QStringLiteral("Stretch"), this));
    auto *kinds = new QButtonGroup(this);
    kinds->setExclusive(true);
    for (const KindToggle &entry : KINDS) {
        auto *toggle = new IconToggle(QStringLiteral(":/icons/ToolsPanel/") + QLatin1String(entry.icon),
                                      QString::fromLatin1(entry.toolTip), this, QSize(TOGGLE_SIDE, TOGGLE_SIDE));
        kinds->addButton(toggle);
        layout->addWidget(toggle);
        m_toggles.append(toggle);
        const int kind = entry.kind;
        // Listens to toggled rather than clicked, so selections made by code count too. Changing
        // the selection in the exclusive group toggles two buttons, one off and one on; the check
        // lets only the newly selected one through.
        connect(toggle, &IconToggle::toggled, this, [this, kind](bool checked) {
            if (checked)
                kindChosen(kind);
        });
    }
    // The connections already exist, so this runs kindChosen. No tool is bound yet, so it touches
    // only the divisions controls, which the initialiser list has already created.
    m_toggles.first()->setChecked(true);
    layout->addWidget(m_correlated);
    layout->addWidget(m_retainOutline);
    layout->addWidget(m_divisionsLabel);
    layout->addWidget(m_divisions);
    layout->addStretch();
    m_divisionsLabel->setEnabled(false);
    m_divisions->setEnabled(false);

    // clicked reports user actions only; setting either check box from code does not reach the
    // tool.
    connect(m_correlated, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_tool)
            m_tool->setMovePartner(checked);
    });
    connect(m_retainOutline, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_tool)
            m_tool->setKeepOutline(checked);
    });
    connect(m_divisions, &QSpinBox::valueChanged, this, [this](int) {
        if (m_tool)
            m_tool->setPointsPerSide(pointsForDivisions());
    });
}

int StretchEditorPanel::pointsForDivisions() const
{
    const int divisions = m_divisions->value();
    // A side cut into n divisions has n + 1 points, both ends included: the starting value 4 gives
    // 5 points, and 1 gives 2. Two is the least, a side with just its ends.
    return divisions < 1 ? 2 : divisions + 1;
}

void StretchEditorPanel::kindChosen(int kind)
{
    // The controls follow the kind even without a tool, so this comes before the check for one.
    const bool polyline = !EnvelopeWarp::isCubic(kind);
    m_divisionsLabel->setEnabled(polyline);
    m_divisions->setEnabled(polyline);
    if (!m_tool)
        return;
    // The tool closes a stretch under way before the kind changes.
    m_tool->setKind(kind);
    // The divisions may have been set while another tool or none was bound, so a polyline kind
    // sends the current count along. The cubic kinds send none.
    if (polyline)
        m_tool->setPointsPerSide(pointsForDivisions());
}

void StretchEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // A null or foreign tool leaves m_tool null, which turns the handlers' pushes off.
    m_tool = qobject_cast<ActionStretch *>(tool);
}
