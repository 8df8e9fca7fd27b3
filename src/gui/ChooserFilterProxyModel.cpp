/*
 * Narrows a file-system model to what one filter accepts: setFileFilter stores the filter and
 * makes Qt ask filterAcceptsRow again.
 */
#include "gui/ChooserFilterProxyModel.h"

#include <QFileSystemModel>

ChooserFilterProxyModel::ChooserFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void ChooserFilterProxyModel::setFileFilter(ChooserFileFilterPtr filter)
{
    if (filter == m_filter)
        return;
    m_filter = std::move(filter);
    invalidateFilter();
}

bool ChooserFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Over another kind of source model, or none, the cast gives null and rows pass unfiltered.
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (files == nullptr)
        return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    if (files->isDir(index))
        return true;
    return m_filter && m_filter->accept(files->filePath(index));
}
