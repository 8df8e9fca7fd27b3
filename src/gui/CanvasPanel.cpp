/*
 * Shows one slide page in a widget, painted under a zoom and an offset, and keeps a map of layers
 * in step with the page's objects. The page holds the object list; an edit changes that list,
 * corrects the layer counts, notifies listeners and marks the paint list stale, and getPaintList
 * rebuilds it from the solo layer and the layer visibility when painting next asks. During a paint
 * event the clip, its pieces and the on-screen flag live in fields that the painting helpers read.
 * XOR feedback is passed to the overlay and mouse events to the dispatcher. The methods count on a
 * page being set, which is why setPage ignores null.
 */
#include "gui/CanvasPanel.h"

#include "action/DrawAction.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasMouseDispatcher.h"
#include "gui/CanvasNode.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasTree.h"
#include "gui/LayerNode.h"
#include "gui/LayerNodeRenderer.h"
#include "gui/LayerPopupMenu.h"
#include "gui/Prompter.h"
#include "gui/Ruler.h"
#include "gui/SlideThumb.h"
#include "gui/Test.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PaintCulling.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "util/FontResolver.h"
#include "util/GraphicUtilities.h"
#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomRemoveObjects.h"
#include "xundo/UndoManager.h"

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

const QString &oneObjectTooltip()
{
    static const QString text = QStringLiteral(
        "<html> right click on any object for accessory tools menu <br> refer to the message bar for dynamic "
        "information ");
    return text;
}

// Labels are drawn on objects whose hit bounds exceed this size.
constexpr int LABEL_MIN_WIDTH = 41;
constexpr int LABEL_MIN_HEIGHT = 19;
// The pixel size of the label font, also the line step of the labels.
constexpr int LABEL_FONT_SIZE = 10;
// A partial repaint of more pieces is culled by its bounds alone.
constexpr int MAX_PAINT_PIECES = 64;

// Square caps, miter joins, miter limit 10: the default line of the canvas.
BasicStrokeParam squareStroke(float width)
{
    return BasicStrokeParam(width, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_MITER, 10.0f);
}

// The stroke of the guides and the plain page border: the default line.
const GenericStroke &defaultStroke()
{
    static const GenericStroke stroke{squareStroke(1.0f)};
    return stroke;
}

const GenericStroke &thinGridStroke()
{
    static const GenericStroke stroke{squareStroke(0.5f)};
    return stroke;
}

const GenericStroke &thickGridStroke()
{
    static const GenericStroke stroke{squareStroke(1.0f)};
    return stroke;
}

// The border of a page that has a border paint but no border style.
const GenericStroke &plainBorderStroke()
{
    static const GenericStroke stroke{BasicStrokeParam(1.0f, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER, 10.0f)};
    return stroke;
}

QPainterPath rectanglePath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

} // namespace

// --- Class colours ----------------------------------------------------------------------

QColor CanvasPanel::defaultBackgroundColor()
{
    return QColor(255, 255, 255);
}

// Besides the grid lines, this is the dark colour of the checkerboard that stands for a fully
// transparent page; the light squares use defaultBackgroundColor.
QColor CanvasPanel::gridColor()
{
    return QColor(192, 192, 192);
}

QColor CanvasPanel::pageBorderColor()
{
    return QColor(64, 64, 64);
}

QColor CanvasPanel::defaultXorColor()
{
    return QColor(153, 153, 255);
}

QColor CanvasPanel::verticalGuideColor()
{
    return QColor(153, 153, 255);
}

QColor CanvasPanel::horizontalGuideColor()
{
    return QColor(255, 153, 255);
}

QColor CanvasPanel::xorFrameColor()
{
    return QColor(59, 116, 207);
}

// Black at alpha 18 of 255, about 7 percent, so the outline that paintObjects adds on screen only
// tints what lies under it.
QColor CanvasPanel::editingOutlineColor()
{
    return QColor(0, 0, 0, 18);
}

// --- Construction and page ------------------------------------------------------------------

CanvasPanel::CanvasPanel(QWidget *parent)
    : CanvasPanel(SlideModel::createDefault(), parent)
{
}

CanvasPanel::CanvasPanel(const SlideModelPtr &page, QWidget *parent)
    : QWidget(parent), m_notifier(this), m_overlay(std::make_unique<CanvasOverlay>(*this)),
      m_mouseDispatcher(std::make_unique<CanvasMouseDispatcher>(*this))
{
    // The size is set in pixels, so the label line step can be the same constant whatever the font
    // resolution of the screen is.
    m_labelFont = QFont(FontResolver::resolveFamily(QStringLiteral("arial")));
    m_labelFont.setPixelSize(LABEL_FONT_SIZE);
    m_labelFont.setBold(true);
    m_labelFont.setStyleStrategy(QFont::NoAntialias);
    // This pen lasts only until setPage below: the first page has no old size to compare with, so
    // setPage rebuilds the stroke for the zoom. The colour set here stays.
    resetXorStyle();
    // Without tracking, Qt delivers move events only while a button is held, and the dispatcher
    // would miss plain hovering.
    setMouseTracking(true);
    setAutoFillBackground(true);
    setPage(page ? page : SlideModel::createDefault());
}

CanvasPanel::~CanvasPanel()
{
    // The tree models are children of this panel and are deleted in the base destructor, after the
    // layer map is gone. The links are cut first, so no layer stays tied to a node through that
    // teardown.
    unlinkLayers();
    if (m_page && m_page->getCanvas() == this)
        m_page->setCanvas(nullptr);
}

void CanvasPanel::setPage(const SlideModelPtr &page)
{
    if (!page)
        return;
    // The active tool ends what it was doing on the page shown so far.
    if (m_page && m_page != page) {
        // Told before m_page changes, so the tool can still finish its work on the old page.
        // Setting the same page again, or the first one, does not disturb the tool.
        if (DrawAction *tool = ToolEditorRegistry::getCurrentTool())
            tool->pageSwitched();
    }
    // Stays empty for the first page, which forces the rulers and the XOR stroke to be built once.
    // Later they are rebuilt only when the page dimension differs.
    std::optional<QSize> oldSize;
    if (m_page) {
        oldSize = m_page->getDimension();
        // The old page is released only if it still names this panel; another canvas may have
        // taken it over in the meantime.
        if (m_page->getCanvas() == this)
            m_page->setCanvas(nullptr);
    }
    m_page = page;
    m_page->setCanvas(this);
    viewChanged();
    // Must follow the change of m_page, since the layers and their counts are read from the new
    // page's objects. It also ends a solo layer and makes layer 0 active.
    rebuildLayers();
    refreshElements();
    if (!oldSize || *oldSize != m_page->getDimension()) {
        for (Ruler *ruler : {getHorizontalRuler(), getVerticalRuler()}) {
            if (ruler)
                ruler->rebuildTicks();
        }
        rebuildXorStroke();
    }
    update();
    // Showing another page changes no page.
    m_viewMovedOnly = true;
    // A page without a remembered view is shown at the offset already in force, because nothing
    // here resets it.
    if (m_page->hasLastView())
        setViewOffset(m_page->getLastViewWidth(), m_page->getLastViewHeight());
    repaintRulers();
}

XComponentList &CanvasPanel::getObjectList()
{
    return m_page->getElements();
}

void CanvasPanel::setObjectList(const XComponentList &objects)
{
    m_page->setElements(objects);
}

QSize CanvasPanel::getPageSize() const
{
    return m_page->getDimension();
}

void CanvasPanel::sortObjects()
{
    m_page->getElementOrder().sort();
}

// Takes the panel out of use while the widget itself lives on: layers, tree, rulers and page let
// go of it, but m_page stays set.
void CanvasPanel::dispose()
{
    unlinkLayers();
    m_layers.clear();
    m_paintList.clear();
    // Marked fresh on purpose: getPaintList then returns the empty list instead of walking the
    // page again.
    m_paintListStale = false;
    // The root item belongs to its model and goes with it, so the pointer is only dropped here,
    // not deleted.
    m_treeRoot = nullptr;
    if (m_treeModel) {
        m_treeModel->deleteLater();
        m_treeModel = nullptr;
    }
    for (Ruler *ruler : {getHorizontalRuler(), getVerticalRuler()}) {
        if (ruler)
            ruler->clearCanvas();
    }
    // The page must not keep a canvas that no longer keeps its layers.
    if (m_page && m_page->getCanvas() == this)
        m_page->setCanvas(nullptr);
}

// --- View --------------------------------------------------------------------------------

void CanvasPanel::setZoom(float zoom)
{
    // The zoom must be above zero: the XOR pen is 1 / zoom wide, and paintEvent inverts a
    // transform scaled by it. It is stored first because the steps below read it.
    m_zoom = zoom;
    repaintRulers();
    rebuildXorStroke();
    refreshElements();
    viewChanged();
}

void CanvasPanel::pageSizeChanged()
{
    for (Ruler *ruler : {getHorizontalRuler(), getVerticalRuler()}) {
        if (ruler)
            ruler->rebuildTicks();
    }
    rebuildXorStroke();
    refreshElements();
    m_notifier.notifyStateChanged(this);
}

// Takes the offset in page units, not pixels, and stores it in the page as well, so that setPage
// can restore it when the page is shown again.
void CanvasPanel::setViewOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
    m_offsetOn = x != 0 || y != 0;
    repaintRulers();
    m_page->setLastView(x, y);
    // The thumbnail's view outline moves; the page did not change, so the
    // repaint this asks for renders no thumbnail.
    if (SlideThumb *thumb = shownThumb())
        thumb->update();
    m_viewMovedOnly = true;
    viewChanged();
    update();
}

// Unlike setViewOffset, this leaves the last view stored in the page untouched, so the page can
// still come back at its old place.
void CanvasPanel::clearViewOffset()
{
    if (m_offsetOn)
        viewChanged();
    m_offsetX = 0;
    m_offsetY = 0;
    m_offsetOn = false;
}

QTransform CanvasPanel::viewTransform() const
{
    // The later translate acts on a point first, so the offset is scaled too. At zoom 2 and offset
    // (10, 5), page point (3, 4) goes to ((3 + 10) * 2, (4 + 5) * 2) = (26, 18).
    QTransform transform;
    transform.scale(m_zoom, m_zoom);
    if (m_offsetOn)
        transform.translate(m_offsetX, m_offsetY);
    return transform;
}

// Either ruler may be null, and every use of them here tests for that.
void CanvasPanel::attachRulers(Ruler *horizontal, Ruler *vertical)
{
    m_horizontalRuler = horizontal;
    m_verticalRuler = vertical;
    for (Ruler *ruler : {horizontal, vertical}) {
        if (ruler)
            ruler->setCanvas(this);
    }
}

void CanvasPanel::repaintRulers()
{
    for (Ruler *ruler : {getHorizontalRuler(), getVerticalRuler()}) {
        if (ruler)
            ruler->update();
    }
}

Ruler *CanvasPanel::getHorizontalRuler() const
{
    return m_horizontalRuler.data();
}

Ruler *CanvasPanel::getVerticalRuler() const
{
    return m_verticalRuler.data();
}

void CanvasPanel::viewChanged()
{
    // Transient items are dropped whenever the view moves or another page comes. The count is
    // tested first, so a view change without such items asks for no repaint here.
    if (m_overlay->transientItemCount() > 0) {
        m_overlay->clearTransientItems();
        update();
    }
}

void CanvasPanel::rebuildXorStroke()
{
    // The width is in page units, and the view scales it back to one pixel: at zoom 4 the pen is
    // 0.25 wide, and 0.25 * 4 = 1.
    QPen stroke(QBrush(Qt::black), 1.0 / double(m_zoom), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    stroke.setMiterLimit(10.0);
    m_xorStroke = stroke;
}

// --- Settings ----------------------------------------------------------------------------

void CanvasPanel::setGridVisible(bool visible)
{
    m_gridVisible = visible;
    update();
}

bool CanvasPanel::isPageAntialiased() const
{
    return m_page->isAntialiased();
}

void CanvasPanel::setPageAntialiased(bool antialiased)
{
    m_page->setAntialiased(antialiased);
    update();
}

QColor CanvasPanel::getPageBackgroundColor() const
{
    return m_page->getBackgroundColor();
}

void CanvasPanel::setPageBackgroundColor(const QColor &color)
{
    // An invalid colour is dropped and the page keeps the one it has.
    if (color.isValid())
        m_page->setBackgroundColor(color);
}

// --- Notifier ------------------------------------------------------------------------------

void CanvasPanel::fireStateChanged(bool enabled)
{
    // The switch stays as set after the call. Passing false therefore mutes the notifier without a
    // message, and the next edit, which passes true, turns it on again.
    m_notifier.setEnabled(enabled);
    if (enabled)
        m_notifier.notifyStateChanged(this);
}

// The common end of the methods that add objects. It also lets the elements lay themselves out
// again through refreshElements, which a removal does not need.
void CanvasPanel::changed()
{
    fireStateChanged(true);
    rebuildPaintList();
    refreshElements();
    update();
}

// --- Objects -------------------------------------------------------------------------------

int CanvasPanel::layerForNewObject() const
{
    // While one layer is shown alone, new objects go there; on any other layer they would be
    // hidden at once.
    return m_soloLayer != NO_SOLO_LAYER ? m_soloLayer : m_activeLayer;
}

void CanvasPanel::countIn(const XComponentPtr &object)
{
    countIntoLayer(object->getDepth());
}

void CanvasPanel::countOut(const XComponentPtr &object)
{
    // A missing layer is no error: deleteLayer erases the layer first and removes its objects
    // afterwards, so their counts have nowhere to go.
    Layer *layer = getLayer(object->getDepth());
    if (!layer)
        return;
    layer->decrementCount();
    refreshNode(layer);
}

// Fails without side effects for null or for an object already on the page. With keepLayer false,
// the object's own depth is overwritten by the layer that currently takes new objects.
bool CanvasPanel::addObject(const XComponentPtr &object, bool keepLayer)
{
    LayerOrderedElements &objects = m_page->getElementOrder();
    if (!object || objects.contains(object))
        return false;
    if (!keepLayer)
        object->setDepth(layerForNewObject());
    // The depth has to be final by now, because both the place in the layer-ordered list and the
    // layer to be counted follow from it.
    objects.add(object);
    countIn(object);
    changed();
    return true;
}

// Keeps the depth the object already has, and creates its layer if there is none yet.
bool CanvasPanel::addObjectAt(const XComponentPtr &object, int index)
{
    LayerOrderedElements &objects = m_page->getElementOrder();
    if (!object || objects.contains(object))
        return false;
    objects.insert(index, object);
    countIn(object);
    changed();
    return true;
}

// Filters a batch before anything is counted: nulls, objects already on the page and repeats
// within the batch are left out, in the order given. With A on the page, the batch A, B, null, B
// gives just B. Counting the raw batch would leave the layer counts too high.
XComponentList CanvasPanel::newObjectsOf(const XComponentList &objects) const
{
    XComponentList fresh;
    QSet<const XComponent *> taken;
    for (const XComponentPtr &object : objects) {
        if (!object || m_page->containsElement(object) || taken.contains(object.get()))
            continue;
        taken.insert(object.get());
        fresh.append(object);
    }
    return fresh;
}

// Adds the whole batch with one notification and one layout pass, where calling addObject in a
// loop would cause one for each object. Returns false if the filter leaves nothing.
bool CanvasPanel::addObjects(const XComponentList &addedObjects, bool keepLayer)
{
    const XComponentList added = newObjectsOf(addedObjects);
    if (added.isEmpty())
        return false;
    for (const XComponentPtr &object : added) {
        if (!keepLayer)
            object->setDepth(layerForNewObject());
        countIn(object);
    }
    m_page->getElementOrder().add(added);
    changed();
    return true;
}

// Like addObjects, but at a given index and with the depths left as they are.
bool CanvasPanel::insertObjects(int index, const XComponentList &insertedObjects)
{
    const XComponentList inserted = newObjectsOf(insertedObjects);
    if (inserted.isEmpty())
        return false;
    for (const XComponentPtr &object : inserted)
        countIn(object);
    m_page->getElementOrder().insert(index, inserted);
    changed();
    return true;
}

// Returns the index the list reports for the removed object, or -2 if the object is null or not on
// the page, so callers should test for a negative value and not for -1.
int CanvasPanel::removeObject(const XComponentPtr &removedObject)
{
    // Held here: the argument may refer into the list it is removed from.
    const XComponentPtr object = removedObject;
    const qsizetype index = object ? m_page->getElementOrder().remove(object) : -1;
    if (index < 0)
        return -2;
    fireStateChanged(true);
    rebuildPaintList();
    countOut(object);
    update();
    return int(index);
}

bool CanvasPanel::removeObjects(const XComponentList &removedObjects)
{
    // A copy: the argument may be the page's list itself.
    const XComponentList candidates = removedObjects;
    // Only what the list reports as really removed is counted out, so candidates that were not on
    // the page do not lower a layer count.
    const XComponentList removed = m_page->getElementOrder().removeAll(candidates);
    if (removed.isEmpty())
        return false;
    fireStateChanged(true);
    rebuildPaintList();
    for (const XComponentPtr &object : removed)
        countOut(object);
    update();
    return true;
}

void CanvasPanel::decrementLayerCount(const XComponentPtr &object)
{
    if (object)
        countOut(object);
}

// Passing the same object twice is allowed: nothing is swapped, but the list is sorted, listeners
// are told and the view is repainted, as after a change made inside the object. The new object
// must not already be on the page.
bool CanvasPanel::replaceObject(const XComponentPtr &replaced, const XComponentPtr &replacing)
{
    // Copies hold both objects alive: the arguments may refer into the list, where replaceAt
    // overwrites the old entry before its depth is read.
    const XComponentPtr oldObject = replaced;
    const XComponentPtr replacement = replacing;
    LayerOrderedElements &objects = m_page->getElementOrder();
    const qsizetype index = objects.indexOf(oldObject);
    if (index < 0 || !replacement)
        return false;
    if (replacement != oldObject) {
        if (objects.contains(replacement))
            return false;
        objects.replaceAt(index, replacement);
        // Within one layer the count stays the same, so only a change of depth moves it.
        if (replacement->getDepth() != oldObject->getDepth()) {
            countOut(oldObject);
            countIn(replacement);
        }
    }
    sortObjects();
    fireStateChanged(true);
    rebuildPaintList();
    refreshElements();
    update();
    return true;
}

// Works pair by pair. Replacing A, B, C by X, null, C swaps A for X, removes B and leaves C alone.
// Lists of different length are refused as a whole; otherwise the result is true, even if each
// pair was skipped.
bool CanvasPanel::replaceObjects(const XComponentList &replaced, const XComponentList &replacing)
{
    if (replaced.size() != replacing.size())
        return false;
    const XComponentList oldObjects = replaced;
    const XComponentList newObjects = replacing;
    LayerOrderedElements &objects = m_page->getElementOrder();
    for (qsizetype i = 0; i < oldObjects.size(); ++i) {
        const XComponentPtr &oldObject = oldObjects.at(i);
        const XComponentPtr &newObject = newObjects.at(i);
        // Looked up afresh for each pair, because a removal in an earlier step shifts the
        // positions behind it.
        const qsizetype index = objects.indexOf(oldObject);
        if (index < 0 || newObject == oldObject)
            continue;
        if (!newObject) {
            objects.remove(oldObject);
            countOut(oldObject);
            continue;
        }
        // Skipping the pair keeps an object from standing in the list twice.
        if (objects.contains(newObject))
            continue;
        objects.replaceAt(index, newObject);
        if (newObject->getDepth() != oldObject->getDepth()) {
            countOut(oldObject);
            countIn(newObject);
        }
    }
    sortObjects();
    fireStateChanged(true);
    rebuildPaintList();
    refreshElements();
    update();
    return true;
}

bool CanvasPanel::containsObject(const XComponentPtr &object) const
{
    return m_page->containsElement(object);
}

int CanvasPanel::indexOfObject(const XComponentPtr &object) const
{
    return int(m_page->getElementOrder().indexOf(object));
}

const XComponentList &CanvasPanel::pageObjects() const
{
    // The page pointer would pick the mutable getElements even in this const method. The const
    // overload keeps loops over the result from changing or detaching the list.
    return std::as_const(*m_page).getElements();
}

void CanvasPanel::applyGraphicsHook(QPainter &graphics)
{
    // A copy, so the loop stays valid whatever an element does to the page's list while it
    // prepares itself.
    const XComponentList objects = pageObjects();
    for (const XComponentPtr &object : objects)
        object->prepareForPaint(graphics);
}

void CanvasPanel::refreshElements()
{
    const qsizetype count = pageObjects().size();
    // Only the counts 1 and 4 touch the tooltip. The hint set with the first object therefore
    // stays through the second and third, and goes when a refresh finds exactly four.
    if (count == 1)
        setToolTip(oneObjectTooltip());
    else if (count == 4)
        setToolTip(QString());
    // Painting is only possible inside a paint event; the elements lay
    // themselves out against an image of the view's scale instead.
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter graphics(&image);
    graphics.scale(m_zoom, m_zoom);
    applyGraphicsHook(graphics);
}

void CanvasPanel::rebuildPaintList()
{
    // Made again when next asked for: a batch of changes rebuilds it once.
    m_paintListStale = true;
}

const XComponentList &CanvasPanel::getPaintList() const
{
    // A const method that refills a cache. The reference stays the same, but its contents change
    // on the next call after rebuildPaintList, so a loop that may trigger edits needs a copy.
    if (!m_paintListStale)
        return m_paintList;
    m_paintList.clear();
    for (const XComponentPtr &object : pageObjects()) {
        const int number = object->getDepth();
        // A solo layer shuts out all others and is shown even if it is itself hidden: with solo
        // layer 20, the objects at depth 20 are listed whatever isVisible says.
        if (m_soloLayer != NO_SOLO_LAYER && m_soloLayer != number)
            continue;
        const auto layer = m_layers.find(number);
        // An object whose depth has no layer in the map is not painted, so code that adds objects
        // has to create their layers, as countIntoLayer does.
        if (layer == m_layers.end())
            continue;
        if (number == m_soloLayer || layer->second.isVisible())
            m_paintList.append(object);
    }
    m_paintListStale = false;
    return m_paintList;
}

// --- Layers --------------------------------------------------------------------------------

LayerNode *CanvasPanel::ensureLayer(int n)
{
    // Returns null both when the layer exists already and when there is no tree to put a node in,
    // so null does not mean failure. Call getLayer for the layer itself.
    if (m_layers.count(n))
        return nullptr;
    // The tree lists the highest layer first while the map ascends, so the row is the number of
    // layers above n. With layers 0, 10 and 20, n = 15 has one layer above it and goes to row 1,
    // between 20 and 10.
    const auto above = std::distance(m_layers.upper_bound(n), m_layers.end());
    LayerNode *node = nullptr;
    if (m_treeRoot) {
        node = new LayerNode();
        m_treeRoot->insertRow(int(above), node);
    }
    Layer &layer = m_layers.try_emplace(n, n).first->second;
    layer.attachTreeNode(node);
    if (m_treeModel)
        refreshRoot();
    return node;
}

void CanvasPanel::rebuildLayers()
{
    // The old nodes live until the deferred deletion of their model, so they are cut off before
    // the map destroys the layers.
    unlinkLayers();
    m_layers.clear();
    m_paintList.clear();
    // The old root and its nodes stay with the old model until it goes.
    m_treeRoot = new CanvasNode(this);
    refreshPageNode();
    // Layer 0 exists even on an empty page: it is the layer new objects fall back to, and
    // deleteLayer refuses to remove it.
    ensureLayer(0);
    auto *model = new QStandardItemModel(this);
    model->invisibleRootItem()->appendRow(m_treeRoot);
    if (m_treeModel)
        m_treeModel->deleteLater();
    m_treeModel = model;
    // Counted first and each layer's node refreshed once: a page of many
    // objects would otherwise refresh a node for every object.
    std::map<int, int> counts;
    for (const XComponentPtr &object : pageObjects())
        ++counts[object->getDepth()];
    for (const auto &[number, count] : counts) {
        ensureLayer(number);
        Layer *layer = getLayer(number);
        layer->setCount(layer->getCount() + count);
        refreshNode(layer);
    }
    m_soloLayer = NO_SOLO_LAYER;
    m_activeLayer = 0;
    refreshRoot();
    rebuildPaintList();
    // Sent last, when counts, active layer and model are complete, so a receiver can read the
    // whole tree at once.
    emit treeModelChanged(m_treeModel);
}

void CanvasPanel::unlinkLayers()
{
    for (auto &entry : m_layers)
        entry.second.attachTreeNode(nullptr);
}

QList<int> CanvasPanel::getLayerNumbers() const
{
    QList<int> numbers;
    numbers.reserve(qsizetype(m_layers.size()));
    for (const auto &entry : m_layers)
        numbers.append(entry.first);
    return numbers;
}

Layer *CanvasPanel::getLayer(int n)
{
    const auto found = m_layers.find(n);
    return found == m_layers.end() ? nullptr : &found->second;
}

LayerNode *CanvasPanel::getActiveLayerNode()
{
    Layer *layer = getLayer(m_activeLayer);
    return layer ? layer->getTreeNode() : nullptr;
}

// Makes the layer active too, so new objects land where they can be seen. It neither repaints nor
// refreshes nodes; showOnlyLayer does both around this call.
void CanvasPanel::setSoloLayer(int n)
{
    m_soloLayer = n;
    m_activeLayer = n;
    rebuildPaintList();
}

// The layer that was shown alone remains the active one, so new objects still go there.
void CanvasPanel::clearSoloLayer()
{
    if (m_soloLayer != NO_SOLO_LAYER) {
        refreshNode(getLayer(m_soloLayer));
        m_soloLayer = NO_SOLO_LAYER;
    }
    rebuildPaintList();
}

void CanvasPanel::setLayerVisible(Layer *layer, bool visible)
{
    if (!layer)
        return;
    layer->setVisible(visible);
    rebuildPaintList();
    update();
    refreshNode(layer);
}

void CanvasPanel::refreshNode(Layer *layer)
{
    if (layer && layer->getTreeNode())
        layer->getTreeNode()->refresh();
}

void CanvasPanel::refreshPageNode()
{
    if (!m_treeRoot)
        return;
    const ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance();
    // The displayer counts from 0 and the label from 1. Without a displayer the text is "Page #1".
    m_treeRoot->setText(QStringLiteral("Page #") + QString::number((thumbnails ? thumbnails->getSelectedIndex() : 0) + 1));
    refreshRoot();
}

// Null when there is no thumbnail displayer, when it is not showing or when it finds no thumbnail
// for this page, so callers test the result.
SlideThumb *CanvasPanel::shownThumb() const
{
    const ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance();
    return thumbnails && thumbnails->isShowing() ? thumbnails->findThumb(m_page.get()) : nullptr;
}

void CanvasPanel::refreshRoot()
{
    if (m_treeRoot)
        m_treeRoot->refresh();
}

// --- Layer commands --------------------------------------------------------------------------

bool CanvasPanel::ownsLayer(const Layer *layer) const
{
    if (!layer)
        return false;
    // Number and address must both match. Another canvas can have a layer of the same number, and
    // the number alone would let its tree nodes act on this panel. The pointer has to refer to a
    // live layer, as its number is read.
    const auto found = m_layers.find(layer->getNumber());
    return found != m_layers.end() && &found->second == layer;
}

// The gate for commands that come from tree nodes: a null node, a node without a layer and a node
// of another canvas all give null.
Layer *CanvasPanel::layerOf(const LayerNode *node)
{
    Layer *layer = node ? node->getLayer() : nullptr;
    return ownsLayer(layer) ? layer : nullptr;
}

void CanvasPanel::refreshTree()
{
    refreshRoot();
    for (auto &entry : m_layers)
        refreshNode(&entry.second);
}

// The nearest enclosing frame decides. If its canvas is another panel, the result is null instead
// of a search further up, so edits made here do not enter the undo history of that other canvas.
UndoManager *CanvasPanel::undoManagerOfWindow() const
{
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto *frame = qobject_cast<CanvasInternalFrame *>(widget))
            return frame->getCanvas() == this ? frame->getUndoManager() : nullptr;
    }
    return nullptr;
}

QStandardItemModel *CanvasPanel::createPageTree()
{
    PresentationModelPtr presentation;
    // The nearest frame with a presentation wins, and the thumbnail displayer is asked only when
    // no parent frame has one.
    for (QWidget *widget = parentWidget(); widget && !presentation; widget = widget->parentWidget()) {
        if (auto *frame = qobject_cast<CanvasInternalFrame *>(widget))
            presentation = frame->getPresentation();
    }
    if (!presentation) {
        if (const ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
            presentation = thumbnails->getPresentation();
    }
    // A page outside the presentation counts as the first, as without one.
    const qsizetype index = presentation ? std::max<qsizetype>(presentation->getPages().indexOf(m_page), 0) : 0;
    auto *root = new CanvasNode(this);
    root->setText(QStringLiteral("Page #") + QString::number(index + 1));
    auto *model = new QStandardItemModel(this);
    model->invisibleRootItem()->appendRow(root);
    // The caller owns the model: its nodes must not outlive it here.
    connect(model, &QObject::destroyed, this, [this, root] {
        if (m_treeRoot == root)
            m_treeRoot = nullptr;
    });
    // From here on, new layers get their nodes under this root, while m_treeModel still names the
    // model made by rebuildLayers.
    m_treeRoot = root;
    ensureLayer(0);
    return model;
}

CanvasTree *CanvasPanel::createLayerTree(QWidget *parent)
{
    auto *tree = new CanvasTree(this, parent);
    tree->setItemDelegate(new LayerNodeRenderer(tree));
    new LayerPopupMenu(tree);
    return tree;
}

LayerNode *CanvasPanel::insertLayerAbove(LayerNode *node)
{
    return insertLayerBeside(node, true);
}

LayerNode *CanvasPanel::insertLayerBelow(LayerNode *node)
{
    return insertLayerBeside(node, false);
}

// Picks a free number between the layer and its neighbour on the wanted side, or returns null if
// there is none. Between 10 and 20 it takes 15. Between 10 and 11 the midpoint is 21 / 2 = 10,
// which is taken, so nothing is inserted.
LayerNode *CanvasPanel::insertLayerBeside(LayerNode *node, bool above)
{
    const Layer *layer = layerOf(node);
    if (!layer || !m_treeRoot || node->parent() != m_treeRoot)
        return nullptr;
    const int row = node->row();
    // Here c is the layer's own number and e the other bound. Without a neighbour, e lies 20 away,
    // so a first layer above 0 gets (0 + 20) / 2 = 10.
    const qint64 c = layer->getNumber();
    // Layer numbers come from files: the bounds and the midpoint in 64 bits.
    qint64 e = above ? c + 20 : c - 20;
    // Higher layers have smaller rows, so above means row - 1. Past either end child() returns
    // null and the default bound stands.
    if (QStandardItem *neighbour = m_treeRoot->child(above ? row - 1 : row + 1);
        neighbour && neighbour->type() == LayerNode::Type) {
        if (const Layer *beside = static_cast<LayerNode *>(neighbour)->getLayer())
            e = beside->getNumber();
    }
    const qint64 m = (c + e) / 2;
    if (m < std::numeric_limits<int>::min() || m > std::numeric_limits<int>::max() || m_layers.count(int(m)))
        return nullptr;
    auto *inserted = new LayerNode();
    // Inserting at the node's own row pushes the node down and places the new one above it; row +
    // 1 places it below. The row order thus stays in line with the descending numbers.
    m_treeRoot->insertRow(above ? row : row + 1, inserted);
    Layer &created = m_layers.try_emplace(int(m), int(m)).first->second;
    created.attachTreeNode(inserted);
    // Has no effect while a solo layer is shown; the new layer is then created without becoming
    // active.
    setActiveLayer(&created);
    refreshRoot();
    return inserted;
}

void CanvasPanel::deleteLayer(LayerNode *node)
{
    Layer *layer = layerOf(node);
    if (!layer)
        return;
    // Copied now, because the layer object is gone after the erase while its number is still
    // needed to find its objects.
    const int number = layer->getNumber();
    if (number == 0) {
        Prompter::get().inform(Test::mainFrame(), QStringLiteral("Message"),
                               QStringLiteral("Layer ") + QString::number(number) + QStringLiteral(" can not be deleted."));
        return;
    }
    layer->attachTreeNode(nullptr);
    m_layers.erase(number);
    // removeRow deletes the node, so neither the node nor the layer may be used below this point.
    if (m_treeRoot && node->parent() == m_treeRoot)
        m_treeRoot->removeRow(node->row());
    // New objects must not bring the deleted layer back unasked.
    if (m_soloLayer == number)
        m_soloLayer = NO_SOLO_LAYER;
    if (m_activeLayer == number) {
        m_activeLayer = 0;
        refreshNode(getLayer(0));
    }
    refreshRoot();
    // Collected in a list of their own, since removing objects while looping over the page's list
    // would upset the loop.
    XComponentList objects;
    for (const XComponentPtr &object : pageObjects()) {
        if (object->getDepth() == number)
            objects.append(object);
    }
    // An undo record is made only when objects were really removed and the window has an undo
    // manager. Deleting an empty layer therefore adds nothing to the undo history.
    if (!objects.isEmpty() && removeObjects(objects)) {
        if (UndoManager *undoManager = undoManagerOfWindow()) {
            auto record = std::make_shared<UndoAtomRemoveObjects>(m_page, objects);
            record->setPresentationName(QStringLiteral("Delete Layer"));
            undoManager->addEdit(record);
        }
    }
    rebuildPaintList();
    update();
}

// The lock is kept twice, on the layer and on each of its objects, and both are set here. Objects
// that join the layer later do not get it by this call.
void CanvasPanel::setLayerLocked(Layer *layer, bool locked)
{
    if (!ownsLayer(layer))
        return;
    layer->setLocked(locked);
    for (const XComponentPtr &object : pageObjects()) {
        if (object->getDepth() == layer->getNumber())
            object->setLocked(locked);
    }
    refreshNode(layer);
    m_notifier.notifyStateChanged(this);
    update();
}

void CanvasPanel::setAllLocked(bool locked)
{
    for (auto &entry : m_layers)
        entry.second.setLocked(locked);
    for (const XComponentPtr &object : pageObjects())
        object->setLocked(locked);
    refreshTree();
    m_notifier.notifyStateChanged(this);
    update();
}

// Ends a solo layer whichever value is passed, as getPaintList would otherwise go on showing only
// that one.
void CanvasPanel::setAllLayersVisible(bool visible)
{
    for (auto &entry : m_layers)
        entry.second.setVisible(visible);
    m_soloLayer = NO_SOLO_LAYER;
    rebuildPaintList();
    refreshTree();
    update();
}

void CanvasPanel::setActiveLayer(Layer *layer)
{
    // While one layer is shown alone it also stays the active one, so other requests are ignored
    // until that ends.
    if (!ownsLayer(layer) || m_soloLayer != NO_SOLO_LAYER)
        return;
    Layer *previous = getLayer(m_activeLayer);
    // Locking the layer again looks redundant, but it carries the lock to objects that joined it
    // since it was locked.
    if (previous && previous->isLocked())
        setLayerLocked(previous, true);
    m_activeLayer = layer->getNumber();
    refreshNode(previous);
    refreshNode(layer);
}

void CanvasPanel::showOnlyLayer(LayerNode *node)
{
    Layer *layer = layerOf(node);
    if (!layer)
        return;
    // Both are looked up before setSoloLayer overwrites the two numbers; afterwards nobody would
    // know which nodes to redraw. refreshNode accepts null for a layer that is missing.
    Layer *previousActive = getLayer(m_activeLayer);
    Layer *previousSolo = m_soloLayer != NO_SOLO_LAYER ? getLayer(m_soloLayer) : nullptr;
    setSoloLayer(layer->getNumber());
    refreshNode(previousActive);
    refreshNode(previousSolo);
    refreshNode(layer);
    update();
}

// Exchanges the contents of two layers, while their numbers and nodes stay in place. If layer 0
// holds 2 objects and layer 10 holds 3, then afterwards layer 0 holds 3 and layer 10 holds 2.
// Nothing happens if both are empty.
void CanvasPanel::swapLayers(LayerNode *a, LayerNode *b)
{
    Layer *first = layerOf(a);
    Layer *second = layerOf(b);
    if (!first || !second || first == second || (first->getCount() == 0 && second->getCount() == 0))
        return;
    // Cleared here and counted up again in the loop below as each object arrives in its new layer.
    first->setCount(0);
    second->setCount(0);
    const bool firstVisible = first->isVisible();
    const bool firstLocked = first->isLocked();
    // Visibility and lock travel with the objects, so hidden objects stay hidden after the swap.
    // The first layer's values were saved because they are overwritten here.
    first->setVisible(second->isVisible());
    first->setLocked(second->isLocked());
    second->setVisible(firstVisible);
    second->setLocked(firstLocked);
    first->setFlag(true);
    second->setFlag(true);
    const int firstNumber = first->getNumber();
    const int secondNumber = second->getNumber();
    // The objects change layers in the list itself, which is sorted again
    // after.
    for (const XComponentPtr &object : m_page->getElements()) {
        // One if/else chain for each object: two separate tests would send an object from the
        // first layer to the second and straight back.
        if (object->getDepth() == firstNumber) {
            object->setDepth(secondNumber);
            second->incrementCount();
        } else if (object->getDepth() == secondNumber) {
            object->setDepth(firstNumber);
            first->incrementCount();
        }
    }
    refreshNode(first);
    refreshNode(second);
    sortObjects();
    rebuildPaintList();
    // The objects' layers are part of the document.
    m_notifier.notifyStateChanged(this);
    update();
    // A swap leaves no undo record and drops the earlier ones too, so nothing done before it can
    // be undone.
    if (UndoManager *undoManager = undoManagerOfWindow())
        undoManager->discardAllEdits();
}

// --- Repaint and XOR feedback ----------------------------------------------------------------

void CanvasPanel::repaintObject(const QPainterPath &shape)
{
    update(viewTransform().map(shape).boundingRect().toAlignedRect());
}

void CanvasPanel::repaintObject(const QRectF &shape)
{
    // toAlignedRect rounds outwards, so pixels that are only partly covered are repainted too. A 3
    // by 3 shape at (1, 1) under zoom 1.5 covers 1.5 to 6 and asks for the pixels from 1 to 6.
    update(viewTransform().mapRect(shape).toAlignedRect());
}

// Gives the pen a fixed width in place of 1 / zoom. The next zoom or page size change replaces it
// through rebuildXorStroke, but leaves the colour.
void CanvasPanel::resetXorStyle()
{
    m_xorColor = defaultXorColor();
    QPen stroke(QBrush(Qt::black), DEFAULT_XOR_STROKE_WIDTH, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    stroke.setMiterLimit(10.0);
    m_xorStroke = stroke;
}

void CanvasPanel::drawXorShape(const QPainterPath &shape)
{
    m_overlay->drawXorShape(shape);
}

void CanvasPanel::drawXorFrame(const QRect &rect)
{
    m_overlay->drawXorFrame(rect);
}

bool CanvasPanel::eraseXorShape(const QPainterPath &shape)
{
    return m_overlay->eraseXorShape(shape);
}

bool CanvasPanel::eraseXorFrame(const QRect &rect)
{
    return m_overlay->eraseXorFrame(rect);
}

bool CanvasPanel::eraseLastXorShape()
{
    return m_overlay->eraseLastXorShape();
}

void CanvasPanel::markObject(const XComponentPtr &element)
{
    if (!element || isMarked(element))
        return;
    // A mark that a clearing of the overlay took away is drawn anew.
    unmarkObject(element);
    const QPainterPath outline = element->getTransformedShape().toPainterPath();
    // The drawn outline is kept with the element, because erasing needs the very same path, and
    // the element's own shape may have changed by then.
    m_marks.append({element, outline});
    drawXorShape(outline);
}

void CanvasPanel::unmarkObject(const XComponentPtr &element)
{
    for (qsizetype i = 0; i < m_marks.size(); ++i) {
        if (m_marks.at(i).first == element) {
            // Returning at once is right because an element has at most one entry: markObject
            // removes an old one before it adds another.
            eraseXorShape(m_marks.takeAt(i).second);
            return;
        }
    }
}

// An entry in m_marks is not enough: clearing the overlay leaves the entries behind, so the
// outline must still be among the shown shapes.
bool CanvasPanel::isMarked(const XComponentPtr &element) const
{
    const QList<QPainterPath> &shown = getXorShapes();
    return std::any_of(m_marks.cbegin(), m_marks.cend(), [&](const auto &mark) {
        return mark.first == element && shown.contains(mark.second);
    });
}

XComponentPtr CanvasPanel::getSelectedElement(int index) const
{
    return index >= 0 && index < m_selectedElements.size() ? m_selectedElements.at(index) : XComponentPtr();
}

void CanvasPanel::clearXor()
{
    m_overlay->clearXor();
}

void CanvasPanel::setTextMarker(const std::optional<TextMarker> &marker)
{
    m_overlay->setTextMarker(marker);
}

const QList<QRect> &CanvasPanel::getXorRects() const
{
    return m_overlay->getXorRects();
}

const QList<QPainterPath> &CanvasPanel::getXorShapes() const
{
    return m_overlay->getXorShapes();
}

const std::optional<TextMarker> &CanvasPanel::getTextMarker() const
{
    return m_overlay->getTextMarker();
}

XorOverlay &CanvasPanel::getViewGraphics()
{
    return *m_overlay;
}

// --- Painting ------------------------------------------------------------------------------

void CanvasPanel::paintEvent(QPaintEvent *event)
{
    QPainter graphics(this);
    graphics.setBackground(defaultBackgroundColor());
    m_onScreen = true;
    graphics.setWorldTransform(viewTransform());
    // On a full repaint the clip stays empty, which tells paintObjects to skip the culling test.
    if (event->rect() != rect()) {
        const QTransform toPage = viewTransform().inverted();
        // Culling compares against page bounds, so the area goes back through the view. At zoom 2
        // and offset (10, 10), the device area at (40, 40), 20 by 20, becomes the page area at
        // (10, 10), 10 by 10.
        m_paintClip = toPage.mapRect(QRectF(event->rect()));
        const QRegion &region = event->region();
        // Thin strips along an outline, say: only what reaches one of them
        // is painted. Beyond a few pieces the test would cost more than it
        // saves.
        if (region.rectCount() > 1 && region.rectCount() <= MAX_PAINT_PIECES) {
            for (const QRect &piece : region)
                m_paintPieces.append(toPage.mapRect(QRectF(piece)));
        }
    }
    // Whatever is thrown ends here, so the fields below are reset after a failed paint too, and no
    // exception passes through Qt's event handling.
    try {
        paintPage(graphics);
        m_overlay->paint(graphics);
        // The thumbnail renders again what this paint painted.
        if (SlideThumb *thumb = shownThumb()) {
            if (m_paintClip)
                thumb->refresh(m_paintClip);
            else if (!m_viewMovedOnly)
                thumb->refresh();
        }
        // The border is drawn in device pixels at the offset.
        graphics.setWorldTransform(
            m_offsetOn ? QTransform::fromTranslate(m_offsetX * double(m_zoom), m_offsetY * double(m_zoom))
                       : QTransform());
        paintBorder(graphics);
    } catch (const std::exception &e) {
        qWarning("Painting the canvas failed: %s", e.what());
    } catch (...) {
        qWarning("Painting the canvas failed.");
    }
    m_paintClip.reset();
    m_viewMovedOnly = false;
    m_paintPieces.clear();
    m_onScreen = false;
}

// Paints from back to front: page area, background, grid, guides if they lie behind, objects, then
// guides if they lie in front. Pen and brush are put back before the objects, so these do not
// inherit what the grid or guides left.
void CanvasPanel::paintPage(QPainter &graphics)
{
    const QPen keptPen = graphics.pen();
    const QBrush keptBrush = graphics.brush();
    paintPageArea(graphics);
    graphics.setRenderHint(QPainter::Antialiasing, m_page->isAntialiased());
    if (const PageBackgroundPainterPtr &background = m_page->getBackground())
        background->paint(graphics, m_page->getWidth(), m_page->getHeight(), m_page->getBackgroundPosition());
    if (m_gridVisible)
        paintGrid(graphics);
    if (m_guidesVisible && m_guidesBehind)
        paintGuides(graphics);
    graphics.setPen(keptPen);
    graphics.setBrush(keptBrush);
    paintObjects(graphics);
    if (m_guidesVisible && !m_guidesBehind)
        paintGuides(graphics);
    graphics.setPen(keptPen);
    graphics.setBrush(keptBrush);
}

void CanvasPanel::paintVisibleLayers(QPainter &graphics)
{
    // With the flag off, the helpers paint in full: no culling, no editing outlines, no labels,
    // and the page colour with its own transparency. The old value is put back, so this can also
    // be called in the middle of a paint event.
    const bool onScreen = m_onScreen;
    m_onScreen = false;
    paintPageArea(graphics);
    graphics.setRenderHint(QPainter::Antialiasing, m_page->isAntialiased());
    if (const PageBackgroundPainterPtr &background = m_page->getBackground())
        background->paint(graphics, m_page->getWidth(), m_page->getHeight(), m_page->getBackgroundPosition());
    paintObjects(graphics);
    m_onScreen = onScreen;
}

// If the target shows the background colour, the page appears in its true colours, and a second
// call restores the target. With a white background, a red pixel ff0000 is stored as ff0000 ^
// ffffff = 00ffff, and XORed onto white gives ff0000 again.
void CanvasPanel::paintPageXor(QPainter &graphics)
{
    QPaintDevice *device = graphics.device();
    if (!device)
        return;
    // The page is painted apart and then XORed on as a whole: each pixel it
    // paints flips the target by its colour XOR the background.
    const qreal ratio = device->devicePixelRatioF();
    QImage page(QSize(device->width(), device->height()) * ratio, QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixels are edited directly through
        // scanLine.
        QPainter pagePainter(&page);
        pagePainter.setWorldTransform(graphics.worldTransform());
        paintPage(pagePainter);
    }
    const QRgb background = graphics.background().color().isValid() && graphics.background().style() != Qt::NoBrush
                                ? graphics.background().color().rgb()
                                : defaultBackgroundColor().rgb();
    for (int y = 0; y < page.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // An untouched pixel stays 0, and XOR with 0 leaves the target as it is.
            if (qAlpha(line[x]) == 0)
                continue;
            // The image stores colours multiplied by their alpha. They are divided back first,
            // because the pixel becomes opaque on the next line and would otherwise come out too
            // dark.
            const QRgb colour = qUnpremultiply(line[x]);
            line[x] = (colour ^ background) | 0xff000000u;
        }
    }
    graphics.save();
    // The view is already in the image, so it is laid on pixel by pixel from the origin; the old
    // transform would apply it twice.
    graphics.resetTransform();
    graphics.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    graphics.drawImage(QPointF(0, 0), page);
    graphics.restore();
}

void CanvasPanel::paintPageArea(QPainter &graphics)
{
    const QMargins insets = contentsMargins();
    const QRect area(insets.left(), insets.top(), m_page->getWidth() - insets.left() - insets.right(),
                     m_page->getHeight() - insets.top() - insets.bottom());
    const QColor background = m_page->getBackgroundColor();
    // Off screen the colour is filled in as it is, so a transparent page stays transparent in the
    // result. White backing and checkerboard belong to the screen alone.
    if (!m_onScreen) {
        graphics.fillRect(area, background);
        return;
    }
    // Up to alpha 219 the colour is laid over white, so that the widget's own background does not
    // show through. Above that it counts as dense enough to be painted directly.
    if (background.alpha() > 219) {
        graphics.fillRect(area, background);
    } else if (background.alpha() > 0) {
        graphics.fillRect(area, defaultBackgroundColor());
        graphics.fillRect(area, background);
    } else {
        graphics.fillRect(area, gridColor());
        paintCheckerboard(graphics, area);
    }
}

// Adds the light squares to an area already filled with the dark colour. The shorter side gets
// five cells: for 720 by 540 a cell is 540 / 5 = 108, and the longer side gets 720 * 5 / 540 = 6,
// plus 1, so 7 columns.
void CanvasPanel::paintCheckerboard(QPainter &graphics, const QRect &area)
{
    const int width = area.width();
    const int height = area.height();
    const int shorter = std::min(width, height);
    if (shorter <= 0)
        return;
    // A side shorter than 5 gives a cell of 0, and the area keeps its plain fill.
    const int cell = shorter / 5;
    if (cell <= 0)
        return;
    // The extra cell makes up for the division rounding down; what it paints past the edge is cut
    // off by the clip. The product is taken in 64 bits so that a very long side cannot overflow.
    const int longCells = int(qint64(std::max(width, height)) * 5 / shorter) + 1;
    const int columns = width > height ? longCells : 5;
    const int rows = height > width ? longCells : 5;
    graphics.save();
    graphics.setClipRect(area, Qt::IntersectClip);
    const QColor light = defaultBackgroundColor();
    for (int row = 0; row < rows; ++row) {
        // Starting odd rows one column later gives the alternating pattern.
        for (int column = row % 2; column < columns; column += 2)
            graphics.fillRect(QRect(area.x() + cell * column, area.y() + cell * row, cell, cell), light);
    }
    graphics.restore();
}

void CanvasPanel::paintGrid(QPainter &graphics)
{
    // A grid size below 1 would never reach the page's edge.
    if (m_gridSize <= 0)
        return;
    const int width = m_page->getWidth();
    const int height = m_page->getHeight();
    QPainterPath thin;
    QPainterPath thick;
    for (int x = 0; x < width; x += m_gridSize) {
        // A line is thick when its position is a multiple of 72. With a grid size of 18 that is 0,
        // 72, 144, with three thin lines between. Each kind is gathered in one path and stroked in
        // a single call.
        QPainterPath &path = x % 72 == 0 ? thick : thin;
        path.moveTo(x, 0);
        path.lineTo(x, height);
    }
    for (int y = 0; y < height; y += m_gridSize) {
        QPainterPath &path = y % 72 == 0 ? thick : thin;
        path.moveTo(0, y);
        path.lineTo(width, y);
    }
    const QBrush colour(gridColor());
    thinGridStroke().draw(graphics, thin, colour, StrokeControl::Normalize);
    thickGridStroke().draw(graphics, thick, colour, StrokeControl::Normalize);
}

void CanvasPanel::paintGuides(QPainter &graphics)
{
    const GuideLineSetPtr &vertical = m_page->getXGuides();
    if (vertical && vertical->hasGuides())
        defaultStroke().draw(graphics, vertical->getOutline().toPainterPath(), QBrush(verticalGuideColor()),
                             StrokeControl::Normalize);
    const GuideLineSetPtr &horizontal = m_page->getYGuides();
    if (horizontal && horizontal->hasGuides())
        defaultStroke().draw(graphics, horizontal->getOutline().toPainterPath(), QBrush(horizontalGuideColor()),
                             StrokeControl::Normalize);
}

void CanvasPanel::paintObjects(QPainter &graphics)
{
    // A copy, since an object's paint code may lead to an edit that refills the cached list under
    // the loop.
    const XComponentList painted = getPaintList();
    for (const XComponentPtr &object : painted) {
        // A second test besides the layer's visibility: an object can be hidden on a visible
        // layer.
        if (!object->isVisible())
            continue;
        // A partial repaint leaves out what cannot reach the repainted area.
        if (m_onScreen && m_paintClip && !reachesPaintClip(*object))
            continue;
        object->paint(graphics);
        if (!m_onScreen)
            continue;
        object->drawClipOutline(graphics, editingOutlineColor());
        // The labels go by the bounds of the page outline itself.
        const QRect bounds = GraphicUtilities::integerBounds(object->getTransformedShape().getTightBounds());
        // The bounds must exceed both limits, so 42 by 20 is the smallest labelled size.
        if (bounds.width() > LABEL_MIN_WIDTH && bounds.height() > LABEL_MIN_HEIGHT
            && (m_showLayerLabels || (m_showLockLabels && object->isLocked())))
            paintLabels(graphics, *object, bounds);
    }
}

// Call only while m_paintClip has a value. The whole clip is tested first as a cheap way out, and
// the pieces, if there are any, then decide. An object lying in the gap between two strips is left
// out although it meets the clip.
bool CanvasPanel::reachesPaintClip(XComponent &object) const
{
    const QRectF painted = PaintCulling::paintedBounds(object);
    if (!painted.intersects(*m_paintClip))
        return false;
    if (m_paintPieces.isEmpty())
        return true;
    for (const QRectF &piece : m_paintPieces) {
        if (painted.intersects(piece))
            return true;
    }
    return false;
}

void CanvasPanel::paintLabels(QPainter &graphics, XComponent &object, const QRect &bounds)
{
    graphics.save();
    graphics.setRenderHint(QPainter::Antialiasing, false);
    graphics.setRenderHint(QPainter::TextAntialiasing, false);
    graphics.setFont(m_labelFont);
    graphics.setPen(m_labelColor);
    const int x = bounds.left() + 2;
    // drawText takes the baseline, so the first line sits one font size below the top. With the
    // top at 100, the layer label is at 110 and the lock label at 120, or at 110 if layer labels
    // are off.
    int y = bounds.top() + LABEL_FONT_SIZE;
    if (m_showLayerLabels) {
        graphics.drawText(QPoint(x, y), QStringLiteral("+layer ") + QString::number(object.getDepth()));
        y += LABEL_FONT_SIZE;
    }
    if (m_showLockLabels && object.isLocked())
        graphics.drawText(QPoint(x, y), QStringLiteral("+locked"));
    graphics.restore();
}

void CanvasPanel::paintBorder(QPainter &graphics)
{
    // The painter carries no zoom at this point, so the page size is converted to whole pixels
    // here.
    const int width = MathUtil::roundToInt(double(m_zoom) * m_page->getWidth());
    const int height = MathUtil::roundToInt(double(m_zoom) * m_page->getHeight());
    if (const PaintAgentPtr &borderPaint = m_page->getBorderPaint()) {
        const GenericStroke &stroke = m_page->getBorderStyle() ? *m_page->getBorderStyle() : plainBorderStroke();
        const double a = stroke.getLineWidth();
        // The stroke is centred on its path, so the rectangle is drawn in by half the line width
        // to keep the border inside the page. For a width of 4 on 200 by 100, the path is (2, 2),
        // 196 by 96, and the outer edge falls on 0 and 200.
        borderPaint->draw(graphics, rectanglePath(QRectF(a / 2, a / 2, width - a, height - a)), 1.0, stroke,
                          StrokeControl::Pure);
        return;
    }
    const QColor colour = pageBorderColor();
    defaultStroke().draw(graphics, rectanglePath(QRectF(0, 0, width, height)), QBrush(colour),
                         StrokeControl::Normalize);
    // Together with the next fill this draws a shadow two pixels thick along the right and bottom
    // edges, begun 3 pixels in so that it looks shifted from the page.
    graphics.fillRect(QRect(width + 1, 3, 2, height), colour);
    graphics.fillRect(QRect(3, height + 1, width, 2), colour);
}

// --- PageCanvas ------------------------------------------------------------------------------

bool CanvasPanel::addElement(const XComponentPtr &element, bool keepLayer)
{
    return addObject(element, keepLayer);
}

bool CanvasPanel::addElements(const XComponentList &elements, bool keepLayer)
{
    return addObjects(elements, keepLayer);
}

bool CanvasPanel::insertElement(const XComponentPtr &element, int index)
{
    return addObjectAt(element, index);
}

bool CanvasPanel::replaceElements(const XComponentList &oldElements, const XComponentList &newElements)
{
    return replaceObjects(oldElements, newElements);
}

void CanvasPanel::countIntoLayer(int number)
{
    ensureLayer(number);
    Layer *layer = getLayer(number);
    // ensureLayer has just made the layer if it was missing, so the pointer cannot be null here,
    // unlike in countOutOfLayer.
    layer->incrementCount();
    refreshNode(layer);
}

void CanvasPanel::countOutOfLayer(int number)
{
    if (Layer *layer = getLayer(number)) {
        layer->decrementCount();
        refreshNode(layer);
    }
    // The page took the element out of its list itself.
    rebuildPaintList();
}

void CanvasPanel::sortElements()
{
    sortObjects();
    // The page put elements into its list itself.
    rebuildPaintList();
}

void CanvasPanel::repaintView(const QRect &viewRect)
{
    update(viewRect);
}

void CanvasPanel::repaintAll()
{
    update();
}

QPoint CanvasPanel::getOriginOffset() const
{
    return QPoint(m_offsetX, m_offsetY);
}

void CanvasPanel::takePageDimension(const QSize &dimension)
{
    // The rulers and the page area read the size from the page itself, so the page has to hold its
    // new dimension before it calls this.
    Q_UNUSED(dimension);
    pageSizeChanged();
    update();
}

// --- Canvas mouse events -------------------------------------------------------------------

void CanvasPanel::addCanvasMouseListener(const std::shared_ptr<CMouseListener> &listener)
{
    // Listeners are added as shared pointers but looked up and removed by plain address, so a
    // caller must keep the pointer it registered to take it off again.
    m_mouseDispatcher->addMouseListener(listener);
}

void CanvasPanel::removeCanvasMouseListener(const CMouseListener *listener)
{
    m_mouseDispatcher->removeMouseListener(listener);
}

void CanvasPanel::clearCanvasMouseListeners()
{
    m_mouseDispatcher->clearMouseListeners();
}

bool CanvasPanel::hasCanvasMouseListener(const CMouseListener *listener) const
{
    return m_mouseDispatcher->hasMouseListener(listener);
}

int CanvasPanel::countCanvasMouseListeners() const
{
    return m_mouseDispatcher->countMouseListeners();
}

void CanvasPanel::addCanvasMouseMotionListener(const std::shared_ptr<CMouseMotionListener> &listener)
{
    m_mouseDispatcher->addMotionListener(listener);
}

void CanvasPanel::removeCanvasMouseMotionListener(const CMouseMotionListener *listener)
{
    m_mouseDispatcher->removeMotionListener(listener);
}

void CanvasPanel::clearCanvasMouseMotionListeners()
{
    m_mouseDispatcher->clearMotionListeners();
}

bool CanvasPanel::hasCanvasMouseMotionListener(const CMouseMotionListener *listener) const
{
    return m_mouseDispatcher->hasMotionListener(listener);
}

int CanvasPanel::countCanvasMouseMotionListeners() const
{
    return m_mouseDispatcher->countMotionListeners();
}

QPointF CanvasPanel::toCanvasPoint(const QPointF &pixel) const
{
    return m_mouseDispatcher->toCanvasPoint(pixel);
}

CMouseEvent CanvasPanel::toCanvasEvent(const QMouseEvent &event, CMouseEvent::Kind kind, int clickCount) const
{
    return m_mouseDispatcher->toCanvasEvent(event, kind, clickCount);
}

void CanvasPanel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_mouseDispatcher->pressed(*event);
    // Accepted last, because the base handler marks the event as ignored, and it would then travel
    // on to the parent widget. Release and move keep the same order.
    event->accept();
}

void CanvasPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Not the base handler, which would make a second press of it.
    m_mouseDispatcher->doubleClicked(*event);
    event->accept();
}

void CanvasPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_mouseDispatcher->released(*event);
    event->accept();
}

void CanvasPanel::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_mouseDispatcher->moved(*event);
    event->accept();
}

void CanvasPanel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_mouseDispatcher->entered(*event);
}

void CanvasPanel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_mouseDispatcher->left(*event);
}
