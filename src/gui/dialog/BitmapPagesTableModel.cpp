/*
 * Maps the columns of the bitmap pages table to page properties, for reading, for editing one page
 * and for copying a setting to all pages. The base class holds the rows and does the checking and
 * storing of settings; this class says which column stands for which setting and passes zero as
 * the shortest duration.
 */
#include "gui/dialog/BitmapPagesTableModel.h"

namespace {

// No shortest auto-play duration: the bitmap exports show every page.
constexpr float NO_SHORTEST = 0.0f;

} // namespace

BitmapPagesTableModel::BitmapPagesTableModel(const PresentationModelPtr &presentation, QObject *parent)
    : PageRowsTableModel(presentation, parent)
{
}

const QStringList &BitmapPagesTableModel::columnNames() const
{
    // Kept in the order of the columns: number, id, border paint, border style, duration.
    static const QStringList names{QStringLiteral(" "), QStringLiteral("Page ID"),
                                   QStringLiteral("<html>Border<br>Paint"), QStringLiteral("<html>Border<br>Style"),
                                   QStringLiteral("<html>Page<br>Duration")};
    return names;
}

QVariant BitmapPagesTableModel::getValueAt(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // Every row below rowCount() is read here, so m_pages needs an entry for each, the all-pages
    // row included.
    const SlideModelPtr &page = m_pages.at(row);
    switch (column) {
    case NUMBER:
        return row;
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

bool BitmapPagesTableModel::isCellEditable(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column <= NUMBER || column >= COLUMN_COUNT)
        return false;
    // Tested before the border style rule, so the all-pages row offers a style even when it has no
    // paint. On a page's own row the style can be edited only once the page has a border paint.
    if (isAllPagesRow(row))
        return column != PAGE_ID;
    if (column == BORDER_STYLE)
        return m_pages.at(row)->getBorderPaint() != nullptr;
    return true;
}

bool BitmapPagesTableModel::setPageValue(SlideModel &page, int column, const QVariant &value)
{
    switch (column) {
    case PAGE_ID: {
        const QString id = value.toString();
        // A refused id returns before setId, so the page keeps its old one.
        if (!validateId(page, id))
            return false;
        page.setId(id);
        return true;
    }
    case BORDER_PAINT:
        return setPageSetting(page, PageSetting::BorderPaint, value, NO_SHORTEST);
    case BORDER_STYLE:
        return setPageSetting(page, PageSetting::BorderStyle, value, NO_SHORTEST);
    case PAGE_DURATION:
        return setPageSetting(page, PageSetting::PageDuration, value, NO_SHORTEST);
    default:
        return false;
    }
}

void BitmapPagesTableModel::applyToAllPages(int column)
{
    switch (column) {
    case BORDER_PAINT:
        applySettingToAllPages(PageSetting::BorderPaint, NO_SHORTEST);
        break;
    case BORDER_STYLE:
        applySettingToAllPages(PageSetting::BorderStyle, NO_SHORTEST);
        break;
    case PAGE_DURATION:
        applySettingToAllPages(PageSetting::PageDuration, NO_SHORTEST);
        break;
    // The number and id columns are not copied; one id for all pages would make them
    // indistinguishable.
    default:
        break;
    }
}
