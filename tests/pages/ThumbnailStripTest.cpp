/*
 * Checks the thumbnail strip: how a thumbnail is sized and painted, how clicks select a page, and
 * how insertions and deletions keep thumbnails, selection, canvas and page list in step. Most
 * tests open a presentation through the fixture, call the strip and compare its thumbnails with
 * the presentation's pages index by index. Deletions also reach the undo manager of the document
 * window.
 */
#include "PagesTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/DimensionSetupPanel.h"
#include "xundo/UndoManager.h"

#include <QSignalSpy>
#include <QTest>

TEST(SlideThumbSize, FitsTheBox)
{
    // The page is scaled by the smaller of 100 / width and 75 / height, and the result is cut to
    // whole pixels. For 816 by 1056 the factor is 75 / 1056, about 0.071, and the width of 57.95
    // becomes 57. For 4000 by 30 it is 0.025, and the height of 0.75 becomes 0.
    const struct {
        QSize page;
        QSize thumb;
    } cases[] = {{{800, 600}, {100, 75}}, {{816, 1056}, {57, 75}}, {{1056, 816}, {97, 75}}, {{100, 75}, {100, 75}},
                 {{4000, 30}, {100, 0}}};
    for (const auto &c : cases) {
        SlideThumb thumb(std::make_shared<SlideModel>(c.page));
        EXPECT_EQ(thumb.size(), c.thumb) << c.page.width() << "x" << c.page.height();
        EXPECT_EQ(thumb.getScaleX(), thumb.getScaleY());
    }
    // A page without width keeps the size it had.
    auto page = std::make_shared<SlideModel>(QSize(800, 600));
    SlideThumb thumb(page);
    // A zero or negative side gives no usable scale, so updateSize leaves both the size and the
    // scale as they were, here 100 / 800 = 0.125.
    for (const QSize &empty : {QSize(0, 600), QSize(800, 0), QSize(-5, 600)}) {
        page->setDimension(empty);
        thumb.updateSize();
        EXPECT_EQ(thumb.size(), QSize(100, 75));
        EXPECT_DOUBLE_EQ(thumb.getScaleX(), 0.125);
    }
}

TEST_F(PagesTest, ThePresentationsPagesInOrderTheCurrentOneSelected)
{
    PresentationModelPtr presentation = pagesOfSize(3);
    // Covers the lower right quarter of the page. At a scale of 0.125 it starts at about (50,
    // 37.5) in the thumbnail, which is why (75, 60) is red below and (25, 20) stays white.
    presentation->getPages()[0]->addElement(filledRectangle(400, 300, 400, 300, Qt::red));
    presentation->setCurrentIndex(1);
    open(pagesOfSize(1));
    // Attached after another presentation has been opened, so the signals counted come from the
    // switch to this one and not from the setup.
    QSignalSpy changes(strip(), &ThumbnailDisplayer::changeSlide);
    strip()->setPresentation(presentation);

    ASSERT_EQ(strip()->getThumbs().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(thumb(i)->getPage(), presentation->getPages()[i]);
        EXPECT_EQ(strip()->findThumb(presentation->getPages()[i].get()), thumb(i));
        EXPECT_EQ(thumb(i)->isSelected(), i == 1);
    }
    EXPECT_EQ(strip()->getSelectedPage(), presentation->getPages()[1]);
    // Selecting a page also loads it into the dimension panel, a single shared instance.
    EXPECT_EQ(DimensionSetupPanel::getInstance()->getLoadedPage(), presentation->getPages()[1]);
    EXPECT_GE(changes.count(), 1);

    // The thumbnails stand one under another, in page order.
    EXPECT_LT(thumb(0)->y(), thumb(1)->y());
    EXPECT_LT(thumb(1)->y(), thumb(2)->y());

    const QImage plain = thumb(0)->grab().toImage();
    EXPECT_EQ(plain.pixelColor(75, 60), QColor(Qt::red));
    EXPECT_EQ(plain.pixelColor(25, 20), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(0, 30), SlideThumb::normalBorderColor());
    const QImage selected = thumb(1)->grab().toImage();
    EXPECT_EQ(selected.pixelColor(0, 30), SlideThumb::selectedBorderColor());
    EXPECT_EQ(selected.pixelColor(1, 30), SlideThumb::selectedBorderColor());
    // The selected border is two pixels wide, at x 0 and 1. This page has no elements, so its
    // white background starts at x 2.
    EXPECT_EQ(selected.pixelColor(2, 30), QColor(Qt::white));
}

TEST_F(PagesTest, AClickSelectsItsPage)
{
    PresentationModelPtr presentation = pagesOfSize(3);
    CanvasInternalFrame *frame = open(presentation);
    QSignalSpy changes(strip(), &ThumbnailDisplayer::changeSlide);

    QTest::mouseClick(thumb(2), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(frame->getCanvas()->getPage(), presentation->getPages()[2]);
    EXPECT_EQ(presentation->getCurrentIndex(), 2);
    EXPECT_TRUE(thumb(2)->isSelected());
    EXPECT_FALSE(thumb(0)->isSelected());
    EXPECT_EQ(changes.count(), 1);

    // The selected one, another button, and a press that moves before the
    // release select nothing.
    changes.clear();
    QTest::mouseClick(thumb(2), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseClick(thumb(1), Qt::RightButton, {}, QPoint(30, 30));
    QTest::mousePress(thumb(1), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(thumb(1), QPoint(40, 40));
    // A move that reports the left button as held, as during a drag, sent straight to the
    // thumbnail.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), thumb(1)->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(thumb(1), &move);
    // Both points lie inside the same 100 by 75 thumbnail, so it is the movement that cancels the
    // click and not leaving the widget.
    QTest::mouseRelease(thumb(1), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(presentation->getCurrentIndex(), 2);
}

TEST_F(PagesTest, InsertionsGiveThumbnailsInPlace)
{
    PresentationModelPtr presentation = pagesOfSize(2);
    CanvasInternalFrame *frame = open(presentation);
    const SlideModelPtr first = presentation->getPages()[0];
    const SlideModelPtr second = presentation->getPages()[1];

    const auto before = std::make_shared<SlideModel>(QSize(100, 100));
    const auto after = std::make_shared<SlideModel>(QSize(100, 100));
    const auto appended = std::make_shared<SlideModel>(QSize(100, 100));
    // The calls build the order step by step: first, before, second; then after behind second;
    // then appended at the end.
    EXPECT_TRUE(strip()->insertPageBefore(before, second));
    EXPECT_TRUE(strip()->insertPageAfter(after, second));
    EXPECT_TRUE(strip()->appendPage(appended));
    // Indexes out of range are clamped: -10 puts the page at the front and 99 at the end.
    EXPECT_TRUE(strip()->insertPageAt(-10, std::make_shared<SlideModel>()));
    EXPECT_TRUE(strip()->insertPageAt(99, std::make_shared<SlideModel>()));
    EXPECT_TRUE(frame->isDocumentModified());
    ASSERT_EQ(presentation->getPageCount(), 7);
    // Leaves out the two clamped pages at either end.
    EXPECT_EQ(presentation->getPages().mid(1, 5), (SlideModelList{first, before, second, after, appended}));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(thumb(i)->getPage(), presentation->getPages()[i]) << i;
    // The selected page stays the current one.
    EXPECT_EQ(presentation->getCurrentPage(), first);
    EXPECT_EQ(strip()->getSelectedPage(), first);

    // A page with a thumbnail, a reference that is not a page, and no page.
    EXPECT_FALSE(strip()->insertPageAt(0, second));
    EXPECT_FALSE(strip()->insertPageAfter(std::make_shared<SlideModel>(), std::make_shared<SlideModel>()));
    EXPECT_FALSE(strip()->insertPageAt(0, nullptr));
    EXPECT_EQ(presentation->getPageCount(), 7);
    EXPECT_EQ(strip()->getThumbs().size(), 7);

    strip()->setPresentation(nullptr);
    EXPECT_FALSE(strip()->appendPage(std::make_shared<SlideModel>()));
    EXPECT_TRUE(strip()->getThumbs().isEmpty());
}

TEST_F(PagesTest, DeletingPurgesTheOwningDocumentsRecordsOnly)
{
    PresentationModelPtr other = pagesOfSize(1);
    CanvasInternalFrame *second = open(other);
    PresentationModelPtr presentation = pagesOfSize(3);
    // Opened second, so this window is the one the editor works on, while the other document stays
    // open beside it.
    CanvasInternalFrame *frame = open(presentation);
    const SlideModelPtr doomed = presentation->getPages()[1];
    const SlideModelPtr last = presentation->getPages()[2];
    frame->getUndoManager()->addEdit(std::make_shared<PageRecord>(doomed.get()));
    frame->getUndoManager()->addEdit(std::make_shared<PageRecord>(last.get()));
    // The other document's history gets a record of the same page. It must survive, since the
    // purge is limited to the document that owns the page.
    second->getUndoManager()->addEdit(std::make_shared<PageRecord>(doomed.get()));
    doomed->addElement(filledRectangle(0, 0, 10, 10, Qt::blue));
    strip()->selectPage(doomed);

    strip()->deletePage(doomed);
    EXPECT_EQ(presentation->getPages(), (SlideModelList{presentation->getPages()[0], last}));
    EXPECT_EQ(frame->getUndoManager()->getUndoList().size(), 1);
    EXPECT_TRUE(frame->getUndoManager()->getUndoList()[0]->refersTo(last.get()));
    EXPECT_EQ(second->getUndoManager()->getUndoList().size(), 1);
    // Deleting also empties the page, which can be seen because the test still holds it.
    EXPECT_TRUE(doomed->getElements().isEmpty());
    EXPECT_EQ(strip()->findThumb(doomed.get()), nullptr);
    // The page now at its index is selected and shown.
    EXPECT_EQ(strip()->getSelectedPage(), last);
    EXPECT_EQ(presentation->getCurrentIndex(), 1);
    EXPECT_EQ(frame->getCanvas()->getPage(), last);
    EXPECT_TRUE(frame->isDocumentModified());

    // The last page gone, the one before it is selected.
    strip()->deletePage(last);
    EXPECT_EQ(strip()->getSelectedPage(), presentation->getPages()[0]);
    // Delivers pending deferred deletions before the count, so the strip is checked after removed
    // widgets are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(strip()->getThumbs().size(), 1);
}

TEST_F(PagesTest, DeletingTheOnlyPageLeavesANewBlankPage)
{
    PresentationModelPtr presentation = pagesOfSize(1, QSize(300, 200));
    presentation->setDefaultDimension(QSize(640, 480));
    // The template's own page settings are not taken.
    presentation->setDefaultBackgroundColor(Qt::green);
    CanvasInternalFrame *frame = open(presentation);
    // Holding the old page keeps its address in use, so the comparison below cannot mistake a new
    // page at the same address for it.
    const SlideModelPtr only = presentation->getPages()[0];

    strip()->deletePage(only);
    ASSERT_EQ(presentation->getPageCount(), 1);
    const SlideModelPtr blank = presentation->getPages()[0];
    EXPECT_NE(blank, only);
    // The size comes from the presentation's default, not from the deleted page's 300 by 200.
    EXPECT_EQ(blank->getDimension(), QSize(640, 480));
    EXPECT_TRUE(blank->getElements().isEmpty());
    EXPECT_EQ(blank->getBackgroundColor(), QColor(Qt::white));
    EXPECT_EQ(strip()->getSelectedPage(), blank);
    EXPECT_EQ(frame->getCanvas()->getPage(), blank);
    EXPECT_EQ(frame->getPageSize(), QSize(640, 480));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(strip()->getThumbs().size(), 1);
    EXPECT_TRUE(thumb(0)->isSelected());
}
