#include "gui/ObjLibTreeMouseListener.h"

#include "fileIO/ObjectLibraryFile.h"
#include "gui/ObjectLibraryView.h"

#include <QAbstractItemView>

ObjLibTreeMouseListener::ObjLibTreeMouseListener(QAbstractItemView *tree, ObjectLibraryView *view)
    : QObject(tree), m_view(view)
{
    connect(tree, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { mouseClicked(index, 1); });
    connect(tree, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { mouseClicked(index, 2); });
}

void ObjLibTreeMouseListener::mouseClicked(const QModelIndex &index, int clickCount)
{
    if (!index.isValid())
        return;
    const QString file = m_view->libraryFileAt(index);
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
