/*
 * Offers six ways to transform the bound element, each with its own panel, of which one is shown
 * at a time. The combo box index selects the panel, and the button lets that panel change the
 * element in place. A copy taken beforehand supplies the undo record and the area to repaint, and
 * both go to the notifier in a single report.
 */
#include "gui/configurer/TransformEditor.h"

#include "gui/configurer/MovePanel.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/ResetPanel.h"
#include "gui/configurer/RotatePanel.h"
#include "gui/configurer/ScalePanel.h"
#include "gui/configurer/SizeToPanel.h"
#include "gui/configurer/SkewPanel.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomTransform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

QString buttonText(int operation)
{
    return operation == TransformEditor::RESET ? QStringLiteral("Set") : QStringLiteral("Apply");
}

} // namespace

TransformEditor *TransformEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->transformEditor() : nullptr;
}

TransformEditor::TransformEditor(QWidget *parent)
    : PropertyEditor(parent), m_operations(new QComboBox(this)), m_apply(new QPushButton(buttonText(RESET), this))
{
    // The order must match that of m_panels below, because one index serves both: entry 2,
    // "SCALE", shows the ScalePanel at position 2.
    m_operations->addItems({QStringLiteral("RESET"), QStringLiteral("MOVE"), QStringLiteral("SCALE"),
                            QStringLiteral("SKEW"), QStringLiteral("ROTATE"), QStringLiteral("SIZE_TO")});
    m_operations->setFixedSize(76, 22);
    m_operations->setCurrentIndex(RESET);
    m_panels = {new ResetPanel(this), new MovePanel(this),   new ScalePanel(this),
                new SkewPanel(this),  new RotatePanel(this), new SizeToPanel(this)};

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(2);
    layout->addWidget(m_operations);
    for (Configurer *panel : m_panels) {
        layout->addWidget(panel);
        panel->setVisible(panel == m_panels.at(RESET));
    }
    layout->addSpacing(2);
    layout->addWidget(m_apply);
    layout->addStretch();

    connect(m_operations, &QComboBox::currentIndexChanged, this, &TransformEditor::operationChosen);
    connect(m_apply, &QPushButton::clicked, this, &TransformEditor::applyPressed);
    // Has to come after the controls and panels are created, since the override goes through all
    // of them. Called from the constructor, it runs this class's version.
    setControlsEnabled(false);
}

void TransformEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    loadEnabling(element, notifier);
}

void TransformEditor::setControlsEnabled(bool enabled)
{
    // The tab as a whole too: the tabbed pane shows it idle.
    PropertyEditor::setControlsEnabled(enabled);
    m_operations->setEnabled(enabled);
    for (Configurer *panel : m_panels)
        panel->setPanelEnabled(enabled);
    m_apply->setEnabled(enabled);
}

void TransformEditor::operationChosen(int index)
{
    // A combo box without a selection reports -1, which must not reach m_panels.at().
    if (index == m_current || index < 0 || index >= m_panels.size())
        return;
    // Hidden while m_current still names the old panel; after the assignment that panel could no
    // longer be found.
    m_panels.at(m_current)->hide();
    m_current = index;
    m_panels.at(m_current)->show();
    m_apply->setText(buttonText(m_current));
}

void TransformEditor::applyPressed()
{
    const XComponentPtr element = getElement();
    ObjectEditNotifier *notifier = getNotifier();
    // An edit nobody records could not be undone.
    if (!element || !notifier)
        return;
    runEdit([&] {
        // apply changes the element itself, so this copy is the only source of the earlier state,
        // for the record and for the old bounds.
        const XComponentPtr beforeCopy = element->clone();
        m_panels.at(m_current)->apply(*element);
        const UndoAtomPtr record = UndoAtomTransform::create(notifier->getUndoAtomReceptor(), beforeCopy, element);
        element->invalidateRendering();
        // The area covers the old and the new place. An element moved from x 0 to 10 over to x 50
        // to 60 reports 0 to 60, so that its old image is painted over too.
        notifier->objectEdited(element, QRectF(beforeCopy->getRepaintBounds().united(element->getRepaintBounds())),
                               record);
    });
}
