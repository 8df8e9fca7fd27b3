/*
 * Edits one transfer function per component, each in its own CTransferPanel on a page of a stack.
 * One index in table order serves as button id, page number and array position, so the components
 * table must keep the order of the Component values. An announced function travels from the panel
 * to functionChanged, into m_functions, and through widgetsChanged into a new primitive.
 */
#include "filter/gui/ComponentTransferDialog.h"

#include "filter/ComponentTransferParam.h"
#include "filter/gui/CTransferPanel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

ComponentTransferDialog::ComponentTransferDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, false), m_group(new QButtonGroup(this)), m_area(new QStackedWidget)
{
    setCurrentPrimitive(std::make_shared<ComponentTransferParam>());
    const struct
    {
        const char *text;
        const char *name;
        const char *colour;
    } components[] = {{"Red", "redButton", "rgb(255, 0, 0)"},
                      {"Green", "greenButton", "rgb(0, 153, 0)"},
                      {"Blue", "blueButton", "rgb(0, 0, 255)"},
                      {"Alpha", "alphaButton", nullptr}};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QRadioButton(QString::fromLatin1(components[i].text));
        button->setObjectName(QString::fromLatin1(components[i].name));
        if (components[i].colour)
            button->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(components[i].colour)));
        m_group->addButton(button, i);
        m_buttons[std::size_t(i)] = button;
        auto *panel = new CTransferPanel;
        m_panels[std::size_t(i)] = panel;
        // Pages are numbered in the order they are added, so this panel becomes page i and matches
        // the button id.
        m_area->addWidget(panel);
        connect(panel, &CTransferPanel::propertyChange, this,
                [this](const QString &name, const QVariant &, const QVariant &value) {
                    if (name == CTransferPanel::TRANSFER_FUNCTION)
                        functionChanged(value);
                });
    }
    // This emits no idClicked, but none is needed: the stack already shows its first page.
    m_buttons[Red]->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, m_area, &QStackedWidget::setCurrentIndex);
    buildLayout(QStringLiteral("Component Transfer Filter"), buildParameterPanel());
    centerOnScreen();
    adjustSize();
}

QWidget *ComponentTransferDialog::buildParameterPanel()
{
    auto *panel = new QWidget(this);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Choose color component"), panel));
    for (QRadioButton *button : m_buttons)
        choice->addWidget(button);
    choice->addStretch();

    auto *frame = new QGroupBox(QStringLiteral("choose a transfer function"), panel);
    // The panel inside is fixed at 400 x 200, so the frame has 40 pixels of height left for its
    // title.
    frame->setFixedSize(400, 240);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_area);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choice);
    layout->addWidget(frame);
    return panel;
}

ComponentTransferDialog::Component ComponentTransferDialog::selected() const
{
    const int id = m_group->checkedId();
    // checkedId is -1 when no button is checked; that case falls to Alpha together with Alpha's
    // own id.
    return id >= Red && id <= Blue ? Component(id) : Alpha;
}

void ComponentTransferDialog::functionChanged(const QVariant &function)
{
    // An invalid value, sent when a values field holds no number, cannot be converted; the stored
    // function stays and the preview is not asked to update.
    if (!function.canConvert<TransferFunction>())
        return;
    // The function is filed under the checked button and not under the panel that sent it. The two
    // agree as long as edits come from the page in front.
    m_functions[std::size_t(selected())] = function.value<TransferFunction>();
    widgetsChanged();
}

FilterParamPtr ComponentTransferDialog::buildPrimitive() const
{
    // A new primitive each time: a preview may still read the last one.
    return std::make_shared<ComponentTransferParam>(m_functions[Red], m_functions[Green], m_functions[Blue],
                                                    m_functions[Alpha]);
}
