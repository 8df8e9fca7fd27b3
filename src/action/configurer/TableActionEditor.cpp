/*
 * Relays division changes from two grid selectors to the bound TableTool. Both selectors report to
 * the same slot, divisionsChanged, which tells them apart by the property name each was built
 * with. Changes made while no grid tool is bound are dropped and not sent later.
 */
#include "action/configurer/TableActionEditor.h"

#include "action/TableTool.h"
#include "action/configurer/GridSelector.h"
#include "action/configurer/RibbonPopupToggle.h"
#include "action/configurer/VerticalSeparator.h"

#include <QHBoxLayout>
#include <QLabel>

TableActionEditor::TableActionEditor(QWidget *parent)
    : ActionEditor(parent), m_ribbonToggle(new RibbonPopupToggle(this)),
      m_rows(new GridSelector(rowProperty(), this)), m_columns(new GridSelector(columnProperty(), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_ribbonToggle);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(new QLabel(QStringLiteral("Rows:"), this));
    layout->addWidget(m_rows);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("Columns:"), this));
    layout->addWidget(m_columns);
    layout->addStretch();

    // Both signals share one slot, so rowProperty and columnProperty must stay different.
    connect(m_rows, &GridSelector::divisionsChanged, this, &TableActionEditor::divisionsChanged);
    connect(m_columns, &GridSelector::divisionsChanged, this, &TableActionEditor::divisionsChanged);
}

void TableActionEditor::setAssociatedAction(DrawAction *tool)
{
    m_tool = qobject_cast<TableTool *>(tool);
    // Takes the result of the cast, so a tool of another type reaches the ribbon toggle as null.
    m_ribbonToggle->bind(m_tool);
}

QToolButton *TableActionEditor::ribbonToggle() const
{
    return m_ribbonToggle;
}

void TableActionEditor::divisionsChanged(const QString &propertyName, const QList<float> &positions)
{
    if (!m_tool)
        return;
    // The name picks the axis; a name that is neither property changes nothing.
    if (propertyName == rowProperty())
        m_tool->setRowFractions(positions);
    else if (propertyName == columnProperty())
        m_tool->setColumnFractions(positions);
}
