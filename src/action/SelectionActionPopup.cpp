#include "action/SelectionActionPopup.h"

#include "action/GroupTool.h"
#include "action/SelectTool.h"
#include "gui/CanvasPanel.h"
#include "gui/Prompter.h"
#include "util/GraphicUtilities.h"
#include "xcomponent/XComponent.h"

#include <QAction>
#include <QRectF>

namespace {

// Whether the rectangle lies wholly inside the region, edges included (an
// empty rectangle too).
bool liesInside(const QRect &rect, const QRect &region)
{
    return rect.x() >= region.x() && rect.y() >= region.y()
        && qint64(rect.x()) + rect.width() <= qint64(region.x()) + region.width()
        && qint64(rect.y()) + rect.height() <= qint64(region.y()) + region.height();
}

} // namespace

QString SelectionActionPopup::groupObjectsText()
{
    return QStringLiteral("Group Objects");
}

QString SelectionActionPopup::tooFewObjectsText()
{
    return QStringLiteral("You have to include more than two objects within the selection.");
}

SelectionActionPopup::SelectionActionPopup(QWidget *parent) : QMenu(parent)
{
    addAction(groupObjectsText());
    connect(this, &QMenu::triggered, this, [this](QAction *action) { dispatch(action->text()); });
    // The menu hides before the chosen entry runs: the band goes first, the
    // entry works on what the menu keeps, and the menu goes when the event
    // that hid it is done with.
    connect(this, &QMenu::aboutToHide, this, [this] {
        if (m_canvas)
            m_canvas->clearXor();
        deleteLater();
    });
}

void SelectionActionPopup::setRegion(const std::optional<QRect> &region)
{
    m_region = region;
}

void SelectionActionPopup::setContext(SelectTool *tool, CanvasPanel *canvas, XComponentList *selection)
{
    m_tool = tool;
    m_canvas = canvas;
    m_selection = selection;
}

SelectTool *SelectionActionPopup::getTool() const
{
    return m_tool;
}

CanvasPanel *SelectionActionPopup::getCanvas() const
{
    return m_canvas;
}

const XComponentList *SelectionActionPopup::getSelection() const
{
    return m_tool ? m_selection : nullptr;
}

XComponentList SelectionActionPopup::insideList() const
{
    XComponentList inside;
    const XComponentList *selection = getSelection();
    if (!selection || !m_region)
        return inside;
    for (const XComponentPtr &object : *selection) {
        if (!object)
            continue;
        const QRect bounds = GraphicUtilities::integerBounds(object->getTransformedShape().getTightBounds());
        if (liesInside(bounds, *m_region))
            inside.append(object);
    }
    return inside;
}

void SelectionActionPopup::dispatch(const QString &command)
{
    if (command == groupObjectsText())
        groupObjects();
}

void SelectionActionPopup::groupObjects()
{
    if (!m_tool || !m_canvas)
        return;
    const XComponentList inside = insideList();
    if (inside.size() > 1) {
        const XComponentPtr group = GroupTool::groupObjects(m_tool, m_canvas, inside);
        m_tool->resetAction();
        if (group)
            m_canvas->repaintObject(QRectF(group->getRepaintBounds()));
        drawRegionFigure();
        return;
    }
    m_tool->resetAction();
    Prompter::get().inform(m_canvas, QStringLiteral("Message"), tooFewObjectsText());
}

void SelectionActionPopup::drawRegionFigure()
{
    if (m_canvas && m_region)
        m_canvas->drawXorShape(AbstractSelectionAction::bandFigure(*m_region));
}
