/*
 * Builds a row of controls that steer the bound curve tool and passes each click straight to it.
 * The tool is held in a QPointer that each handler tests, so a click with no tool, or after the
 * tool is destroyed, does nothing. Segment kinds travel both ways: a click writes the mode into
 * the tool, and binding reads the tool's mode back into the toggles. The buttons for the curve in
 * progress do not change their own enabled state when clicked; that is left to suspendOptions and
 * resumeOptions.
 */
#include "action/configurer/CurveActionEditorPanel.h"

#include "action/CurveTool.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/RibbonPopupToggle.h"
#include "action/configurer/VerticalSeparator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include <array>

namespace {

struct SegmentToggle {
    const char *icon;
    const char *toolTip;
};

// The position in this table is the segment mode: it serves as the button's id in the group, as
// the argument of setSegmentMode and as the index for segmentToggle. Reordering the rows without
// changing the tool's modes would make a toggle select the wrong kind.
constexpr std::array<SegmentToggle, CurveActionEditorPanel::SEGMENT_KINDS> segmentToggles{{
    {":/icons/mainFrame/cubicCurve.png", "Draw cubic bezier curve segment"},
    {":/icons/mainFrame/quadCurve.png", "Draw quadratic bezier curve segment"},
    {":/icons/mainFrame/polylineTiny.png", "Draw polyline segment"},
    {":/icons/mainFrame/stepLine.png", "Draw line segment"},
}};

// A borderless icon button with a tool tip.
QToolButton *actionButton(const QString &iconPath, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(iconPath));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setFixedSize(IconToggle::DEFAULT_SIZE);
    return button;
}

} // namespace

CurveActionEditorPanel::CurveActionEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_ribbonToggle(new RibbonPopupToggle(this)),
      m_deleteLast(actionButton(QStringLiteral(":/icons/mainFrame/undoLastSeg.png"),
                                QStringLiteral("Click to delete last curve segment"), this)),
      m_close(actionButton(QStringLiteral(":/icons/mainFrame/closePath.png"), QStringLiteral("Click to close path"),
                           this)),
      m_finish(actionButton(QStringLiteral(":/icons/dialogs/doneSign.png"), QStringLiteral("Click to finish"), this)),
      m_cancel(actionButton(QStringLiteral(":/icons/dialogs/cancelSign.png"), QStringLiteral("Click to cancel"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_ribbonToggle);
    layout->addWidget(new VerticalSeparator(this));

    auto *group = new QButtonGroup(this);
    for (int kind = 0; kind < SEGMENT_KINDS; ++kind) {
        const SegmentToggle &spec = segmentToggles[std::size_t(kind)];
        auto *toggle = new IconToggle(QLatin1String(spec.icon), QLatin1String(spec.toolTip), this);
        toggle->setStyleSheet(plainBorder());
        group->addButton(toggle, kind);
        layout->addWidget(toggle);
        m_segmentToggles.append(toggle);
        // Bound to clicked, which setChecked does not emit, so selecting a toggle from code
        // changes the display without writing the mode back into the tool.
        connect(toggle, &QToolButton::clicked, this, [this, kind] {
            if (m_tool)
                m_tool->setSegmentMode(kind);
        });
        // Bound to toggled, which is emitted for changes by the user and from code alike. In the
        // exclusive group, checking one toggle unchecks the previous one, whose own handler then
        // restores the plain border.
        connect(toggle, &QToolButton::toggled, toggle,
                [toggle](bool on) { toggle->setStyleSheet(on ? loweredBorder() : plainBorder()); });
    }
    // Done after the connections, so that the toggled handler gives the first toggle its lowered
    // border.
    m_segmentToggles.first()->setChecked(true);

    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_deleteLast);
    layout->addWidget(new QLabel(QStringLiteral(" "), this));
    layout->addWidget(m_close);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(new QLabel(QStringLiteral("To finish=>"), this));
    layout->addWidget(m_finish);
    layout->addWidget(new QLabel(QStringLiteral(" cancel=>"), this));
    layout->addWidget(m_cancel);
    layout->addWidget(new VerticalSeparator(this));
    layout->addStretch();
    // Nothing is in progress before the first press.
    setProgressButtonsEnabled(false);

    connect(m_deleteLast, &QToolButton::clicked, this, [this] {
        if (m_tool)
            m_tool->undoLastSegment();
    });
    connect(m_close, &QToolButton::clicked, this, [this] {
        if (m_tool)
            m_tool->closeAndCommit();
    });
    connect(m_finish, &QToolButton::clicked, this, [this] {
        if (m_tool)
            m_tool->commit();
    });
    connect(m_cancel, &QToolButton::clicked, this, [this] {
        if (m_tool)
            m_tool->cancelAction();
    });
}

QString CurveActionEditorPanel::loweredBorder()
{
    return QStringLiteral("QToolButton { border: 2px inset palette(mid); }");
}

// The transparent border is as wide as the lowered one, 2 px, so a toggle's icon keeps its place
// when the selection changes.
QString CurveActionEditorPanel::plainBorder()
{
    return QStringLiteral("QToolButton { border: 2px solid transparent; }");
}

void CurveActionEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = dynamic_cast<CurveTool *>(tool);
    // Comes before the null check so that the ribbon toggle is also told when the tool is null or
    // of another type. In that case the segment toggles keep their last selection.
    m_ribbonToggle->bind(m_tool);
    if (!m_tool)
        return;
    // The panel shows the kind the tool draws.
    if (QToolButton *toggle = segmentToggle(m_tool->getSegmentMode()))
        toggle->setChecked(true);
}

QToolButton *CurveActionEditorPanel::ribbonToggle() const
{
    return m_ribbonToggle;
}

void CurveActionEditorPanel::suspendOptions()
{
    setProgressButtonsEnabled(false);
}

void CurveActionEditorPanel::resumeOptions()
{
    setProgressButtonsEnabled(true);
}

// Covers the four buttons that need a curve in progress; the ribbon and segment toggles are left
// out, so options can be chosen before the first press.
void CurveActionEditorPanel::setProgressButtonsEnabled(bool enabled)
{
    for (QToolButton *button : {m_deleteLast, m_close, m_finish, m_cancel})
        button->setEnabled(enabled);
}
