#include "gui/SlideGUIAid.h"

#include "gui/CanvasEditor.h"
#include "gui/IdEntryCheck.h"
#include "gui/Prompter.h"
#include "gui/ThumbnailDisplayer.h"

#include <QIcon>
#include <QToolButton>

SlideGUIAid::SlideGUIAid(ThumbnailDisplayer *strip, QWidget *parent) : QToolBar(parent), m_strip(strip)
{
    setFloatable(false);
    setMovable(false);
    // Rollover: the buttons show their frame only under the pointer. The
    // six fit the side pane's width.
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(20, 20));
    addButton(QStringLiteral(":/icons/mainFrame/insertAfter.png"),
              QStringLiteral("Insert a new page after the current page"), &SlideGUIAid::insertAfter);
    addButton(QStringLiteral(":/icons/mainFrame/insertBefore.png"),
              QStringLiteral("<html>Clone the current page and insert after it. <br>Note that any change to existing "
                             "objects will affect both pages. <br>However, creating and deleting objects will only "
                             "affect a single page. <br>Use Duplicate Tool to duplicate objects. "),
              &SlideGUIAid::clonePage);
    addButton(QStringLiteral(":/icons/mainFrame/moveUp.png"), QStringLiteral("Move up the current page"),
              &SlideGUIAid::moveUp);
    addButton(QStringLiteral(":/icons/mainFrame/moveDown.png"), QStringLiteral("Move down the current page"),
              &SlideGUIAid::moveDown);
    addButton(QStringLiteral(":/icons/mainFrame/deletePage.png"), QStringLiteral("Delete the current page"),
              &SlideGUIAid::deletePage);
    addButton(QStringLiteral(":/icons/mainFrame/objName.png"), QStringLiteral("Edit the current page's ID"),
              &SlideGUIAid::editId);
}

void SlideGUIAid::addButton(const QString &icon, const QString &toolTip, void (SlideGUIAid::*command)())
{
    QAction *action = addAction(QIcon(icon), QString());
    action->setToolTip(toolTip);
    if (auto *button = qobject_cast<QToolButton *>(widgetForAction(action))) {
        button->setAutoRaise(true);
        button->setFixedSize(BUTTON_SIDE, BUTTON_SIDE);
    }
    connect(action, &QAction::triggered, this, command);
}

void SlideGUIAid::insertAfter()
{
    const PresentationModelPtr presentation = m_strip->getPresentation();
    if (!presentation)
        return;
    m_strip->insertPageAt(m_strip->getSelectedIndex() + 1, presentation->createPage());
}

void SlideGUIAid::clonePage()
{
    const PresentationModelPtr presentation = m_strip->getPresentation();
    const SlideModelPtr current = presentation ? presentation->getCurrentPage() : nullptr;
    if (!current)
        return;
    m_strip->insertPageAt(m_strip->getSelectedIndex() + 1, current->clone());
}

void SlideGUIAid::moveUp()
{
    if (m_strip->getPresentation())
        m_strip->movePageUp(m_strip->getSelectedPage());
}

void SlideGUIAid::moveDown()
{
    if (m_strip->getPresentation())
        m_strip->movePageDown(m_strip->getSelectedPage());
}

void SlideGUIAid::deletePage()
{
    const SlideModelPtr page = m_strip->getPresentation() ? m_strip->getSelectedPage() : nullptr;
    if (!page)
        return;
    const Prompter::Answer answer =
        Prompter::get().ask(window(), QStringLiteral("Delete page"),
                            QStringLiteral("Are you sure you want to delete the selected page?"),
                            Prompter::Button::Yes | Prompter::Button::No);
    if (answer == Prompter::Answer::Yes)
        m_strip->deletePage(page);
}

void SlideGUIAid::editId()
{
    const PresentationModelPtr presentation = m_strip->getPresentation();
    const SlideModelPtr page = presentation ? m_strip->getSelectedPage() : nullptr;
    if (!page)
        return;
    const std::optional<QString> answer =
        Prompter::get().askText(window(), QStringLiteral("Name Page"),
                                QStringLiteral("Assign a unique ID for the current page:"), page->getId());
    if (!answer || answer->isEmpty() || *answer == page->getId())
        return;
    if (!IdEntryCheck::accepts(window(), presentation.get(), *answer))
        return;
    page->setId(*answer);
    // The identifier is saved with the document.
    if (CanvasEditor *editor = CanvasEditor::getCurrentEditor())
        editor->setDocumentModified(true);
}
