/*
 * Lays out an operation's panel: captions, struts and spinners go into one horizontal layout in
 * the order in which they are added.
 */
#include "gui/configurer/TransformEditorConfigurer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int gap = 2;

} // namespace

TransformEditor::Configurer::Configurer(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(gap, gap, gap, gap);
    m_layout->setSpacing(gap);
    // The stretch goes in first, so that every control added later is pushed to the right edge.
    m_layout->addStretch();
}

void TransformEditor::Configurer::setPanelEnabled(bool enabled)
{
    // Direct children are enough: a spinner's inner line edit follows the state of its parent.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setEnabled(enabled);
}

void TransformEditor::Configurer::addLabel(const QString &text)
{
    addControl(new QLabel(text, this));
}

void TransformEditor::Configurer::addStrut()
{
    m_layout->addSpacing(gap);
}

void TransformEditor::Configurer::addControl(QWidget *control)
{
    m_layout->addWidget(control);
}

QSpinBox *TransformEditor::Configurer::addSpinner(int minimum, int maximum, int value, QSize size)
{
    auto *spinner = new QSpinBox(this);
    // Range before value: a new QSpinBox spans 0 to 99 and would cut a value of 200 down to 99.
    spinner->setRange(minimum, maximum);
    spinner->setSingleStep(1);
    spinner->setValue(value);
    spinner->setFixedSize(size);
    addControl(spinner);
    return spinner;
}
