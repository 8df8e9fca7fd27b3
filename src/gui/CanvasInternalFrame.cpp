/*
 * Builds a document window around a canvas and keeps canvas, rulers and nudge bars in step. View
 * changes follow one path: offset or zoom goes to the canvas, then the rulers read it back and a
 * repaint is scheduled. Fits, centring and panning work with offsets in page units, so pixel
 * lengths are divided by the zoom first. Closing runs from the question through the closing
 * notifier to dispose, which sets m_closed; from then on the canvas and ruler getters answer null
 * and the methods built on them do nothing.
 */
#include "gui/CanvasInternalFrame.h"

#include "action/DrawAction.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasFrameNotifier.h"
#include "gui/CanvasMouseMotionListener.h"
#include "gui/CanvasPanel.h"
#include "gui/HorizontalRuler.h"
#include "gui/Prompter.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/VerticalRuler.h"
#include "util/MathUtil.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// The margins a fit leaves around the page, and the lowest top offset.
constexpr int kFitMargin = 72;
constexpr int kTopOffset = 20;

// The nudge bars: 0..100 with 10 visible, i.e. values 0..90, starting at 1.
constexpr int kNudgeMinimum = 0;
constexpr int kNudgeMaximum = 90;
constexpr int kNudgePageStep = 10;
// Equals the initial m_hNudgeLast and m_vNudgeLast, so the first pull pans by its own steps alone.
// One above the minimum also leaves room to pull backwards at once.
constexpr int kNudgeStart = 1;
constexpr QSize kHNudgeSize(30, 16);
constexpr QSize kVNudgeSize(16, 30);

CanvasInternalFrame::WindowListProvider &windowListProvider()
{
    // Created on first use and shared by all windows; the setter assigns through the returned
    // reference.
    static CanvasInternalFrame::WindowListProvider provider;
    return provider;
}

QPixmap blankIcon()
{
    QPixmap pixmap(CanvasInternalFrame::ICON_SIDE, CanvasInternalFrame::ICON_SIDE);
    // A new pixmap's content is undefined until it is filled, and the icons paint only a part of
    // it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon crossIcon(const QColor &color)
{
    QPixmap pixmap = blankIcon();
    QPainter painter(&pixmap);
    // The square caps carry each stroke half the pen's width, one pixel, past its end points.
    QPen pen(color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    painter.setPen(pen);
    painter.drawLine(QLineF(4, 4, 12, 12));
    painter.drawLine(QLineF(4, 12, 12, 4));
    return QIcon(pixmap);
}

QIcon barIcon(const QColor &color)
{
    QPixmap pixmap = blankIcon();
    QPainter painter(&pixmap);
    painter.fillRect(QRect(4, 7, 9, 2), color);
    return QIcon(pixmap);
}

QIcon dotIcon(const QColor &color)
{
    QPixmap pixmap = blankIcon();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(5, 5, 7, 7));
    return QIcon(pixmap);
}

QToolButton *makeButton(const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(CanvasInternalFrame::BUTTON_SIDE, CanvasInternalFrame::BUTTON_SIDE);
    button->setIconSize(QSize(CanvasInternalFrame::ICON_SIDE, CanvasInternalFrame::ICON_SIDE));
    button->setIcon(icon);
    button->setAutoRaise(true);
    return button;
}

QScrollBar *makeNudgeBar(Qt::Orientation orientation, const QSize &size, QWidget *parent)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setRange(kNudgeMinimum, kNudgeMaximum);
    bar->setPageStep(kNudgePageStep);
    bar->setSingleStep(1);
    bar->setValue(kNudgeStart);
    bar->setFixedSize(size);
    return bar;
}

// ((available) / zoom - page) / 2, truncated: the offset that centres the
// page in the available length.
int centredOffset(int available, float zoom, int page)
{
    // With 1000 pixels available, zoom 0.5 and a page of 800, (2000 - 800) / 2 gives an offset of
    // 600 page units. A page longer than the visible length gives a negative offset.
    return MathUtil::toInt(double((float(available) / zoom - float(page)) / 2.0f));
}

} // namespace

QString CanvasInternalFrame::cancelExitingText()
{
    return QStringLiteral("cancel exiting");
}

void CanvasInternalFrame::setWindowListProvider(WindowListProvider provider)
{
    // An empty function is accepted too and brings back the list of one window.
    windowListProvider() = std::move(provider);
}

CanvasInternalFrame::CanvasInternalFrame(const PresentationModelPtr &presentation, QWidget *parent)
    : QWidget(parent)
    , m_closingNotifier(std::make_unique<CanvasFrameNotifier>(this))
    , m_secondNotifier(std::make_unique<CanvasFrameNotifier>(this))
    , m_undoManager(std::make_unique<UndoManager>())
    , m_presentation(presentation)
{
    // The initializers have only copied the pointer so far, so the check comes before its first
    // use. On a throw the members already built release what they hold.
    if (!presentation || presentation->getPages().isEmpty() || !presentation->getPages().first())
        throw std::invalid_argument("A document window needs a presentation with a page");
    m_canvas = new CanvasPanel(presentation->getPages().first(), this);
    // The fits and centrePage calculate with this copy, so a changed page size has to come in
    // through setPageSize.
    m_pageSize = m_canvas->getPageSize();
    buildLayout();
    m_pointerListener = std::make_shared<CanvasMouseMotionListener>();
    m_title = presentation->getTitle();
}

// Defined here, where UndoManager and CanvasFrameNotifier are complete types, as the unique_ptr
// members need for deletion.
CanvasInternalFrame::~CanvasInternalFrame() = default;

void CanvasInternalFrame::buildLayout()
{
    const QColor lineColor = palette().color(QPalette::WindowText);
    m_horizontalRuler = new HorizontalRuler(this);
    m_verticalRuler = new VerticalRuler(this);
    m_canvas->attachRulers(m_horizontalRuler, m_verticalRuler);

    m_closeButton = makeButton(crossIcon(lineColor), this);
    m_windowListButton = makeButton(barIcon(lineColor), this);
    m_centrePageButton = makeButton(dotIcon(lineColor), this);
    m_hNudge = makeNudgeBar(Qt::Horizontal, kHNudgeSize, this);
    m_vNudge = makeNudgeBar(Qt::Vertical, kVNudgeSize, this);

    auto *north = new QHBoxLayout;
    north->setContentsMargins(0, 0, 0, 0);
    north->setSpacing(0);
    north->addWidget(m_closeButton);
    north->addWidget(m_horizontalRuler, 1);
    north->addWidget(m_hNudge);
    north->addWidget(m_windowListButton);

    auto *west = new QVBoxLayout;
    west->setContentsMargins(0, 0, 0, 0);
    west->setSpacing(0);
    west->addWidget(m_verticalRuler, 1);
    west->addWidget(m_vNudge);
    west->addWidget(m_centrePageButton);

    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addLayout(west);
    middle->addWidget(m_canvas, 1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(north);
    outer->addLayout(middle, 1);

    connect(m_closeButton, &QToolButton::clicked, this, [this] { requestClose(false); });
    connect(m_windowListButton, &QToolButton::clicked, this, &CanvasInternalFrame::showWindowMenu);
    connect(m_centrePageButton, &QToolButton::clicked, this, &CanvasInternalFrame::centrePage);
    // Connected after makeNudgeBar has set the start value, so that setting pans nothing. Each bar
    // hands over its own last value by reference, and nudged updates it.
    connect(m_hNudge, &QScrollBar::valueChanged, this,
            [this](int value) { nudged(m_hNudge, value, m_hNudgeLast, true); });
    connect(m_vNudge, &QScrollBar::valueChanged, this,
            [this](int value) { nudged(m_vNudge, value, m_vNudgeLast, false); });
}

// --- Getters ----------------------------------------------------------------------------

CanvasPanel *CanvasInternalFrame::getCanvas() const
{
    // The flag is needed beside the QPointer: after dispose the canvas widget can live on until
    // the deferred deletion, and the pointer would still be set.
    return m_closed ? nullptr : m_canvas.data();
}

QString CanvasInternalFrame::getPresentationFile() const
{
    return m_presentation ? m_presentation->getFile() : QString();
}

float CanvasInternalFrame::getZoom() const
{
    const CanvasPanel *canvas = getCanvas();
    // A closed window answers 1, so callers can still divide by the zoom.
    return canvas ? float(canvas->getZoom()) : 1.0f;
}

QColor CanvasInternalFrame::getPageBackgroundColor() const
{
    const CanvasPanel *canvas = getCanvas();
    return canvas ? canvas->getPageBackgroundColor() : QColor();
}

StateChangeNotifier *CanvasInternalFrame::getStateNotifier() const
{
    CanvasPanel *canvas = getCanvas();
    return canvas ? &canvas->getNotifier() : nullptr;
}

bool CanvasInternalFrame::isGridVisible() const
{
    const CanvasPanel *canvas = getCanvas();
    return canvas && canvas->isGridVisible();
}

bool CanvasInternalFrame::isSnapToGrid() const
{
    const CanvasPanel *canvas = getCanvas();
    return canvas && canvas->isSnapToGrid();
}

bool CanvasInternalFrame::isPageAntialiased() const
{
    const CanvasPanel *canvas = getCanvas();
    return canvas && canvas->isPageAntialiased();
}

HorizontalRuler *CanvasInternalFrame::getHorizontalRuler() const
{
    return m_closed ? nullptr : m_horizontalRuler.data();
}

VerticalRuler *CanvasInternalFrame::getVerticalRuler() const
{
    return m_closed ? nullptr : m_verticalRuler.data();
}

// --- Setters ----------------------------------------------------------------------------

void CanvasInternalFrame::setGridVisible(bool visible)
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->setGridVisible(visible);
}

void CanvasInternalFrame::setGridSize(int size)
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->setGridSize(size);
}

void CanvasInternalFrame::setSnapToGrid(bool snap)
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->setSnapToGrid(snap);
}

void CanvasInternalFrame::setPageAntialiased(bool antialiased)
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->setPageAntialiased(antialiased);
}

void CanvasInternalFrame::setPageBackgroundColor(const QColor &color)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !color.isValid())
        return;
    canvas->setPageBackgroundColor(color);
    canvas->update();
}

void CanvasInternalFrame::setPresentationFile(const QString &file)
{
    // Only a null text is refused; an empty but non-null one is passed on.
    if (m_presentation && !file.isNull())
        m_presentation->setFile(file);
}

void CanvasInternalFrame::repaintCanvas()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->update();
}

// --- View -------------------------------------------------------------------------------

void CanvasInternalFrame::setZoom(float zoom)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // Work done before a throw stays done: if the rulers fail, for instance, the canvas keeps the
    // new zoom while the title is left as it was.
    try {
        canvas->setZoom(zoom);
        // After the canvas, because the rulers read the zoom from it.
        refreshRulers();
        if (m_presentation)
            m_title = m_presentation->getTitle();
        canvas->update();
        update();
    } catch (const std::exception &error) {
        qWarning("Changing the zoom failed: %s", error.what());
    } catch (...) {
        qWarning("Changing the zoom failed");
    }
}

void CanvasInternalFrame::setPageSize(const QSize &size)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // Stored first, since the fitWidth at the end calculates with it. That fit also decides the
    // final zoom; the current one is only applied again on the way.
    m_pageSize = size;
    canvas->pageSizeChanged();
    refreshRulers();
    setZoom(float(canvas->getZoom()));
    fitWidth();
}

QSize CanvasInternalFrame::fitArea() const
{
    return parentWidget() ? parentWidget()->size() : size();
}

void CanvasInternalFrame::fitWidth()
{
    const int available = fitArea().width() - BUTTON_SIDE;
    // A parent 1017 wide leaves 1000. A page of 1928 plus 72 gives zoom 0.5 and offset (2000 -
    // 1928) / 2 = 36, half the margin on each side. A page of 500 would give more than 1, so it
    // stays at 1 with offset (1000 - 500) / 2 = 250.
    float zoom = float(available) / float(m_pageSize.width() + kFitMargin);
    zoom = std::min(zoom, 1.0f);
    applyFit(zoom, centredOffset(available, zoom, m_pageSize.width()), kTopOffset);
}

void CanvasInternalFrame::fitPage(bool allowEnlarge)
{
    const QSize area = fitArea();
    const int availableWidth = area.width() - BUTTON_SIDE;
    const int availableHeight = area.height() - BUTTON_SIDE;
    // The smaller ratio wins, so both directions fit. With 1000 by 500 available and a page of
    // 1928 by 428, the height gives 1 and the width 0.5: the zoom is 0.5 and the offsets are 36
    // and (1000 - 428) / 2 = 286.
    float zoom = std::min(float(availableHeight) / float(m_pageSize.height() + kFitMargin),
                          float(availableWidth) / float(m_pageSize.width() + kFitMargin));
    if (zoom > 1.0f && !allowEnlarge)
        zoom = 1.0f;
    applyFit(zoom, centredOffset(availableWidth, zoom, m_pageSize.width()),
             centredOffset(availableHeight, zoom, m_pageSize.height()));
}

void CanvasInternalFrame::applyFit(float zoom, int offsetX, int offsetY)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // The offset goes in before the zoom, so the rulers refreshed inside setZoom already read both
    // values of the same fit.
    canvas->setViewOffset(offsetX, offsetY);
    setZoom(zoom);
    if (CanvasEditor *editor = CanvasEditor::getInstance())
        editor->setPercentZoom(zoom);
    refreshRulers();
    canvas->update();
}

void CanvasInternalFrame::centrePage()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // Unlike the fits, centring goes by the window's own size; the parent's stands in only while
    // the window has no width.
    QSize area = size();
    if (area.width() == 0 && parentWidget())
        area = parentWidget()->size();
    const float zoom = float(canvas->getZoom());
    const int x = centredOffset(area.width() - BUTTON_SIDE, zoom, m_pageSize.width());
    // With 400 pixels of height, zoom 1 and a page of 600 the centred offset would be -100, which
    // hides the page's top; it is raised to 20. The horizontal offset has no such limit and may be
    // negative.
    const int y = std::max(centredOffset(area.height() - BUTTON_SIDE, zoom, m_pageSize.height()), kTopOffset);
    canvas->setViewOffset(x, y);
    refreshRulers();
    canvas->update();
}

void CanvasInternalFrame::viewScrolled()
{
    refreshRulers();
    if (QLayout *frameLayout = layout())
        frameLayout->invalidate();
    update();
}

void CanvasInternalFrame::zoomChanged(float newZoom, float oldZoom)
{
    CanvasPanel *canvas = getCanvas();
    // Written as negations so that NaN is refused along with zero and negative zooms, before
    // either is divided by.
    if (!canvas || !(newZoom > 0.0f) || !(oldZoom > 0.0f))
        return;
    // device = (page + offset) x zoom: the page point at the centre is
    // centre / old - offset, and it stays at the centre when
    // offset' = centre / new - (centre / old - offset).
    const QPointF centre = QRectF(canvas->rect()).center();
    // With the centre at 400, offset 100 and a zoom going from 1 to 2, the page point is 400 - 100
    // = 300 and the new offset 200 - 300 = -100. Check: (300 - 100) x 2 = 400.
    const double x = centre.x() / newZoom - (centre.x() / oldZoom - canvas->getOffsetX());
    const double y = centre.y() / newZoom - (centre.y() / oldZoom - canvas->getOffsetY());
    canvas->setViewOffset(MathUtil::roundToInt(x), MathUtil::roundToInt(y));
    refreshRulers();
    canvas->update();
}

void CanvasInternalFrame::nudged(QScrollBar *bar, int value, int &last, bool horizontal)
{
    CanvasPanel *canvas = getCanvas();
    if (m_nudging || !canvas)
        return;
    // A bar going from 1 to 3 pans 2 x 36 = 72 page units. The offset falls by that much, so the
    // page moves against the bar.
    const int pan = (value - last) * NUDGE_STEP;
    if (horizontal)
        canvas->setViewOffset(canvas->getOffsetX() - pan, canvas->getOffsetY());
    else
        canvas->setViewOffset(canvas->getOffsetX(), canvas->getOffsetY() - pan);
    last = value;
    refreshRulers();
    canvas->update();

    // At either end the bar jumps back so that it can be pulled on; the jump
    // itself pans nothing.
    int reset = value;
    // Reaching 90 puts the bar back to 1, reaching 0 puts it to 89. Both stop one step short of an
    // end, so the bar can be pulled either way from there.
    if (value >= bar->maximum())
        reset = bar->minimum() + 1;
    else if (value <= bar->minimum())
        reset = bar->maximum() - 1;
    if (reset != value) {
        // setValue emits valueChanged at once and comes back into nudged; the flag makes that
        // inner call return before it pans or changes `last`.
        m_nudging = true;
        bar->setValue(reset);
        m_nudging = false;
        // The next pull counts from the new position; otherwise the jump from 90 to 1 would be
        // panned back as 89 steps.
        last = reset;
    }
}

void CanvasInternalFrame::refreshRulers()
{
    for (Ruler *ruler : {static_cast<Ruler *>(getHorizontalRuler()), static_cast<Ruler *>(getVerticalRuler())}) {
        if (ruler)
            ruler->refreshFromCanvas();
    }
}

// --- Listeners --------------------------------------------------------------------------

void CanvasInternalFrame::installPointerListener()
{
    if (CanvasPanel *canvas = getCanvas()) {
        canvas->addCanvasMouseListener(m_pointerListener);
        canvas->addCanvasMouseMotionListener(m_pointerListener);
    }
}

void CanvasInternalFrame::removePointerListener()
{
    if (CanvasPanel *canvas = getCanvas()) {
        canvas->removeCanvasMouseListener(m_pointerListener.get());
        canvas->removeCanvasMouseMotionListener(m_pointerListener.get());
    }
}

void CanvasInternalFrame::clearCanvasListeners()
{
    // Goes to the member rather than getCanvas, so the emptying does not depend on m_closed.
    if (m_canvas) {
        m_canvas->clearCanvasMouseListeners();
        m_canvas->clearCanvasMouseMotionListeners();
    }
}

void CanvasInternalFrame::activate(DrawAction *tool)
{
    if (m_closed)
        return;
    installPointerListener();
    if (tool)
        activateTool(*tool);
    if (ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
        thumbnails->setPresentation(m_presentation);
}

void CanvasInternalFrame::activateTool(DrawAction &tool)
{
    // What the tool was doing elsewhere ends; a failure there does not keep
    // it from working here.
    try {
        tool.deactivate();
    } catch (const std::exception &error) {
        qWarning("Tool deactivation failed: %s", error.what());
    } catch (...) {
        qWarning("Tool deactivation failed");
    }
    CanvasPanel *canvas = getCanvas();
    // Outside the try block: an exception from here reaches the caller of activate, and the tool
    // is then not added to the canvas lists.
    tool.activate(canvas, m_undoManager.get());
    // The canvas keeps its listeners weakly, once each: only a tool held by
    // a shared pointer (as the registry holds them) can listen.
    if (const std::shared_ptr<DrawAction> shared = tool.weak_from_this().lock(); shared && canvas) {
        canvas->addCanvasMouseListener(shared);
        canvas->addCanvasMouseMotionListener(shared);
    }
}

// --- Closing ----------------------------------------------------------------------------

QString CanvasInternalFrame::questionName() const
{
    // Asks the presentation first, as m_title is a copy that setTitle can change on its own.
    return m_presentation ? m_presentation->getTitle() : m_title;
}

CanvasInternalFrame::CloseResult CanvasInternalFrame::requestClose(bool force)
{
    // A repeated request on a disposed window succeeds without a question and without telling the
    // observers again.
    if (m_closed)
        return CloseResult::Closed;
    CanvasEditor *editor = CanvasEditor::getInstance();
    // The editor's Save button speaks for the window it works on; any other
    // window answers from its own mark.
    const bool modified = editor && editor->getWorkingCanvasFrame() == this ? !editor->isDocumentSaved()
                                                                             : m_documentModified;
    if (!force && modified) {
        const Prompter::Answer answer = Prompter::get().ask(
            window(), QStringLiteral("Select an Option"),
            QStringLiteral("Save changes of ") + questionName() + QLatin1Char('?'),
            Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
        switch (answer) {
        case Prompter::Answer::Yes:
            // A save that does not succeed ends the request before the notifier is reached, so the
            // window stays open with its changes.
            if (!editor->saveProject())
                return CloseResult::CancelExiting;
            break;
        case Prompter::Answer::No:
            break;
        case Prompter::Answer::Cancel:
        case Prompter::Answer::Closed:
            // A box closed without an answer keeps the work, as Cancel does.
            return CloseResult::CancelExiting;
        }
    }
    // The window does not dispose itself here; that is left to the observers, and m_closed turns
    // true only in dispose.
    m_closingNotifier->notifyFrame(this);
    return CloseResult::Closed;
}

void CanvasInternalFrame::dispose()
{
    // Makes a second call harmless, so `disposed` is emitted once per window.
    if (m_closed)
        return;
    clearCanvasListeners();
    if (m_canvas) {
        // The page is reached through the canvas, so its edits have to go before the canvas is
        // released. The undo manager itself stays until the widget is deleted.
        if (const SlideModelPtr &page = m_canvas->getPage())
            m_undoManager->removeEditsReferringTo(page.get());
        m_canvas->dispose();
    }
    // Set before the window is hidden and the signal sent, so whoever reacts to either finds it
    // closed.
    m_closed = true;
    m_presentation.reset();
    hide();
    // Observers of the closing notifier call this while it notifies: the
    // widget goes once the notification is over.
    deleteLater();
    // The widget still exists at this point, so slots called directly may use the pointer; beyond
    // that they need a QPointer.
    emit disposed(this);
}

// Null windows are skipped. The menu belongs to `parent`; without one the caller has to delete it.
QMenu *CanvasInternalFrame::buildWindowMenu(const QList<CanvasInternalFrame *> &windows,
                                            CanvasInternalFrame *current, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    for (CanvasInternalFrame *frame : windows) {
        if (!frame)
            continue;
        QAction *item = menu->addAction(frame->getTitle());
        item->setCheckable(true);
        item->setChecked(frame == current);
        // A listed window may be deleted while the menu is open; the QPointer then turns null and
        // choosing its item emits nothing.
        const QPointer<CanvasInternalFrame> target(frame);
        item->setProperty("frame", QVariant::fromValue(target));
        // The signal comes from the window that built the menu, with the chosen one as argument.
        // With `this` as context the connection ends when that window is destroyed.
        connect(item, &QAction::triggered, this, [this, target] {
            if (target)
                emit windowChosen(target.data());
        });
    }
    return menu;
}

void CanvasInternalFrame::showWindowMenu()
{
    WindowList list;
    if (const WindowListProvider &provider = windowListProvider())
        list = provider();
    else
        list = WindowList{{this}, this};
    QMenu *menu = buildWindowMenu(list.windows, list.current, m_windowListButton);
    // popup returns at once, so the menu cannot be deleted here; it deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The button is BUTTON_SIDE high, so the menu opens at its lower left corner.
    menu->popup(m_windowListButton->mapToGlobal(QPoint(0, BUTTON_SIDE)));
}
