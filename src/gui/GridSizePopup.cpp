/*
 * Builds a menu whose one entry is a row of label and spinner. A value committed in the spinner
 * passes through spinnerChanged, which stores it and announces it with gridSizeChanged.
 */
#include "gui/GridSizePopup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidgetAction>

namespace {

constexpr int kGap = 2;
constexpr int kSpinnerWidth = 50;
constexpr int kSpinnerHeight = 22;

} // namespace

GridSizePopup::GridSizePopup(int gridSize, QWidget *parent)
    : QMenu(parent)
    , m_gridSize(gridSize)
{
    auto *content = new QWidget(this);
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    layout->setAlignment(Qt::AlignLeading);

    m_label = new QLabel(QStringLiteral("grid size"), content);
    m_label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    layout->addWidget(m_label);

    m_spinner = new QSpinBox(content);
    m_spinner->setRange(MINIMUM_GRID_SIZE, MAXIMUM_GRID_SIZE);
    m_spinner->setSingleStep(1);
    m_spinner->setValue(gridSize);
    m_spinner->setFixedSize(kSpinnerWidth, kSpinnerHeight);
    // A typed number counts once it is committed, not at every digit.
    m_spinner->setKeyboardTracking(false);
    layout->addWidget(m_spinner);

    // A menu holds actions, not plain widgets, so the row travels inside a widget action, which
    // takes ownership of it.
    auto *holder = new QWidgetAction(this);
    holder->setDefaultWidget(content);
    addAction(holder);

    // Connected after setValue, so that building the popup announces nothing.
    connect(m_spinner, &QSpinBox::valueChanged, this, &GridSizePopup::spinnerChanged);
}

void GridSizePopup::spinnerChanged(int value)
{
    // Stored before the signal, so a slot that calls getGridSize already reads the new value.
    m_gridSize = value;
    emit gridSizeChanged(value);
}
