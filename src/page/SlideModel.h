#pragma once

#include "page/GuideLineSet.h"
#include "page/LayerOrderedElements.h"
#include "page/PageBackgroundPainter.h"
#include "page/TransitionCatalog.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoObserver.h"

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class PageCanvas;
class QPainter;
class UndoManager;

class SlideModel;
using SlideModelPtr = std::shared_ptr<SlideModel>;

// One page (slide) of a presentation: its elements in ascending layer order,
// its size, background and colour, margins and guides, border, slide-show
// settings and identifier.
//
// A page is held by std::shared_ptr (the undo records keep it weakly, as their
// UndoObserver). While a canvas shows it, the page is attached: element
// changes go through the canvas, which keeps its layer records, repaints and
// notifies. A detached page keeps its element list itself, sorted by layer
// after every insertion.
class SlideModel : public UndoObserver, public std::enable_shared_from_this<SlideModel>
{
public:
    // The class default dimension, 816 x 1056.
    static QSize defaultDimension();
    static constexpr float DEFAULT_MARGIN = 18.0f;
    static constexpr float DEFAULT_PAGE_DURATION = 0.2f;

    // The defaults, then setDimension, setBackground and a new identifier.
    SlideModel(const QSize &dimension, const PageBackgroundPainterPtr &background);
    explicit SlideModel(const QSize &dimension);
    SlideModel();
    SlideModel(const SlideModel &) = delete;
    SlideModel &operator=(const SlideModel &) = delete;
    ~SlideModel() override = default;

    // A new page of the class default dimension.
    static SlideModelPtr createDefault();

    // A new page of the same dimension (with a new identifier) holding the
    // same element objects in a list of its own, the same background,
    // transition, border and settings, and the same two guide sets (their
    // orientation and length reset to the copy's dimension). Subject, canvas,
    // last view and standalonePage are not copied.
    virtual SlideModelPtr clone() const;

    // Ends the page's use: empties the element list, drops the background and
    // the canvas, and removes the edits that refer to the page from
    // `undoManager` (the manager of the document that owns the page; null for
    // a page no document holds). Never frees what others hold.
    void dispose(UndoManager *undoManager);

    // --- Elements --------------------------------------------------------------

    // False for null. Attached: the canvas adds it (without keepLayer, onto
    // its current layer). Detached: false when already on the page, else
    // appended and the list sorted.
    bool addElement(const XComponentPtr &element);
    bool addElement(const XComponentPtr &element, bool keepLayer);
    bool addElements(const XComponentList &elements, bool keepLayer = false);
    // False for null. Detached: inserted at the index clamped to
    // 0..element count, then the list sorted.
    bool insertElement(const XComponentPtr &element, int index);
    bool insertElements(int index, const XComponentList &elements);
    // The index the element had, -2 for null or an element not on the page.
    int removeElement(const XComponentPtr &element);
    // True when the list changed.
    bool removeElements(const XComponentList &elements);
    // Each old element on the page is replaced at its index by the new element
    // of the same position; false (and no change) when the sizes differ.
    bool replaceElements(const XComponentList &oldElements, const XComponentList &newElements);
    // Stable sort of the page's list by layer.
    void sortElements();
    // The list itself, never a copy. Taking it for changing makes the page
    // look at its membership index and order again at their next use; the
    // canvas works on the list through getElementOrder instead.
    XComponentList &getElements() { return m_elements.editableList(); }
    const XComponentList &getElements() const { return m_elements.list(); }
    void setElements(const XComponentList &elements) { m_elements.assign(elements); }
    // Whether the element is on the page, without a scan.
    bool containsElement(const XComponentPtr &element) const { return m_elements.contains(element); }
    // The list with its layer order and membership index, for the canvas
    // that keeps the list of an attached page.
    LayerOrderedElements &getElementOrder() { return m_elements; }

    // --- Painting and refresh --------------------------------------------------

    // Paints the page in page units, origin at its top left: colour,
    // background, the visible elements in list order, the border.
    void paintPage(QPainter &graphics);
    // What stands on the page colour: the background, the visible elements
    // in list order and the border (exactly, never normalised), painted with
    // the painter's hints as they are.
    void paintContents(QPainter &graphics);
    // The same for one of several painters that paint parts of the page at
    // once (after PaintConcurrency::prepare on its elements): what only one
    // of them may paint at a time is painted while holding `alone`.
    void paintPagePart(QPainter &graphics, std::mutex &alone);
    // Repaints the element's area on the attached canvas; refreshes the
    // thumbnail.
    void repaintElement(const XComponentPtr &element);
    // Repaints the attached canvas and the thumbnail.
    void refreshViews();

    // The thumbnail strip installs a hook that refreshes a page's thumbnail:
    // the part of the page (in page units) that changed, none for all of it.
    // Without a hook refreshing does nothing.
    using ThumbnailRefresher = std::function<void(SlideModel &page, const std::optional<QRectF> &area)>;
    static void setThumbnailRefresher(ThumbnailRefresher refresher);

    // --- Background and colour -------------------------------------------------

    const PageBackgroundPainterPtr &getBackground() const { return m_background; }
    // Stores the reference (null clears it); a PageBackground with a colour
    // gives the page that colour. Then repaints the canvas and the thumbnail.
    void setBackground(const PageBackgroundPainterPtr &background);
    const QColor &getBackgroundColor() const { return m_backgroundColor; }
    // An invalid colour stores transparent black.
    void setBackgroundColor(const QColor &color);
    int getBackgroundPosition() const { return m_backgroundPosition; }
    void setBackgroundPosition(int position) { m_backgroundPosition = position; }
    // The position by its name (see PageBackground), in any case; unknown
    // names give 0 ("stretch").
    void setBackgroundPositionByName(const QString &name);
    QString getBackgroundPositionName() const;

    // --- Size, margins and guides ----------------------------------------------

    const QSize &getDimension() const { return m_dimension; }
    int getWidth() const { return m_dimension.width(); }
    int getHeight() const { return m_dimension.height(); }
    // Removes the margin guides, stores the dimension, refreshes the
    // thumbnail and sets the guide lengths to height - 1 and width - 1.
    void setDimension(const QSize &dimension);

    // Left, top, right, bottom. Removes the guides at the old margins first.
    void setMargins(float left, float top, float right, float bottom);
    float getLeftMargin() const { return m_leftMargin; }
    float getTopMargin() const { return m_topMargin; }
    float getRightMargin() const { return m_rightMargin; }
    float getBottomMargin() const { return m_bottomMargin; }
    // Removes every guide within 1 of a margin line (positions truncated).
    void removeMarginGuides();

    const GuideLineSetPtr &getXGuides() const { return m_xGuides; }
    const GuideLineSetPtr &getYGuides() const { return m_yGuides; }
    // Takes the set (null is ignored), marks it vertical (horizontal) and
    // sets its length to the height (width) - 1.
    void setXGuides(const GuideLineSetPtr &guides);
    void setYGuides(const GuideLineSetPtr &guides);
    // New empty sets: vertical of length height, horizontal of length width.
    void resetGuides();

    // --- Other fields ----------------------------------------------------------

    const QString &getId() const { return m_id; }
    // Ignores a null or empty text.
    void setId(const QString &id);
    // A null text when none.
    const QString &getSubject() const { return m_subject; }
    void setSubject(const QString &subject) { m_subject = subject; }
    const TransitionCatalogPtr &getTransition() const { return m_transition; }
    void setTransition(const TransitionCatalogPtr &transition) { m_transition = transition; }
    float getPageDuration() const { return m_pageDuration; }
    void setPageDuration(float seconds) { m_pageDuration = seconds; }
    bool isAutoplay() const { return m_autoplay; }
    void setAutoplay(bool autoplay) { m_autoplay = autoplay; }
    const GenericStrokePtr &getBorderStyle() const { return m_borderStyle; }
    void setBorderStyle(const GenericStrokePtr &style) { m_borderStyle = style; }
    // No border is drawn while the paint is null.
    const PaintAgentPtr &getBorderPaint() const { return m_borderPaint; }
    void setBorderPaint(const PaintAgentPtr &paint) { m_borderPaint = paint; }
    bool isAntialiased() const { return m_antialiased; }
    void setAntialiased(bool antialiased) { m_antialiased = antialiased; }
    bool isStandalonePage() const { return m_standalonePage; }
    void setStandalonePage(bool standalone) { m_standalonePage = standalone; }

    PageCanvas *getCanvas() const { return m_canvas; }
    // Attaches the page to a canvas; null detaches it.
    void setCanvas(PageCanvas *canvas) { m_canvas = canvas; }

    void setLastView(int width, int height);
    int getLastViewWidth() const { return m_lastViewWidth; }
    int getLastViewHeight() const { return m_lastViewHeight; }
    bool hasLastView() const { return m_hasLastView; }

    // --- UndoObserver: the page operations of the same meaning -----------------

    bool insertObject(const XComponentPtr &object, int index) override;
    bool addObject(const XComponentPtr &object, bool keepLayer) override;
    bool addObject(const XComponentPtr &object) override;
    // Repaint the area on the attached canvas; refresh the thumbnail.
    void repaintArea(const QRectF &area) override;
    bool exchangeObjects(const XComponentList &oldObjects, const XComponentList &newObjects) override;
    bool insertObjects(const XComponentList &objects, int index) override;
    bool addObjects(const XComponentList &objects, bool keepLayer) override;
    void repaintAll() override;
    int removeObject(const XComponentPtr &object) override;
    void repaintRegion(const QRectF &area) override;
    bool removeObjects(const XComponentList &objects) override;

private:
    void paintPageWith(QPainter &graphics, std::mutex *alone);
    void paintContentsWith(QPainter &graphics, std::mutex *alone);
    // Stores the background and takes its colour when it has one.
    void takeBackground(const PageBackgroundPainterPtr &background);
    void refreshThumbnail(const std::optional<QRectF> &area = std::nullopt);
    // Enables the canvas's notifier, marks it and notifies with the canvas.
    static void notifyCanvas(PageCanvas &canvas);
    // The area in view coordinates of the attached canvas.
    QRect toView(const QRectF &area) const;

    LayerOrderedElements m_elements;
    PageBackgroundPainterPtr m_background;
    QColor m_backgroundColor = Qt::white;
    QSize m_dimension = defaultDimension();
    int m_backgroundPosition = 0;
    PageCanvas *m_canvas = nullptr;
    QString m_id;
    QString m_subject;
    TransitionCatalogPtr m_transition;
    float m_leftMargin = DEFAULT_MARGIN;
    float m_rightMargin = DEFAULT_MARGIN;
    float m_topMargin = DEFAULT_MARGIN;
    float m_bottomMargin = DEFAULT_MARGIN;
    GuideLineSetPtr m_xGuides;
    GuideLineSetPtr m_yGuides;
    int m_lastViewWidth = 0;
    int m_lastViewHeight = 0;
    float m_pageDuration = DEFAULT_PAGE_DURATION;
    GenericStrokePtr m_borderStyle;
    PaintAgentPtr m_borderPaint;
    bool m_antialiased = true;
    bool m_standalonePage = true;
    bool m_hasLastView = false;
    bool m_autoplay = false;
};
