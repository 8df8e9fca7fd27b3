/*
 * Collects a scale and one colour channel per axis for a displacement map primitive. One builder
 * makes both channel rows and uses the channel codes as button ids, so a checked id goes to the
 * primitive without translation. Scale changes and radio button clicks end in widgetsChanged(),
 * and buildPrimitive reads the current state of the widgets.
 */
#include "filter/gui/DisplacementMapDialog.h"

#include "filter/DisplacementMapParam.h"
#include "filter/gui/PreviewLabel.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order is that of the buttons on screen. It may differ from the order of the codes, because
// the buttons are looked up by code and not by position.
const struct
{
    const char *text;
    int code;
} channels[] = {
    {"Red", DisplacementMapParam::R},
    {"Green", DisplacementMapParam::G},
    {"Blue", DisplacementMapParam::B},
    {"Alpha", DisplacementMapParam::A},
};

} // namespace

DisplacementMapDialog::DisplacementMapDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, true),
      m_scale(SpinnerPairPanel::realSpinner(5.0, 0.0, 500.0, 0.5, 1, QStringLiteral("scaleSpinner"))),
      m_x(new QButtonGroup(this)), m_y(new QButtonGroup(this))
{
    // These values repeat what the widgets show at start: the scale in the initialiser list and
    // the checked channels in buildParameterPanel. Change them together, or the first preview will
    // not match the controls.
    setCurrentPrimitive(std::make_shared<DisplacementMapParam>(DisplacementMapParam::A, DisplacementMapParam::R, 5.0));
    getOutputPreviewLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Creates the holder that the next lines use; before this call frameInOutHolder does nothing
    // and inOutHolder() returns null.
    buildLayout(QStringLiteral("Displacement Map Filter"), buildParameterPanel());
    frameInOutHolder(QSize(400, 70));
    auto *note = new QLabel(QStringLiteral("(please note that source in2 is the displacement map.)"), inOutHolder());
    inOutHolder()->layout()->addWidget(note);
    connect(m_scale, &QDoubleSpinBox::valueChanged, this, [this] { widgetsChanged(); });
    // idClicked does not fire for setChecked(), so checking a button from code starts no rebuild.
    for (QButtonGroup *group : {m_x, m_y})
        connect(group, &QButtonGroup::idClicked, this, [this] { widgetsChanged(); });
    adjustSize();
    centerOnScreen();
}

QWidget *DisplacementMapDialog::buildParameterPanel()
{
    auto *panel = new QWidget(this);
    auto *scaleRow = new QWidget(panel);
    scaleRow->setMaximumHeight(30);
    auto *scaleLayout = new QHBoxLayout(scaleRow);
    scaleLayout->setContentsMargins(0, 0, 0, 0);
    scaleLayout->setSpacing(0);
    scaleLayout->addStretch();
    scaleLayout->addWidget(new QLabel(QStringLiteral("scale"), scaleRow));
    scaleLayout->addSpacing(5);
    scaleLayout->addWidget(m_scale);
    scaleLayout->addStretch();

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaleRow);
    layout->addWidget(channelRow(QStringLiteral("xChannelSelector"), QStringLiteral("x"), m_x,
                                 DisplacementMapParam::A, QSize(358, 40), panel),
                      0, Qt::AlignHCenter);
    layout->addWidget(channelRow(QStringLiteral("yChannelSelector"), QStringLiteral("y"), m_y,
                                 DisplacementMapParam::R, QSize(318, 40), panel),
                      0, Qt::AlignHCenter);
    return panel;
}

// Builds one labelled row and puts its buttons into group. Prefix and channel text form the object
// name: "x" and "Red" give "xRedButton". The value of checked must be a code from the channel
// table, since the group returns null for an unknown id.
QWidget *DisplacementMapDialog::channelRow(const QString &title, const QString &prefix, QButtonGroup *group,
                                           int checked, const QSize &size, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setMinimumSize(size);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(title, row);
    label->setStyleSheet(QStringLiteral("color: rgb(51, 51, 255);"));
    layout->addWidget(label);
    for (const auto &channel : channels) {
        const QString text = QString::fromLatin1(channel.text);
        auto *button = new QRadioButton(text, row);
        button->setObjectName(prefix + text + QStringLiteral("Button"));
        // Without an explicit id the group would assign negative ids of its own, and checkedId()
        // would no longer be a channel code.
        group->addButton(button, channel.code);
        layout->addWidget(button);
    }
    group->button(checked)->setChecked(true);
    return row;
}

// Returns null for a code that no button has.
QRadioButton *DisplacementMapDialog::xButton(int channel) const
{
    return qobject_cast<QRadioButton *>(m_x->button(channel));
}

QRadioButton *DisplacementMapDialog::yButton(int channel) const
{
    return qobject_cast<QRadioButton *>(m_y->button(channel));
}

// Both groups are exclusive and channelRow checks one button in each, so checkedId() yields a
// channel code here and not -1.
FilterParamPtr DisplacementMapDialog::buildPrimitive() const
{
    return std::make_shared<DisplacementMapParam>(m_x->checkedId(), m_y->checkedId(), m_scale->value());
}
