#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class GridDistributor;
class QToolButton;

// The divisions of one direction of a table: a button to add a division, one
// to remove the last, and the slider of the division handles. Passes the
// slider's announcements on.
class GridSelector : public QWidget
{
    Q_OBJECT

public:
    GridSelector(const QString &propertyName, QWidget *parent);

    GridDistributor *distributor() const { return m_distributor; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *removeButton() const { return m_remove; }

signals:
    void divisionsChanged(const QString &propertyName, const QList<float> &positions);

private:
    GridDistributor *m_distributor;
    QToolButton *m_add;
    QToolButton *m_remove;
};
