#pragma once

#include <QStandardItem>
#include <QString>

// The library tree's node of one library file, labelled with the file's name
// up to its last dot. It never has children.
class ObjectLibraryNode : public QStandardItem
{
public:
    static constexpr int NODE_TYPE = QStandardItem::UserType + 103;
    static constexpr int FILE_ROLE = Qt::UserRole + 1;

    explicit ObjectLibraryNode(const QString &file);

    int type() const override { return NODE_TYPE; }
    const QString &getLibraryFile() const { return m_file; }

    // The item as a library node; null for any other item.
    static ObjectLibraryNode *from(QStandardItem *item);

private:
    QString m_file;
};
