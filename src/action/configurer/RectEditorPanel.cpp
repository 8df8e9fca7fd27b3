/*
 * Sets up a row around a RibbonEmbeddedToggle and hands it each tool to bind; the panel itself
 * stores no tool.
 */
#include "action/configurer/RectEditorPanel.h"

#include "action/ActionToDrawNew.h"
#include "action/configurer/RibbonEmbeddedToggle.h"

#include <QHBoxLayout>

RectEditorPanel::RectEditorPanel(QWidget *parent) : ActionEditor(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_toggle = new RibbonEmbeddedToggle(this, layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_toggle);
    layout->addStretch();
}

void RectEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // A tool of another type reaches bind as null.
    m_toggle->bind(dynamic_cast<ActionToDrawNew *>(tool));
}

QToolButton *RectEditorPanel::ribbonToggle() const
{
    return m_toggle;
}
