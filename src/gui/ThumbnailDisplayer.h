#pragma once

#include "gui/SlideThumb.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class CanvasInternalFrame;
class FlowLayout;

class QRectF;

// The strip of page thumbnails of the main window: one SlideThumb per page
// of the current document's presentation, in page order, the selected
// (current) page framed and each numbered. Pages are inserted, moved,
// deleted and selected here; the strip keeps the presentation, the
// document window's canvas, the page setup and the layer tree in step, and
// tells every change of page or page count by changeSlide.
//
// The one strip belongs to the application owner. It installs the pages'
// thumbnail refresher, which hands each refresh to the page's thumbnail.
// GUI thread only.
class ThumbnailDisplayer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int GAP = 20;
    static constexpr int INITIAL_CAPACITY = 20;

    // The application owner's strip; null without an owner.
    static ThumbnailDisplayer *getInstance();

    explicit ThumbnailDisplayer(QWidget *parent = nullptr);
    ~ThumbnailDisplayer() override;

    const QFont &getNumberFont() const { return m_numberFont; }
    const QFont &getSelectedNumberFont() const { return m_selectedNumberFont; }

    // Shows the presentation's pages, the current one selected (and loaded
    // into the page setup); null clears the strip. The presentation shown
    // already, with the same pages, keeps its thumbnails.
    void setPresentation(const PresentationModelPtr &presentation);
    const PresentationModelPtr &getPresentation() const { return m_presentation; }

    // Inserts the page into the presentation at the index (kept within
    // 0..page count) with a new thumbnail there; marks the document
    // modified. Nothing (null) without a presentation, for a null page or a
    // page that has a thumbnail already.
    SlideThumb *insertPageAt(int index, const SlideModelPtr &page);
    SlideThumb *appendPage(const SlideModelPtr &page);
    // At the reference's index or the one after it; nothing when the
    // reference is not a page of the presentation.
    SlideThumb *insertPageBefore(const SlideModelPtr &page, const SlideModelPtr &reference);
    SlideThumb *insertPageAfter(const SlideModelPtr &page, const SlideModelPtr &reference);
    // One place up (down); the page becomes current. Nothing for the first
    // (last) page or a page not shown.
    void movePageUp(const SlideModelPtr &page);
    void movePageDown(const SlideModelPtr &page);
    // Removes and disposes the page; the page now at its index (or the new
    // last one) is selected. The last page gone, a new blank page of the
    // presentation's default dimension and background takes its place.
    void deletePage(const SlideModelPtr &page);
    // Frames the page, shows it on the document window's canvas, makes it
    // current and loads it into the page setup. Nothing for a page without
    // thumbnail or the selected one.
    void selectPage(const SlideModelPtr &page);

    // After pages went into the shown presentation past the strip (the
    // metadata dialog's title page): thumbnails for them, then the page
    // selected and shown on the canvas.
    void showAddedPage(const SlideModelPtr &page);

    // Null without presentation.
    SlideModelPtr getSelectedPage() const;
    // The selected page's index in the presentation (the current index
    // without a selection, 0 without presentation).
    int getSelectedIndex() const;
    SlideThumb *getSelectedThumb() const { return m_selected.data(); }
    // The page's thumbnail; null when it has none. The page is never
    // dereferenced.
    SlideThumb *findThumb(const SlideModel *page) const;
    // The thumbnails in page order.
    QList<SlideThumb *> getThumbs() const;
    bool isShowing() const;

    // Every thumbnail takes its size again; relayout and repaint.
    void refresh();
    // The preferred size from the thumbnails' heights; then changeSlide.
    void relayout();
    // The layer tree of the document window's canvas, when it shows.
    void rebuildLayerTree();

signals:
    // A change of page or page count (also each relayout).
    void changeSlide();

public:
    QSize sizeHint() const override { return m_preferredSize; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    SlideThumb *addThumb(int index, const SlideModelPtr &page);
    void removeAllThumbs();
    void setSelected(SlideThumb *thumb);
    // The document window of the presentation, when one is open.
    CanvasInternalFrame *documentWindow() const;
    // The document window's canvas shows the page.
    void showOnCanvas(const SlideModelPtr &page);
    void loadPageSetup(const SlideModelPtr &page);
    // The document is marked modified and the editor's page controls follow.
    void pagesChanged();
    void refreshThumb(const SlideModel *page, const std::optional<QRectF> &area);

    QFont m_numberFont;
    QFont m_selectedNumberFont;
    QHash<const SlideModel *, SlideThumb *> m_thumbs;
    PresentationModelPtr m_presentation;
    QPointer<SlideThumb> m_selected;
    FlowLayout *m_layout;
    QSize m_preferredSize;
    // The thumbnail a first-button press began on; a move cancels the click.
    QPointer<SlideThumb> m_pressed;
};
