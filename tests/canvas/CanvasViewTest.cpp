/*
 * Checks how a canvas and its page stay tied together: what each one keeps, and what happens to
 * the link when a page is swapped or resized or the canvas is disposed of. The page points back at
 * its canvas, and the tests follow that pointer through setPage, dispose and destruction. Fake
 * rulers and a logging observer record the calls that reach them. The last two tests create an
 * ApplicationOwner, because without one there is no thumbnail strip to hold a presentation.
 */
#include "CanvasTestSupport.h"

#include "gui/ApplicationOwner.h"
#include "gui/CanvasNode.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PresentationModel.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

TEST(CanvasView, ADefaultCanvasShowsANewDefaultPage)
{
    CanvasPanel canvas;
    ASSERT_NE(canvas.getPage(), nullptr);
    EXPECT_EQ(canvas.getPageSize(), QSize(816, 1056));
    EXPECT_EQ(canvas.getPage()->getCanvas(), &canvas);
    EXPECT_FLOAT_EQ(float(canvas.getZoom()), 1.0f);
    EXPECT_EQ(canvas.getGridSize(), 12);
    EXPECT_EQ(canvas.getSoloLayer(), 9998);
    EXPECT_EQ(canvas.getActiveLayer(), 0);
    EXPECT_EQ(canvas.getLayerNumbers(), QList<int>{0});
    EXPECT_FALSE(canvas.isGridVisible());
    EXPECT_FALSE(canvas.isSnapToGrid());
    EXPECT_TRUE(canvas.isSnapToGuides());
    EXPECT_TRUE(canvas.isGuidesVisible());
    EXPECT_FALSE(canvas.isGuidesBehind());
    EXPECT_FALSE(canvas.isShowLayerLabels());
    EXPECT_TRUE(canvas.isShowLockLabels());
    EXPECT_FALSE(canvas.isOnScreen());
    EXPECT_FALSE(canvas.isOffsetOn());
    EXPECT_TRUE(canvas.hasMouseTracking());
    EXPECT_EQ(canvas.getXorColor(), QColor(153, 153, 255));
    EXPECT_DOUBLE_EQ(canvas.getXorStroke().widthF(), 1.0);
    EXPECT_EQ(canvas.getLabelColor(), QColor(102, 102, 255));
    EXPECT_TRUE(canvas.getLabelFont().bold());
    EXPECT_EQ(canvas.getLabelFont().pixelSize(), 10);
    EXPECT_EQ(CanvasPanel::editingOutlineColor(), QColor(0, 0, 0, 18));
    // No presentation is set here, so the page node falls back to number 1.
    EXPECT_EQ(canvas.getTreeRoot()->text(), QStringLiteral("Page #1"));
}

TEST(CanvasView, SetPageDetachesTheOldPageAndAttachesTheNewOne)
{
    CanvasFixture f;
    auto other = std::make_shared<SlideModel>(QSize(400, 300));
    f.canvas->setPage(other);
    EXPECT_EQ(f.page->getCanvas(), nullptr);
    EXPECT_EQ(other->getCanvas(), f.canvas.get());
    EXPECT_EQ(f.canvas->getPage(), other);
    // A null page is ignored: the canvas keeps the page it has.
    f.canvas->setPage(nullptr);
    EXPECT_EQ(f.canvas->getPage(), other);

    // A detached page keeps its own list again.
    const auto box = makeBox(0, 0, 1, 1, 5);
    // The box goes into the page's own list with its layer unchanged, and the canvas, now showing
    // another page, does not see it.
    EXPECT_TRUE(f.page->addElement(box));
    EXPECT_EQ(box->getDepth(), 5);
    EXPECT_FALSE(f.canvas->containsObject(box));

    // The test still owns the page when the canvas is destroyed, so the page's pointer to the
    // canvas must be cleared or it would dangle.
    f.canvas.reset();
    EXPECT_EQ(other->getCanvas(), nullptr);
}

TEST(CanvasView, TheViewOffsetIsRecordedOnThePageAndRestoredWithIt)
{
    CanvasFixture f;
    // One coordinate other than 0 is enough to turn the offset on.
    f.canvas->setViewOffset(30, 0);
    EXPECT_TRUE(f.canvas->isOffsetOn());
    EXPECT_TRUE(f.page->hasLastView());
    EXPECT_EQ(f.page->getLastViewWidth(), 30);
    EXPECT_EQ(f.page->getLastViewHeight(), 0);
    EXPECT_EQ(f.canvas->getOriginOffset(), QPoint(30, 0));

    f.canvas->setPage(std::make_shared<SlideModel>(QSize(400, 300)));
    // Clearing the canvas's own offset first proves that the 30 seen after the next setPage was
    // read back from the page.
    f.canvas->clearViewOffset();
    EXPECT_FALSE(f.canvas->isOffsetOn());
    EXPECT_EQ(f.canvas->getOffsetX(), 0);
    f.canvas->setPage(f.page);
    EXPECT_TRUE(f.canvas->isOffsetOn());
    EXPECT_EQ(f.canvas->getOffsetX(), 30);
    EXPECT_EQ(f.canvas->getOffsetY(), 0);

    // Clearing touches nothing else; back at 0, 0 the offset is off.
    f.canvas->clearViewOffset();
    EXPECT_EQ(f.page->getLastViewWidth(), 30);
    f.canvas->setViewOffset(0, 0);
    EXPECT_FALSE(f.canvas->isOffsetOn());
    f.canvas->setViewOffset(0, -4);
    EXPECT_TRUE(f.canvas->isOffsetOn());
}

TEST(CanvasView, RulersAreAttachedToldAboutNewPageSizesAndForgetADisposedCanvas)
{
    CanvasFixture f;
    // Being declared after the fixture, the rulers are destroyed before its canvas; dispose cuts
    // the link while both sides still exist.
    FakeRuler horizontal;
    FakeRuler vertical;
    f.canvas->attachRulers(&horizontal, &vertical);
    EXPECT_EQ(horizontal.getCanvas(), f.canvas.get());
    EXPECT_EQ(vertical.getCanvas(), f.canvas.get());
    EXPECT_EQ(f.canvas->getHorizontalRuler(), &horizontal);
    EXPECT_EQ(f.canvas->getVerticalRuler(), &vertical);

    f.canvas->setPage(std::make_shared<SlideModel>(QSize(400, 300)));
    EXPECT_EQ(horizontal.rebuilds, 0);  // same size
    f.canvas->setZoom(2.0f);
    // The width alone changes, from 400 to 500, yet both rulers rebuild their ticks once.
    f.canvas->setPage(std::make_shared<SlideModel>(QSize(500, 300)));
    EXPECT_EQ(horizontal.rebuilds, 1);
    EXPECT_EQ(vertical.rebuilds, 1);
    // The stroke width is 1 divided by the zoom, here 1 / 2, so the line stays one pixel wide on
    // screen.
    EXPECT_DOUBLE_EQ(f.canvas->getXorStroke().widthF(), 0.5);
    // An explicit call rebuilds the ticks even though the size is the same as before.
    f.canvas->pageSizeChanged();
    EXPECT_EQ(horizontal.rebuilds, 2);

    f.canvas->dispose();
    EXPECT_EQ(horizontal.getCanvas(), nullptr);
    EXPECT_EQ(vertical.getCanvas(), nullptr);
}

TEST(CanvasView, DisposeReleasesTheLayersAndDetachesThePage)
{
    CanvasFixture f;
    f.canvas->addObject(makeBox(0, 0, 1, 1));
    f.canvas->dispose();
    EXPECT_EQ(f.canvas->getTreeRoot(), nullptr);
    EXPECT_EQ(f.canvas->getTreeModel(), nullptr);
    EXPECT_TRUE(f.canvas->getLayerNumbers().isEmpty());
    EXPECT_TRUE(f.canvas->getPaintList().isEmpty());
    EXPECT_EQ(f.page->getCanvas(), nullptr);
    // The page keeps its own list now.
    EXPECT_TRUE(f.page->addElement(makeBox(0, 0, 1, 1)));
    // One box came in through the canvas before dispose and one through the page after it; dispose
    // drops the layers but leaves the page's elements alone.
    EXPECT_EQ(f.page->getElements().size(), 2);
}

TEST(CanvasView, TakingANewPageDimensionRebuildsTheStrokeAndNotifies)
{
    CanvasFixture f;
    QStringList log;
    auto observer = std::make_shared<NamedObserver>(QStringLiteral("window"), log);
    f.canvas->getNotifier().addObserver(observer);
    f.canvas->setZoom(4.0f);
    // A width of 3 matches no zoom result, so the 0.25 expected below (1 / 4) shows that the
    // stroke was made anew and the custom pen replaced.
    f.canvas->setXorStroke(QPen(QBrush(Qt::black), 3.0));
    f.page->setDimension(QSize(600, 400));
    static_cast<PageCanvas &>(*f.canvas).takePageDimension(QSize(600, 400));
    EXPECT_DOUBLE_EQ(f.canvas->getXorStroke().widthF(), 0.25);
    // A single entry means that the zoom, the new pen and the new dimension caused one
    // notification between them.
    EXPECT_EQ(log, QStringList{"window"});
    EXPECT_EQ(f.canvas->getPageSize(), QSize(600, 400));
}

TEST(CanvasView, SettersReachThePage)
{
    CanvasFixture f;
    f.canvas->setPageAntialiased(true);
    EXPECT_TRUE(f.page->isAntialiased());
    EXPECT_TRUE(f.canvas->isPageAntialiased());
    f.canvas->setPageBackgroundColor(QColor(10, 20, 30));
    EXPECT_EQ(f.page->getBackgroundColor(), QColor(10, 20, 30));
    // An invalid colour is ignored, so the background set before it stays.
    f.canvas->setPageBackgroundColor(QColor());
    EXPECT_EQ(f.canvas->getPageBackgroundColor(), QColor(10, 20, 30));
    const XComponentList objects = {makeBox(0, 0, 1, 1)};
    f.canvas->setObjectList(objects);
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities(objects));
    // Equal addresses show that the canvas hands out the page's own list, not a copy, so a change
    // to either is a change to both.
    EXPECT_EQ(&f.canvas->getObjectList(), &f.page->getElements());
}

TEST(CanvasView, TheThumbnailStripBelongsToTheApplicationOwner)
{
    // This must come before the owner is created, since the strip's instance is null until then.
    EXPECT_EQ(ThumbnailDisplayer::getInstance(), nullptr);
    ApplicationOwner owner;
    ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip, ThumbnailDisplayer::getInstance());
    EXPECT_EQ(strip->getPresentation(), nullptr);
    EXPECT_FALSE(strip->isShowing());
    SlideModel page;
    // With no presentation set, looking up a page finds no thumbnail and gives null.
    EXPECT_EQ(strip->findThumb(&page), nullptr);
}

TEST(CanvasView, ThePageNodeIsNamedAfterTheSelectedPage)
{
    auto first = std::make_shared<SlideModel>(QSize(400, 300));
    auto presentation = std::make_shared<PresentationModel>(first);
    presentation->addPage(std::make_shared<SlideModel>(QSize(400, 300)));
    auto third = std::make_shared<SlideModel>(QSize(400, 300));
    presentation->addPage(third);
    // Indexes start at 0 and page names at 1, so index 2 gives "Page #3".
    presentation->setCurrentIndex(2);
    ApplicationOwner owner;
    // The presentation is set before the canvas is built, so the page node can take its number
    // from the start.
    ThumbnailDisplayer::getInstance()->setPresentation(presentation);
    CanvasPanel canvas(third);
    EXPECT_EQ(canvas.getTreeRoot()->text(), QStringLiteral("Page #3"));
    EXPECT_EQ(ThumbnailDisplayer::getInstance()->getPresentation(), presentation);
    ThumbnailDisplayer::getInstance()->setPresentation(nullptr);
    // The rebuild names the page node again, and with the presentation gone the number drops from
    // 3 to the fallback 1.
    canvas.rebuildLayers();
    EXPECT_EQ(canvas.getTreeRoot()->text(), QStringLiteral("Page #1"));
}
