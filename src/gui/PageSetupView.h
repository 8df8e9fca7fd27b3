#pragma once

#include "page/SlideModel.h"

#include <QWidget>

// The page setup panel of the "Pages" panel: the size, margins and
// background of the page the thumbnail strip selects. One shared instance,
// owned by the application owner. This form shows nothing yet; it keeps
// the page it was last given.
class PageSetupView : public QWidget
{
    Q_OBJECT

public:
    // The application owner's panel; null without an owner.
    static PageSetupView *getInstance();

    explicit PageSetupView(QWidget *parent = nullptr) : QWidget(parent) {}

    // The panel shows the page's settings.
    void loadFromPage(const SlideModelPtr &page);
    const SlideModelPtr &getLoadedPage() const { return m_page; }

private:
    SlideModelPtr m_page;
};
