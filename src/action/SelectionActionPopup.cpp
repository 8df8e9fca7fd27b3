#include "action/SelectionActionPopup.h"

#include "action/GridAlignDialog.h"
#include "action/GridOrderComparator.h"
#include "action/GroupTool.h"
#include "action/SelectTool.h"
#include "action/SelectionCombiner.h"
#include "format/XComponentTransferable.h"
#include "gui/AreaExporter.h"
#include "gui/BookPreviewHost.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/PatternPaintOffer.h"
#include "gui/Prompter.h"
#include "page/LayerComparator.h"
#include "page/PrintBook.h"
#include "page/PrintService.h"
#include "page/SlideModel.h"
#include "page/SlideModelPrintable.h"
#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintParam.h"
#include "util/GraphicUtilities.h"
#include "util/ImageTransferable.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XGenerator.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomSingleExchange.h"
#include "xundo/UndoAtomTransform.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cmath>
#include <stdexcept>

namespace {

const QString copiedText = QStringLiteral("Selection successfully copied to clipboard.");
const QString copyFailedText = QStringLiteral("Failed to copy selection to clipboard.");
const QString exportedText = QStringLiteral("Selection was successfully exported.");

// Whether the rectangle lies wholly inside the region, edges included (an
// empty rectangle too).
bool liesInside(const QRect &rect, const QRect &region)
{
    return rect.x() >= region.x() && rect.y() >= region.y()
        && qint64(rect.x()) + rect.width() <= qint64(region.x()) + region.width()
        && qint64(rect.y()) + rect.height() <= qint64(region.y()) + region.height();
}

SelectionActionPopup::ClipboardWriter &installedWriter()
{
    static SelectionActionPopup::ClipboardWriter writer;
    return writer;
}

void putOnClipboard(QMimeData *data)
{
    if (const SelectionActionPopup::ClipboardWriter &writer = installedWriter()) {
        writer(data);
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        delete data;
        throw std::runtime_error("no clipboard");
    }
    clipboard->setMimeData(data);
}

// The bounds of the element's own path have an area.
bool hasOwnArea(const XComponent &element)
{
    const QRectF bounds = element.getShape().getBounds2D();
    return bounds.width() > 0 && bounds.height() > 0;
}

double maxX(const QRect &r)
{
    return double(r.x()) + r.width();
}

double maxY(const QRect &r)
{
    return double(r.y()) + r.height();
}

// The move of an object with bounds b that an alignment entry makes in the
// region r; none for another entry.
std::optional<QPointF> alignmentMove(const QString &command, const QRect &r, const QRect &b)
{
    using Popup = SelectionActionPopup;
    if (command == Popup::ALIGN_TOP)
        return QPointF(0, double(r.y()) - b.y());
    if (command == Popup::ALIGN_BOTTOM)
        return QPointF(0, std::trunc(maxY(r) - maxY(b)));
    if (command == Popup::ALIGN_MIDDLE)
        return QPointF(0, std::trunc(((maxY(r) + r.y()) - (maxY(b) + b.y())) / 2));
    if (command == Popup::ALIGN_LEFT)
        return QPointF(double(r.x()) - b.x(), 0);
    if (command == Popup::ALIGN_RIGHT)
        return QPointF(std::trunc(maxX(r) - maxX(b)), 0);
    if (command == Popup::ALIGN_CENTER)
        return QPointF(std::trunc(((maxX(r) + r.x()) - (maxX(b) + b.x())) / 2), 0);
    return std::nullopt;
}

} // namespace

const QStringList &SelectionActionPopup::menuItems()
{
    static const QStringList items = {
        GROUP_OBJECTS,      COPY_OBJECTS, COPY_AREA_AS_IMAGE, SEPARATOR,    PATTERN_FROM_OBJECTS,
        PATTERN_FROM_AREA,  SEPARATOR,    ALIGN_SUBMENU,      PRINT_PREVIEW_AREA, EXPORT_AREA,
        SEPARATOR,          WELD_OBJECTS, TRIM_OBJECTS,       MERGE_OBJECTS,
    };
    return items;
}

const QStringList &SelectionActionPopup::alignItems()
{
    static const QStringList items = {
        ALIGN_TOP,   ALIGN_BOTTOM, ALIGN_MIDDLE, SEPARATOR,      ALIGN_LEFT,
        ALIGN_RIGHT, ALIGN_CENTER, SEPARATOR,    ALIGN_INTO_GRID,
    };
    return items;
}

QString SelectionActionPopup::tooFewObjectsText()
{
    return QStringLiteral("You have to include more than two objects within the selection.");
}

void SelectionActionPopup::setClipboardWriter(ClipboardWriter writer)
{
    installedWriter() = std::move(writer);
}

SelectionActionPopup::SelectionActionPopup(QWidget *parent) : QMenu(parent)
{
    buildEntries();
    // The menu hides before the chosen entry runs: the band goes first, the
    // entry works on what the menu keeps, and the menu goes when the event
    // that hid it is done with, or after the entry.
    connect(this, &QMenu::aboutToHide, this, [this] {
        if (m_canvas)
            m_canvas->clearXor();
        deleteLater();
    });
}

void SelectionActionPopup::buildEntries()
{
    for (const QString &item : menuItems()) {
        if (item == SEPARATOR) {
            addSeparator();
        } else if (item == ALIGN_SUBMENU) {
            QMenu *submenu = addMenu(ALIGN_SELECTION);
            for (const QString &alignItem : alignItems()) {
                if (alignItem == SEPARATOR)
                    submenu->addSeparator();
                else
                    addEntry(*submenu, alignItem);
            }
        } else {
            addEntry(*this, item);
        }
    }
}

QAction *SelectionActionPopup::addEntry(QMenu &menu, const QString &command)
{
    QAction *action = menu.addAction(command);
    // The command is kept apart from the text, which styles may decorate.
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { dispatch(command); });
    return action;
}

QAction *SelectionActionPopup::findEntry(const QString &command) const
{
    const QList<QAction *> entries = findChildren<QAction *>();
    for (QAction *action : entries) {
        if (action->data().toString() == command)
            return action;
    }
    return nullptr;
}

bool SelectionActionPopup::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete && m_running) {
        m_deleteAfterRun = true;
        return true;
    }
    return QMenu::event(event);
}

void SelectionActionPopup::setRegion(const std::optional<QRect> &region)
{
    m_region = region;
}

void SelectionActionPopup::setContext(SelectTool *tool, CanvasPanel *canvas, XComponentList *selection)
{
    m_tool = tool;
    m_canvas = canvas;
    m_selection = selection;
}

SelectTool *SelectionActionPopup::getTool() const
{
    return m_tool;
}

CanvasPanel *SelectionActionPopup::getCanvas() const
{
    return m_canvas;
}

const XComponentList *SelectionActionPopup::getSelection() const
{
    return m_tool ? m_selection : nullptr;
}

XComponentList SelectionActionPopup::selectedObjects() const
{
    const XComponentList *selection = getSelection();
    return selection ? *selection : XComponentList();
}

XComponentList SelectionActionPopup::insideList() const
{
    XComponentList inside;
    if (!m_region)
        return inside;
    for (const XComponentPtr &object : selectedObjects()) {
        if (!object)
            continue;
        const QRect bounds = GraphicUtilities::integerBounds(object->getTransformedShape().getTightBounds());
        if (liesInside(bounds, *m_region))
            inside.append(object);
    }
    return inside;
}

XComponentPtr SelectionActionPopup::makeCopyGroup(Origin origin, QRect *bounds) const
{
    const XComponentList objects = selectedObjects();
    if (objects.isEmpty())
        return nullptr;
    auto group = std::dynamic_pointer_cast<XCompound>(XGenerator::findGenerator(XCompound::typeName()));
    if (!group)
        return nullptr;
    XComponentList copies;
    for (const XComponentPtr &object : objects) {
        if (!object)
            continue;
        const XComponentPtr copy = object->clone();
        if (!copy->isApplyTransformAll())
            ElementGraphics::applyTransformToGeometry(true, *copy);
        if (!copies.contains(copy))
            copies.append(copy);
    }
    LayerComparator::sortElements(copies);
    for (const XComponentPtr &copy : std::as_const(copies))
        group->addChild(copy);
    const QRect own = group->getHitBounds();
    if (bounds)
        *bounds = own;
    const QPoint corner = origin == Origin::Region && m_region ? m_region->topLeft() : own.topLeft();
    group->translate(-corner.x(), -corner.y());
    if (group->getChildren().size() == 1)
        return group->getChildren().first();
    return group;
}

void SelectionActionPopup::dispatch(const QString &command)
{
    if (!m_tool || !m_canvas || m_running)
        return;
    m_running = true;
    if (command == GROUP_OBJECTS)
        groupObjects();
    else if (command == COPY_OBJECTS)
        copyObjects();
    else if (command == COPY_AREA_AS_IMAGE)
        copyAreaAsImage();
    else if (command == PATTERN_FROM_OBJECTS)
        createPattern(Origin::Own);
    else if (command == PATTERN_FROM_AREA)
        createPattern(Origin::Region);
    else if (command == ALIGN_INTO_GRID)
        alignIntoGrid();
    else if (command == PRINT_PREVIEW_AREA)
        printPreviewArea();
    else if (command == EXPORT_AREA)
        exportArea();
    else if (command == WELD_OBJECTS)
        weldObjects();
    else if (command == TRIM_OBJECTS)
        trimObjects();
    else if (command == MERGE_OBJECTS)
        mergeObjects();
    else
        align(command);
    m_running = false;
    // The deletion the hiding asked for was held back; a second request
    // would be dropped by the event queue, so the menu goes by a call of its
    // own once the events of the entry are done.
    if (m_deleteAfterRun)
        QMetaObject::invokeMethod(this, [this] { delete this; }, Qt::QueuedConnection);
}

void SelectionActionPopup::reset()
{
    if (m_tool)
        m_tool->resetAction();
}

void SelectionActionPopup::reportAfterReset(const QString &message)
{
    // The reset empties the message line: the message comes after it.
    reset();
    LayerBrowser::showMessage(message);
}

void SelectionActionPopup::groupObjects()
{
    const XComponentList inside = insideList();
    if (inside.size() > 1) {
        const XComponentPtr group = GroupTool::groupObjects(m_tool, m_canvas, inside);
        reset();
        if (group)
            m_canvas->repaintObject(QRectF(group->getRepaintBounds()));
        drawRegionFigure();
        return;
    }
    reset();
    Prompter::get().inform(m_canvas, QStringLiteral("Message"), tooFewObjectsText());
}

void SelectionActionPopup::copyObjects()
{
    if (selectedObjects().isEmpty()) {
        reset();
        return;
    }
    try {
        const XComponentPtr copy = makeCopyGroup(Origin::Region);
        if (!copy)
            throw std::runtime_error("no copy");
        copy->setLocked(false);
        putOnClipboard(new XComponentTransferable(false, m_region, copy));
        copy->dispose();
        reportAfterReset(copiedText);
    } catch (const std::exception &) {
        reportAfterReset(copyFailedText);
    }
}

void SelectionActionPopup::copyAreaAsImage()
{
    try {
        if (!m_region)
            throw std::runtime_error("no area");
        QImage image(m_region->size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            throw std::runtime_error("no image");
        image.fill(Qt::transparent);
        QPainter graphics(&image);
        graphics.translate(-m_region->x(), -m_region->y());
        m_canvas->paintVisibleLayers(graphics);
        graphics.end();
        putOnClipboard(new ImageTransferable(image));
        reportAfterReset(copiedText);
    } catch (const std::exception &) {
        reportAfterReset(copyFailedText);
    }
}

void SelectionActionPopup::createPattern(Origin origin)
{
    const XComponentPtr copy = makeCopyGroup(origin);
    if (copy && (origin == Origin::Own || m_region)) {
        const QSize size = origin == Origin::Own ? copy->getHitBounds().size() : m_region->size();
        const XPatternPaintParam param(copy, QRectF(QPointF(0, 0), QSizeF(size)), copy->isAntiAliasing());
        PatternPaintOffer::offer(PaintAgentFactory::createPaintAgent(param));
    }
    reset();
}

void SelectionActionPopup::align(const QString &command)
{
    if (!m_region)
        return;
    const SlideModelPtr page = m_canvas->getPage();
    QList<UndoAtomPtr> atoms;
    for (const XComponentPtr &object : selectedObjects()) {
        if (!object)
            continue;
        const std::optional<QPointF> move = alignmentMove(command, *m_region, object->getHitBounds());
        if (!move)
            return;
        const XComponentPtr before = object->clone();
        object->translate(move->x(), move->y());
        if (const UndoAtomPtr atom = UndoAtomTransform::create(page, before, object))
            atoms.append(atom);
    }
    finishAlignment(command, atoms);
}

void SelectionActionPopup::finishAlignment(const QString &name, const QList<UndoAtomPtr> &atoms)
{
    if (atoms.isEmpty())
        return;
    auto compound = std::make_shared<UndoAtomCompound>(atoms);
    compound->setPresentationName(name);
    m_tool->recordEdit(compound);
    reset();
    drawRegionFigure();
}

QPainterPath SelectionActionPopup::gridGuide(int rows, int columns, double xSpacing, double ySpacing) const
{
    const QRect &r = *m_region;
    QPainterPath guide;
    for (int k = 1; k <= rows; ++k) {
        guide.moveTo(r.x(), r.y() + k * ySpacing);
        guide.lineTo(maxX(r), r.y() + k * ySpacing);
    }
    for (int k = 1; k <= columns; ++k) {
        guide.moveTo(r.x() + k * xSpacing, r.y());
        guide.lineTo(r.x() + k * xSpacing, maxY(r));
    }
    return guide;
}

void SelectionActionPopup::alignIntoGrid()
{
    if (!m_region || !getSelection() || m_selection->isEmpty())
        return;
    GridAlignDialog dialog(m_canvas->window());
    dialog.run();
    // The dialog's events may have taken the tool or the canvas.
    if (dialog.getResult() != 0 || !m_tool || !m_canvas || m_selection->isEmpty())
        return;
    const qsizetype n = m_selection->size();
    const qsizetype rows = dialog.getRows();
    const int shownRows = int(n < rows ? n : rows);
    const int columns = int(n / rows + (n % rows ? 1 : 0));
    const double ySpacing = shownRows <= 1 ? 0.0 : dialog.getYSpacing();
    const double xSpacing = columns <= 1 ? 0.0 : dialog.getXSpacing();
    const QPainterPath guide = gridGuide(shownRows, columns, xSpacing, ySpacing);

    // The tool's own list takes the grid's order.
    GridOrderComparator::sort(*m_selection);
    const XComponentList objects = *m_selection;
    const SlideModelPtr page = m_canvas->getPage();
    const QRect &r = *m_region;
    QList<UndoAtomPtr> atoms;
    for (qsizetype m = 0; m < objects.size(); ++m) {
        const XComponentPtr &object = objects.at(m);
        const QRect b = object->getHitBounds();
        const double column = double(m % columns);
        const double row = double(m / columns);
        const double dx = std::trunc(float(b.width()) * dialog.getAnchorX()) + r.x() + column * xSpacing - b.x();
        const double dy = std::trunc(float(b.height()) * dialog.getAnchorY()) + r.y() + row * ySpacing - b.y();
        const XComponentPtr before = object->clone();
        object->translate(dx, dy);
        if (const UndoAtomPtr atom = UndoAtomTransform::create(page, before, object))
            atoms.append(atom);
    }
    auto compound = std::make_shared<UndoAtomCompound>(atoms);
    compound->setPresentationName(QStringLiteral("Align Objects"));
    m_tool->recordEdit(compound);
    reset();
    m_canvas->drawXorShape(guide);
}

void SelectionActionPopup::printPreviewArea()
{
    QRect bounds;
    if (const XComponentPtr copy = makeCopyGroup(Origin::Region, &bounds)) {
        const QRect region = m_region.value_or(bounds);
        PrintBook book;
        book.append(std::make_shared<SlideModelPrintable>(m_canvas->getPage(), QRectF(region)),
                    PrintService::current()->defaultPage());
        BookPreviewHost::get().showPreview(m_canvas->window(), book);
    }
    reset();
}

void SelectionActionPopup::exportArea()
{
    QRect bounds;
    if (const XComponentPtr copy = makeCopyGroup(Origin::Region, &bounds)) {
        const QRect region = m_region.value_or(bounds);
        if (AreaExporter::get().exportArea(m_canvas->window(), m_canvas->getPage(), region, copy)) {
            reportAfterReset(exportedText);
            return;
        }
    }
    reset();
}

void SelectionActionPopup::weldObjects()
{
    const XComponentList inside = insideList();
    const XComponentPtr welded = inside.size() < 2 ? nullptr : SelectionCombiner::get().weldAll(inside);
    if (!welded || !hasOwnArea(*welded)) {
        reset();
        return;
    }
    m_canvas->removeObjects(inside);
    m_canvas->addObject(welded, false);
    auto exchange = std::make_shared<UndoAtomSingleExchange>(m_canvas->getPage(), inside, XComponentList{welded});
    exchange->setPresentationName(QStringLiteral("Weld All"));
    if (UndoManager *undoManager = m_tool->getUndoManager())
        undoManager->addEdit(exchange);
    m_canvas->fireStateChanged(true);
    reset();
    m_canvas->repaintObject(QRectF(welded->getRepaintBounds()));
}

void SelectionActionPopup::trimObjects()
{
    const XComponentList inside = insideList();
    XComponentList result;
    const XComponentPtr cutter = inside.size() < 2 ? nullptr : SelectionCombiner::get().trimAll(result, inside);
    if (!cutter) {
        reset();
        return;
    }
    if (hasOwnArea(*cutter))
        result.prepend(cutter);
    m_canvas->removeObjects(inside);
    m_canvas->addObjects(result, false);
    auto exchange = std::make_shared<UndoAtomSingleExchange>(m_canvas->getPage(), inside, result);
    exchange->setPresentationName(QStringLiteral("Trim All"));
    m_tool->recordEdit(exchange);
    reset();
}

void SelectionActionPopup::mergeObjects()
{
    const XComponentList inside = insideList();
    const XComponentPtr merged =
        inside.isEmpty() ? nullptr : SelectionCombiner::get().mergeObjects(false, m_tool, m_canvas, inside);
    reset();
    if (merged && m_canvas)
        m_canvas->repaintObject(QRectF(merged->getRepaintBounds()));
}

void SelectionActionPopup::drawRegionFigure()
{
    if (m_canvas && m_region)
        m_canvas->drawXorShape(AbstractSelectionAction::bandFigure(*m_region));
}
