#pragma once

#include <memory>

class PresentationModel;
class QWidget;
class SlideModel;

// The strip of page thumbnails of the main window, as far as the canvas
// needs it: the presentation it shows, whether it is on screen, the index of
// the selected page and the thumbnail of a page. This form shows nothing
// (never on screen, no thumbnails) until the strip itself is built on it;
// its selected page is the presentation's current one (0 without one).
class ThumbnailDisplayer
{
public:
    ThumbnailDisplayer(const ThumbnailDisplayer &) = delete;
    ThumbnailDisplayer &operator=(const ThumbnailDisplayer &) = delete;

    // The one strip.
    static ThumbnailDisplayer *getInstance();

    // The presentation shown; null clears it.
    void setPresentation(const std::shared_ptr<PresentationModel> &presentation);
    const std::shared_ptr<PresentationModel> &getPresentation() const { return m_presentation; }

    bool isShowing() const;
    // The index of the selected page in the presentation.
    int getSelectedIndex() const;
    // The page's thumbnail; null when it has none.
    QWidget *findThumb(const SlideModel *page) const;

private:
    ThumbnailDisplayer() = default;

    std::shared_ptr<PresentationModel> m_presentation;
};
