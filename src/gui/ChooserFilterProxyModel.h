#pragma once

#include "fileIO/ChooserFileFilter.h"

#include <QSortFilterProxyModel>

// Lists the rows of a file dialog's file-system model that the chooser's
// selected filter accepts. Folders always stay, so that the user can move
// through them; without a filter nothing but folders is listed.
class ChooserFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ChooserFilterProxyModel(QObject *parent = nullptr);

    void setFileFilter(ChooserFileFilterPtr filter);
    const ChooserFileFilterPtr &getFileFilter() const { return m_filter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ChooserFileFilterPtr m_filter;
};
