/*
 * Holds what the light editors share: the colour button, the row layout and the announcing of a
 * new light. A subclass supplies its spinners through buildRows and turns their values into a
 * light in makeLight. Any connected spinner or an accepted colour leads to announceLight, which
 * builds a light, keeps it and emits it.
 */
#include "filter/gui/LightPanel.h"

#include "gui/Prompter.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

LightPanel::LightPanel(QWidget *parent)
    : QWidget(parent), m_colorButton(new QPushButton(QStringLiteral("light color")))
{
    m_colorButton->setObjectName(QStringLiteral("lightColorButton"));
    // Push buttons in a dialog are auto-default, so Enter pressed in a spinner could otherwise
    // open the colour chooser.
    m_colorButton->setAutoDefault(false);
    setObjectName(QStringLiteral("lightPanel"));
    // A plain QWidget subclass does not paint its style sheet border without this attribute. The
    // object name in the selector keeps the border off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#lightPanel { border: 1px solid rgb(102, 102, 102); }"));
    connect(m_colorButton, &QPushButton::clicked, this, &LightPanel::chooseLightColor);
}

void LightPanel::buildRows(const QList<QList<QPair<QString, QAbstractSpinBox *>>> &rows)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (const auto &row : rows) {
        auto *line = new QHBoxLayout;
        for (const auto &[text, spinner] : row) {
            if (!text.isEmpty())
                line->addWidget(new QLabel(text, this));
            // A pair may lack either half: no spinner leaves a bare label, and an empty text
            // leaves a spinner without a label.
            if (!spinner)
                continue;
            line->addWidget(spinner);
            // valueChanged belongs to the two concrete classes and not to QAbstractSpinBox, hence
            // the casts. A spinner of another type is laid out but announces nothing.
            if (auto *whole = qobject_cast<QSpinBox *>(spinner))
                connect(whole, &QSpinBox::valueChanged, this, &LightPanel::announceLight);
            else if (auto *real = qobject_cast<QDoubleSpinBox *>(spinner))
                connect(real, &QDoubleSpinBox::valueChanged, this, &LightPanel::announceLight);
        }
        line->addStretch();
        layout->addLayout(line);
    }
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_colorButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
}

LightPtr LightPanel::buildLight()
{
    m_light = makeLight(m_color);
    return m_light;
}

void LightPanel::announceLight()
{
    const LightPtr light = buildLight();
    emit propertyChange(LIGHT, QVariant(), QVariant::fromValue(light));
}

void LightPanel::chooseLightColor()
{
    // Status 0 resets to white and 1 takes the chosen colour; other values return before
    // announceLight, so the light stays as it was.
    const Prompter::ColorChoice choice = Prompter::get().chooseSolidColor(this);
    if (choice.status == 0) {
        m_color = Qt::white;
    } else if (choice.status == 1) {
        if (!choice.color.isValid())
            return;
        m_color = choice.color;
    } else {
        return;
    }
    announceLight();
}
