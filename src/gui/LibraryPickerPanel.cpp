/*
 * Stacks a fixed header button above the shared object library picker, in two panels without
 * margins or spacing, with the picker's panel taking the spare height.
 */
#include "gui/LibraryPickerPanel.h"

#include "gui/ObjectLibraryPicker.h"

#include <QButtonGroup>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The header keeps its preferred size of 120 x 22.
class HeaderButton : public QToolButton
{
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override { return QSize(120, 22); }
};

} // namespace

LibraryPickerPanel::LibraryPickerPanel(QWidget *parent)
    : QWidget(parent)
    , m_headerGroup(new QButtonGroup(this))
    , m_headerPanel(new QWidget(this))
    , m_headerButton(new HeaderButton(m_headerPanel))
    , m_contentPanel(new QWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *headerLayout = new QVBoxLayout(m_headerPanel);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);

    m_headerButton->setCheckable(true);
    m_headerButton->setChecked(true);
    m_headerButton->setText(QStringLiteral("Graphic Elements"));
    // The only button of an exclusive group stays checked when clicked.
    m_headerGroup->setExclusive(true);
    m_headerGroup->addButton(m_headerButton);
    m_headerButton->setAutoRaise(true);
    m_headerButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The expanding policy lets the button grow in width up to this limit of 120, while the fixed
    // vertical policy holds its height at the 22 of sizeHint().
    m_headerButton->setMaximumSize(120, 26);
    headerLayout->addWidget(m_headerButton);
    layout->addWidget(m_headerPanel);

    auto *contentLayout = new QVBoxLayout(m_contentPanel);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // The picker is the shared instance, not one made for this panel. Adding it to the layout
    // makes the content panel its parent, so a second LibraryPickerPanel would take it away from
    // the first.
    m_picker = ObjectLibraryPicker::getInstance();
    contentLayout->addWidget(m_picker);
    layout->addWidget(m_contentPanel, 1);
}
