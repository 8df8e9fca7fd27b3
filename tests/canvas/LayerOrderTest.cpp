#include "CanvasTestSupport.h"

#include "gui/Layer.h"
#include "page/LayerComparator.h"
#include "util/Random48.h"
#include "xundo/UndoAtomAddObjects.h"
#include "xundo/UndoAtomRemoveObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// One change of a page's element list. Positions name elements of the
// expected list at the time of the step (taken modulo its size).
struct Step
{
    enum Kind { Add, Insert, AddBatch, InsertBatch, Remove, RemoveBatch, UndoRemoval, RedoRemoval, AddAgain };
    Kind kind;
    QList<int> layers = {};
    int index = 0;
    QList<int> positions = {};
};

// The order every page must keep: the list as changed by plain appends and
// inserts, then stably sorted by layer.
class ReferenceOrder
{
public:
    XComponentList list;

    void append(const XComponentList &elements)
    {
        list.append(elements);
        sort();
    }
    void insert(int index, const XComponentList &elements)
    {
        qsizetype at = std::clamp<qsizetype>(index, 0, list.size());
        for (const XComponentPtr &element : elements)
            list.insert(at++, element);
        sort();
    }
    void remove(const XComponentList &elements)
    {
        for (const XComponentPtr &element : elements)
            list.removeAll(element);
    }

private:
    void sort() { std::stable_sort(list.begin(), list.end(), LayerComparator()); }
};

XComponentList boxesOn(const QList<int> &layers)
{
    XComponentList boxes;
    for (int layer : layers)
        boxes.append(makeBox(0, 0, 4, 4, layer));
    return boxes;
}

// The elements at the positions, each once.
XComponentList at(const XComponentList &list, const QList<int> &positions)
{
    XComponentList picked;
    for (int position : positions) {
        if (!list.isEmpty() && !picked.contains(list.at(position % list.size())))
            picked.append(list.at(position % list.size()));
    }
    return picked;
}


// Runs the steps on `page` (detached or shown by a canvas) and checks its
// list against the reference after each one; `check` adds what the
// attached form must also keep.
void runSteps(const SlideModelPtr &page, const QList<Step> &steps, const std::function<void()> &check = {})
{
    ReferenceOrder expected;
    std::vector<std::shared_ptr<UndoAtomRemoveObjects>> removals;
    std::vector<std::shared_ptr<UndoAtomRemoveObjects>> undone;
    int number = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << number++ << " kind " << step.kind);
        switch (step.kind) {
        case Step::Add:
            for (const XComponentPtr &box : boxesOn(step.layers)) {
                ASSERT_TRUE(page->addElement(box, true));
                expected.append({box});
            }
            break;
        case Step::Insert:
            for (const XComponentPtr &box : boxesOn(step.layers)) {
                ASSERT_TRUE(page->insertElement(box, step.index));
                expected.insert(step.index, {box});
            }
            break;
        case Step::AddBatch: {
            const XComponentList boxes = boxesOn(step.layers);
            page->addElements(boxes, true);
            expected.append(boxes);
            break;
        }
        case Step::InsertBatch: {
            const XComponentList boxes = boxesOn(step.layers);
            page->insertElements(step.index, boxes);
            expected.insert(step.index, boxes);
            break;
        }
        case Step::Remove:
            for (const XComponentPtr &element : at(expected.list, step.positions)) {
                const int index = int(expected.list.indexOf(element));
                EXPECT_EQ(page->removeElement(element), index);
                expected.remove({element});
            }
            break;
        case Step::RemoveBatch: {
            const XComponentList leaving = at(expected.list, step.positions);
            EXPECT_EQ(page->removeElements(leaving), !leaving.isEmpty());
            expected.remove(leaving);
            // The record of the change, for undoing and redoing it.
            removals.push_back(std::make_shared<UndoAtomRemoveObjects>(page, leaving));
            break;
        }
        case Step::UndoRemoval:
            if (!removals.empty()) {
                removals.back()->undo();
                expected.append(removals.back()->getElements());
                undone.push_back(removals.back());
                removals.pop_back();
            }
            break;
        case Step::RedoRemoval:
            if (!undone.empty()) {
                undone.back()->redo();
                expected.remove(undone.back()->getElements());
                undone.pop_back();
            }
            break;
        case Step::AddAgain:
            for (const XComponentPtr &element : at(expected.list, step.positions))
                EXPECT_FALSE(page->addElement(element, true));
            break;
        }
        ASSERT_EQ(identities(page->getElements()), identities(expected.list));
        for (const XComponentPtr &element : expected.list)
            ASSERT_TRUE(page->containsElement(element));
        for (const auto &record : removals) {
            for (const XComponentPtr &element : record->getElements())
                ASSERT_FALSE(page->containsElement(element));
        }
        if (check)
            check();
    }
}

// The hand-made cases, then a long seeded script of every kind of step.
QList<QList<Step>> scripts()
{
    QList<QList<Step>> all = {
        // Equal layers keep their order of arrival; a lower layer goes before.
        {{Step::Add, {0, 0, 1, 1, 0, 2, 1, 0}}},
        // Inserts inside, before and after a layer's run, and beyond the ends.
        {{Step::Add, {0, 1, 1, 2}},
         {Step::Insert, {1}, 0},
         {Step::Insert, {1}, 2},
         {Step::Insert, {1}, 99},
         {Step::Insert, {0}, -5},
         {Step::Insert, {2}, 1},
         {Step::Insert, {1}, 4}},
        // Batches of mixed layers merge stably with what is there.
        {{Step::AddBatch, {2, 0, 1, 0, 2}},
         {Step::AddBatch, {1, 1, 0, 3, 0}},
         {Step::InsertBatch, {0, 2, 1, 0}, 3},
         {Step::InsertBatch, {3, 3}, 0},
         {Step::InsertBatch, {}, 2}},
        // Removals, batch removals and their undo and redo; an element on the
        // page cannot be added twice.
        {{Step::AddBatch, {0, 1, 2, 1, 0, 2, 1}},
         {Step::Remove, {}, 0, {2}},
         {Step::RemoveBatch, {}, 0, {0, 3, 3}},
         {Step::AddAgain, {}, 0, {0, 1}},
         {Step::UndoRemoval},
         {Step::RedoRemoval},
         {Step::UndoRemoval},
         {Step::Add, {1}},
         {Step::Remove, {}, 0, {0, 0, 0}}},
    };
    Random48 random(107);
    QList<Step> mixed;
    for (int i = 0; i < 300; ++i) {
        QList<int> layers;
        for (int n = 1 + random.nextInt(4); n > 0; --n)
            layers.append(random.nextInt(5) - 1);
        const int kind = random.nextInt(9);
        mixed.append({Step::Kind(kind), layers, random.nextInt(40) - 5, {random.nextInt(50), random.nextInt(50)}});
    }
    all.append(mixed);
    return all;
}

} // namespace

TEST(LayerOrder, ADetachedPageKeepsTheOrderOfAStableSortByLayer)
{
    for (const QList<Step> &steps : scripts())
        runSteps(std::make_shared<SlideModel>(QSize(200, 200)), steps);
}

TEST(LayerOrder, AShownPageKeepsTheOrderAndTheLayerCounts)
{
    for (const QList<Step> &steps : scripts()) {
        CanvasPanel canvas(std::make_shared<SlideModel>(QSize(200, 200)));
        const SlideModelPtr page = canvas.getPage();
        runSteps(page, steps, [&] {
            std::map<int, int> counts;
            for (const XComponentPtr &element : std::as_const(*page).getElements())
                ++counts[element->getDepth()];
            for (const auto &[layer, count] : counts)
                ASSERT_NE(canvas.getLayer(layer), nullptr) << layer;
            for (int layer : canvas.getLayerNumbers())
                EXPECT_EQ(canvas.getLayer(layer)->getCount(), counts[layer]) << layer;
            EXPECT_EQ(identities(canvas.getPaintList()), identities(std::as_const(*page).getElements()));
        });
    }
}

TEST(LayerOrder, ChangingTheListDirectlyIsSeenByTheNextChange)
{
    auto page = std::make_shared<SlideModel>(QSize(200, 200));
    const XComponentList boxes = boxesOn({2, 0, 1});
    // Out of order and unknown to the page until it looks again.
    page->getElements() = boxes;
    EXPECT_TRUE(page->containsElement(boxes.at(0)));
    const XComponentPtr added = makeBox(0, 0, 4, 4, 1);
    ASSERT_TRUE(page->addElement(added));
    EXPECT_EQ(identities(page->getElements()),
              identities({boxes.at(1), boxes.at(2), added, boxes.at(0)}));
    page->getElements().removeAt(0);
    EXPECT_FALSE(page->containsElement(boxes.at(1)));
    EXPECT_FALSE(page->addElement(added));
}
