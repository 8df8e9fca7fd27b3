#pragma once

#include <QList>
#include <QMenu>
#include <QSize>

class QAction;
class QImage;

// A popup menu of preview pictures, one row each at its full size: each
// item is an action with the preview as its icon and its index as its
// data. Choosing an item (a click on its row or triggering its action)
// closes the menu and emits chosen with the index. Text items go after the
// previews with addAction as in any menu.
class PreviewMenu : public QMenu
{
    Q_OBJECT

public:
    explicit PreviewMenu(QSize previewSize, QWidget *parent = nullptr);

    // Adds an item with the preview and the index as its data.
    QAction *addPreview(const QImage &preview, int index);
    // The preview items, in order.
    const QList<QAction *> &previewActions() const { return m_previews; }
    QSize previewSize() const { return m_previewSize; }

signals:
    void chosen(int index);

private:
    QSize m_previewSize;
    QList<QAction *> m_previews;
};
