/*
 * Checks a page while a canvas is attached to it, by reading what the page asks of a FakeCanvas,
 * its notifier and the thumbnail hook. Each test builds its own Attached, which joins page,
 * canvas, observer and hook, so no test sees the log of another. Calls on the page land in the
 * fake's log in the order they happen, and the tests compare that log as well as the resulting
 * element list. The thumbnail hook is static in SlideModel, so Attached installs it on
 * construction and clears it on destruction.
 */
#include "PageTestSupport.h"

#include "page/StateObserver.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class CountingObserver : public StateObserver
{
public:
    void update(StateObservable &, PageCanvas *argument) override { arguments << argument; }
    QList<PageCanvas *> arguments;
};

// A page shown on a fake canvas with one observer on its notifier, and a
// thumbnail hook that counts.
struct Attached {
    FakeCanvas canvas;
    SlideModelPtr page = SlideModel::createDefault();
    std::shared_ptr<CountingObserver> observer = std::make_shared<CountingObserver>();
    int thumbnailRefreshes = 0;
    QList<std::optional<QRectF>> refreshedAreas;

    // One hook serves every page, so the lambda counts only calls for this one. It captures this
    // and must not outlive the struct.
    Attached()
    {
        canvas.show(page);
        canvas.notifier.addObserver(observer);
        SlideModel::setThumbnailRefresher([this](SlideModel &refreshed, const std::optional<QRectF> &area) {
            if (&refreshed == page.get()) {
                ++thumbnailRefreshes;
                refreshedAreas.append(area);
            }
        });
    }
    // Without the reset the static hook would keep a pointer to a destroyed Attached, and a later
    // test's page could call it.
    ~Attached() { SlideModel::setThumbnailRefresher({}); }

    // Appends straight to the page's list and raises the layer counts by hand, so the call log is
    // still empty when a test starts its own operation.
    XComponentList fill(const QList<int> &layers)
    {
        XComponentList boxes;
        for (int layer : layers) {
            boxes << makeBox(0, 0, 10, 10, layer);
            page->getElements().append(boxes.last());
            ++canvas.layerCounts[layer];
        }
        return boxes;
    }
};

} // namespace

TEST(AttachedPage, RemoveReenablesTheNotifierAndNotifiesOnce)
{
    Attached a;
    const XComponentList boxes = a.fill({0, 2, 2});
    a.canvas.notifier.setEnabled(false);

    // The index of the removed element comes back, and the one notification arrives although the
    // notifier was disabled just before.
    EXPECT_EQ(a.page->removeElement(boxes.at(1)), 1);
    EXPECT_TRUE(a.canvas.notifier.isEnabled());
    EXPECT_EQ(a.observer->arguments, QList<PageCanvas *>{&a.canvas});
    EXPECT_EQ(a.canvas.calls, (QStringList{"repaintAll", "countOutOf 2"}));
    EXPECT_EQ(a.canvas.layerCounts.value(2), 1);
    EXPECT_EQ(identities(a.page->getElements()), identities({boxes.at(0), boxes.at(2)}));

    // Not on the page: nothing at all.
    a.canvas.calls.clear();
    EXPECT_EQ(a.page->removeElement(boxes.at(1)), -2);
    EXPECT_TRUE(a.canvas.calls.isEmpty());
    EXPECT_EQ(a.observer->arguments.size(), 1);
}

TEST(AttachedPage, RemoveSeveralCountsEachOutOfItsLayer)
{
    Attached a;
    const XComponentList boxes = a.fill({0, 1, 1, 3});
    const auto foreign = makeBox(0, 0, 1, 1, 7);
    // The foreign box on layer 7 is skipped without a countOutOf entry, and the answer is still
    // true for the two that were removed.
    EXPECT_TRUE(a.page->removeElements({boxes.at(1), foreign, boxes.at(3)}));
    EXPECT_EQ(a.observer->arguments.size(), 1);
    EXPECT_EQ(a.canvas.calls, (QStringList{"repaintAll", "countOutOf 1", "countOutOf 3"}));
    EXPECT_EQ(identities(a.page->getElements()), identities({boxes.at(0), boxes.at(2)}));

    a.canvas.calls.clear();
    EXPECT_FALSE(a.page->removeElements({foreign}));
    EXPECT_TRUE(a.canvas.calls.isEmpty());
}

TEST(AttachedPage, InsertSeveralCountsSortsNotifiesAndRepaints)
{
    Attached a;
    const XComponentList boxes = a.fill({0, 2});
    const auto one = makeBox(0, 0, 1, 1, 1);
    const auto three = makeBox(0, 0, 1, 1, 3);
    a.canvas.notifier.setEnabled(false);
    // Counting runs in argument order, 3 before 1, and sorting follows. Index 0 does not decide
    // the final place: the layers do, giving 0, 1, 2, 3.
    EXPECT_TRUE(a.page->insertElements(0, {three, one}));
    EXPECT_EQ(a.canvas.calls, (QStringList{"countInto 3", "countInto 1", "sortElements", "repaintAll"}));
    EXPECT_EQ(a.observer->arguments, QList<PageCanvas *>{&a.canvas});
    EXPECT_EQ(identities(a.page->getElements()),
              identities({boxes.at(0), one, boxes.at(1), three}));
}

TEST(AttachedPage, SingleOperationsGoThroughTheCanvas)
{
    Attached a;
    a.canvas.currentLayer = 4;
    const auto added = makeBox(0, 0, 1, 1, 0);
    EXPECT_TRUE(a.page->addElement(added));
    EXPECT_EQ(added->getDepth(), 4);  // the canvas's current layer
    const auto kept = makeBox(0, 0, 1, 1, 2);
    EXPECT_TRUE(a.page->addElement(kept, true));
    EXPECT_EQ(kept->getDepth(), 2);
    // A null element does not reach the canvas: the log below holds just two addElement entries,
    // for added and kept.
    EXPECT_FALSE(a.page->addElement(nullptr));

    const auto inserted = makeBox(0, 0, 1, 1, 4);
    EXPECT_TRUE(a.page->insertElement(inserted, 0));
    const auto replacement = makeBox(0, 0, 1, 1, 4);
    EXPECT_TRUE(a.page->replaceElements({inserted}, {replacement}));
    EXPECT_TRUE(a.page->addElements({makeBox(0, 0, 1, 1, 9)}, true));
    EXPECT_EQ(a.canvas.calls.filter(QRegularExpression("^(add|insert|replace)")),
              (QStringList{"addElement", "addElement", "insertElement", "replaceElements", "addElements"}));
    // These are added, kept, replacement and the box on layer 9; inserted has given its place to
    // replacement.
    EXPECT_EQ(a.page->getElements().size(), 4);
    EXPECT_TRUE(a.page->getElements().contains(replacement));
}

TEST(AttachedPage, RepaintsAreMappedToTheViewAndRefreshTheThumbnail)
{
    Attached a;
    a.canvas.zoom = 2.0;
    a.canvas.origin = QPoint(10, 5);
    a.page->repaintArea(QRectF(0, 0, 10, 10));
    a.page->repaintRegion(QRectF(1.25, 0, 2.5, 1));
    const auto box = makeBox(20, 30, 5, 5);
    a.page->repaintElement(box);
    // A view rectangle is (page + origin) * zoom, rounded outwards. In the second, x runs from
    // (1.25 + 10) * 2 = 22.5 to (3.75 + 10) * 2 = 27.5, which widens to 22 and 28, so the width is
    // 6.
    EXPECT_EQ(a.canvas.repainted, (QList<QRect>{QRect(20, 10, 20, 20), QRect(22, 10, 6, 2), QRect(60, 70, 10, 10)}));
    EXPECT_EQ(a.thumbnailRefreshes, 3);
    // The thumbnail is told the page area: the element's with what it draws
    // beyond its outline.
    ASSERT_EQ(a.refreshedAreas.size(), 3);
    EXPECT_EQ(a.refreshedAreas[0], std::optional<QRectF>(QRectF(0, 0, 10, 10)));
    EXPECT_EQ(a.refreshedAreas[1], std::optional<QRectF>(QRectF(1.25, 0, 2.5, 1)));
    ASSERT_TRUE(a.refreshedAreas[2].has_value());
    EXPECT_TRUE(a.refreshedAreas[2]->contains(QRectF(20, 30, 5, 5)));

    a.canvas.calls.clear();
    a.page->repaintAll();
    a.page->refreshViews();
    EXPECT_EQ(a.canvas.calls, (QStringList{"repaintAll", "repaintAll"}));
    EXPECT_EQ(a.thumbnailRefreshes, 5);
    // All of it.
    EXPECT_FALSE(a.refreshedAreas[4].has_value());

    // Detached, only the thumbnail.
    a.page->setCanvas(nullptr);
    a.canvas.calls.clear();
    a.page->repaintArea(QRectF(0, 0, 1, 1));
    a.page->repaintElement(box);
    a.page->refreshViews();
    EXPECT_TRUE(a.canvas.calls.isEmpty());
    EXPECT_EQ(a.thumbnailRefreshes, 8);
}

TEST(AttachedPage, BackgroundAndDimensionChangesRefresh)
{
    Attached a;
    a.page->setBackground(nullptr);
    EXPECT_EQ(a.canvas.calls, QStringList{"repaintAll"});
    EXPECT_EQ(a.thumbnailRefreshes, 1);
    a.page->setDimension(QSize(100, 100));
    EXPECT_EQ(a.thumbnailRefreshes, 2);
    EXPECT_EQ(a.refreshedAreas, (QList<std::optional<QRectF>>{std::nullopt, std::nullopt}));
}
