/*
 * Lays components in one row from the left and hands them back hidden and without a parent when
 * they are taken off, so the bar shows them without deleting them.
 */
#include "gui/ToolOptionBar.h"

#include <QHBoxLayout>

namespace {

constexpr int componentGap = 5;

} // namespace

ToolOptionBar::ToolOptionBar(QWidget *parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(componentGap, 0, componentGap, 0);
    m_layout->setSpacing(componentGap);
    // Everything stays at the left: the stretch is always the last item.
    m_layout->addStretch(1);
}

ToolOptionBar::~ToolOptionBar()
{
    // Components still in the bar must leave before QWidget's destructor deletes its children.
    removeAll();
}

void ToolOptionBar::addComponent(QWidget *component)
{
    if (!component)
        return;
    // Adding a component again moves it to the end.
    if (containsComponent(component))
        m_layout->removeWidget(component);
    // The stretch sits at count() - 1: with two components the count is 3, so the new one goes in
    // at index 2.
    m_layout->insertWidget(m_layout->count() - 1, component);
    component->show();
}

void ToolOptionBar::removeAll()
{
    const QList<QWidget *> components = getComponents();
    for (QWidget *component : components)
        takeOff(component);
}

QList<QWidget *> ToolOptionBar::getComponents() const
{
    QList<QWidget *> components;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (QWidget *widget = m_layout->itemAt(i)->widget())
            components.append(widget);
    }
    return components;
}

bool ToolOptionBar::containsComponent(const QWidget *component) const
{
    return component && m_layout->indexOf(component) >= 0;
}

void ToolOptionBar::refresh()
{
    m_layout->invalidate();
    updateGeometry();
    update();
}

void ToolOptionBar::takeOff(QWidget *component)
{
    m_layout->removeWidget(component);
    component->hide();
    component->setParent(nullptr);
}
