#include "gui/ThumbnailDisplayer.h"

#include "page/PresentationModel.h"

#include <QtGlobal>

ThumbnailDisplayer *ThumbnailDisplayer::getInstance()
{
    // Owns no widget yet, so it may live to the end of the program.
    static ThumbnailDisplayer instance;
    return &instance;
}

void ThumbnailDisplayer::setPresentation(const std::shared_ptr<PresentationModel> &presentation)
{
    m_presentation = presentation;
}

bool ThumbnailDisplayer::isShowing() const
{
    return false;
}

int ThumbnailDisplayer::getSelectedIndex() const
{
    // The strip selects the presentation's current page.
    return m_presentation ? m_presentation->getCurrentIndex() : 0;
}

QWidget *ThumbnailDisplayer::findThumb(const SlideModel *page) const
{
    Q_UNUSED(page);
    return nullptr;
}
