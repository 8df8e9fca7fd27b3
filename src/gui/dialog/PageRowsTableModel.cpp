#include "gui/dialog/PageRowsTableModel.h"

#include "gui/IdEntryCheck.h"

#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float AUTOPLAY_DURATION = 0.2f;

} // namespace

PageRowsTableModel::PageRowsTableModel(const PresentationModelPtr &presentation, QObject *parent)
    : QAbstractTableModel(parent), m_presentation(presentation)
{
    const SlideModelPtr all = m_presentation->createPage();
    all->setId(ALL_PAGES_ID);
    m_pages.append(all);
    m_pages.append(m_presentation->getPages());
}

int PageRowsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

int PageRowsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columnNames().size());
}

QVariant PageRowsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    QString name = columnNames().at(section);
    name.remove(QStringLiteral("<html>"));
    name.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    return name;
}

bool PageRowsTableModel::validateId(const SlideModel &page, const QString &id) const
{
    if (id.isEmpty() || id == page.getId())
        return false;
    return IdEntryCheck::accepts(m_messageOwner, m_presentation.get(), id);
}

void PageRowsTableModel::refreshAll()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void PageRowsTableModel::refreshCell(int row, int column)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

void PageRowsTableModel::refreshRow(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool PageRowsTableModel::isChecked(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.toInt() == Qt::Checked;
}

bool PageRowsTableModel::setPageSetting(SlideModel &page, PageSetting setting, const QVariant &value, float shortest)
{
    switch (setting) {
    case PageSetting::Autoplay:
        page.setAutoplay(isChecked(value));
        if (page.isAutoplay() && page.getPageDuration() < shortest)
            page.setPageDuration(AUTOPLAY_DURATION);
        return true;
    case PageSetting::PageDuration: {
        bool ok = false;
        const double seconds = value.toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > std::numeric_limits<float>::max())
            return false;
        page.setPageDuration(float(seconds));
        if (page.getPageDuration() < shortest)
            page.setAutoplay(false);
        return true;
    }
    case PageSetting::BorderPaint:
        page.setBorderPaint(value.value<PaintAgentPtr>());
        return true;
    case PageSetting::BorderStyle:
        page.setBorderStyle(value.value<GenericStrokePtr>());
        return true;
    }
    return false;
}

void PageRowsTableModel::applySettingToAllPages(PageSetting setting, float shortest)
{
    const SlideModel &all = *m_pages.first();
    QVariant value;
    switch (setting) {
    case PageSetting::Autoplay:
        value = all.isAutoplay();
        m_presentation->setDefaultAutoplay(all.isAutoplay());
        break;
    case PageSetting::PageDuration:
        value = double(all.getPageDuration());
        m_presentation->setDefaultPageDuration(all.getPageDuration());
        break;
    case PageSetting::BorderPaint:
        value = QVariant::fromValue(all.getBorderPaint());
        m_presentation->setDefaultBorderPaint(all.getBorderPaint());
        break;
    case PageSetting::BorderStyle:
        value = QVariant::fromValue(all.getBorderStyle());
        m_presentation->setDefaultBorderStyle(all.getBorderStyle());
        break;
    }
    for (qsizetype row = 1; row < m_pages.size(); ++row)
        setPageSetting(*m_pages.at(row), setting, value, shortest);
}

QVariant PageRowsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (isBooleanColumn(index.column())) {
        if (role == Qt::CheckStateRole)
            return getValueAt(index.row(), index.column()).toBool() ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return getValueAt(index.row(), index.column());
}

Qt::ItemFlags PageRowsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isCellEditable(index.row(), index.column()))
        return shown;
    return shown | (isBooleanColumn(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool PageRowsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != (isBooleanColumn(index.column()) ? Qt::CheckStateRole : Qt::EditRole))
        return false;
    return setValueAt(value, index.row(), index.column());
}

bool PageRowsTableModel::setValueAt(const QVariant &value, int row, int column)
{
    if (!isCellEditable(row, column) || !setPageValue(*m_pages.at(row), column, value))
        return false;
    if (isAllPagesRow(row)) {
        applyToAllPages(column);
        refreshAll();
    } else {
        // Other cells of the row follow the edited one (their values and
        // whether they can be edited).
        refreshRow(row);
    }
    return true;
}

bool PageRowsTableModel::setTransitionDuration(SlideModel &page, const TransitionCatalogPtr &edited,
                                               const QVariant &value)
{
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return false;
    edited->setDuration(float(std::clamp(seconds, 0.0, double(std::numeric_limits<float>::max()))));
    page.setTransition(edited);
    return true;
}
