#pragma once

#include "page/PageBackgroundPainter.h"
#include "page/PageFormat.h"
#include "page/PresentationMetaData.h"
#include "page/PrintBook.h"
#include "page/SlideModel.h"
#include "page/TransitionCatalog.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class PresentationModel;
using PresentationModelPtr = std::shared_ptr<PresentationModel>;
using SlideModelList = QList<SlideModelPtr>;

// The document of one project: its pages in show order, the current page,
// the metadata, the slide-show settings and the page template, the defaults
// every new page takes (dimension, background and its position, page colour,
// margins, transition, border, page duration, autoplay).
//
// Pages, backgrounds, transitions and the metadata are shared objects: a
// clone shares the pages and the metadata, and the template and its pages
// share one background and one transition, so an edit of it shows on all.
class PresentationModel
{
public:
    static constexpr float DEFAULT_MARGIN = 18.0f;
    static constexpr float DEFAULT_PAGE_DURATION = 0.2f;
    // Where getMaxPageSize starts.
    static constexpr int NO_PAGE_SIZE = -99999;
    static constexpr int NAV_NORTHEAST = 0;
    static constexpr int NAV_SOUTHWEST = 5;

    // All defaults and the page (null for none); no project number and an
    // empty project name: for one-page presentations made for a moment.
    explicit PresentationModel(const SlideModelPtr &firstPage);
    // All defaults, the template background and dimension, and one page of
    // them; draws the next project number.
    PresentationModel(const QSize &dimension, const PageBackgroundPainterPtr &background);
    // As above with the page default 816 x 1056 and no background.
    PresentationModel();
    PresentationModel(const PresentationModel &) = delete;
    PresentationModel &operator=(const PresentationModel &) = delete;
    virtual ~PresentationModel() = default;

    // A new presentation (new project number) holding the same page objects
    // and the same metadata record, with the template, file and show
    // settings of this one; current index 0, guide flags at their defaults.
    virtual PresentationModelPtr clone() const;

    // --- Pages and the current page ------------------------------------------

    // The list itself, never a copy.
    SlideModelList &getPages() { return m_pages; }
    const SlideModelList &getPages() const { return m_pages; }
    // Takes the list and keeps the current index within it.
    void setPages(const SlideModelList &pages);
    qsizetype getPageCount() const { return m_pages.size(); }

    int getCurrentIndex() const { return m_currentPageIndex; }
    // Ignored unless 0 <= index < page count.
    void setCurrentIndex(int index);
    // As setCurrentIndex.
    void selectPage(int index);
    // Makes the page current and answers its index; a page that is not in
    // the list answers -1 and makes the first page current.
    int setCurrentPage(const SlideModelPtr &page);
    // The page at the current index; null when there is none (no pages).
    SlideModelPtr getCurrentPage() const;

    // Appends the page; null is ignored.
    void addPage(const SlideModelPtr &page);
    // Appends the pages in order; null entries are ignored.
    void addPages(const SlideModelList &pages);
    // Inserts at the index (kept within 0..page count) unless the page is
    // null. The current index stays, so the current page may change.
    void insertPage(const SlideModelPtr &page, int index);
    // Ignored unless 0 <= index < page count; else removePage of that page.
    void removePageAt(int index);
    // Nothing for a page that is not in the list; else removes it and keeps
    // the current index within the list (0 when it becomes empty).
    void removePage(const SlideModelPtr &page);
    void removeAllPages();
    // The largest width and the largest height over all pages, each on its
    // own; (-99999, -99999) without pages.
    QSize getMaxPageSize() const;

    // --- Template ------------------------------------------------------------

    // A new page of the template's dimension and background, with its
    // margins, position, transition, border, duration and autoplay. Without a
    // template background the page takes the template colour (transparent
    // black when there is none).
    SlideModelPtr createPage() const;
    // Takes the page's settings into the template; null is ignored.
    void copyTemplateFrom(const SlideModelPtr &page);

    const QSize &getDefaultDimension() const { return m_defaultDimension; }
    // An invalid size is ignored.
    void setDefaultDimension(const QSize &dimension);
    const PageBackgroundPainterPtr &getDefaultBackground() const { return m_defaultBackground; }
    // Stores the reference; a PageBackground with a colour gives the
    // template that colour.
    void setDefaultBackground(const PageBackgroundPainterPtr &background);
    // Template background (with the colour rule) and position, then every
    // page takes the background (and its colour) and the position.
    void applyBackgroundToAllPages(const PageBackgroundPainterPtr &background, int position);
    // The template and every page share the transition.
    void setTransitionForAllPages(const TransitionCatalogPtr &transition);

    int getDefaultBackgroundPosition() const { return m_defaultBackgroundPosition; }
    void setDefaultBackgroundPosition(int position) { m_defaultBackgroundPosition = position; }
    // Invalid for none.
    const QColor &getDefaultBackgroundColor() const { return m_defaultBackgroundColor; }
    void setDefaultBackgroundColor(const QColor &color) { m_defaultBackgroundColor = color; }
    const TransitionCatalogPtr &getDefaultTransition() const { return m_defaultTransition; }
    void setDefaultTransition(const TransitionCatalogPtr &transition) { m_defaultTransition = transition; }
    const GenericStrokePtr &getDefaultBorderStyle() const { return m_defaultBorderStyle; }
    void setDefaultBorderStyle(const GenericStrokePtr &style) { m_defaultBorderStyle = style; }
    const PaintAgentPtr &getDefaultBorderPaint() const { return m_defaultBorderPaint; }
    void setDefaultBorderPaint(const PaintAgentPtr &paint) { m_defaultBorderPaint = paint; }
    float getDefaultPageDuration() const { return m_defaultPageDuration; }
    void setDefaultPageDuration(float seconds) { m_defaultPageDuration = seconds; }
    bool isDefaultAutoplay() const { return m_defaultAutoplay; }
    void setDefaultAutoplay(bool autoplay) { m_defaultAutoplay = autoplay; }

    // Left, top, right, bottom.
    QList<float> getMargins() const;
    void setMargins(float left, float top, float right, float bottom);
    // Ignored unless the list holds at least four values.
    void setMargins(const QList<float> &margins);

    // --- Slide show and view settings ----------------------------------------

    int getSlideshowRepeatLimit() const { return m_slideshowRepeatLimit; }
    void setSlideshowRepeatLimit(int limit) { m_slideshowRepeatLimit = limit; }
    int getNavControlPosition() const { return m_navControlPosition; }
    // Kept within 0..5.
    void setNavControlPosition(int position);
    QString getNavControlPositionName() const;
    // One of the six names in any case; others (and null) change nothing.
    void setNavControlPositionByName(const QString &name);
    // "northeast", "north", "northwest", "southeast", "south", "southwest".
    static const QStringList &navControlPositionNames();

    bool isGuidesVisible() const { return m_guidesVisible; }
    void setGuidesVisible(bool visible) { m_guidesVisible = visible; }
    bool isGuidesOnTop() const { return m_guidesOnTop; }
    void setGuidesOnTop(bool onTop) { m_guidesOnTop = onTop; }

    // --- File, title and metadata --------------------------------------------

    // The document's file path; a null text for none.
    const QString &getFile() const { return m_file; }
    void setFile(const QString &file) { m_file = file; }
    const QString &getProjectName() const { return m_projectName; }
    // The file's name when a file is set, else the project name.
    QString getTitle() const;
    const PresentationMetaDataPtr &getMetaData() const { return m_metaData; }
    // Null is ignored.
    void setMetaData(const PresentationMetaDataPtr &metaData);

    // --- Printing ------------------------------------------------------------

    // One entry per page in page order, each the page's printable with the
    // format. Without a format: the print service's default page with a
    // 612 x 792 paper, imageable (72, 72, 468, 648), whose size then becomes
    // the current page's size x 0.75.
    PrintBook getPrintBook(const std::optional<PageFormat> &format) const;

    // Test seam: the next project drawn is "Project #1" again. Not to be
    // called while other threads make presentations.
    static void restartProjectCountForTesting();

private:
    // Keeps the current index within the page list.
    void clampCurrentIndex();
    void drawProjectName();

    int m_currentPageIndex = 0;
    PageBackgroundPainterPtr m_defaultBackground;
    SlideModelList m_pages;
    QString m_file;
    PresentationMetaDataPtr m_metaData = std::make_shared<PresentationMetaData>();
    int m_defaultBackgroundPosition = 0;
    QSize m_defaultDimension = SlideModel::defaultDimension();
    TransitionCatalogPtr m_defaultTransition;
    QColor m_defaultBackgroundColor = Qt::white;
    QString m_projectName;
    float m_leftMargin = DEFAULT_MARGIN;
    float m_rightMargin = DEFAULT_MARGIN;
    float m_topMargin = DEFAULT_MARGIN;
    float m_bottomMargin = DEFAULT_MARGIN;
    int m_slideshowRepeatLimit = 0;
    int m_navControlPosition = NAV_NORTHEAST;
    GenericStrokePtr m_defaultBorderStyle;
    PaintAgentPtr m_defaultBorderPaint;
    float m_defaultPageDuration = DEFAULT_PAGE_DURATION;
    bool m_guidesVisible = true;
    bool m_guidesOnTop = false;
    bool m_defaultAutoplay = false;
};
