/*
 * Maps the columns of the pages table to properties of the slides and writes edits straight into
 * them. getValueAt() reads a cell, isCellEditable() decides whether it may be changed, and
 * setPageValue() changes one page. applyToAllPages() then spreads a column of the first page over
 * the others, so the first page must already hold the new value when it is called. Transitions are
 * not altered in place: each change is made on a clone that is then set on the page.
 */
#include "gui/dialog/DhtmlPagesTableModel.h"

namespace {

// A copy of the page's transition, or a new "default" one.
TransitionCatalogPtr transitionToEdit(const SlideModel &page)
{
    // Working on a clone leaves the page's present transition untouched until setTransition()
    // replaces it.
    if (const TransitionCatalogPtr &transition = page.getTransition())
        return transition->clone();
    return std::make_shared<TransitionCatalog>(DhtmlPagesTableModel::DEFAULT_EFFECT,
                                               DhtmlPagesTableModel::NEW_TRANSITION_DURATION);
}

} // namespace

DhtmlPagesTableModel::DhtmlPagesTableModel(const PresentationModelPtr &presentation, QObject *parent)
    : PageRowsTableModel(presentation, parent)
{
}

// The order must match the Column enum, since cells are addressed by position: eight names for the
// eight values before COLUMN_COUNT.
const QStringList &DhtmlPagesTableModel::columnNames() const
{
    static const QStringList names{QStringLiteral(" "),
                                   QStringLiteral("Page ID"),
                                   QStringLiteral("Dhtml Transition"),
                                   QStringLiteral("<html>Transit<br>Dur (sec)"),
                                   QStringLiteral("<html>Auto-<br>Play"),
                                   QStringLiteral("<html>Page<br>Duration"),
                                   QStringLiteral("<html>Border<br>Paint"),
                                   QStringLiteral("<html>Border<br>Style")};
    return names;
}

QVariant DhtmlPagesTableModel::getValueAt(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const SlideModel &page = *m_pages.at(row);
    const TransitionCatalogPtr &transition = page.getTransition();
    switch (column) {
    case NUMBER:
        // Counts from zero, so the first page shows 0.
        return row;
    case PAGE_ID:
        return page.getId();
    case TRANSITION:
        if (!transition)
            return NO_TRANSITION;
        // A transition without a DHTML effect reads "default", while a page with no transition
        // reads as a blank, so the two cases stay apart in the table.
        return transition->hasDhtmlTransition() ? transition->getDhtmlTransitionName() : DEFAULT_EFFECT;
    case TRANSITION_DURATION:
        // Floats are widened to double here and for the page duration, so both columns hand out
        // one numeric type.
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

bool DhtmlPagesTableModel::isCellEditable(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column == NUMBER || column >= COLUMN_COUNT)
        return false;
    // This row stands for all pages, so the per-page conditions below do not apply to it. The id
    // stays closed because one id cannot be given to every page.
    if (isAllPagesRow(row))
        return column != PAGE_ID;
    const SlideModel &page = *m_pages.at(row);
    // Some cells depend on another: a transition duration needs a transition, a page duration
    // needs auto-play, and a border style needs a border paint. The remaining columns are free.
    switch (column) {
    case TRANSITION_DURATION:
        return page.getTransition() != nullptr;
    case PAGE_DURATION:
        return page.isAutoplay();
    case BORDER_STYLE:
        return page.getBorderPaint() != nullptr;
    default:
        return true;
    }
}

// Returns false when the value was not taken, as with an id that validateId() turns down; the page
// then keeps its old id.
bool DhtmlPagesTableModel::setPageValue(SlideModel &page, int column, const QVariant &value)
{
    switch (column) {
    case PAGE_ID: {
        const QString id = value.toString();
        if (!validateId(page, id))
            return false;
        page.setId(id);
        return true;
    }
    case TRANSITION: {
        const TransitionCatalogPtr transition = transitionToEdit(page);
        // "default" is no entry of the table: no index.
        transition->setDhtmlTransition(value.toString());
        page.setTransition(transition);
        return true;
    }
    case TRANSITION_DURATION:
        // A page without a transition is given a new "default" one of 2 seconds to work on, so a
        // duration can be set even where no effect was chosen.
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

// Copies from the first page, so there must be at least one page. The loops start at row 1 because
// row 0 is the source. Columns without a case, such as the id, are left alone.
void DhtmlPagesTableModel::applyToAllPages(int column)
{
    const TransitionCatalogPtr &model = m_pages.first()->getTransition();
    switch (column) {
    case TRANSITION:
        for (qsizetype row = 1; row < m_pages.size(); ++row) {
            SlideModel &page = *m_pages.at(row);
            // A page that has a transition keeps its other settings and takes only the effect: one
            // lasting 5 seconds still lasts 5 seconds afterwards. A page without one gets a full
            // copy of the first page's, duration included.
            TransitionCatalogPtr copy = page.getTransition() ? page.getTransition()->clone() : model->clone();
            copy->setDhtmlIndex(model->getDhtmlIndex());
            page.setTransition(copy);
        }
        // The presentation gets its own clone, so it does not share an object with the first page.
        m_presentation->setDefaultTransition(model ? model->clone() : nullptr);
        break;
    case TRANSITION_DURATION:
        for (qsizetype row = 1; row < m_pages.size(); ++row) {
            SlideModel &page = *m_pages.at(row);
            // Pages without a transition are passed over; spreading a duration does not start
            // transitions on them.
            if (!page.getTransition())
                continue;
            const TransitionCatalogPtr copy = page.getTransition()->clone();
            copy->setDuration(model->getDuration());
            page.setTransition(copy);
        }
        break;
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
