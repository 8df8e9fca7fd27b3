/*
 * Keeps a document's pages as a list of shared pointers with a current index, and a template of
 * defaults that createPage gives to new pages. The methods here that replace or shorten the list
 * end in clampCurrentIndex; getCurrentPage checks the index again, because getPages lets callers
 * edit the list directly. Plain template setters leave existing pages alone, while
 * applyBackgroundToAllPages and setTransitionForAllPages pass their value on to them. Project
 * names come from a counter shared by the whole process.
 */
#include "page/PresentationModel.h"

#include "page/PageBackground.h"
#include "page/PrintService.h"
#include "page/SlideModelPrintable.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>

namespace {

// Numbers the projects of this run; the first one drawn is 1.
std::atomic<int> &projectCounter()
{
    // Made on first use, so a presentation built during static initialization finds it ready;
    // atomic, so that two threads never draw the same number.
    static std::atomic<int> counter{0};
    return counter;
}

// The colour a PageBackground gives whoever takes it; invalid for none.
QColor colorOf(const PageBackgroundPainterPtr &background)
{
    // The cast gives null both for a null background and for a painter of another class, and
    // either way the colour is invalid.
    const auto pageBackground = std::dynamic_pointer_cast<PageBackground>(background);
    return pageBackground && pageBackground->hasColor() ? pageBackground->getColor() : QColor();
}

// Pages have 96 units an inch and paper 72 points: 72 / 96 = 0.75, so a page 816 wide prints on
// 612 points.
constexpr double kPointsPerPageUnit = 0.75;

} // namespace

// A null page leaves the list empty, and getCurrentPage then answers null.
PresentationModel::PresentationModel(const SlideModelPtr &firstPage)
{
    addPage(firstPage);
}

PresentationModel::PresentationModel(const QSize &dimension, const PageBackgroundPainterPtr &background)
{
    setDefaultBackground(background);
    m_defaultDimension = dimension;
    // The first page is built directly, not through createPage, so it takes only the dimension and
    // background from the template.
    m_pages.append(std::make_shared<SlideModel>(dimension, background));
    drawProjectName();
}

PresentationModel::PresentationModel()
    : PresentationModel(SlideModel::defaultDimension(), nullptr)
{
}

void PresentationModel::drawProjectName()
{
    // fetch_add answers the value before the addition, hence the + 1: a counter at 0 gives
    // "Project #1" and is left at 1.
    m_projectName = QStringLiteral("Project #%1").arg(projectCounter().fetch_add(1) + 1);
}

void PresentationModel::restartProjectCountForTesting()
{
    projectCounter().store(0);
}

PresentationModelPtr PresentationModel::clone() const
{
    // This constructor draws the new project number and makes a page of its own, which the page
    // list assigned below replaces.
    auto copy = std::make_shared<PresentationModel>(m_defaultDimension, m_defaultBackground);
    copy->m_file = m_file;
    copy->m_defaultTransition = m_defaultTransition;
    // Must follow the construction, which may have taken a colour from the background; the
    // template colour may have been set apart from it.
    copy->m_defaultBackgroundColor = m_defaultBackgroundColor;
    // Copies the list but not the pages: adding or removing a page in one presentation leaves the
    // other's list as it was, while an edit of a page shows in both.
    copy->m_pages = m_pages;
    copy->m_defaultBackgroundPosition = m_defaultBackgroundPosition;
    copy->m_metaData = m_metaData;
    copy->m_navControlPosition = m_navControlPosition;
    copy->m_defaultPageDuration = m_defaultPageDuration;
    copy->m_defaultAutoplay = m_defaultAutoplay;
    copy->m_defaultBorderStyle = m_defaultBorderStyle;
    copy->setMargins(m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin);
    copy->m_defaultBorderPaint = m_defaultBorderPaint;
    copy->m_slideshowRepeatLimit = m_slideshowRepeatLimit;
    copy->m_currentPageIndex = 0;
    return copy;
}

// --- Pages and the current page ---------------------------------------------------

void PresentationModel::setPages(const SlideModelList &pages)
{
    m_pages = pages;
    clampCurrentIndex();
}

void PresentationModel::setCurrentIndex(int index)
{
    if (index >= 0 && index < m_pages.size())
        m_currentPageIndex = index;
}

void PresentationModel::selectPage(int index)
{
    setCurrentIndex(index);
}

int PresentationModel::setCurrentPage(const SlideModelPtr &page)
{
    // Compares pointers, not contents: an equal copy of a page is not found.
    const qsizetype index = page ? m_pages.indexOf(page) : -1;
    m_currentPageIndex = index < 0 ? 0 : int(index);
    return index < 0 ? -1 : int(index);
}

SlideModelPtr PresentationModel::getCurrentPage() const
{
    if (m_currentPageIndex < 0 || m_currentPageIndex >= m_pages.size())
        return nullptr;
    return m_pages.at(m_currentPageIndex);
}

void PresentationModel::addPage(const SlideModelPtr &page)
{
    if (page)
        m_pages.append(page);
}

void PresentationModel::addPages(const SlideModelList &pages)
{
    for (const SlideModelPtr &page : pages)
        addPage(page);
}

void PresentationModel::insertPage(const SlideModelPtr &page, int index)
{
    // An index of -1 inserts at the front, and one beyond the end appends.
    if (page)
        m_pages.insert(std::clamp<qsizetype>(index, 0, m_pages.size()), page);
}

void PresentationModel::removePageAt(int index)
{
    if (index >= 0 && index < m_pages.size())
        removePage(m_pages.at(index));
}

void PresentationModel::removePage(const SlideModelPtr &page)
{
    const qsizetype index = page ? m_pages.indexOf(page) : -1;
    if (index < 0)
        return;
    // The parameter must not be read from here on: removePageAt passes a reference to an element
    // of this very list.
    m_pages.removeAt(index);
    clampCurrentIndex();
}

void PresentationModel::removeAllPages()
{
    m_pages.clear();
    clampCurrentIndex();
}

void PresentationModel::clampCurrentIndex()
{
    // The index is a position and does not follow a page. With three pages and index 2, removing
    // the last gives index 1; removing the first also gives 1, still the same page. An empty list
    // needs its own case, since std::clamp is undefined when the upper bound, here -1, lies below
    // the lower.
    m_currentPageIndex = m_pages.isEmpty() ? 0 : std::clamp<int>(m_currentPageIndex, 0, int(m_pages.size()) - 1);
}

QSize PresentationModel::getMaxPageSize() const
{
    int width = NO_PAGE_SIZE;
    int height = NO_PAGE_SIZE;
    for (const SlideModelPtr &page : m_pages) {
        if (!page)
            continue;
        width = std::max(width, page->getWidth());
        height = std::max(height, page->getHeight());
    }
    // Pages of 800 x 600 and 600 x 900 give 800 x 900, a size that no single page need have.
    return QSize(width, height);
}

// --- Template ---------------------------------------------------------------------

SlideModelPtr PresentationModel::createPage() const
{
    auto page = std::make_shared<SlideModel>(m_defaultDimension, m_defaultBackground);
    page->removeMarginGuides();
    page->setMargins(m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin);
    page->setBackgroundPosition(m_defaultBackgroundPosition);
    page->setTransition(m_defaultTransition);
    page->setBorderStyle(m_defaultBorderStyle);
    page->setBorderPaint(m_defaultBorderPaint);
    page->setPageDuration(m_defaultPageDuration);
    page->setAutoplay(m_defaultAutoplay);
    // Without a colour the page is transparent black.
    if (!m_defaultBackground)
        page->setBackgroundColor(m_defaultBackgroundColor);
    return page;
}

void PresentationModel::copyTemplateFrom(const SlideModelPtr &page)
{
    if (!page)
        return;
    m_leftMargin = page->getLeftMargin();
    m_topMargin = page->getTopMargin();
    m_rightMargin = page->getRightMargin();
    m_bottomMargin = page->getBottomMargin();
    m_defaultBackgroundPosition = page->getBackgroundPosition();
    // Template colour and background are both taken from the page as they are, without the colour
    // rule of setDefaultBackground.
    m_defaultBackgroundColor = page->getBackgroundColor();
    m_defaultDimension = page->getDimension();
    m_defaultBackground = page->getBackground();
    m_defaultTransition = page->getTransition();
    m_defaultBorderStyle = page->getBorderStyle();
    m_defaultBorderPaint = page->getBorderPaint();
    m_defaultPageDuration = page->getPageDuration();
    m_defaultAutoplay = page->isAutoplay();
}

void PresentationModel::setDefaultDimension(const QSize &dimension)
{
    if (dimension.isValid())
        m_defaultDimension = dimension;
}

void PresentationModel::setDefaultBackground(const PageBackgroundPainterPtr &background)
{
    m_defaultBackground = background;
    const QColor color = colorOf(background);
    // A background without a colour, or none at all, leaves the earlier template colour in place,
    // and createPage uses that colour once the background is null.
    if (color.isValid())
        m_defaultBackgroundColor = color;
}

void PresentationModel::applyBackgroundToAllPages(const PageBackgroundPainterPtr &background, int position)
{
    setDefaultBackground(background);
    m_defaultBackgroundPosition = position;
    // as_const keeps the loop from detaching the list, which may share its storage with a clone's.
    for (const SlideModelPtr &page : std::as_const(m_pages)) {
        if (!page)
            continue;
        // The position first: taking the background repaints the page.
        page->setBackgroundPosition(position);
        page->setBackground(background);
    }
}

void PresentationModel::setTransitionForAllPages(const TransitionCatalogPtr &transition)
{
    m_defaultTransition = transition;
    for (const SlideModelPtr &page : std::as_const(m_pages)) {
        if (page)
            page->setTransition(transition);
    }
}

QList<float> PresentationModel::getMargins() const
{
    return {m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin};
}

void PresentationModel::setMargins(float left, float top, float right, float bottom)
{
    m_leftMargin = left;
    m_topMargin = top;
    m_rightMargin = right;
    m_bottomMargin = bottom;
}

void PresentationModel::setMargins(const QList<float> &margins)
{
    // Values after the fourth are ignored.
    if (margins.size() >= 4)
        setMargins(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
}

// --- Slide show -------------------------------------------------------------------

const QStringList &PresentationModel::navControlPositionNames()
{
    // The place of a name in this list is its position code, from NAV_NORTHEAST at 0 to
    // NAV_SOUTHWEST at 5; reordering the names would change what stored codes mean.
    static const QStringList names{
        QStringLiteral("northeast"), QStringLiteral("north"), QStringLiteral("northwest"),
        QStringLiteral("southeast"), QStringLiteral("south"), QStringLiteral("southwest"),
    };
    return names;
}

void PresentationModel::setNavControlPosition(int position)
{
    // The clamp keeps the lookup in getNavControlPositionName within the six names: 9 becomes 5,
    // "southwest".
    m_navControlPosition = std::clamp(position, NAV_NORTHEAST, NAV_SOUTHWEST);
}

QString PresentationModel::getNavControlPositionName() const
{
    return navControlPositionNames().at(m_navControlPosition);
}

void PresentationModel::setNavControlPositionByName(const QString &name)
{
    if (name.isNull())
        return;
    // Locale-free lower case.
    const qsizetype code = navControlPositionNames().indexOf(name.toLower());
    if (code >= 0)
        m_navControlPosition = int(code);
}

// --- File, title and metadata -----------------------------------------------------

QString PresentationModel::getTitle() const
{
    if (!m_file.isEmpty())
        return QFileInfo(m_file).fileName();
    return m_projectName;
}

void PresentationModel::setMetaData(const PresentationMetaDataPtr &metaData)
{
    if (metaData)
        m_metaData = metaData;
}

// --- Printing ---------------------------------------------------------------------

PrintBook PresentationModel::getPrintBook(const std::optional<PageFormat> &format) const
{
    PageFormat pageFormat;
    if (format) {
        pageFormat = *format;
    } else {
        pageFormat = PrintService::current()->defaultPage();
        pageFormat.setPaperSize(QSizeF(612, 792));
        // An inch of margin on each side of 612 x 792: 612 - 2 * 72 = 468 and 792 - 2 * 72 = 648.
        pageFormat.setImageableArea(QRectF(72, 72, 468, 648));
        if (const SlideModelPtr current = getCurrentPage()) {
            // The current page sets the paper size for the whole book, whatever the sizes of the
            // other pages; without a current page 612 x 792 stays.
            pageFormat.setPaperSize(QSizeF(current->getWidth() * kPointsPerPageUnit,
                                           current->getHeight() * kPointsPerPageUnit));
        }
    }
    PrintBook book;
    for (const SlideModelPtr &page : m_pages)
        book.append(std::make_shared<SlideModelPrintable>(page), pageFormat);
    return book;
}
