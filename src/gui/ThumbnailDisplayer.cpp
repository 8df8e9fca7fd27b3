#include "gui/ThumbnailDisplayer.h"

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
    return 0;
}

QWidget *ThumbnailDisplayer::findThumb(const SlideModel *page) const
{
    Q_UNUSED(page);
    return nullptr;
}
