/*
 * A random but repeatable series of edits, undos and redos runs against a page, and the result is
 * compared with a plain list of saved states after every step. Each edit changes the page first,
 * then passes its record to the manager and a snapshot to the history. The model follows the
 * manager's rules: a new edit cuts off the undone states, and the oldest state goes when the limit
 * is passed. At the end everything is undone and redone once more to check both ends of the
 * history.
 */
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoAtomFillPaint.h"
#include "xundo/UndoAtomLineStyle.h"
#include "xundo/UndoAtomOrderStep.h"
#include "xundo/UndoAtomTransform.h"
#include "xundo/UndoManager.h"

#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"

#include "RecordingObserver.h"
#include "UndoTestElements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// What the script can see of the document: the page's element list and the
// recorded properties of every element ever made (also those off the page).
struct Snapshot {
    struct Properties {
        QTransform transform;
        // Paints and strokes are compared by address and never dereferenced, so undo must bring
        // back the same object and not an equal one.
        const void *fill;
        float fillOpacity;
        const void *stroke;
        const void *lineStyle;
        // The comparison is exact even for the float, which holds because undo puts a stored value
        // back and computes nothing.
        bool operator==(const Properties &) const = default;
    };
    XComponentList page;
    QList<Properties> elements;

    // Elements made after the expected state was taken are not compared.
    bool matches(const Snapshot &expected) const
    {
        // The size test must come first, since std::equal reads as many entries from this list as
        // the expected one has.
        return page == expected.page && elements.size() >= expected.elements.size() &&
               std::equal(expected.elements.cbegin(), expected.elements.cend(), elements.cbegin());
    }
};

class UndoScript
{
public:
    explicit UndoScript(unsigned seed) : random(seed) {}

    void run(int steps)
    {
        // The starting state is saved too, so the history is always one longer than the number of
        // records, and current equals the number of possible undos.
        history << snapshot();
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(step);
            switch (pick(8)) {
            case 0: create(); break;
            case 1: erase(); break;
            case 2: transform(); break;
            case 3: fill(); break;
            case 4: lineStyle(); break;
            case 5: orderStep(); break;
            case 6: undo(); break;
            default: redo(); break;
            }
            ASSERT_EQ(manager.canUndo(), current > 0);
            ASSERT_EQ(manager.canRedo(), current < history.size() - 1);
            ASSERT_TRUE(snapshot().matches(history.at(current)));
        }
        while (manager.canUndo())
            manager.undo();
        // After trimming, the first entry is the oldest state that can still be reached, which
        // need not be the empty page.
        EXPECT_TRUE(snapshot().matches(history.first()));
        while (manager.canRedo())
            manager.redo();
        EXPECT_TRUE(snapshot().matches(history.last()));
    }

private:
    // Gives 0 to n - 1 and needs n of at least 1, which is why the edits that pick an element
    // return early on an empty page.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    XComponentPtr anyOnPage() { return page->elements.at(pick(int(page->elements.size()))); }

    void record(const UndoAtomPtr &atom)
    {
        manager.addEdit(atom);
        // Drops the states that were undone. With 5 states and current at 2, 3 remain, the new one
        // makes 4 and current becomes 3.
        history.resize(current + 1);
        history << snapshot();
        ++current;
        // A full undo list of 30 records spans 31 states. At 32 the first is removed, and current
        // drops from 31 to 30 because all indexes shift by one.
        if (history.size() > UndoManager::limit + 1) {
            history.removeFirst();
            --current;
        }
    }

    void create()
    {
        auto e = UndoTestShape::rectangle(pick(100), pick(100), 1 + pick(20), 1 + pick(20));
        all << e;
        page->elements << e;
        record(std::make_shared<UndoAtomCreate>(page, e));
    }
    void erase()
    {
        if (page->elements.isEmpty())
            return;
        const int index = pick(int(page->elements.size()));
        const XComponentPtr e = page->elements.takeAt(index);
        record(std::make_shared<UndoAtomDelete>(index, page, e));
    }
    void transform()
    {
        if (page->elements.isEmpty())
            return;
        const XComponentPtr e = anyOnPage();
        // The copy keeps the old transform for the factory, so it must be made before the move.
        // The shift ranges from -25 to 24 on each axis, and a zero shift is recorded as well.
        const XComponentPtr copy = e->clone();
        e->translate(pick(50) - 25, pick(50) - 25);
        record(UndoAtomTransform::create(page, copy, e));
    }
    void fill()
    {
        if (page->elements.isEmpty())
            return;
        const XComponentPtr e = anyOnPage();
        const XComponentPtr copy = e->clone();
        e->setFillPaint(std::make_shared<ColorPaintAgent>(QColor::fromRgb(pick(256), pick(256), pick(256))));
        e->setFillOpacity(float(pick(11)) / 10.0f);
        record(UndoAtomFillPaint::create(page, copy, e));
    }
    void lineStyle()
    {
        if (page->elements.isEmpty())
            return;
        const XComponentPtr e = anyOnPage();
        const XComponentPtr copy = e->clone();
        e->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(float(1 + pick(5)))));
        record(UndoAtomLineStyle::create(page, copy, e));
    }
    void orderStep()
    {
        if (page->elements.size() < 2)
            return;
        const int from = pick(int(page->elements.size()));
        // The target is picked before the element is taken out. With 3 elements it can be 2, which
        // after the removal is the end of the list and still a valid place to insert.
        const int to = pick(int(page->elements.size()));
        const XComponentPtr e = page->elements.takeAt(from);
        page->elements.insert(to, e);
        // The record takes the present index first and the former one second. Both may be equal,
        // which gives a step that changes nothing.
        record(std::make_shared<UndoAtomOrderStep>(page, to, from, e));
    }
    void undo()
    {
        manager.undo();
        // The manager ignores an undo with nothing to undo, so the model must stay at 0 as well.
        if (current > 0)
            --current;
    }
    void redo()
    {
        manager.redo();
        if (current < history.size() - 1)
            ++current;
    }

    Snapshot snapshot() const
    {
        Snapshot s;
        s.page = page->elements;
        // Goes through every element made, in order of creation, so an entry keeps its index even
        // while its element is off the page.
        for (const XComponentPtr &e : all) {
            s.elements << Snapshot::Properties{e->getTransform(), e->getFillPaint().get(), e->getFillOpacity(),
                                               e->getStrokePaint().get(), e->getLineStyle().get()};
        }
        return s;
    }

    std::mt19937 random;
    std::shared_ptr<RecordingObserver> page = std::make_shared<RecordingObserver>();
    UndoManager manager;
    // Every element made, so that none is freed and its address reused.
    XComponentList all;
    QList<Snapshot> history;
    // Index into history of the state the page should be in now; later entries are the ones redo
    // can reach.
    qsizetype current = 0;
};

TEST(UndoScriptTest, RandomEditsUndoAndRedoAgainstAReferenceModel)
{
    // The seeds are fixed so that a failure can be repeated, and 200 steps leave room to pass the
    // limit of 30 records.
    for (unsigned seed : {1u, 7u, 2024u, 99991u}) {
        SCOPED_TRACE(seed);
        UndoScript script(seed);
        script.run(200);
    }
}

} // namespace
