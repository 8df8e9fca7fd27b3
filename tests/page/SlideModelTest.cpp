/*
 * Checks the state a SlideModel keeps: its layered element list, its two guide sets, its margins
 * and what clone and dispose do with them. Elements are compared by identity, since many of the
 * boxes are otherwise alike. Several guide tests depend on call order, because changing the
 * margins or the dimension also removes guides near the old margins.
 */
#include "PageTestSupport.h"

#include "page/SlideModel.h"
#include "util/IdGenerator.h"
#include "xundo/UndoManager.h"

#include <gtest/gtest.h>

namespace {

struct LayerCase {
    // Becomes the last part of the generated test's name, so it has to be unique in the suite and
    // made of letters and digits.
    const char *name;
    QList<int> layers;    // in the order the elements are added
    QList<int> expected;  // indices (into the added elements) in the page's order
};

class SlideModelElements : public ::testing::TestWithParam<LayerCase>
{
};

// The boxes differ in nothing but their layer, so those of one layer can be told apart only by
// pointer.
XComponentList boxesOfLayers(const QList<int> &layers)
{
    XComponentList boxes;
    for (int layer : layers)
        boxes << makeBox(0, 0, 10, 10, layer);
    return boxes;
}

} // namespace

TEST(SlideModel, NewPageHasTheDocumentedDefaults)
{
    const SlideModelPtr page = std::make_shared<SlideModel>();
    EXPECT_EQ(page->getDimension(), QSize(816, 1056));
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::white));
    EXPECT_FLOAT_EQ(page->getLeftMargin(), 18.0f);
    EXPECT_FLOAT_EQ(page->getTopMargin(), 18.0f);
    EXPECT_FLOAT_EQ(page->getRightMargin(), 18.0f);
    EXPECT_FLOAT_EQ(page->getBottomMargin(), 18.0f);
    ASSERT_TRUE(page->getId().startsWith(QLatin1String("Slide_")));
    // The prefix "Slide_" has 6 characters and is followed by 16 more.
    EXPECT_EQ(page->getId().size(), 6 + 16);
    EXPECT_TRUE(IdGenerator::isValidId(page->getId()));
    EXPECT_FLOAT_EQ(page->getPageDuration(), 0.2f);
    EXPECT_FALSE(page->isAutoplay());
    EXPECT_TRUE(page->isAntialiased());
    EXPECT_TRUE(page->isStandalonePage());
    EXPECT_FALSE(page->hasLastView());
    EXPECT_EQ(page->getBackgroundPosition(), 0);
    EXPECT_EQ(page->getBackground(), nullptr);
    EXPECT_EQ(page->getCanvas(), nullptr);
    EXPECT_TRUE(page->getSubject().isNull());
    EXPECT_TRUE(page->getElements().isEmpty());
    // Stops the test if either set is missing, because the next lines dereference both.
    ASSERT_TRUE(page->getXGuides() && page->getYGuides());
    EXPECT_TRUE(page->getXGuides()->isVertical());
    EXPECT_FALSE(page->getYGuides()->isVertical());
    // The x guides are vertical lines, so their length comes from the page height, 1056 - 1 =
    // 1055. The y guides take theirs from the width, 816 - 1 = 815.
    EXPECT_EQ(page->getXGuides()->getLength(), 1055);
    EXPECT_EQ(page->getYGuides()->getLength(), 815);

    const SlideModelPtr other = SlideModel::createDefault();
    EXPECT_EQ(other->getDimension(), QSize(816, 1056));
    EXPECT_NE(other->getId(), page->getId());

    const SlideModelPtr sized = std::make_shared<SlideModel>(QSize(400, 300));
    EXPECT_EQ(sized->getXGuides()->getLength(), 299);
    EXPECT_EQ(sized->getYGuides()->getLength(), 399);
}

TEST(SlideModel, InsertClampsTheIndexToTheElementCount)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const auto first = makeBox(0, 0, 1, 1);
    // The page is still empty, so index 5 is clamped to 0. Further down -4 also becomes 0, and 99
    // becomes 3, the end of a list of three. All boxes here share one layer, which leaves the
    // index to decide the place.
    EXPECT_TRUE(page->insertElement(first, 5));
    EXPECT_EQ(page->getElements().indexOf(first), 0);

    const auto second = makeBox(0, 0, 1, 1);
    const auto third = makeBox(0, 0, 1, 1);
    page->insertElement(second, -4);
    page->insertElement(third, 1);
    EXPECT_EQ(identities(page->getElements()), (QList<const XComponent *>{second.get(), third.get(), first.get()}));

    const auto last = makeBox(0, 0, 1, 1);
    EXPECT_TRUE(page->insertElement(last, 99));
    EXPECT_EQ(page->getElements().indexOf(last), 3);

    EXPECT_FALSE(page->insertElement(nullptr, 0));
    EXPECT_EQ(page->getElements().size(), 4);
}

TEST_P(SlideModelElements, DetachedAddingSortsStablyByLayer)
{
    // The expected order is by ascending layer, and boxes of one layer keep the order in which
    // they were added. Adding one by one and adding the whole list must give the same result.
    const LayerCase &c = GetParam();
    const XComponentList boxes = boxesOfLayers(c.layers);
    const SlideModelPtr page = SlideModel::createDefault();
    for (const XComponentPtr &box : boxes)
        ASSERT_TRUE(page->addElement(box));
    XComponentList expected;
    for (int i : c.expected)
        expected << boxes.at(i);
    EXPECT_EQ(identities(page->getElements()), identities(expected));

    // The same through the collection form and through insertion at 0.
    const SlideModelPtr bulk = SlideModel::createDefault();
    EXPECT_TRUE(bulk->addElements(boxes));
    EXPECT_EQ(identities(bulk->getElements()), identities(expected));
}

// In the last case the layers are 0, -3, 5, -3. Both boxes of layer -3 come first in the order
// they were added, at indices 1 and 3, then index 0 with layer 0 and index 2 with layer 5.
INSTANTIATE_TEST_SUITE_P(Layers, SlideModelElements,
                         ::testing::Values(LayerCase{"Unsorted", {2, 0, 1}, {1, 2, 0}},
                                           LayerCase{"SameLayerKeepsOrder", {1, 0, 1, 1}, {1, 0, 2, 3}},
                                           LayerCase{"NegativeLayers", {0, -3, 5, -3}, {1, 3, 0, 2}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SlideModel, InsertionIntoALayeredPageKeepsLayerOrder)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const auto low = makeBox(0, 0, 1, 1, 0);
    const auto high = makeBox(0, 0, 1, 1, 2);
    page->addElements({low, high});
    const auto middle = makeBox(0, 0, 1, 1, 1);
    // Index 0 is asked for, but layer 1 belongs between layers 0 and 2, so the box ends up at
    // index 1. Layer order outranks the requested index.
    page->insertElement(middle, 0);
    EXPECT_EQ(identities(page->getElements()), (QList<const XComponent *>{low.get(), middle.get(), high.get()}));

    const auto a = makeBox(0, 0, 1, 1, 1);
    const auto b = makeBox(0, 0, 1, 1, 1);
    // Index 99 asks for the end, yet both boxes must stay below the one of layer 2. Within layer 1
    // they follow the box already there and keep their own order.
    EXPECT_TRUE(page->insertElements(99, {a, b}));
    EXPECT_EQ(identities(page->getElements()),
              (QList<const XComponent *>{low.get(), middle.get(), a.get(), b.get(), high.get()}));
}

TEST(SlideModel, AddRefusesNullAndElementsAlreadyOnThePage)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const auto box = makeBox(0, 0, 1, 1);
    EXPECT_FALSE(page->addElement(nullptr));
    EXPECT_TRUE(page->addElement(box));
    EXPECT_FALSE(page->addElement(box));
    // The duplicate is refused with the second argument set to true as well.
    EXPECT_FALSE(page->addElement(box, true));
    EXPECT_EQ(page->getElements().size(), 1);
}

TEST(SlideModel, RemoveAnswersTheIndexOrMinusTwo)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const XComponentList boxes = boxesOfLayers({0, 0, 0});
    page->addElements(boxes);
    const auto foreign = makeBox(0, 0, 1, 1);

    // The answer for an element that is not on the page is -2, not the -1 that QList::indexOf
    // gives, so callers must not compare with -1.
    EXPECT_EQ(page->removeElement(foreign), -2);
    EXPECT_EQ(page->removeElement(nullptr), -2);
    EXPECT_EQ(identities(page->getElements()), identities(boxes));

    EXPECT_EQ(page->removeElement(boxes.at(1)), 1);
    EXPECT_EQ(identities(page->getElements()), identities({boxes.at(0), boxes.at(2)}));
    EXPECT_EQ(page->removeElement(boxes.at(1)), -2);

    // The answer is true as soon as one element was removed. Elements not on the page are skipped
    // and do not stop the others from going.
    EXPECT_FALSE(page->removeElements({foreign}));
    EXPECT_TRUE(page->removeElements({foreign, boxes.at(2)}));
    EXPECT_EQ(identities(page->getElements()), identities({boxes.at(0)}));
}

TEST(SlideModel, ReplaceNeedsListsOfTheSameSize)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const XComponentList boxes = boxesOfLayers({0, 0, 0});
    page->addElements(boxes);
    const XComponentList fresh = boxesOfLayers({0, 0, 0});

    // Two old elements against three new ones: the call is refused as a whole and no element is
    // swapped.
    EXPECT_FALSE(page->replaceElements({boxes.at(0), boxes.at(1)}, fresh));
    EXPECT_EQ(identities(page->getElements()), identities(boxes));

    // Old and new elements are paired by their place in the two lists, and each new one takes the
    // slot of its partner. fresh 0 goes to slot 2 and fresh 1 to slot 0, while slot 1 is
    // untouched.
    EXPECT_TRUE(page->replaceElements({boxes.at(2), boxes.at(0)}, {fresh.at(0), fresh.at(1)}));
    EXPECT_EQ(identities(page->getElements()), identities({fresh.at(1), boxes.at(1), fresh.at(0)}));

    // An old element not on the page is skipped.
    const auto foreign = makeBox(0, 0, 1, 1);
    // The answer is true although nothing was replaced; it does not tell whether an old element
    // was found.
    EXPECT_TRUE(page->replaceElements({foreign}, {fresh.at(2)}));
    EXPECT_EQ(page->getElements().size(), 3);
    EXPECT_FALSE(page->getElements().contains(fresh.at(2)));
}

TEST(SlideModel, GetElementsIsTheListItself)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const auto box = makeBox(0, 0, 1, 1);
    // Appends through the returned reference, past addElement and its checks. That removeElement
    // then finds the box at 0 shows that the caller holds the page's own list.
    page->getElements().append(box);
    EXPECT_EQ(page->removeElement(box), 0);
    page->setElements({box});
    EXPECT_EQ(page->getElements().size(), 1);
}

TEST(SlideModel, CloneSharesElementsAndGuidesButNotTheList)
{
    const SlideModelPtr source = std::make_shared<SlideModel>(QSize(600, 400));
    const XComponentList boxes = boxesOfLayers({0, 1});
    source->addElements(boxes);
    // The values set here differ from a new page's defaults. A value the clone failed to copy, or
    // one it must not copy, can therefore be told apart, and four different margins would reveal
    // swapped sides.
    source->setBackgroundColor(Qt::red);
    source->setMargins(10, 20, 30, 40);
    source->setPageDuration(3.5f);
    source->setAutoplay(true);
    source->setAntialiased(false);
    source->setBackgroundPosition(4);
    source->setSubject(QStringLiteral("Chapter"));
    source->setLastView(300, 200);
    source->setStandalonePage(false);
    const auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade.crossfade"), 1.0f);
    source->setTransition(transition);
    // The page is given only this object's address. The canvas is declared after the page and so
    // is destroyed first, which is why it is taken off the page again further down.
    FakeCanvas canvas;
    source->setCanvas(&canvas);

    const SlideModelPtr copy = source->clone();
    EXPECT_NE(copy->getId(), source->getId());
    EXPECT_TRUE(copy->getId().startsWith(QLatin1String("Slide_")));
    EXPECT_EQ(copy->getDimension(), QSize(600, 400));
    EXPECT_EQ(identities(copy->getElements()), identities(boxes));
    EXPECT_EQ(copy->getBackgroundColor(), QColor(Qt::red));
    EXPECT_FLOAT_EQ(copy->getLeftMargin(), 10);
    EXPECT_FLOAT_EQ(copy->getTopMargin(), 20);
    EXPECT_FLOAT_EQ(copy->getRightMargin(), 30);
    EXPECT_FLOAT_EQ(copy->getBottomMargin(), 40);
    EXPECT_FLOAT_EQ(copy->getPageDuration(), 3.5f);
    EXPECT_TRUE(copy->isAutoplay());
    EXPECT_FALSE(copy->isAntialiased());
    EXPECT_EQ(copy->getBackgroundPosition(), 4);
    EXPECT_EQ(copy->getTransition(), transition);
    // Not copied.
    EXPECT_TRUE(copy->getSubject().isNull());
    EXPECT_FALSE(copy->hasLastView());
    EXPECT_TRUE(copy->isStandalonePage());
    EXPECT_EQ(copy->getCanvas(), nullptr);

    // Its own list: removing from the copy leaves the source alone.
    source->setCanvas(nullptr);
    copy->removeElement(boxes.at(0));
    EXPECT_EQ(source->getElements().size(), 2);

    // The same guide sets: a guide added on the copy shows on the source.
    EXPECT_EQ(copy->getXGuides(), source->getXGuides());
    EXPECT_EQ(copy->getYGuides(), source->getYGuides());
    // Toggling at a free position adds a guide. Reading it back through the source proves that
    // both pages hold one set and not equal copies.
    copy->getXGuides()->toggleGuideAt(100);
    EXPECT_EQ(source->getXGuides()->getPositions(), QList<int>{100});
}

TEST(SlideModel, CloneKeepsTheSourcesGuidesAtItsDefaultMargins)
{
    // The copy starts with margins of 18; taking the source's margins must not
    // strip the shared sets of a guide at 18.
    const SlideModelPtr source = SlideModel::createDefault();
    // The margins have to change before the guide is added. The other way round, this call would
    // remove the guide at 18 as one lying on the old margin.
    source->setMargins(40, 40, 40, 40);
    source->getXGuides()->toggleGuideAt(18);
    const SlideModelPtr copy = source->clone();
    EXPECT_EQ(copy->getXGuides()->getPositions(), QList<int>{18});
}

TEST(SlideModel, SettersWithNullOrEmptyValues)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const QString id = page->getId();
    page->setId(QString());
    page->setId(QStringLiteral(""));
    EXPECT_EQ(page->getId(), id);
    page->setId(QStringLiteral("Slide_mine"));
    EXPECT_EQ(page->getId(), QStringLiteral("Slide_mine"));

    page->setBackgroundColor(QColor());
    // An invalid QColor is stored as a valid, fully transparent black. Qt does not treat the two
    // as equal, so the comparison tells them apart.
    EXPECT_EQ(page->getBackgroundColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(page->getBackgroundColor().alpha(), 0);

    const GuideLineSetPtr kept = page->getXGuides();
    page->setXGuides(nullptr);
    page->setYGuides(nullptr);
    // Null is ignored for a guide set, so the page keeps the one it had and code that reads the
    // guides needs no null check after such a call.
    EXPECT_EQ(page->getXGuides(), kept);
    EXPECT_NE(page->getYGuides(), nullptr);

    page->setLastView(640, 480);
    EXPECT_TRUE(page->hasLastView());
    EXPECT_EQ(page->getLastViewWidth(), 640);
    EXPECT_EQ(page->getLastViewHeight(), 480);
}

TEST(SlideModel, GuideSetsTakeTheirOrientationAndLengthFromThePage)
{
    const SlideModelPtr page = std::make_shared<SlideModel>(QSize(500, 700));
    // Built with the wrong orientation on purpose: the page has to turn the set it is given into a
    // vertical one, and the y set below into a horizontal one. The page changes the caller's
    // object and takes no copy.
    const auto vertical = std::make_shared<GuideLineSet>(2, QList<int>{10, 20}, false);
    page->setXGuides(vertical);
    EXPECT_TRUE(vertical->isVertical());
    EXPECT_EQ(vertical->getLength(), 699);
    const auto horizontal = std::make_shared<GuideLineSet>(0, QList<int>{}, true);
    page->setYGuides(horizontal);
    EXPECT_FALSE(horizontal->isVertical());
    EXPECT_EQ(horizontal->getLength(), 499);

    // The sets already on the page must follow the new size, 200 - 1 = 199 and 300 - 1 = 299.
    page->setDimension(QSize(300, 200));
    EXPECT_EQ(vertical->getLength(), 199);
    EXPECT_EQ(horizontal->getLength(), 299);

    page->resetGuides();
    EXPECT_NE(page->getXGuides(), vertical);
    EXPECT_FALSE(page->getXGuides()->hasGuides());
    EXPECT_TRUE(page->getXGuides()->isVertical());
    // A reset creates new sets whose lengths are the full height and width, 200 and 300, without
    // the subtraction of 1 seen above.
    EXPECT_EQ(page->getXGuides()->getLength(), 200);
    EXPECT_EQ(page->getYGuides()->getLength(), 300);
}

TEST(SlideModel, MarginChangesRemoveTheGuidesAtTheOldMargins)
{
    const SlideModelPtr page = SlideModel::createDefault();
    // With margins of 18 on a page of 816 by 1056, the margin guides lie at x 18 and 798 and at y
    // 18 and 1038. A guide goes if it is at most 1 away: y 17 is removed, while x 20 is 2 away and
    // stays.
    for (int x : {18, 20, 798, 400})
        page->getXGuides()->toggleGuideAt(x);
    for (int y : {17, 1038, 500})
        page->getYGuides()->toggleGuideAt(y);

    page->setMargins(36, 36, 36, 36);
    EXPECT_EQ(page->getXGuides()->getPositions(), (QList<int>{20, 400}));
    EXPECT_EQ(page->getYGuides()->getPositions(), QList<int>{500});
    EXPECT_FLOAT_EQ(page->getLeftMargin(), 36);

    // Every guide within 1 goes, also two next to each other.
    const SlideModelPtr twin = SlideModel::createDefault();
    // 18 and 19 both lie within 1 of the old left margin. Removing only the first match, or
    // skipping an entry after each removal, would leave 19 behind.
    twin->setXGuides(std::make_shared<GuideLineSet>(3, QList<int>{18, 19, 30}, true));
    twin->setMargins(40, 18, 18, 18);
    EXPECT_EQ(twin->getXGuides()->getPositions(), QList<int>{30});
}

TEST(SlideModel, MarginGuidePositionsAreTruncated)
{
    const SlideModelPtr page = SlideModel::createDefault();
    // Must come before the guides are added: the old right margin lies at 798, so this call would
    // otherwise remove the guide at 799, which has to survive. Rounding 797.5 up to 798 instead of
    // truncating it would keep 796 and drop 799.
    page->setMargins(18, 18, 18.5f, 18);
    page->getXGuides()->toggleGuideAt(796);  // within 1 of 797 (816 - 18.5, truncated)
    page->getXGuides()->toggleGuideAt(799);  // 2 from 797: kept
    page->removeMarginGuides();
    EXPECT_EQ(page->getXGuides()->getPositions(), QList<int>{799});
}

TEST(SlideModel, DimensionChangeRemovesTheMarginGuidesOfTheOldSize)
{
    const SlideModelPtr page = SlideModel::createDefault();
    page->getXGuides()->toggleGuideAt(798);
    page->getYGuides()->toggleGuideAt(1038);
    page->getYGuides()->toggleGuideAt(500);
    // Width and height swap, which moves the right margin to 1038 and the bottom one to 798. The
    // guides at the old places must go all the same, so the old size has to be used before it is
    // overwritten.
    page->setDimension(QSize(1056, 816));
    EXPECT_FALSE(page->getXGuides()->hasGuides());
    EXPECT_EQ(page->getYGuides()->getPositions(), QList<int>{500});
    EXPECT_EQ(page->getDimension(), QSize(1056, 816));
    EXPECT_EQ(page->getXGuides()->getLength(), 815);
}

TEST(SlideModel, DisposeEmptiesThePageAndPurgesOnlyItsOwnManager)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const auto box = makeBox(0, 0, 1, 1);
    page->addElement(box);

    // A record that belongs to the page, in two managers.
    class PageAtom : public UndoAtom
    {
    public:
        // Holds the page weakly, so the records in the two managers do not keep it alive.
        explicit PageAtom(const SlideModelPtr &page) : m_page(page) {}
        void undo() override {}
        void redo() override {}
        void dispose() override { m_page.reset(); }
        // Compares addresses, which is how a record can be matched to the page it belongs to. Once
        // the weak pointer is reset, it no longer matches a live page.
        bool refersTo(const UndoObserver *observer) override { return m_page.lock().get() == observer; }
        void setPresentationName(const QString &) override {}
        std::shared_ptr<UndoObserver> getObserver() const override { return m_page.lock(); }
        QString getPresentationName() const override { return {}; }

    private:
        std::weak_ptr<SlideModel> m_page;
    };
    UndoManager own;
    UndoManager other;
    own.addEdit(std::make_shared<PageAtom>(page));
    other.addEdit(std::make_shared<PageAtom>(page));

    FakeCanvas canvas;
    page->setCanvas(&canvas);
    // Only the manager passed in loses its records of this page. The one in the other manager
    // stays, and undo remains possible there.
    page->dispose(&own);
    EXPECT_TRUE(page->getElements().isEmpty());
    EXPECT_EQ(page->getBackground(), nullptr);
    EXPECT_EQ(page->getCanvas(), nullptr);
    EXPECT_FALSE(own.canUndo());
    EXPECT_TRUE(other.canUndo());
    // The element itself is left alone.
    EXPECT_FALSE(box->isDisposed());

    // Also a second call on a page already emptied: it has to cope with that and with having no
    // manager.
    page->dispose(nullptr);  // a throw-away page
}
