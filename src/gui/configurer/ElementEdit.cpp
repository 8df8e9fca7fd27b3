/*
 * Notes an element's repaint area before a change and reports it joined with the new area
 * afterwards.
 */
#include "gui/configurer/ElementEdit.h"

#include "xcomponent/XComponent.h"

#include <QRectF>

// m_before reads the member, since the parameter is already moved from; this needs m_element to be
// declared before it.
ElementEdit::ElementEdit(XComponentPtr element, ObjectEditNotifier *notifier)
    : m_element(std::move(element)), m_notifier(notifier), m_before(m_element->getRepaintBounds())
{
}

std::shared_ptr<UndoObserver> ElementEdit::receptor() const
{
    return m_notifier->getUndoAtomReceptor();
}

void ElementEdit::finish(const UndoAtomPtr &record)
{
    m_element->invalidateRendering();
    m_notifier->objectEdited(m_element, QRectF(m_before.united(m_element->getRepaintBounds())), record);
}
