#pragma once

#include "gui/CMouseEvent.h"
#include "gui/Layer.h"
#include "gui/TextMarker.h"
#include "page/PageCanvas.h"
#include "page/SlideModel.h"
#include "page/StateChangeNotifier.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class CMouseListener;
class CMouseMotionListener;
class CanvasMouseDispatcher;
class CanvasNode;
class CanvasOverlay;
class CanvasTree;
class LayerNode;
class QEnterEvent;
class QMouseEvent;
class QPaintEvent;
class QStandardItemModel;
class SlideThumb;
class Ruler;
class UndoManager;
class XorOverlay;

// The drawing surface of one page of an open document. It shows the page's
// background, the optional grid, the guides, the objects of the visible
// layers in layer order with their lock and layer labels, the XOR feedback of
// the tools and the page border, at a zoom and a view offset:
// device = (page + offset) x zoom.
//
// While it shows a page, the page is attached to it: every change of the
// page's object list goes through the canvas, which keeps the list sorted by
// layer, the layer records and their tree, the paint list and its observers
// in step. It holds the page's layer table (one Layer per layer number, layer
// 0 always) and the layer tree (a page node with one LayerNode per layer, the
// topmost layer first).
//
// Everything runs on the GUI thread.
class CanvasPanel : public QWidget, public PageCanvas
{
    Q_OBJECT

public:
    // The solo layer number that means "all layers are shown".
    static constexpr int NO_SOLO_LAYER = 9998;
    static constexpr float DEFAULT_XOR_STROKE_WIDTH = 1.0f;

    // White: set on a painter that has no background, under partly
    // transparent pages, the light checkerboard cells and the handle fill.
    static QColor defaultBackgroundColor();
    // Grid lines and the checkerboard ground.
    static QColor gridColor();
    static QColor pageBorderColor();
    static QColor defaultXorColor();
    static QColor verticalGuideColor();
    static QColor horizontalGuideColor();
    static QColor xorFrameColor();
    // The editing outline of the objects: black with alpha 18.
    static QColor editingOutlineColor();

    // A canvas on a new default page (816 x 1056).
    explicit CanvasPanel(QWidget *parent = nullptr);
    // A canvas on `page`.
    explicit CanvasPanel(const SlideModelPtr &page, QWidget *parent = nullptr);
    // Detaches the shown page.
    ~CanvasPanel() override;

    // --- Page ---------------------------------------------------------------------

    // Shows the page (null is ignored): another page than the one shown
    // first resets the current tool; detaches the old one, attaches this
    // one, rebuilds the layers, refreshes the elements; a new page size
    // resizes the rulers and rebuilds the XOR stroke; a view offset the page
    // stores is applied. The overlay's transient items are dropped.
    void setPage(const SlideModelPtr &page);
    const SlideModelPtr &getPage() const { return m_page; }
    // The page's own list (never a copy).
    XComponentList &getObjectList();
    // Replaces the page's list (the layer table stays as it is).
    void setObjectList(const XComponentList &objects);
    QSize getPageSize() const;
    // The objects painted, in paint order.
    const XComponentList &getPaintList() const;
    // Stable sort of the page's list by layer.
    void sortObjects();
    // Releases the layer table and the tree, makes the rulers forget the
    // canvas and detaches the page.
    void dispose();

    // --- View ---------------------------------------------------------------------

    // zoom = z; the rulers repaint; the XOR stroke becomes 1/z wide; the
    // elements are refreshed; the overlay's transient items are dropped.
    // Neither repaints nor resizes the canvas (the document window does).
    void setZoom(float zoom);
    // The rulers resize, the XOR stroke is rebuilt, the elements refreshed,
    // the observers notified.
    void pageSizeChanged();
    // Sets the offset (offsetOn when either is not 0), repaints the rulers,
    // records the offset on the page, refreshes the page's thumbnail when
    // the thumbnail strip shows; the overlay's transient items are dropped.
    void setViewOffset(int x, int y);
    // Both 0, offsetOn false; nothing else.
    void clearViewOffset();
    int getOffsetX() const { return m_offsetX; }
    int getOffsetY() const { return m_offsetY; }
    bool isOffsetOn() const { return m_offsetOn; }
    // Page to device: scale by the zoom, then translate by the offset (when
    // offsetOn), so device = (page + offset) x zoom.
    QTransform viewTransform() const;

    // Stores both rulers and gives each the canvas.
    void attachRulers(Ruler *horizontal, Ruler *vertical);
    void repaintRulers();
    Ruler *getHorizontalRuler() const;
    Ruler *getVerticalRuler() const;

    // --- Settings -----------------------------------------------------------------

    int getGridSize() const { return m_gridSize; }
    void setGridSize(int size) { m_gridSize = size; }
    bool isGridVisible() const { return m_gridVisible; }
    // Also repaints.
    void setGridVisible(bool visible);
    bool isSnapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool snap) { m_snapToGrid = snap; }
    bool isSnapToGuides() const { return m_snapToGuides; }
    void setSnapToGuides(bool snap) { m_snapToGuides = snap; }
    bool isGuidesVisible() const { return m_guidesVisible; }
    void setGuidesVisible(bool visible) { m_guidesVisible = visible; }
    bool isGuidesBehind() const { return m_guidesBehind; }
    void setGuidesBehind(bool behind) { m_guidesBehind = behind; }
    bool isShowLayerLabels() const { return m_showLayerLabels; }
    void setShowLayerLabels(bool show) { m_showLayerLabels = show; }
    bool isShowLockLabels() const { return m_showLockLabels; }
    void setShowLockLabels(bool show) { m_showLockLabels = show; }
    // True only while the canvas paints itself on screen.
    bool isOnScreen() const { return m_onScreen; }
    bool isPageAntialiased() const;
    // Sets the page's flag and repaints.
    void setPageAntialiased(bool antialiased);
    QColor getPageBackgroundColor() const;
    // Ignores an invalid colour.
    void setPageBackgroundColor(const QColor &color);
    const QFont &getLabelFont() const { return m_labelFont; }
    const QColor &getLabelColor() const { return m_labelColor; }

    // --- Notifier -----------------------------------------------------------------

    StateChangeNotifier &getNotifier() { return m_notifier; }
    // Enables or disables the notifier; enabling notifies the observers at
    // once (with the canvas).
    void fireStateChanged(bool enabled);

    // --- Objects ------------------------------------------------------------------
    //
    // Each successful change ends with the change tail: the observers are
    // notified (the notifier enabled first), the paint list rebuilt, the
    // elements refreshed and the canvas repainted.

    // False for null or an object already on the page. Unless keepLayer, the
    // object first goes to the solo layer when one is set, else to the
    // active layer. Counted in, sorted in.
    bool addObject(const XComponentPtr &object, bool keepLayer = false);
    // Inserts at the index clamped to 0..size, keeping the object's layer;
    // the sort then moves it into its layer's run.
    bool addObjectAt(const XComponentPtr &object, int index);
    // Appends the objects that are not null and not yet on the page, each
    // with the layer rule of addObject; false when none was added.
    bool addObjects(const XComponentList &objects, bool keepLayer = false);
    // Inserts them at the index clamped to 0..size, keeping their layers
    // (nulls and objects already on the page are skipped).
    bool insertObjects(int index, const XComponentList &objects);
    // The index the object had, or -2 when it is not on the page.
    int removeObject(const XComponentPtr &object);
    // True when the list changed; only the objects actually removed are
    // counted out of their layers.
    bool removeObjects(const XComponentList &objects);
    // One object fewer on the object's layer (when that layer exists).
    void decrementLayerCount(const XComponentPtr &object);
    // Puts the replacement at the old object's index. False when the old
    // object is not on the page, or the replacement is null or elsewhere on
    // the page. A replacement on another layer moves the count with it.
    bool replaceObject(const XComponentPtr &oldObject, const XComponentPtr &replacement);
    // Pairwise replaceObject for the old objects on the page; a null new
    // object removes its old one. False when the sizes differ.
    bool replaceObjects(const XComponentList &oldObjects, const XComponentList &newObjects);
    bool containsObject(const XComponentPtr &object) const;
    int indexOfObject(const XComponentPtr &object) const;
    // Every object's graphics hook (prepareForPaint) with the painter.
    void applyGraphicsHook(QPainter &graphics);
    // The tooltip rule (set at exactly 1 object, removed at exactly 4), then
    // the graphics hook of every object on a 2 x 2 image scaled by the zoom.
    void refreshElements();
    // Rebuilds the objects painted: the visible layers' objects, or only the
    // solo layer's.
    void rebuildPaintList();

    // --- Layers -------------------------------------------------------------------

    // Makes layer n with its node (null when it exists already).
    LayerNode *ensureLayer(int n);
    // A new layer table and tree for the page's objects; solo layer none,
    // active layer 0.
    void rebuildLayers();
    // The page node's text, "Page #" and the strip's selected page number.
    void refreshPageNode();
    // Ascending.
    QList<int> getLayerNumbers() const;
    // Null when missing.
    Layer *getLayer(int n);
    int getActiveLayer() const { return m_activeLayer; }
    LayerNode *getActiveLayerNode();
    int getSoloLayer() const { return m_soloLayer; }
    // Shows layer n alone and makes it the active layer.
    void setSoloLayer(int n);
    void clearSoloLayer();
    // Ignores null.
    void setLayerVisible(Layer *layer, bool visible);
    CanvasNode *getTreeRoot() const { return m_treeRoot; }
    QStandardItemModel *getTreeModel() const { return m_treeModel; }

    // --- Layer commands -----------------------------------------------------------
    //
    // A node or layer that is not one of this canvas's own is ignored.

    // A new page node ("Page #" and the page's place in its presentation,
    // 1 without one) made the canvas's root, layer 0 ensured, in a new model
    // that the caller keeps (the canvas lets go of the root when the model
    // goes).
    QStandardItemModel *createPageTree();
    // A tree view over this canvas's tree, with the layer rows' renderer and
    // their mouse handling.
    CanvasTree *createLayerTree(QWidget *parent = nullptr);
    // A new visible layer halfway between the node's layer and the one
    // above it (or its number + 20 at the top), placed above the node and
    // made active. Null when that number is taken or out of range.
    LayerNode *insertLayerAbove(LayerNode *node);
    // The same below (its number - 20 at the bottom).
    LayerNode *insertLayerBelow(LayerNode *node);
    // Layer 0 is told "Layer 0 can not be deleted." and stays. Another layer
    // leaves the table and the tree; its objects leave the page with one
    // undo record "Delete Layer" in the undo history of the window that
    // shows this canvas. When it was the active layer, layer 0 is.
    void deleteLayer(LayerNode *node);
    // The layer's and its objects' locked flags; the observers are told.
    void setLayerLocked(Layer *layer, bool locked);
    // Every layer's and every object's locked flag; the observers are told.
    void setAllLocked(bool locked);
    // Every layer's visible flag; no layer shown alone any longer.
    void setAllLayersVisible(bool visible);
    // Nothing while a layer is shown alone. A locked active layer locks its
    // objects again before the layer becomes active.
    void setActiveLayer(Layer *layer);
    // Shows the node's layer alone and makes it active.
    void showOnlyLayer(LayerNode *node);
    // Exchanges the two layers' objects (each object takes the other
    // number), their visible and locked flags; both get their changed flag.
    // Nothing when either is missing or both are empty. The history of the
    // window that shows this canvas is discarded: its records name the old
    // numbers.
    void swapLayers(LayerNode *a, LayerNode *b);

signals:
    // The canvas made a new tree model (another page); the old one goes
    // when the event loop next runs.
    void treeModelChanged(QStandardItemModel *model);

public:
    // --- Repaint and XOR feedback -------------------------------------------------

    // Repaints the integer bounds of the page-coordinate shape mapped through
    // the view transform.
    void repaintObject(const QPainterPath &shape);
    void repaintObject(const QRectF &shape);

    const QColor &getXorColor() const { return m_xorColor; }
    void setXorColor(const QColor &color) { m_xorColor = color; }
    const QPen &getXorStroke() const { return m_xorStroke; }
    void setXorStroke(const QPen &stroke) { m_xorStroke = stroke; }
    // The default colour and a stroke of width 1.0.
    void resetXorStyle();

    // The remembered frames and outlines, and the text marker (see
    // CanvasOverlay).
    void drawXorShape(const QPainterPath &shape);
    void drawXorFrame(const QRect &rect);
    bool eraseXorShape(const QPainterPath &shape);
    bool eraseXorFrame(const QRect &rect);
    bool eraseLastXorShape();
    void clearXor();
    void setTextMarker(const std::optional<TextMarker> &marker);
    const QList<QRect> &getXorRects() const;
    const QList<QPainterPath> &getXorShapes() const;
    const std::optional<TextMarker> &getTextMarker() const;
    // What tools draw directly on the view: toggled transient items, painted
    // in XOR over the page under viewTransform().
    XorOverlay &getViewGraphics();
    CanvasOverlay &getOverlay() { return *m_overlay; }

    // --- Marks and the selected elements -----------------------------------------

    // Marks the element on the overlay with its page outline as it is now, a
    // remembered outline; marking it again while marked does nothing.
    void markObject(const XComponentPtr &element);
    // Erases the element's mark (the outline drawn by markObject, even when
    // the element moved since); nothing when it is not marked.
    void unmarkObject(const XComponentPtr &element);
    // Marked, and the overlay still shows the mark.
    bool isMarked(const XComponentPtr &element) const;

    // The elements the select tool selected last, in its order; the editors
    // that work on "the other selected elements" read them.
    void setSelectedElements(const XComponentList &elements) { m_selectedElements = elements; }
    const XComponentList &getSelectedElements() const { return m_selectedElements; }
    int getSelectedCount() const { return int(m_selectedElements.size()); }
    // Null outside 0..count - 1.
    XComponentPtr getSelectedElement(int index) const;

    // --- Painting on any painter --------------------------------------------------

    // The page content in page coordinates: background, grid, guides,
    // objects with outlines and labels (on screen), guides.
    void paintPage(QPainter &graphics);
    // The same, exclusive-or against the default background.
    void paintPageXor(QPainter &graphics);
    // The page as it prints, in page coordinates: its colour, background and
    // the objects of the visible layers, without grid, guides or labels.
    void paintVisibleLayers(QPainter &graphics);

    // --- PageCanvas -----------------------------------------------------------------

    bool addElement(const XComponentPtr &element, bool keepLayer) override;
    bool addElements(const XComponentList &elements, bool keepLayer) override;
    bool insertElement(const XComponentPtr &element, int index) override;
    bool replaceElements(const XComponentList &oldElements, const XComponentList &newElements) override;
    void countIntoLayer(int layer) override;
    void countOutOfLayer(int layer) override;
    void sortElements() override;
    StateChangeNotifier &getStateChangeNotifier() override { return m_notifier; }
    void repaintView(const QRect &viewRect) override;
    void repaintAll() override;
    double getZoom() const override { return m_zoom; }
    QPoint getOriginOffset() const override;
    void takePageDimension(const QSize &dimension) override;

    // --- Canvas mouse events ------------------------------------------------------------
    //
    // Every mouse event of the canvas goes, in page coordinates, to its
    // canvas listeners: press, release, click, enter and exit to the mouse
    // listeners, move and drag to the motion listeners (see
    // CanvasMouseDispatcher). Listeners are held weakly, once each.

    void addCanvasMouseListener(const std::shared_ptr<CMouseListener> &listener);
    void removeCanvasMouseListener(const CMouseListener *listener);
    void clearCanvasMouseListeners();
    bool hasCanvasMouseListener(const CMouseListener *listener) const;
    int countCanvasMouseListeners() const;
    void addCanvasMouseMotionListener(const std::shared_ptr<CMouseMotionListener> &listener);
    void removeCanvasMouseMotionListener(const CMouseMotionListener *listener);
    void clearCanvasMouseMotionListeners();
    bool hasCanvasMouseMotionListener(const CMouseMotionListener *listener) const;
    int countCanvasMouseMotionListeners() const;

    // A canvas pixel in page coordinates: divided by the zoom, less the view
    // offset, snapped to the guides and the grid as the settings say.
    QPointF toCanvasPoint(const QPointF &pixel) const;
    // The event as a canvas event of the kind, with its button, the mask of
    // its button (press, release, click) or of its buttons (move, drag).
    CMouseEvent toCanvasEvent(const QMouseEvent &event, CMouseEvent::Kind kind, int clickCount) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void rebuildXorStroke();
    void refreshNode(Layer *layer);
    void refreshRoot();
    // The page's thumbnail when the strip shows.
    SlideThumb *shownThumb() const;
    // The change tail.
    void changed();
    // The page's list, for reading.
    const XComponentList &pageObjects() const;
    // The objects that are not null and not on the page yet, each once.
    XComponentList newObjectsOf(const XComponentList &objects) const;
    // The layer an added object takes unless it keeps its own.
    int layerForNewObject() const;
    // Counts the object into its layer (made when missing).
    void countIn(const XComponentPtr &object);
    void countOut(const XComponentPtr &object);
    // Unlinks every layer from its node.
    void unlinkLayers();
    // The node's layer when it is one of this canvas's layers, else null.
    Layer *layerOf(const LayerNode *node);
    bool ownsLayer(const Layer *layer) const;
    LayerNode *insertLayerBeside(LayerNode *node, bool above);
    // The root and every layer node.
    void refreshTree();
    // The undo history of the window that shows this canvas; null when it
    // is in none.
    UndoManager *undoManagerOfWindow() const;
    // Drops what the view shows only for the current view.
    void viewChanged();

    void paintPageArea(QPainter &graphics);
    void paintCheckerboard(QPainter &graphics, const QRect &area);
    void paintGrid(QPainter &graphics);
    void paintGuides(QPainter &graphics);
    void paintObjects(QPainter &graphics);
    // Whether the object may paint into the area being repainted.
    bool reachesPaintClip(XComponent &object) const;
    void paintLabels(QPainter &graphics, XComponent &object, const QRect &bounds);
    void paintBorder(QPainter &graphics);

    SlideModelPtr m_page;
    std::map<int, Layer> m_layers;
    // Made on demand from the page's list and the layers.
    mutable XComponentList m_paintList;
    mutable bool m_paintListStale = true;
    CanvasNode *m_treeRoot = nullptr;
    QStandardItemModel *m_treeModel = nullptr;
    float m_zoom = 1.0f;
    int m_gridSize = 12;
    int m_soloLayer = NO_SOLO_LAYER;
    int m_activeLayer = 0;
    StateChangeNotifier m_notifier;
    QFont m_labelFont;
    QColor m_labelColor{102, 102, 255};
    int m_offsetX = 0;
    int m_offsetY = 0;
    bool m_offsetOn = false;
    QColor m_xorColor = defaultXorColor();
    QPen m_xorStroke;
    std::unique_ptr<CanvasOverlay> m_overlay;
    // The marked elements with the outline each was marked with.
    QList<std::pair<XComponentPtr, QPainterPath>> m_marks;
    XComponentList m_selectedElements;
    std::unique_ptr<CanvasMouseDispatcher> m_mouseDispatcher;
    QPointer<Ruler> m_horizontalRuler;
    QPointer<Ruler> m_verticalRuler;
    bool m_gridVisible = false;
    bool m_snapToGrid = false;
    bool m_snapToGuides = true;
    bool m_guidesVisible = true;
    bool m_guidesBehind = false;
    bool m_showLayerLabels = false;
    bool m_showLockLabels = true;
    bool m_onScreen = false;
    // The area being repainted on screen, in page coordinates; none when the
    // whole canvas is.
    std::optional<QRectF> m_paintClip;
    // The pieces of that area when it is made of several (thin strips along
    // an outline, say), in page coordinates; empty otherwise.
    QList<QRectF> m_paintPieces;
    // Set while the next paint only follows a move of the view.
    bool m_viewMovedOnly = false;
};
