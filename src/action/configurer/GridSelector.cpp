/*
 * Puts two buttons and a GridDistributor in one row and wires them directly: the buttons call the
 * slider's addDivision and removeLastDivision, and its divisionsChanged signal is re-emitted as
 * this widget's own. The positions live in the slider alone, so this class has no copy to keep in
 * step.
 */
#include "action/configurer/GridSelector.h"

#include "action/configurer/GridDistributor.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace {

QToolButton *divisionButton(const QString &iconPath, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon(iconPath));
    button->setToolTip(toolTip);
    button->setFixedSize(22, 22);
    return button;
}

} // namespace

GridSelector::GridSelector(const QString &propertyName, QWidget *parent)
    : QWidget(parent), m_distributor(new GridDistributor(propertyName, this)),
      m_add(divisionButton(QStringLiteral(":/icons/ToolsPanel/addColor.png"), QStringLiteral("Add a new division"),
                           this)),
      m_remove(divisionButton(QStringLiteral(":/icons/ToolsPanel/removeColor.png"),
                              QStringLiteral("Remove last division"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_add);
    layout->addWidget(m_remove);
    // Stretch 1 offers spare width to the slider; the buttons have a fixed size.
    layout->addWidget(m_distributor, 1);

    connect(m_add, &QToolButton::clicked, m_distributor, &GridDistributor::addDivision);
    connect(m_remove, &QToolButton::clicked, m_distributor, &GridDistributor::removeLastDivision);
    // Signal to signal: name and positions pass through unchanged.
    connect(m_distributor, &GridDistributor::divisionsChanged, this, &GridSelector::divisionsChanged);
}
