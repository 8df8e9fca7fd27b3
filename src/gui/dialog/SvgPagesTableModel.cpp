/*
 * Maps table columns to properties of the pages: it reads a cell, decides whether it can be
 * edited, writes one page and spreads the first page's value over the others. These switches work
 * on the same column constants, so a new column needs a look at each of them as well as a name.
 * Transitions are replaced, not altered in place: a copy is changed and then set on the page. The
 * autoplay, page duration and border columns are handed to setPageSetting and
 * applySettingToAllPages instead.
 */
#include "gui/dialog/SvgPagesTableModel.h"

SvgPagesTableModel::SvgPagesTableModel(const PresentationModelPtr &presentation, QObject *parent)
    : PageRowsTableModel(presentation, parent)
{
}

const QStringList &SvgPagesTableModel::columnNames() const
{
    // Nine names in the same sequence as the cases of getValueAt; one put in the wrong place would
    // head another column's values.
    static const QStringList names{QStringLiteral(" "),
                                   QStringLiteral("Page ID"),
                                   QStringLiteral("Transition Effect"),
                                   QStringLiteral("<html>Effect<br>Reversed"),
                                   QStringLiteral("<html>Effect<br>Dur (sec)"),
                                   QStringLiteral("<html>Auto-<br>Play"),
                                   QStringLiteral("<html>Page<br>Duration"),
                                   QStringLiteral("<html>Border<br>Paint"),
                                   QStringLiteral("<html>Border<br>Style")};
    return names;
}

QVariant SvgPagesTableModel::getValueAt(int row, int column) const
{
    // The check has to precede the list access, which requires a valid index; a row out of range
    // gives an invalid QVariant.
    if (row < 0 || row >= rowCount())
        return {};
    const SlideModel &page = *m_pages.at(row);
    const TransitionCatalogPtr &transition = page.getTransition();
    switch (column) {
    case NUMBER:
        return row;
    case PAGE_ID:
        return page.getId();
    case TRANSITION:
        return transition ? transition->getType() : NO_TRANSITION;
    case REVERSED:
        // A page without a transition reads as not reversed, and below as lasting 0 seconds, so
        // these cells still hold a proper value.
        return transition && transition->isReverse();
    case TRANSITION_DURATION:
        return transition ? double(transition->getDuration()) : 0.0;
    case AUTOPLAY:
        return page.isAutoplay();
    case PAGE_DURATION:
        return double(page.getPageDuration());
    case BORDER_PAINT:
        return QVariant::fromValue(page.getBorderPaint());
    case BORDER_STYLE:
        return QVariant::fromValue(page.getBorderStyle());
    default:
        return {};
    }
}

bool SvgPagesTableModel::isCellEditable(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return false;
    const SlideModel &page = *m_pages.at(row);
    const TransitionCatalogPtr &transition = page.getTransition();
    // For the all-pages row the id is locked, while the reversed flag, both durations and the
    // border style are open even where the page's own state would bar them. For an ordinary row
    // those depend on the page: a duration needs a transition, a page duration needs autoplay and
    // a border style needs a border paint.
    const bool all = isAllPagesRow(row);
    switch (column) {
    case PAGE_ID:
        return !all;
    case TRANSITION:
    case AUTOPLAY:
    case BORDER_PAINT:
        return true;
    case REVERSED:
        return all || (transition && transition->isReversible());
    case TRANSITION_DURATION:
        return all || transition != nullptr;
    case PAGE_DURATION:
        return all || page.isAutoplay();
    case BORDER_STYLE:
        return all || page.getBorderPaint() != nullptr;
    default:
        return false;
    }
}

// Gives a record that is free to change: a clone of the page's transition or, without one, a new
// one with no effect, 0 seconds and not reversed. Nothing reaches the page until the caller sets
// the record on it.
TransitionCatalogPtr SvgPagesTableModel::transitionToEdit(const SlideModel &page) const
{
    if (const TransitionCatalogPtr &transition = page.getTransition())
        return transition->clone();
    return std::make_shared<TransitionCatalog>(NO_TRANSITION, 0.0f, false);
}

bool SvgPagesTableModel::setPageValue(SlideModel &page, int column, const QVariant &value)
{
    switch (column) {
    case PAGE_ID: {
        const QString id = value.toString();
        // A refused id leaves the page as it was, and the false result reports it.
        if (!validateId(page, id))
            return false;
        page.setId(id);
        return true;
    }
    case TRANSITION: {
        const QString name = value.toString();
        if (name.isEmpty())
            return false;
        // Choosing no transition drops the whole record, its duration and reversed flag included;
        // an effect picked later starts from 0 seconds, not reversed.
        if (name == NO_TRANSITION) {
            page.setTransition(nullptr);
            return true;
        }
        // A copy keeps the reversed flag, the duration and the rest of the
        // record; a page without one starts a new one of its own.
        const TransitionCatalogPtr transition = transitionToEdit(page);
        transition->setType(name);
        page.setTransition(transition);
        return true;
    }
    case REVERSED: {
        // A page without a transition receives a record of type NO_TRANSITION that carries the
        // flag, and an effect chosen afterwards keeps it.
        const TransitionCatalogPtr transition = transitionToEdit(page);
        transition->setReverse(isChecked(value));
        page.setTransition(transition);
        return true;
    }
    case TRANSITION_DURATION:
        return setTransitionDuration(page, transitionToEdit(page), value);
    case AUTOPLAY:
        return setPageSetting(page, PageSetting::Autoplay, value, SHORTEST_AUTOPLAY);
    case PAGE_DURATION:
        return setPageSetting(page, PageSetting::PageDuration, value, SHORTEST_AUTOPLAY);
    case BORDER_PAINT:
        return setPageSetting(page, PageSetting::BorderPaint, value, SHORTEST_AUTOPLAY);
    case BORDER_STYLE:
        return setPageSetting(page, PageSetting::BorderStyle, value, SHORTEST_AUTOPLAY);
    default:
        return false;
    }
}

// Copies one column of the first page to all later ones. It needs at least one page, because
// first() may not be called on an empty list.
void SvgPagesTableModel::applyToAllPages(int column)
{
    const TransitionCatalogPtr &model = m_pages.first()->getTransition();
    // The column test sits in the loop condition, so for the other columns the body never runs and
    // the switch below does the work. Starting at 1 leaves the source page itself untouched.
    for (qsizetype row = 1; row < m_pages.size() && column >= TRANSITION && column <= TRANSITION_DURATION; ++row) {
        SlideModel &page = *m_pages.at(row);
        const TransitionCatalogPtr &own = page.getTransition();
        // A source without a transition spreads nothing, and a page without one takes neither a
        // reversed flag nor a duration.
        if (!model || (column != TRANSITION && !own))
            continue;
        if (column == TRANSITION) {
            // Only the type comes from the first page. If that has a 2 second effect and this page
            // a reversed one of 5 seconds, this page gets the first page's effect, still at 5
            // seconds and reversed.
            page.setTransition(std::make_shared<TransitionCatalog>(model->getType(), own ? own->getDuration() : 0.0f,
                                                                   own && own->isReverse()));
        } else {
            const TransitionCatalogPtr copy = own->clone();
            // The flag is set only where this page's own effect can be reversed; elsewhere it is
            // cleared, even if the first page is reversed.
            if (column == REVERSED)
                copy->setReverse(model->isReverse() && own->isReversible());
            else
                copy->setDuration(model->getDuration());
            page.setTransition(copy);
        }
    }
    switch (column) {
    case AUTOPLAY:
        applySettingToAllPages(PageSetting::Autoplay, SHORTEST_AUTOPLAY);
        break;
    case PAGE_DURATION:
        applySettingToAllPages(PageSetting::PageDuration, SHORTEST_AUTOPLAY);
        break;
    case BORDER_PAINT:
        applySettingToAllPages(PageSetting::BorderPaint, SHORTEST_AUTOPLAY);
        break;
    case BORDER_STYLE:
        applySettingToAllPages(PageSetting::BorderStyle, SHORTEST_AUTOPLAY);
        break;
    default:
        break;
    }
}
