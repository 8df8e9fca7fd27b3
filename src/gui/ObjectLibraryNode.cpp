/*
 * Builds a read-only tree item that carries its file's path both as a member and as item data.
 */
#include "gui/ObjectLibraryNode.h"

#include <QFileInfo>

namespace {

QString labelOf(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    // Only the last extension goes: "shapes.v2.zip" becomes "shapes.v2", and a name without a dot
    // stays whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

} // namespace

ObjectLibraryNode::ObjectLibraryNode(const QString &file) : QStandardItem(labelOf(file)), m_file(file)
{
    setData(file, FILE_ROLE);
    setEditable(false);
}

ObjectLibraryNode *ObjectLibraryNode::from(QStandardItem *item)
{
    return item && item->type() == NODE_TYPE ? static_cast<ObjectLibraryNode *>(item) : nullptr;
}
