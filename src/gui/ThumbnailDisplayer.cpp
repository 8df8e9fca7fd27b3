/*
 * Keeps a strip of page thumbnails in step with the presentation's page list, the document
 * window's canvas, the page setup panel and the layer tree. The order of the layout's items stands
 * for page order, while a hash from page address to thumbnail answers lookups. Inserting, moving
 * and deleting change the page list and the layout together, then call relayout and pagesChanged.
 * A click ends in selectPage, which moves the selection, the current page and the canvas together.
 */
#include "gui/ThumbnailDisplayer.h"

#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/FlowLayout.h"
#include "gui/LayerBrowser.h"
#include "gui/DimensionSetupPanel.h"
#include "gui/SlideThumb.h"
#include "gui/Test.h"
#include "util/FontResolver.h"

#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include <algorithm>

namespace {

QFont numberFontOf(int pixelSize)
{
    QFont font(FontResolver::resolveFamily(QStringLiteral("Dialog")));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

ThumbnailDisplayer *ThumbnailDisplayer::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->thumbnailDisplayer() : nullptr;
}

ThumbnailDisplayer::ThumbnailDisplayer(QWidget *parent)
    : QWidget(parent), m_numberFont(numberFontOf(10)), m_selectedNumberFont(numberFontOf(12)),
      m_layout(new FlowLayout(this, GAP, GAP)), m_preferredSize(140, 300)
{
    m_thumbs.reserve(INITIAL_CAPACITY);
    // The layout must not set the widget's size limits itself, because relayout computes and sets
    // the minimum height.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    // Each page tells its changes; the page is only looked up, never
    // dereferenced, and a change made on another thread is handed over.
    QPointer<ThumbnailDisplayer> strip(this);
    // SlideModel holds this as a class-wide callback, so it captures a guarded pointer instead of
    // this and does nothing once the strip is gone.
    SlideModel::setThumbnailRefresher([strip](SlideModel &page, const std::optional<QRectF> &area) {
        ThumbnailDisplayer *displayer = strip.data();
        if (!displayer)
            return;
        const SlideModel *key = &page;
        if (QThread::currentThread() == displayer->thread()) {
            displayer->refreshThumb(key, area);
            return;
        }
        // The strip can be destroyed before the queued call runs, so the guarded pointer is tested
        // again there. A page that has lost its thumbnail by then finds nothing and the refresh is
        // dropped.
        QMetaObject::invokeMethod(
            displayer, [strip, key, area] {
                if (strip)
                    strip->refreshThumb(key, area);
            },
            Qt::QueuedConnection);
    });
}

ThumbnailDisplayer::~ThumbnailDisplayer()
{
    // An empty callback takes the refresher out, so later page changes no longer reach for this
    // strip.
    SlideModel::setThumbnailRefresher({});
    m_selected = nullptr;
}

void ThumbnailDisplayer::refreshThumb(const SlideModel *page, const std::optional<QRectF> &area)
{
    if (SlideThumb *thumb = findThumb(page))
        thumb->refresh(area);
}

// --- Presentation and pages ------------------------------------------------------------

void ThumbnailDisplayer::setPresentation(const PresentationModelPtr &presentation)
{
    // The same pages again (the document window shown again) keep their
    // thumbnails and renderings.
    const bool samePages = presentation && presentation == m_presentation && [this] {
        // Thumbnails come in layout order, so the same pages in another order count as different
        // and lead to a rebuild. The size test comes first and keeps both at(i) calls in range.
        const QList<SlideThumb *> thumbs = getThumbs();
        const SlideModelList &pages = m_presentation->getPages();
        if (thumbs.size() != pages.size())
            return false;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (thumbs.at(i)->getPage() != pages.at(i))
                return false;
        }
        return true;
    }();
    m_presentation = presentation;
    if (samePages) {
        if (const SlideModelPtr current = presentation->getCurrentPage()) {
            setSelected(findThumb(current.get()));
            loadPageSetup(current);
        }
        relayout();
        update();
        return;
    }
    removeAllThumbs();
    if (!presentation) {
        relayout();
        update();
        return;
    }
    const SlideModelList pages = presentation->getPages();
    for (int i = 0; i < pages.size(); ++i)
        addThumb(i, pages.at(i));
    if (const SlideModelPtr current = presentation->getCurrentPage()) {
        setSelected(findThumb(current.get()));
        loadPageSetup(current);
    }
    relayout();
    update();
}

SlideThumb *ThumbnailDisplayer::insertPageAt(int index, const SlideModelPtr &page)
{
    if (!m_presentation || !page || findThumb(page.get()))
        return nullptr;
    // With 3 pages, index 9 becomes 3 (append) and -2 becomes 0. Page list and layout get the same
    // clamped index, which keeps their orders equal.
    const int at = std::clamp(index, 0, int(m_presentation->getPageCount()));
    m_presentation->insertPage(page, at);
    // The selected page stays the current one.
    if (const SlideModelPtr selected = getSelectedPage())
        m_presentation->setCurrentPage(selected);
    SlideThumb *thumb = addThumb(at, page);
    relayout();
    pagesChanged();
    return thumb;
}

SlideThumb *ThumbnailDisplayer::appendPage(const SlideModelPtr &page)
{
    return insertPageAt(m_presentation ? int(m_presentation->getPageCount()) : 0, page);
}

SlideThumb *ThumbnailDisplayer::insertPageBefore(const SlideModelPtr &page, const SlideModelPtr &reference)
{
    const int index = m_presentation ? int(m_presentation->getPages().indexOf(reference)) : -1;
    return index < 0 ? nullptr : insertPageAt(index, page);
}

SlideThumb *ThumbnailDisplayer::insertPageAfter(const SlideModelPtr &page, const SlideModelPtr &reference)
{
    const int index = m_presentation ? int(m_presentation->getPages().indexOf(reference)) : -1;
    // For the last page, index + 1 equals the page count, so the page is appended.
    return index < 0 ? nullptr : insertPageAt(index + 1, page);
}

void ThumbnailDisplayer::movePageUp(const SlideModelPtr &page)
{
    if (!m_presentation || !page)
        return;
    SlideModelList &pages = m_presentation->getPages();
    const int index = int(pages.indexOf(page));
    // Index 0 is the first page and -1 a page not in the list; neither can move up.
    if (index <= 0 || !findThumb(page.get()))
        return;
    // The list is changed through a reference, so this reorders the presentation itself. The
    // layout item makes the same move because getThumbs and the painted numbers follow layout
    // order.
    pages.move(index, index - 1);
    m_layout->moveItem(index, index - 1);
    m_presentation->setCurrentIndex(index - 1);
    relayout();
    update();
    pagesChanged();
    rebuildLayerTree();
}

void ThumbnailDisplayer::movePageDown(const SlideModelPtr &page)
{
    if (!m_presentation || !page)
        return;
    SlideModelList &pages = m_presentation->getPages();
    const int index = int(pages.indexOf(page));
    if (index < 0 || index >= pages.size() - 1 || !findThumb(page.get()))
        return;
    pages.move(index, index + 1);
    m_layout->moveItem(index, index + 1);
    m_presentation->setCurrentIndex(index + 1);
    relayout();
    update();
    pagesChanged();
    rebuildLayerTree();
}

void ThumbnailDisplayer::deletePage(const SlideModelPtr &page)
{
    if (!m_presentation || !page)
        return;
    SlideThumb *thumb = findThumb(page.get());
    const int index = int(m_presentation->getPages().indexOf(page));
    if (!thumb || index < 0)
        return;
    CanvasInternalFrame *window = documentWindow();
    UndoManager *undoManager = window ? window->getUndoManager() : nullptr;

    // The selection and the thumbnail go first, so that nothing touches the
    // widget once it is on its way out.
    if (m_selected == thumb)
        m_selected = nullptr;
    m_thumbs.remove(page.get());
    m_layout->removeWidget(thumb);
    thumb->hide();
    m_presentation->removePage(page);

    SlideModelPtr next;
    if (m_presentation->getPageCount() == 0) {
        next = std::make_shared<SlideModel>(m_presentation->getDefaultDimension(),
                                            m_presentation->getDefaultBackground());
        m_presentation->addPage(next);
        addThumb(0, next);
    } else {
        // After removing index 2 of 3 pages the count is 2 and min(2, 1) picks the new last page;
        // removing index 0 picks the page that moved into 0.
        next = m_presentation->getPages().at(std::min(index, int(m_presentation->getPageCount()) - 1));
    }
    // The canvas moves to the next page before the removed one is disposed.
    m_presentation->setCurrentPage(next);
    setSelected(findThumb(next.get()));
    showOnCanvas(next);
    loadPageSetup(next);
    // Hidden and out of the layout and hash by now, the thumbnail is disposed first and then
    // deleted once control is back in the event loop.
    thumb->dispose(undoManager);
    thumb->deleteLater();
    relayout();
    update();
    pagesChanged();
    rebuildLayerTree();
}

void ThumbnailDisplayer::selectPage(const SlideModelPtr &page)
{
    if (!page)
        return;
    SlideThumb *thumb = findThumb(page.get());
    if (!thumb || thumb == m_selected)
        return;
    if (m_selected)
        m_selected->setHighlight(nullptr);
    setSelected(thumb);
    if (m_presentation && m_presentation->setCurrentPage(page) < 0)
        m_presentation->setCurrentIndex(0);
    showOnCanvas(page);
    loadPageSetup(page);
    rebuildLayerTree();
    emit changeSlide();
}

void ThumbnailDisplayer::showAddedPage(const SlideModelPtr &page)
{
    // A local copy, because setPresentation takes a reference and assigns m_presentation while the
    // argument is still in use.
    const PresentationModelPtr presentation = m_presentation;
    if (!presentation || !page)
        return;
    // The current index counted the pages as they were; the page on show
    // stays current while the thumbnails are made again.
    if (const SlideModelPtr shown = getSelectedPage())
        presentation->setCurrentPage(shown);
    // The added page makes the thumbnail count differ from the page count, so this takes the
    // rebuild path and gives the page the thumbnail that selectPage needs.
    setPresentation(presentation);
    selectPage(page);
}

// --- Lookups ---------------------------------------------------------------------------

SlideModelPtr ThumbnailDisplayer::getSelectedPage() const
{
    return m_presentation && m_selected ? m_selected->getPage() : nullptr;
}

int ThumbnailDisplayer::getSelectedIndex() const
{
    if (!m_presentation)
        return 0;
    const SlideModelPtr page = getSelectedPage();
    const int index = page ? int(m_presentation->getPages().indexOf(page)) : -1;
    // Without a selection, or when the selected page is not in the list, the presentation's own
    // current index answers.
    return index >= 0 ? index : m_presentation->getCurrentIndex();
}

SlideThumb *ThumbnailDisplayer::findThumb(const SlideModel *page) const
{
    return m_presentation ? m_thumbs.value(page, nullptr) : nullptr;
}

QList<SlideThumb *> ThumbnailDisplayer::getThumbs() const
{
    QList<SlideThumb *> thumbs;
    // Read from the layout and not from the hash, whose order is arbitrary; items without a
    // SlideThumb widget are skipped.
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto *thumb = qobject_cast<SlideThumb *>(m_layout->itemAt(i)->widget()))
            thumbs.append(thumb);
    }
    return thumbs;
}

bool ThumbnailDisplayer::isShowing() const
{
    return isVisible();
}

// --- Layout ----------------------------------------------------------------------------

void ThumbnailDisplayer::refresh()
{
    for (SlideThumb *thumb : getThumbs())
        thumb->updateSize();
    relayout();
    update();
}

void ThumbnailDisplayer::relayout()
{
    // One gap above the first thumbnail and one below each: two thumbnails 100 high give 20 + 120
    // + 120 = 260.
    int height = GAP;
    for (SlideThumb *thumb : getThumbs())
        height += thumb->sizeHint().height() + GAP;
    m_preferredSize = QSize(width(), height);
    setMinimumHeight(height);
    updateGeometry();
    m_layout->invalidate();
    // Page operations that call relayout signal through this line; selectPage does not call it and
    // emits for itself.
    emit changeSlide();
}

void ThumbnailDisplayer::rebuildLayerTree()
{
    CanvasEditor *editor = CanvasEditor::getCurrentEditor();
    LayerBrowser::rebuildLayerTree(editor ? editor->getWorkingCanvas() : LayerBrowser::getLayerCanvas());
}

// --- Painting and mouse ----------------------------------------------------------------

void ThumbnailDisplayer::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter graphics(this);
    graphics.setPen(palette().color(QPalette::WindowText));
    const QList<SlideThumb *> thumbs = getThumbs();
    for (int i = 0; i < thumbs.size(); ++i) {
        const SlideThumb *thumb = thumbs.at(i);
        const bool selected = thumb == m_selected;
        // The font is set before measuring, because the selected number is larger (12 px against
        // 10) and both width and ascent depend on it.
        graphics.setFont(selected ? m_selectedNumberFont : m_numberFont);
        const QString number = QString::number(i + 1);
        const int textWidth = graphics.fontMetrics().horizontalAdvance(number);
        const QRect frame = thumb->geometry();
        // Each number ends 4 px left of its thumbnail: with the frame at x = 60 and a number 12
        // wide, drawing starts at 44. The y value is a base line, so the ascent is added to keep
        // the text below the frame's top edge.
        graphics.drawText(QPoint(frame.left() - textWidth - 4, frame.top() + graphics.fontMetrics().ascent()),
                          number);
    }
}

void ThumbnailDisplayer::mousePressEvent(QMouseEvent *event)
{
    m_pressed = nullptr;
    // Other buttons and presses in a gap leave m_pressed null, so their release selects nothing.
    if (event->button() == Qt::LeftButton)
        m_pressed = qobject_cast<SlideThumb *>(childAt(event->position().toPoint()));
}

void ThumbnailDisplayer::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    m_pressed = nullptr;
}

void ThumbnailDisplayer::mouseReleaseEvent(QMouseEvent *event)
{
    SlideThumb *pressed = m_pressed.data();
    m_pressed = nullptr;
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    if (qobject_cast<SlideThumb *>(childAt(event->position().toPoint())) != pressed || pressed == m_selected)
        return;
    if (const SlideModelPtr page = pressed->getPage())
        selectPage(page);
}

// --- Private ---------------------------------------------------------------------------

SlideThumb *ThumbnailDisplayer::addThumb(int index, const SlideModelPtr &page)
{
    // A label leaves its mouse events to the strip.
    auto *thumb = new SlideThumb(page, this);
    m_thumbs.insert(page.get(), thumb);
    m_layout->insertWidget(index, thumb);
    thumb->show();
    return thumb;
}

void ThumbnailDisplayer::removeAllThumbs()
{
    m_selected = nullptr;
    m_pressed = nullptr;
    // getThumbs returns a separate list, so taking items out of the layout does not disturb the
    // loop. Deletion waits for the event loop, but layout and hash forget the thumbnails at once.
    for (SlideThumb *thumb : getThumbs()) {
        m_layout->removeWidget(thumb);
        thumb->hide();
        thumb->deleteLater();
    }
    m_thumbs.clear();
}

void ThumbnailDisplayer::setSelected(SlideThumb *thumb)
{
    // The guarded pointer reads as null once its thumbnail is deleted. A null argument just clears
    // the selection.
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = thumb;
    if (thumb)
        thumb->setSelected(true);
    // The strip paints the numbers itself, and the selected one has a larger font.
    update();
}

CanvasInternalFrame *ThumbnailDisplayer::documentWindow() const
{
    if (!m_presentation)
        return nullptr;
    CanvasEditor *editor = CanvasEditor::getInstance();
    CanvasInternalFrame *working = editor ? editor->getWorkingCanvasFrame() : nullptr;
    // The editor's working window wins when several show this presentation; otherwise the first
    // match in the main window's list is taken.
    if (working && !working->isClosed() && working->getPresentation() == m_presentation)
        return working;
    if (Test *main = Test::mainFrame()) {
        for (CanvasInternalFrame *window : main->getCanvasList()) {
            if (window && window->getPresentation() == m_presentation)
                return window;
        }
    }
    return nullptr;
}

void ThumbnailDisplayer::showOnCanvas(const SlideModelPtr &page)
{
    CanvasInternalFrame *window = documentWindow();
    CanvasPanel *canvas = window ? window->getCanvas() : nullptr;
    if (!canvas || canvas->getPage() == page)
        return;
    // Kept before setPage replaces it, to find the old thumbnail below. In deletePage that one has
    // left the hash already, so the lookup gives null.
    const SlideModelPtr old = canvas->getPage();
    canvas->setPage(page);
    if (window->getPageSize() != page->getDimension())
        window->setPageSize(page->getDimension());
    window->repaintCanvas();
    // The view outline moves from one thumbnail to the other.
    if (SlideThumb *thumb = old ? findThumb(old.get()) : nullptr)
        thumb->update();
    if (SlideThumb *thumb = findThumb(page.get()))
        thumb->update();
}

void ThumbnailDisplayer::loadPageSetup(const SlideModelPtr &page)
{
    if (DimensionSetupPanel *setup = DimensionSetupPanel::getInstance())
        setup->loadFromPage(page);
}

void ThumbnailDisplayer::pagesChanged()
{
    CanvasEditor *editor = CanvasEditor::getCurrentEditor();
    // Nothing is marked unless this presentation's window is the one the editor is working on,
    // since the calls below go to the editor and not to a window.
    if (!editor || !documentWindow() || editor->getWorkingCanvasFrame() != documentWindow())
        return;
    editor->setDocumentModified(true);
    editor->updateSaveExportPrintButton();
    editor->updateSaveExportPrintMenuItem();
    if (CanvasPanel *canvas = editor->getWorkingCanvas())
        canvas->refreshPageNode();
}
