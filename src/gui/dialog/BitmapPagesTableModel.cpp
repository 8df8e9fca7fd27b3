#include "gui/dialog/BitmapPagesTableModel.h"

#include "gui/IdEntryCheck.h"

#include <QWidget>

#include <cmath>
#include <limits>
#include <optional>

namespace {

std::optional<double> durationOf(const QVariant &value)
{
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > std::numeric_limits<float>::max())
        return std::nullopt;
    return seconds;
}

} // namespace

const QStringList &BitmapPagesTableModel::columnNames()
{
    static const QStringList names{QStringLiteral(" "), QStringLiteral("Page ID"),
                                   QStringLiteral("<html>Border<br>Paint"), QStringLiteral("<html>Border<br>Style"),
                                   QStringLiteral("<html>Page<br>Duration")};
    return names;
}

BitmapPagesTableModel::BitmapPagesTableModel(const PresentationModelPtr &presentation, QObject *parent)
    : QAbstractTableModel(parent), m_presentation(presentation)
{
    const SlideModelPtr all = m_presentation->createPage();
    all->setId(ALL_PAGES_ID);
    m_pages.append(all);
    m_pages.append(m_presentation->getPages());
}

int BitmapPagesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

int BitmapPagesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant BitmapPagesTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const SlideModelPtr &page = m_pages.at(index.row());
    switch (index.column()) {
    case NUMBER:
        return index.row();
    case PAGE_ID:
        return page->getId();
    case BORDER_PAINT:
        return QVariant::fromValue(page->getBorderPaint());
    case BORDER_STYLE:
        return QVariant::fromValue(page->getBorderStyle());
    case PAGE_DURATION:
        return double(page->getPageDuration());
    default:
        return {};
    }
}

QVariant BitmapPagesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= COLUMN_COUNT)
        return QAbstractTableModel::headerData(section, orientation, role);
    QString name = columnNames().at(section);
    name.remove(QStringLiteral("<html>"));
    name.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    return name;
}

Qt::ItemFlags BitmapPagesTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    bool editable = false;
    if (index.row() == 0)
        editable = index.column() != NUMBER && index.column() != PAGE_ID;
    else if (index.column() == BORDER_STYLE)
        editable = m_pages.at(index.row())->getBorderPaint() != nullptr;
    else
        editable = index.column() != NUMBER;
    return editable ? shown | Qt::ItemIsEditable : shown;
}

bool BitmapPagesTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (index.row() == 0)
        return setAllPages(index.column(), value);
    const SlideModelPtr &page = m_pages.at(index.row());
    const bool hadPaint = page->getBorderPaint() != nullptr;
    if (!setPageValue(page, index.column(), value))
        return false;
    emit dataChanged(index, index);
    // The style cell follows whether the page has a border paint.
    if (index.column() == BORDER_PAINT && hadPaint != (page->getBorderPaint() != nullptr)) {
        const QModelIndex style = this->index(index.row(), BORDER_STYLE);
        emit dataChanged(style, style);
    }
    return true;
}

bool BitmapPagesTableModel::setPageValue(const SlideModelPtr &page, int column, const QVariant &value)
{
    switch (column) {
    case PAGE_ID: {
        const QString id = value.toString();
        if (id.isEmpty() || id == page->getId() || !IdEntryCheck::accepts(m_messageOwner, m_presentation.get(), id))
            return false;
        page->setId(id);
        return true;
    }
    case BORDER_PAINT:
        page->setBorderPaint(value.value<PaintAgentPtr>());
        return true;
    case BORDER_STYLE:
        page->setBorderStyle(value.value<GenericStrokePtr>());
        return true;
    case PAGE_DURATION:
        if (const std::optional<double> seconds = durationOf(value)) {
            page->setPageDuration(float(*seconds));
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool BitmapPagesTableModel::setAllPages(int column, const QVariant &value)
{
    if (column == PAGE_DURATION && !durationOf(value))
        return false;
    for (const SlideModelPtr &page : std::as_const(m_pages))
        setPageValue(page, column, value);
    switch (column) {
    case BORDER_PAINT:
        m_presentation->setDefaultBorderPaint(value.value<PaintAgentPtr>());
        break;
    case BORDER_STYLE:
        m_presentation->setDefaultBorderStyle(value.value<GenericStrokePtr>());
        break;
    case PAGE_DURATION:
        m_presentation->setDefaultPageDuration(m_pages.first()->getPageDuration());
        break;
    default:
        break;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, COLUMN_COUNT - 1));
    return true;
}
