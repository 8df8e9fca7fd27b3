/*
 * Builds the freehand tool's option row and forwards the point-reduction toggle to the bound tool
 * through reductionToggled, while the ribbon toggle is bound to the tool separately.
 */
#include "action/configurer/FreehandEditorPanel.h"

#include "action/FreehandTool.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/RibbonEmbeddedToggle.h"

#include <QHBoxLayout>

namespace {

QPointer<FreehandEditorPanel> s_instance;

} // namespace

FreehandEditorPanel *FreehandEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new FreehandEditorPanel;
    return s_instance;
}

FreehandEditorPanel::FreehandEditorPanel(QWidget *parent)
    : ActionEditor(parent),
      m_reductionToggle(new IconToggle(QStringLiteral(":/icons/mainFrame/reducePoint.png"),
                                       QStringLiteral("Enable/disable point-reduction"), this))
{
    auto *layout = new QHBoxLayout(this);
    m_ribbonToggle = new RibbonEmbeddedToggle(this, layout);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(m_reductionToggle);
    layout->addWidget(m_ribbonToggle);
    layout->addStretch();
    connect(m_reductionToggle, &QToolButton::toggled, this, &FreehandEditorPanel::reductionToggled);
}

void FreehandEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // A failed cast, null included, leaves the earlier binding in place.
    auto *freehand = dynamic_cast<FreehandTool *>(tool);
    if (!freehand)
        return;
    // Stored first, because unchecking the toggle below can call reductionToggled, which writes to
    // m_tool.
    m_tool = freehand;
    m_ribbonToggle->bind(freehand);
    // An unchecked toggle does not signal: the tool is told either way.
    m_reductionToggle->setChecked(false);
    freehand->setPointReduction(false);
}

QToolButton *FreehandEditorPanel::ribbonToggle() const
{
    // Defined here because the conversion to QToolButton needs the full RibbonEmbeddedToggle type,
    // which the header only declares.
    return m_ribbonToggle;
}

void FreehandEditorPanel::reductionToggled(bool on)
{
    if (m_tool)
        m_tool->setPointReduction(on);
}
