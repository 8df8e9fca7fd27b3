/*
 * Watches the tree's viewport as an event filter and turns presses and double clicks into
 * mouseClicked() calls with a count of 1 or 2. The view resolves the index to a library file and
 * does the showing and loading; this class remembers only the file loaded last.
 */
#include "gui/ObjLibTreeMouseListener.h"

#include "fileIO/ObjectLibraryFile.h"
#include "gui/ObjectLibraryView.h"

#include <QAbstractItemView>
#include <QMouseEvent>

ObjLibTreeMouseListener::ObjLibTreeMouseListener(QAbstractItemView *tree, ObjectLibraryView *view)
    : QObject(tree), m_tree(tree), m_view(view)
{
    tree->viewport()->installEventFilter(this);
}

bool ObjLibTreeMouseListener::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse presses are looked at: other events also come while the
    // tree is being destroyed.
    const bool press = event->type() == QEvent::MouseButtonPress;
    if ((press || event->type() == QEvent::MouseButtonDblClick) && watched == m_tree->viewport()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        mouseClicked(m_tree->indexAt(mouse->position().toPoint()), press ? 1 : 2);
    }
    // The event is passed on after handling, so the tree still selects and expands rows itself.
    return QObject::eventFilter(watched, event);
}

void ObjLibTreeMouseListener::mouseClicked(const QModelIndex &index, int clickCount)
{
    if (!index.isValid())
        return;
    const QString file = m_view->libraryFileAt(index);
    // A null name stands for a row without a file. The test for the last file comes before the
    // click count is looked at, so it holds for single clicks too.
    if (file.isNull() || file == m_lastHandled)
        return;
    if (clickCount != 1) {
        m_lastHandled = file;
        m_view->loadLibraryFile(file);
        return;
    }
    const LibraryDescriptorPtr descriptor = ObjectLibraryFile::getDescriptor(file);
    m_view->displayDescriptor(descriptor, DISPLAY_DESCRIPTOR);
    m_view->setInformationText(descriptor ? descriptor->getSummary() : QString());
}
