/*
 * Exercises adding, inserting, removing and replacing objects on a canvas, and checks that the
 * object list, the paint list, the count kept for each layer and the notifications stay in step.
 * The list is ordered by layer, so several tests read the final order rather than the index that
 * was asked for. Tests that also watch notifications use a canvas with three observers writing
 * into one shared log. Its fill helper seeds the objects and then empties that log, so what a test
 * finds there comes from the change under test alone.
 */
#include "CanvasTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The observers write into the log, so it has to be declared before them: members are built in the
// order of declaration, and each observer receives the log when it is constructed.
struct ObservedCanvas : CanvasFixture {
    QStringList log;
    std::shared_ptr<NamedObserver> first = std::make_shared<NamedObserver>(QStringLiteral("A"), log);
    std::shared_ptr<NamedObserver> second = std::make_shared<NamedObserver>(QStringLiteral("B"), log);
    std::shared_ptr<NamedObserver> third = std::make_shared<NamedObserver>(QStringLiteral("C"), log);

    // Registration runs A, B, C while delivery runs the other way round, so one notification reads
    // C, B, A in the log and adds three entries.
    ObservedCanvas()
    {
        canvas->getNotifier().addObserver(first);
        canvas->getNotifier().addObserver(second);
        canvas->getNotifier().addObserver(third);
    }

    // Objects on the given layers, added keeping their layers; the log is
    // cleared afterwards.
    XComponentList fill(const QList<int> &layers)
    {
        XComponentList boxes;
        for (int layer : layers) {
            boxes << makeBox(0, 0, 10, 10, layer);
            // Passing true keeps the layer given to makeBox. Without it the boxes would land on
            // the active or solo layer and the layers asked for would be lost.
            EXPECT_TRUE(canvas->addObject(boxes.last(), true));
        }
        // Each add has notified all three observers, so the log would otherwise start with three
        // entries per box.
        log.clear();
        return boxes;
    }

    // Gives -1 for a layer that does not exist, which keeps it apart from an existing layer that
    // holds no objects and gives 0.
    int count(int layer) { return canvas->getLayer(layer) ? canvas->getLayer(layer)->getCount() : -1; }
};

} // namespace

TEST(CanvasObjects, AddedObjectTakesTheSoloLayerElseTheActiveOneUnlessItKeepsItsOwn)
{
    struct Case {
        int solo;
        bool keepLayer;
        int ownLayer;
        int expected;
    };
    // The own layer never matches the expected one by accident in the rows that do not keep it:
    // own layer 3 becomes 0, the active layer, or 5, the solo layer. In the third row keeping the
    // layer wins even over solo layer 5.
    const Case cases[] = {
        {CanvasPanel::NO_SOLO_LAYER, false, 3, 0},
        {5, false, 3, 5},
        {5, true, 3, 3},
        {CanvasPanel::NO_SOLO_LAYER, true, 7, 7},
    };
    for (const Case &c : cases) {
        // A new canvas per case keeps the count at exactly 1 and stops a solo layer from reaching
        // the next case.
        CanvasFixture f;
        if (c.solo != CanvasPanel::NO_SOLO_LAYER)
            f.canvas->setSoloLayer(c.solo);
        const auto box = makeBox(0, 0, 10, 10, c.ownLayer);
        EXPECT_TRUE(f.canvas->addObject(box, c.keepLayer));
        EXPECT_EQ(box->getDepth(), c.expected) << "solo " << c.solo << " keep " << c.keepLayer;
        // Stops the test here if the layer was not created, because the next line dereferences it.
        ASSERT_NE(f.canvas->getLayer(c.expected), nullptr);
        EXPECT_EQ(f.canvas->getLayer(c.expected)->getCount(), 1);
        EXPECT_TRUE(f.canvas->containsObject(box));
    }
}

TEST(CanvasObjects, AddingAnObjectTwiceOrNullChangesNothing)
{
    ObservedCanvas f;
    const XComponentList boxes = f.fill({0, 2});
    // This call does not ask to keep the layer, so carrying it out would move the box from layer 2
    // to active layer 0. The depth of 2 checked below shows that the refusal leaves the object
    // itself alone too.
    EXPECT_FALSE(f.canvas->addObject(boxes.at(1)));
    EXPECT_FALSE(f.canvas->addObject(nullptr));
    EXPECT_FALSE(f.canvas->addObjectAt(boxes.at(0), 0));
    EXPECT_EQ(boxes.at(1)->getDepth(), 2);
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities(boxes));
    EXPECT_EQ(f.count(2), 1);
    EXPECT_TRUE(f.log.isEmpty());
}

TEST(CanvasObjects, InsertedObjectEndsInItsLayersRunWhateverTheIndex)
{
    CanvasFixture f;
    // Inserting into an empty list at an index beyond it still works.
    const auto lone = makeBox(0, 0, 1, 1, 3);
    // Unlike addObject, addObjectAt leaves the object on its own layer without being told to,
    // hence depth 3 rather than the active layer 0.
    EXPECT_TRUE(f.canvas->addObjectAt(lone, 5));
    EXPECT_EQ(f.canvas->indexOfObject(lone), 0);
    EXPECT_EQ(lone->getDepth(), 3);
    // Empties the list again, so that the count of 4 for layer 3 at the end is made up of the four
    // boxes added from here on.
    f.canvas->removeObject(lone);

    XComponentList boxes;
    for (int layer : {0, 3, 3, 5}) {
        boxes << makeBox(0, 0, 1, 1, layer);
        f.canvas->addObject(boxes.last(), true);
    }
    const auto front = makeBox(0, 0, 1, 1, 3);
    // The boxes of layer 3 stand at indexes 1 and 2. Index -5 lies before that run, so the new box
    // goes to its front at index 1. Index 99 lies behind it, so the next one goes to its end at
    // index 4, still ahead of the box on layer 5.
    EXPECT_TRUE(f.canvas->addObjectAt(front, -5));
    const auto back = makeBox(0, 0, 1, 1, 3);
    EXPECT_TRUE(f.canvas->addObjectAt(back, 99));
    EXPECT_EQ(identities(f.canvas->getObjectList()),
              identities({boxes.at(0), front, boxes.at(1), boxes.at(2), back, boxes.at(3)}));
    EXPECT_EQ(f.canvas->getLayer(3)->getCount(), 4);
}

TEST(CanvasObjects, InsertingSeveralClampsTheIndexAndSkipsWhatIsThere)
{
    ObservedCanvas f;
    const XComponentList boxes = f.fill({0, 1});
    const auto a = makeBox(0, 0, 1, 1, 1);
    const auto b = makeBox(0, 0, 1, 1, 0);
    // Index -3 counts as 0, and the null and the box already present are skipped. That puts a, b
    // in front of the old boxes, with layers 1, 0, 0, 1. Ordering by layer without disturbing
    // equal layers then gives b, boxes 0, a, boxes 1.
    EXPECT_TRUE(f.canvas->insertObjects(-3, {a, nullptr, boxes.at(0), b}));
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities({b, boxes.at(0), a, boxes.at(1)}));
    EXPECT_EQ(f.count(0), 2);
    EXPECT_EQ(f.count(1), 2);
    // Two objects went in but there was one notification, which makes three entries for three
    // observers.
    EXPECT_EQ(f.log.size(), 3);

    const auto c = makeBox(0, 0, 1, 1, 1);
    EXPECT_TRUE(f.canvas->insertObjects(99, {c}));
    EXPECT_EQ(f.canvas->indexOfObject(c), 4);
    // Nothing in this list can be inserted, as c is already on the page and the other entry is
    // null, so the result is false.
    EXPECT_FALSE(f.canvas->insertObjects(0, {c, nullptr}));
}

TEST(CanvasObjects, AddingSeveralAppliesTheLayerRuleToEach)
{
    CanvasFixture f;
    f.canvas->setSoloLayer(4);
    const auto a = makeBox(0, 0, 1, 1, 1);
    const auto b = makeBox(0, 0, 1, 1, 2);
    // The second a is a duplicate within the same call. It is skipped like the null, so layer 4
    // counts 2 and not 3.
    EXPECT_TRUE(f.canvas->addObjects({a, b, a, nullptr}));
    EXPECT_EQ(a->getDepth(), 4);
    EXPECT_EQ(b->getDepth(), 4);
    EXPECT_EQ(f.canvas->getLayer(4)->getCount(), 2);
    EXPECT_EQ(f.canvas->getObjectList().size(), 2);
    EXPECT_FALSE(f.canvas->addObjects({a, b}));

    const auto kept = makeBox(0, 0, 1, 1, 9);
    // Keeping the layer applies to the list form as well and beats solo layer 4, which is still
    // set.
    EXPECT_TRUE(f.canvas->addObjects({kept}, true));
    EXPECT_EQ(kept->getDepth(), 9);
}

TEST(CanvasObjects, RemovingGivesTheIndexOrMinusTwoAndCountsOut)
{
    ObservedCanvas f;
    const XComponentList boxes = f.fill({0, 3, 3});
    // This box has never been added. It sits on layer 3, so counting it out by mistake would show
    // up in the count checked below.
    EXPECT_EQ(f.canvas->removeObject(makeBox(0, 0, 1, 1, 3)), -2);
    EXPECT_EQ(f.canvas->removeObject(nullptr), -2);
    EXPECT_TRUE(f.log.isEmpty());
    // The result is the index the object had before it was removed, here the last of 0 to 2.
    EXPECT_EQ(f.canvas->removeObject(boxes.at(2)), 2);
    EXPECT_EQ(f.count(3), 1);
    EXPECT_EQ(f.canvas->getPaintList().size(), 2);
    EXPECT_EQ(f.log.size(), 3);
}

TEST(CanvasObjects, RemovingSeveralCountsOutOnlyWhatWasOnThePage)
{
    ObservedCanvas f;
    const XComponentList boxes = f.fill({0, 3, 3});
    const auto foreign = makeBox(0, 0, 1, 1, 3);
    // One object found is enough for true. The foreign box also names layer 3, but that layer must
    // go only from 2 to 1, since the box was never counted in.
    EXPECT_TRUE(f.canvas->removeObjects({boxes.at(1), foreign, nullptr}));
    EXPECT_EQ(f.count(3), 1);
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities({boxes.at(0), boxes.at(2)}));
    EXPECT_EQ(identities(f.canvas->getPaintList()), identities({boxes.at(0), boxes.at(2)}));
    EXPECT_EQ(f.log.size(), 3);

    f.log.clear();
    EXPECT_FALSE(f.canvas->removeObjects({foreign}));
    EXPECT_EQ(f.count(3), 1);
    EXPECT_TRUE(f.log.isEmpty());
}

TEST(CanvasObjects, ReplacingKeepsTheIndexAndTheCounts)
{
    ObservedCanvas f;
    const XComponentList boxes = f.fill({0, 2, 2});
    // It is on the same layer as the box it replaces, so ordering by layer cannot move it away
    // from index 1.
    const auto replacement = makeBox(0, 0, 1, 1, 2);
    EXPECT_TRUE(f.canvas->replaceObject(boxes.at(1), replacement));
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities({boxes.at(0), replacement, boxes.at(2)}));
    EXPECT_EQ(identities(f.canvas->getPaintList()), identities(f.canvas->getObjectList()));
    EXPECT_EQ(f.count(0), 1);
    EXPECT_EQ(f.count(2), 2);
    EXPECT_EQ(f.log.size(), 3);

    f.log.clear();
    EXPECT_FALSE(f.canvas->replaceObject(boxes.at(1), makeBox(0, 0, 1, 1)));  // no longer there
    EXPECT_FALSE(f.canvas->replaceObject(boxes.at(0), nullptr));
    EXPECT_FALSE(f.canvas->replaceObject(boxes.at(0), boxes.at(2)));  // would stand twice
    EXPECT_TRUE(f.log.isEmpty());
}

TEST(CanvasObjects, AReplacementOnAnotherLayerTakesItsCountAlong)
{
    CanvasFixture f;
    const auto old = makeBox(0, 0, 1, 1, 3);
    const auto top = makeBox(0, 0, 1, 1, 5);
    f.canvas->addObject(old, true);
    f.canvas->addObject(top, true);
    // Layer 8 is above the other box's layer 5, so the replacement cannot keep index 0 and moves
    // behind it.
    const auto replacement = makeBox(0, 0, 1, 1, 8);
    EXPECT_TRUE(f.canvas->replaceObject(old, replacement));
    // The layer stays in existence when its last object leaves, so it can still be asked for its
    // count of 0.
    EXPECT_EQ(f.canvas->getLayer(3)->getCount(), 0);
    ASSERT_NE(f.canvas->getLayer(8), nullptr);
    EXPECT_EQ(f.canvas->getLayer(8)->getCount(), 1);
    // Sorted onto its layer and painted.
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities({top, replacement}));
    EXPECT_EQ(identities(f.canvas->getPaintList()), identities({top, replacement}));
}

TEST(CanvasObjects, ReplacingSeveralPairsThemUpAndRefusesUnequalLists)
{
    ObservedCanvas f;
    const XComponentList boxes = f.fill({0, 1, 1});
    const auto x = makeBox(0, 0, 1, 1, 1);
    // Two objects against one replacement are refused before any pair is handled, so even the
    // first, complete pair changes nothing.
    EXPECT_FALSE(f.canvas->replaceObjects({boxes.at(0), boxes.at(1)}, {x}));
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities(boxes));
    EXPECT_TRUE(f.log.isEmpty());

    const auto foreign = makeBox(0, 0, 1, 1, 1);
    // The pairs are handled one by one: boxes 1 becomes x, the foreign box is not on the page and
    // is passed over, and boxes 2 is paired with null and so is removed. replaceObject, in
    // contrast, refuses a null replacement.
    EXPECT_TRUE(f.canvas->replaceObjects({boxes.at(1), foreign, boxes.at(2)}, {x, makeBox(0, 0, 1, 1), nullptr}));
    EXPECT_EQ(identities(f.canvas->getObjectList()), identities({boxes.at(0), x}));
    EXPECT_EQ(f.count(1), 1);
    EXPECT_EQ(f.log.size(), 3);
}

TEST(CanvasObjects, EverySuccessfulChangeNotifiesOnceLastRegisteredFirst)
{
    ObservedCanvas f;
    const XComponentList boxes = f.fill({0, 1, 2});
    // The steps share one canvas and run in this order. The single removal takes boxes 0 and the
    // next one takes the remaining two, while the replacements look up the first object only when
    // they run.
    const std::function<void()> changes[] = {
        [&] { f.canvas->addObject(makeBox(0, 0, 1, 1)); },
        [&] { f.canvas->addObjectAt(makeBox(0, 0, 1, 1), 1); },
        [&] { f.canvas->addObjects({makeBox(0, 0, 1, 1), makeBox(0, 0, 1, 1)}); },
        [&] { f.canvas->insertObjects(0, {makeBox(0, 0, 1, 1), makeBox(0, 0, 1, 1)}); },
        [&] { f.canvas->removeObject(boxes.at(0)); },
        [&] { f.canvas->removeObjects({boxes.at(1), boxes.at(2)}); },
        [&] { f.canvas->replaceObject(f.canvas->getObjectList().at(0), makeBox(0, 0, 1, 1)); },
        [&] { f.canvas->replaceObjects({f.canvas->getObjectList().at(0)}, {makeBox(0, 0, 1, 1)}); },
    };
    int step = 0;
    for (const auto &change : changes) {
        f.log.clear();
        // With notification switched off beforehand, the three entries also show that each change
        // has switched it back on by the time it notifies.
        f.canvas->getNotifier().setEnabled(false);  // the tail enables it again
        change();
        EXPECT_EQ(f.log, (QStringList{"C", "B", "A"})) << "change " << step;
        EXPECT_EQ(f.third->lastArgument, f.canvas.get());
        ++step;
    }
}

TEST(CanvasObjects, FireStateChangedNotifiesOnlyWhenEnabling)
{
    ObservedCanvas f;
    // Passing false switches notification off and tells nobody; passing true below switches it on
    // and notifies in the same call.
    f.canvas->fireStateChanged(false);
    EXPECT_FALSE(f.canvas->getNotifier().isEnabled());
    f.canvas->pageSizeChanged();  // notifies only while enabled
    EXPECT_TRUE(f.log.isEmpty());
    f.canvas->fireStateChanged(true);
    EXPECT_EQ(f.log, (QStringList{"C", "B", "A"}));
    f.log.clear();
    f.canvas->pageSizeChanged();
    EXPECT_EQ(f.log.size(), 3);
}

TEST(CanvasObjects, TheTooltipIsSetAtOneObjectAndRemovedAtFour)
{
    const QString tip = QStringLiteral(
        "<html> right click on any object for accessory tools menu <br> refer to the message bar for dynamic "
        "information ");
    CanvasFixture f;
    EXPECT_TRUE(f.canvas->toolTip().isEmpty());
    // Entry n holds the tooltip after n + 1 objects: the text for one to three, and none for four
    // and five.
    const QStringList expected = {tip, tip, tip, QString(), QString()};
    for (int n = 0; n < expected.size(); ++n) {
        f.canvas->addObject(makeBox(0, 0, 1, 1));
        EXPECT_EQ(f.canvas->toolTip(), expected.at(n)) << (n + 1) << " objects";
    }
    // Down to one again: set again.
    while (f.canvas->getObjectList().size() > 1)
        f.canvas->removeObject(f.canvas->getObjectList().last());
    f.canvas->refreshElements();
    EXPECT_EQ(f.canvas->toolTip(), tip);
}

TEST(CanvasObjects, EveryChangePreparesTheObjectsForPainting)
{
    CanvasFixture f;
    const auto box = makeCountingBox(0, 0, 10, 10);
    f.canvas->addObject(box);
    const int afterAdd = box->preparations;
    // Only a lower bound is checked for adding, whereas the zoom change must prepare the object
    // exactly once more.
    EXPECT_GE(afterAdd, 1);
    f.canvas->setZoom(2.0f);
    EXPECT_EQ(box->preparations, afterAdd + 1);
}

TEST(CanvasObjects, AnAttachedPageRoutesItsElementOperationsThroughTheCanvas)
{
    CanvasFixture f;
    const auto a = makeBox(0, 0, 10, 10, 6);
    EXPECT_TRUE(f.page->addElement(a));
    EXPECT_EQ(a->getDepth(), 0);  // the active layer
    const auto b = makeBox(0, 0, 10, 10, 4);
    // Inserting keeps layer 4, while addElement above moved its box from layer 6 to the active
    // one. Although index 0 is asked for, b ends behind a because of its higher layer.
    EXPECT_TRUE(f.page->insertElements(0, {b}));
    ASSERT_NE(f.canvas->getLayer(4), nullptr);
    EXPECT_EQ(f.canvas->getLayer(4)->getCount(), 1);
    EXPECT_EQ(identities(f.canvas->getPaintList()), identities({a, b}));

    EXPECT_EQ(f.page->removeElement(a), 0);
    EXPECT_EQ(f.canvas->getLayer(0)->getCount(), 0);
    EXPECT_EQ(identities(f.canvas->getPaintList()), identities({b}));
    EXPECT_TRUE(f.page->removeElements({b}));
    EXPECT_TRUE(f.canvas->getPaintList().isEmpty());
    EXPECT_EQ(f.canvas->getLayer(4)->getCount(), 0);
}

TEST(CanvasObjects, ArgumentsMayBeThePagesOwnListOrItsEntries)
{
    CanvasFixture f;
    for (int layer : {0, 2, 2, 5})
        f.canvas->addObject(makeBox(0, 0, 1, 1, layer), true);
    // This is a reference to the live list, so the calls below are handed entries, or the whole
    // list, that they change themselves. An operation that went on reading its argument after the
    // first change would meet shifted or vanished entries.
    XComponentList &list = f.canvas->getObjectList();

    EXPECT_EQ(f.canvas->removeObject(list.last()), 3);
    EXPECT_EQ(f.canvas->getLayer(5)->getCount(), 0);

    const auto replacement = makeBox(0, 0, 1, 1, 7);
    // The first entry moves from layer 0 to layer 7 and thus to the end of the list while it is
    // also the argument.
    EXPECT_TRUE(f.canvas->replaceObject(list.first(), replacement));
    EXPECT_EQ(f.canvas->getLayer(0)->getCount(), 0);
    EXPECT_EQ(f.canvas->getLayer(7)->getCount(), 1);

    EXPECT_FALSE(f.canvas->insertObjects(0, list));
    EXPECT_FALSE(f.canvas->addObjects(list));
    EXPECT_EQ(list.size(), 3);

    // The list shrinks while it names what has to be removed. An object passed over on the way
    // would leave the list or a layer count above zero.
    EXPECT_TRUE(f.canvas->removeObjects(list));
    EXPECT_TRUE(list.isEmpty());
    for (int layer : f.canvas->getLayerNumbers())
        EXPECT_EQ(f.canvas->getLayer(layer)->getCount(), 0) << layer;
}
