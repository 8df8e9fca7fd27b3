#include "PagesTestSupport.h"

#include "gui/CanvasPanel.h"

#include <QTest>

namespace {

// Paints the strip's thumbnails now, also those scrolled out of view.
void paintNow(ThumbnailDisplayer *strip)
{
    for (SlideThumb *thumb : strip->getThumbs())
        thumb->grab();
}

} // namespace

TEST_F(PagesTest, ThumbnailsRenderOnlyWhatChanged)
{
    PresentationModelPtr presentation = pagesOfSize(3);
    for (const SlideModelPtr &page : presentation->getPages())
        page->addElement(filledRectangle(100, 100, 200, 200, Qt::red));
    CanvasInternalFrame *frame = open(presentation);
    paintNow(strip());
    QList<int> counts;
    for (SlideThumb *thumb : strip()->getThumbs())
        counts.append(thumb->getRenderCount());
    for (int count : counts)
        ASSERT_GE(count, 1);

    // Selection, borders, scrolling and the same presentation shown again
    // render nothing.
    const QList<SlideThumb *> thumbs = strip()->getThumbs();
    strip()->setPresentation(presentation);
    EXPECT_EQ(strip()->getThumbs(), thumbs);
    strip()->selectPage(presentation->getPages()[2]);
    frame->getCanvas()->setViewOffset(-30, -20);
    strip()->update();
    QCoreApplication::processEvents();
    paintNow(strip());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(thumb(i)->getRenderCount(), counts[i]) << i;

    // A change of part of a page renders that part of its thumbnail again.
    presentation->getPages()[1]->repaintArea(QRectF(400, 300, 40, 40));
    paintNow(strip());
    EXPECT_EQ(thumb(1)->getRenderCount(), counts[1] + 1);
    EXPECT_EQ(thumb(0)->getRenderCount(), counts[0]);
    const QRect part = thumb(1)->getLastRenderedRegion().boundingRect();
    EXPECT_TRUE(part.contains(QRect(50, 38, 5, 5))) << part.x() << "," << part.y();
    EXPECT_LE(part.width() * part.height(), 100);

    // A change of all of it renders all.
    presentation->getPages()[0]->refreshViews();
    paintNow(strip());
    EXPECT_EQ(thumb(0)->getRenderCount(), counts[0] + 1);
    EXPECT_EQ(thumb(0)->getLastRenderedRegion(), QRegion(thumb(0)->rect()));
}

TEST_F(PagesTest, TheCanvasPassesItsClip)
{
    PresentationModelPtr presentation = pagesOfSize(1);
    CanvasInternalFrame *frame = open(presentation);
    CanvasPanel *canvas = frame->getCanvas();
    SlideThumb *shown = thumb(0);
    canvas->repaint();
    shown->grab();
    const int before = shown->getRenderCount();

    // A small part of the canvas repainted: that part of the thumbnail.
    const QRect view = canvas->viewTransform().mapRect(QRectF(400, 300, 16, 16)).toAlignedRect();
    canvas->repaint(view);
    shown->grab();
    EXPECT_EQ(shown->getRenderCount(), before + 1);
    EXPECT_LE(shown->getLastRenderedRegion().boundingRect().width(), 6);

    // The thumbnail of the page shown carries the view's outline, over the
    // kept rendering.
    canvas->setViewOffset(0, 0);
    canvas->repaint();
    shown->grab();
    EXPECT_EQ(shown->getRenderCount(), before + 1);
}

TEST_F(PagesTest, PageSizeChangesRefit)
{
    PresentationModelPtr presentation = pagesOfSize(2);
    open(presentation);
    presentation->getPages()[1]->setDimension(QSize(816, 1056));
    strip()->refresh();
    EXPECT_EQ(thumb(1)->size(), QSize(57, 75));
    EXPECT_EQ(strip()->sizeHint().height(), 20 + (75 + 20) * 2);
}
