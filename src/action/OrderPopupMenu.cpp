#include "action/OrderPopupMenu.h"

#include "action/DrawAction.h"
#include "config/UIResources.h"
#include "filter/FilterDefinition.h"
#include "filter/FilterRendering.h"
#include "format/XComponentTransferable.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/PatternPaintOffer.h"
#include "gui/PrintPreviewHost.h"
#include "gui/SingleObjectExporter.h"
#include "page/PresentationModel.h"
#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintParam.h"
#include "util/GraphicUtilities.h"
#include "util/ImageTransferable.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"
#include "xundo/UndoAtomBindPaint.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoAtomOrderStep.h"
#include "xundo/UndoAtomOrderStep2.h"
#include "xundo/UndoAtomUngroup.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QVariant>

#include <exception>
#include <stdexcept>

namespace {

const QString separatorEntry = QStringLiteral("separator");
const QString moreEntry = QStringLiteral("More...");

// Removes the menu's items and deletes its nested menus, which clear()
// would leave behind.
void emptyMenu(QMenu &menu)
{
    for (QAction *action : menu.actions()) {
        if (QMenu *nested = action->menu(); nested && nested->parent() == &menu)
            delete nested;
    }
    menu.clear();
}

bool isText(const XComponent &object)
{
    const QString type = object.getTypeName();
    return type == QStringLiteral("Text") || type == XTextArt::typeName();
}

// The filtered rendering of the object, or its plain one through a filter
// of the default region when it has no filter.
FilterRendering renderingOf(XComponent &object)
{
    if (object.hasFilterEffect())
        return object.getFilter()->renderFilteredObject(object);
    return FilterDefinition().renderFilteredObject(object);
}

void putOnClipboard(QMimeData *data)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        delete data;
        throw std::runtime_error("no clipboard");
    }
    clipboard->setMimeData(data);
}

} // namespace

const QStringList &OrderPopupMenu::menuItems()
{
    static const QStringList items = {
        BRING_FORWARD,  SEND_BACKWARD,  separatorEntry,  LOCK_OBJECT,    UNLOCK_OBJECT,
        BIND_PAINT,     UNBIND_PAINT,   UNGROUP,         CONVERT_TO_SHAPE, CONVERT_TO_BITMAP,
        separatorEntry, LOOSE_PATTERN,  PACKED_PATTERN,  separatorEntry, COPY_OBJECT,
        COPY_AS_IMAGE,  separatorEntry, SEND_TO,         MIRROR_TO_PAGE, COPY_TO_PAGE,
        MIRROR_TO_ALL,  COPY_TO_ALL,
    };
    return items;
}

OrderPopupMenu::OrderPopupMenu(QWidget *parent) : QMenu(parent)
{
    build();
}

OrderPopupMenu::OrderPopupMenu(const QString &title, QWidget *parent) : QMenu(title, parent)
{
    build();
}

void OrderPopupMenu::build()
{
    for (const QString &entry : menuItems()) {
        if (entry == separatorEntry) {
            addSeparator();
        } else if (entry == SEND_TO) {
            m_sendToMenu = addMenu(entry);
        } else if (entry == MIRROR_TO_PAGE) {
            m_mirrorToPageMenu = addMenu(entry);
        } else if (entry == COPY_TO_PAGE) {
            m_copyToPageMenu = addMenu(entry);
        } else {
            addAction(entry);
        }
    }
    // Also reached by the actions of the submenus, whose texts name no
    // command.
    connect(this, &QMenu::triggered, this, [this](QAction *action) { commandTriggered(action->text()); });
    connect(this, &QMenu::aboutToHide, this, [this] {
        if (DrawAction *tool = m_closingTool.data()) {
            m_closingTool = nullptr;
            tool->resetAction();
        }
    });
}

QAction *OrderPopupMenu::findEntry(const QString &text) const
{
    for (QAction *action : actions()) {
        if (!action->isSeparator() && action->text() == text)
            return action;
    }
    return nullptr;
}

// --- Preparing ------------------------------------------------------------------

void OrderPopupMenu::prepare(DrawAction *tool, const XComponentPtr &object, CanvasPanel *canvas)
{
    m_tool = tool;
    m_closingTool = tool;
    m_object = object;
    m_canvas = canvas;
    for (QMenu *submenu : {m_sendToMenu, m_mirrorToPageMenu, m_copyToPageMenu})
        emptyMenu(*submenu);
    if (!object)
        return;
    enableEntries(*object);
    buildLayerMenu(object->getDepth());
    if (const std::shared_ptr<PresentationModel> pages = presentation()) {
        buildPageMenu(m_mirrorToPageMenu, pages->getPages(), 0, true);
        buildPageMenu(m_copyToPageMenu, pages->getPages(), 0, false);
    }
}

void OrderPopupMenu::enableEntries(const XComponent &object)
{
    const bool locked = object.isLocked();
    for (QAction *action : actions())
        action->setEnabled(!locked);
    findEntry(UNLOCK_OBJECT)->setEnabled(locked);
    if (locked)
        return;
    const bool bound = object.isApplyTransformAll();
    findEntry(UNBIND_PAINT)->setEnabled(bound);
    findEntry(BIND_PAINT)->setEnabled(!bound);
    findEntry(CONVERT_TO_SHAPE)->setEnabled(isText(object));
    findEntry(UNGROUP)->setEnabled(object.getTypeName() == XCompound::typeName());
    findEntry(CONVERT_TO_BITMAP)->setEnabled(object.getTypeName() != XImage::typeName());
    const bool patterns = PatternPaintOffer::isAvailable();
    findEntry(LOOSE_PATTERN)->setEnabled(patterns);
    findEntry(PACKED_PATTERN)->setEnabled(patterns);
}

void OrderPopupMenu::buildLayerMenu(int objectLayer)
{
    m_sendToMenu->setTitle(QStringLiteral("Send from layer (%1) to").arg(objectLayer));
    const auto addItem = [this](const QString &text, int layer) {
        QAction *item = m_sendToMenu->addAction(text);
        item->setData(layer);
        connect(item, &QAction::triggered, this, [this, layer] {
            moveToLayer(layer);
            forget();
        });
    };
    if (m_canvas) {
        for (int layer : m_canvas->getLayerNumbers()) {
            if (layer != objectLayer)
                addItem(QStringLiteral("layer %1").arg(layer), layer);
        }
    }
    addItem(QStringLiteral("One layer above (i.e. %1)").arg(objectLayer + 1), objectLayer + 1);
    addItem(QStringLiteral("One layer below (i.e. %1)").arg(objectLayer - 1), objectLayer - 1);
}

void OrderPopupMenu::buildPageMenu(QMenu *menu, const SlideModelList &pages, qsizetype first, bool mirror)
{
    const SlideModelPtr current = m_canvas ? m_canvas->getPage() : nullptr;
    const qsizetype end = first + PAGES_PER_MENU;
    for (qsizetype index = first; index < pages.size(); ++index) {
        if (index == end) {
            QMenu *more = menu->addMenu(moreEntry);
            buildPageMenu(more, pages, end, mirror);
            // Only the current page was left.
            if (more->isEmpty())
                delete more;
            return;
        }
        const SlideModelPtr &page = pages.at(index);
        if (!page || page == current)
            continue;
        QAction *item = menu->addAction(QStringLiteral("Page %1").arg(index + 1));
        const std::weak_ptr<SlideModel> target = page;
        item->setData(QVariant::fromValue(target));
        connect(item, &QAction::triggered, this, [this, target, mirror] {
            toPage(target, mirror);
            forget();
        });
    }
}

std::shared_ptr<PresentationModel> OrderPopupMenu::presentation() const
{
    for (QWidget *widget = m_canvas; widget; widget = widget->parentWidget()) {
        if (auto *frame = qobject_cast<CanvasInternalFrame *>(widget))
            return frame->getPresentation();
    }
    return nullptr;
}

// --- Commands -------------------------------------------------------------------

void OrderPopupMenu::commandTriggered(const QString &command)
{
    runCommand(command);
    if (command != separatorEntry && (menuItems().contains(command) || command == EXPORT_OBJECT
                                      || command == PREVIEW_OBJECT))
        forget();
}

void OrderPopupMenu::runCommand(const QString &command)
{
    if (!hasTarget())
        return;
    if (command == BRING_FORWARD)
        bringForward();
    else if (command == SEND_BACKWARD)
        sendBackward();
    else if (command == LOCK_OBJECT)
        setLocked(true);
    else if (command == UNLOCK_OBJECT)
        setLocked(false);
    else if (command == BIND_PAINT)
        bindPaint(true);
    else if (command == UNBIND_PAINT)
        bindPaint(false);
    else if (command == UNGROUP)
        ungroup();
    else if (command == CONVERT_TO_SHAPE)
        convertToShape();
    else if (command == CONVERT_TO_BITMAP)
        convertToBitmap();
    else if (command == LOOSE_PATTERN)
        createPattern(true);
    else if (command == PACKED_PATTERN)
        createPattern(false);
    else if (command == COPY_OBJECT)
        copyObject();
    else if (command == COPY_AS_IMAGE)
        copyObjectAsImage();
    else if (command == MIRROR_TO_ALL)
        toAllPages(true);
    else if (command == COPY_TO_ALL)
        toAllPages(false);
    else if (command == EXPORT_OBJECT)
        exportObject();
    else if (command == PREVIEW_OBJECT)
        previewObject();
}

bool OrderPopupMenu::hasTarget() const
{
    return m_canvas && m_object && m_canvas->containsObject(m_object);
}

void OrderPopupMenu::forget()
{
    m_object.reset();
    m_canvas = nullptr;
    m_tool = nullptr;
}

void OrderPopupMenu::record(const UndoAtomPtr &undoAtom, const QString &name)
{
    if (!name.isEmpty())
        undoAtom->setPresentationName(name);
    if (m_tool)
        m_tool->recordEdit(undoAtom);
}

void OrderPopupMenu::moveToLayer(int layer)
{
    if (!hasTarget())
        return;
    const int oldIndex = m_canvas->removeObject(m_object);
    if (oldIndex < 0)
        return;
    const int oldLayer = m_object->getDepth();
    m_object->setDepth(layer);
    m_canvas->addObject(m_object, true);
    const int newIndex = m_canvas->indexOfObject(m_object);
    record(std::make_shared<UndoAtomOrderStep2>(m_canvas->getPage(), newIndex, oldIndex, layer, oldLayer, m_object));
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()));
}

void OrderPopupMenu::toPage(const std::weak_ptr<SlideModel> &target, bool mirror)
{
    const SlideModelPtr page = target.lock();
    if (!page || !hasTarget())
        return;
    const XComponentPtr element = mirror ? m_object : m_object->clone();
    if (!page->addElement(element))
        return;
    record(std::make_shared<UndoAtomCreate>(page, element),
           mirror ? QStringLiteral("Mirror Object") : QStringLiteral("Copy"));
    page->refreshViews();
}

void OrderPopupMenu::toAllPages(bool mirror)
{
    const std::shared_ptr<PresentationModel> pages = presentation();
    if (!pages)
        return;
    const SlideModelPtr current = m_canvas->getPage();
    QList<UndoAtomPtr> records;
    for (const SlideModelPtr &page : pages->getPages()) {
        if (!page || page == current)
            continue;
        const XComponentPtr element = mirror ? m_object : m_object->clone();
        if (!page->addElement(element))
            continue;
        records << std::make_shared<UndoAtomCreate>(page, element);
        page->refreshViews();
    }
    if (!records.isEmpty())
        record(std::make_shared<UndoAtomCompound>(records),
               mirror ? QStringLiteral("Mirror Object") : QStringLiteral("Copy"));
}

void OrderPopupMenu::bringForward()
{
    const int oldIndex = m_canvas->removeObject(m_object);
    if (oldIndex < 0)
        return;
    // Its own layer kept: the object becomes the topmost of that layer, and
    // undo puts it back exactly.
    m_canvas->addObject(m_object, true);
    record(std::make_shared<UndoAtomOrderStep>(m_canvas->getPage(), m_canvas->indexOfObject(m_object), oldIndex,
                                               m_object),
           BRING_FORWARD);
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()));
}

void OrderPopupMenu::sendBackward()
{
    const int oldIndex = m_canvas->removeObject(m_object);
    if (oldIndex < 0)
        return;
    m_canvas->addObjectAt(m_object, 0);
    record(std::make_shared<UndoAtomOrderStep>(m_canvas->getPage(), m_canvas->indexOfObject(m_object), oldIndex,
                                               m_object),
           SEND_BACKWARD);
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()));
}

void OrderPopupMenu::bindPaint(bool bound)
{
    const UndoAtomPtr undoAtom = UndoAtomBindPaint::create(m_canvas->getPage(), m_object, bound);
    m_object->invalidateRendering();
    record(undoAtom, bound ? QStringLiteral("Bind Paint to Shape") : QStringLiteral("Unbind Paint from Shape"));
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()));
}

void OrderPopupMenu::setLocked(bool locked)
{
    m_object->setLocked(locked);
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()));
}

void OrderPopupMenu::convertToShape()
{
    const XComponentPtr shape = XText::toShape(*m_object);
    if (!shape)
        return;
    shape->setDepth(m_object->getDepth());
    if (!m_canvas->replaceObject(m_object, shape))
        return;
    record(std::make_shared<UndoAtomOrder>(m_canvas->getPage(), m_object, shape),
           UIResources::getComponentText(CONVERT_TO_SHAPE).value_or(CONVERT_TO_SHAPE));
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()).united(QRectF(shape->getRepaintBounds())));
}

void OrderPopupMenu::ungroup()
{
    // The members are painted on their own from now on.
    m_object->invalidateRendering();
    const XComponentList members = m_object->getChildren();
    for (const XComponentPtr &member : members)
        member->invalidateRendering();
    const int index = m_canvas->removeObject(m_object);
    if (index < 0)
        return;
    m_canvas->insertObjects(index, members);
    record(std::make_shared<UndoAtomUngroup>(m_canvas->getPage(), m_object, members));
    LayerBrowser::showMessage(QStringLiteral("Objects ungrouped."));
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()));
}

void OrderPopupMenu::convertToBitmap()
{
    const FilterRendering rendering = renderingOf(*m_object);
    std::shared_ptr<XImage> image;
    if (rendering.isRendered()) {
        try {
            image = ElementGraphics::writeTempPng(std::make_shared<const QImage>(rendering.image));
        } catch (const std::exception &) {
            image.reset();
        }
    }
    if (!image) {
        LayerBrowser::showMessage(QStringLiteral("Failed to convert the object to a bitmap."));
        return;
    }
    // Its pixels cover the page area they were rendered from.
    image->translate(rendering.origin.x(), rendering.origin.y());
    image->setDepth(m_object->getDepth());
    if (!m_canvas->replaceObject(m_object, image))
        return;
    const UndoAtomPtr undoAtom = std::make_shared<UndoAtomOrder>(m_canvas->getPage(), m_object, image);
    undoAtom->setPresentationName(CONVERT_TO_BITMAP);
    if (UndoManager *undoManager = m_tool ? m_tool->getUndoManager() : nullptr)
        undoManager->addEdit(undoAtom);
    m_canvas->fireStateChanged(true);
    m_canvas->repaintObject(QRectF(m_object->getRepaintBounds()).united(QRectF(image->getRepaintBounds())));
}

// --- Output copies --------------------------------------------------------------

OrderPopupMenu::OutputCopy OrderPopupMenu::prepareOutputCopy(const XComponent &object)
{
    const XComponentPtr copy = object.clone();
    if (!copy->isApplyTransformAll())
        ElementGraphics::bindPaint(*copy);
    const bool filtered = copy->hasFilterEffect();
    const QRectF region = filtered ? copy->getPaintedFilterRegion() : QRectF(copy->getHitBounds());
    copy->translate(-region.x(), -region.y());
    copy->invalidateRendering();
    const QRect bounds = filtered ? GraphicUtilities::integerBounds(copy->getPaintedFilterRegion())
                                  : copy->getHitBounds();
    return {copy, bounds};
}

QRectF OrderPopupMenu::patternTile(XComponent &copy, bool loose)
{
    QRectF tile = copy.getBounds2D();
    if (copy.hasFilterEffect()) {
        if (const std::optional<QSize> size = FilterDefinition::renderingSize(copy.getPaintedFilterRegion()))
            tile = QRectF(QPointF(0, 0), QSizeF(*size));
    }
    if (loose)
        tile.adjust(-tile.width() / 4, -tile.height() / 4, tile.width() / 4, tile.height() / 4);
    return tile;
}

void OrderPopupMenu::createPattern(bool loose)
{
    const OutputCopy copy = prepareOutputCopy(*m_object);
    const XPatternPaintParam param(copy.element, patternTile(*copy.element, loose), copy.element->isAntiAliasing());
    PatternPaintOffer::offer(PaintAgentFactory::createPaintAgent(param));
}

void OrderPopupMenu::copyObject()
{
    try {
        const OutputCopy copy = prepareOutputCopy(*m_object);
        putOnClipboard(new XComponentTransferable(false, copy.bounds, copy.element));
        LayerBrowser::showMessage(QStringLiteral("Object successfully copied to clipboard."));
    } catch (const std::exception &) {
        LayerBrowser::showMessage(QStringLiteral("Failed to copy object to clipboard."));
    }
}

void OrderPopupMenu::copyObjectAsImage()
{
    try {
        const OutputCopy copy = prepareOutputCopy(*m_object);
        XComponentTransferable::setAntiAliasing(m_canvas->isPageAntialiased());
        if (copy.element->hasFilterEffect()) {
            const FilterRendering rendering = renderingOf(*copy.element);
            if (!rendering.isRendered())
                throw std::runtime_error("no rendering");
            putOnClipboard(new ImageTransferable(rendering.image));
        } else {
            putOnClipboard(new XComponentTransferable(true, copy.bounds, copy.element));
        }
        LayerBrowser::showMessage(QStringLiteral("Object successfully copied to clipboard."));
    } catch (const std::exception &) {
        LayerBrowser::showMessage(QStringLiteral("Failed to copy Object to clipboard."));
    }
}

void OrderPopupMenu::exportObject()
{
    SingleObjectExporter *exporter = SingleObjectExporter::installed();
    if (!exporter)
        return;
    SingleObjectExporter::Outcome outcome = SingleObjectExporter::Outcome::Failed;
    try {
        const OutputCopy copy = prepareOutputCopy(*m_object);
        outcome = exporter->exportObject(copy.element, copy.bounds, m_canvas->getPage());
    } catch (const std::exception &) {
        outcome = SingleObjectExporter::Outcome::Failed;
    }
    // A user who gave up the file choice is told nothing.
    if (outcome == SingleObjectExporter::Outcome::Exported)
        LayerBrowser::showMessage(QStringLiteral("The selected object is successfully exported."));
    else if (outcome == SingleObjectExporter::Outcome::Failed)
        LayerBrowser::showMessage(QStringLiteral("Failed to export the selected object."));
}

void OrderPopupMenu::previewObject()
{
    if (PrintPreviewHost *host = PrintPreviewHost::installed()) {
        const OutputCopy copy = prepareOutputCopy(*m_object);
        host->showObjectPreview(copy.element, copy.bounds);
    }
}
