/*
 * Follows the highlight in a combo's open list and mirrors it as a mark on the canvas. Marks are
 * taken down through unmark(), from highlighted(), setMarking, the popup's hiding and the
 * destructor, so at most one is held at a time.
 */
#include "gui/ComboRenderer.h"

#include "gui/CanvasPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

#include <utility>

ComboRenderer::ComboRenderer(QComboBox *combo, Lookup lookup)
    : QObject(combo), m_popup(combo->view()->window()), m_lookup(std::move(lookup))
{
    connect(combo, &QComboBox::highlighted, this, &ComboRenderer::highlighted);
    // The list's popup is a window of its own; its hiding is the list's
    // closing, with or without a choice.
    m_popup->installEventFilter(this);
}

ComboRenderer::~ComboRenderer()
{
    unmark();
}

void ComboRenderer::setMarking(CanvasPanel *canvas, bool marking)
{
    // Has to run while m_canvas is still the canvas that carries the mark.
    unmark();
    m_canvas = canvas;
    m_marking = marking;
}

bool ComboRenderer::isMarking() const
{
    return m_marking && m_canvas;
}

void ComboRenderer::unmark()
{
    const XComponentPtr marked = std::exchange(m_marked, nullptr);
    if (marked && m_canvas)
        m_canvas->unmarkObject(marked);
}

bool ComboRenderer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_popup)
        unmark();
    return QObject::eventFilter(watched, event);
}

void ComboRenderer::highlighted(int index)
{
    if (!isMarking())
        return;
    const XComponentPtr element = m_lookup ? m_lookup(index) : nullptr;
    // The same element again keeps its mark; null after null ends here too.
    if (element == m_marked)
        return;
    unmark();
    if (!element)
        return;
    m_canvas->markObject(element);
    m_marked = element;
}
