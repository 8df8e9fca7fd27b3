#pragma once

#include <QObject>
#include <QString>

class ObjectLibraryView;
class QAbstractItemView;
class QModelIndex;

// The mouse handling of the library tree: a double click on a library node
// loads its file (once: the node handled last is not loaded again), a single
// click shows its descriptor and summary. Clicks on other rows do nothing.
// Clicks are counted from the presses on the tree's viewport, as the system
// delivers them: a double click is a click of count 1, then one of count 2.
class ObjLibTreeMouseListener : public QObject
{
    Q_OBJECT

public:
    static inline const QString DISPLAY_DESCRIPTOR = QStringLiteral("DisplayDescriptor");

    // Listens to the tree's clicks; view outlives the listener.
    ObjLibTreeMouseListener(QAbstractItemView *tree, ObjectLibraryView *view);

    void mouseClicked(const QModelIndex &index, int clickCount);

    bool eventFilter(QObject *watched, QEvent *event) override;

    const QString &getLastHandled() const { return m_lastHandled; }

private:
    QAbstractItemView *m_tree;
    ObjectLibraryView *m_view;
    QString m_lastHandled;
};
