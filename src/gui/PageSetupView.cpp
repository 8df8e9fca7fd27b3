/*
 * Looks the panel up through the application owner on each call; loadFromPage only replaces the
 * held page.
 */
#include "gui/PageSetupView.h"

#include "gui/ApplicationOwner.h"

PageSetupView *PageSetupView::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->pageSetupView() : nullptr;
}

void PageSetupView::loadFromPage(const SlideModelPtr &page)
{
    m_page = page;
}
