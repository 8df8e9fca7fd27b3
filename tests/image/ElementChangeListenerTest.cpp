/*
 * Fixes the rules for telling listeners that an element changed, with an XShape as the element.
 * Listeners are told in the order they were added, and the element holds them weakly, so a case
 * keeps its own strong pointers for as long as a listener is to be told. The later cases change
 * the listener list, fire again or release the element from inside a callback, and read the
 * outcome from a shared log of tags.
 */
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Logs its tag before running onChange, so in a nested notification the outer tag comes ahead of
// the inner ones.
class RecordingListener : public ElementChangeListener
{
public:
    explicit RecordingListener(int tag, std::vector<int> *log) : tag(tag), log(log) {}
    void elementChanged(XComponent &element) override
    {
        log->push_back(tag);
        lastElement = &element;
        // Calling an empty std::function throws, and onChange is unset unless a case assigns it.
        if (onChange)
            onChange();
    }

    int tag;
    // Not owned; the vector has to outlive the calls to this listener.
    std::vector<int> *log;
    XComponent *lastElement = nullptr;
    std::function<void()> onChange;
};

} // namespace

TEST(ElementChangeListenerTest, ListenersAreToldInOrderOnceEachAndCanBeRemoved)
{
    auto element = std::make_shared<XShape>();
    std::vector<int> log;
    auto first = std::make_shared<RecordingListener>(1, &log);
    auto second = std::make_shared<RecordingListener>(2, &log);
    element->addChangeListener(first);
    element->addChangeListener(second);
    // Neither a second add nor a null one may show in the log, which stays at 1, 2.
    element->addChangeListener(first); // already present
    element->addChangeListener(nullptr);

    element->fireChanged();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_EQ(first->lastElement, element.get());

    element->removeChangeListener(first);
    element->removeChangeListener(nullptr);
    log.clear();
    element->fireChanged();
    EXPECT_EQ(log, (std::vector<int>{2}));
}

TEST(ElementChangeListenerTest, ListenersAreHeldWeakly)
{
    auto element = std::make_shared<XShape>();
    std::vector<int> log;
    auto listener = std::make_shared<RecordingListener>(1, &log);
    // Watches the listener without keeping it alive: expiry right after the reset shows that the
    // element has no strong pointer to it.
    std::weak_ptr<RecordingListener> watch = listener;
    element->addChangeListener(listener);
    listener.reset();
    EXPECT_TRUE(watch.expired());
    element->fireChanged();
    EXPECT_TRUE(log.empty());
}

TEST(ElementChangeListenerTest, ListenerMayLeaveOrAddOthersWhileTold)
{
    auto element = std::make_shared<XShape>();
    std::vector<int> log;
    auto first = std::make_shared<RecordingListener>(1, &log);
    auto second = std::make_shared<RecordingListener>(2, &log);
    auto third = std::make_shared<RecordingListener>(3, &log);
    auto late = std::make_shared<RecordingListener>(4, &log);
    element->addChangeListener(first);
    element->addChangeListener(second);
    element->addChangeListener(third);
    // The second leaves and adds a late one; the third is still told.
    second->onChange = [&] {
        // The list changes while the call is working through it. Third must not be skipped because
        // of the removal, and late, added behind it, is reached in the same call.
        element->removeChangeListener(second);
        element->addChangeListener(late);
    };
    element->fireChanged();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));

    log.clear();
    element->fireChanged();
    EXPECT_EQ(log, (std::vector<int>{1, 3, 4}));
}

TEST(ElementChangeListenerTest, NestedNotificationKeepsTheOuterCallsPlace)
{
    auto element = std::make_shared<XShape>();
    std::vector<int> log;
    auto first = std::make_shared<RecordingListener>(1, &log);
    auto second = std::make_shared<RecordingListener>(2, &log);
    auto third = std::make_shared<RecordingListener>(3, &log);
    element->addChangeListener(first);
    element->addChangeListener(second);
    element->addChangeListener(third);
    bool fired = false;
    first->onChange = [&] {
        // Leaving before firing again keeps first out of the inner call, which tells only second
        // and third. The outer call, having told one listener, must then go on with second
        // although the list is now shorter; a plain index would skip to third.
        element->removeChangeListener(first);
        if (!fired) {
            fired = true;
            element->fireChanged();
        }
    };
    element->fireChanged();
    // Outer: 1 (inner: 2, 3), then 2, 3 again.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 2, 3}));
}

TEST(ElementChangeListenerTest, ListenerMayReleaseTheElement)
{
    auto element = std::make_shared<XShape>();
    std::weak_ptr<XShape> watch = element;
    std::vector<int> log;
    auto first = std::make_shared<RecordingListener>(1, &log);
    auto second = std::make_shared<RecordingListener>(2, &log);
    element->addChangeListener(first);
    element->addChangeListener(second);
    XComponent *raw = element.get();
    // Drops the last strong pointer in the middle of the call. For second still to be told, the
    // element has to stay alive until the call is through; the expired watch shows that it is
    // released afterwards.
    first->onChange = [&] { element.reset(); };
    raw->fireChanged();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(watch.expired());
}

TEST(ElementChangeListenerTest, CloneStartsWithoutListeners)
{
    auto element = std::make_shared<XShape>();
    std::vector<int> log;
    auto listener = std::make_shared<RecordingListener>(1, &log);
    element->addChangeListener(listener);
    XComponentPtr copy = element->clone();
    // The listener is alive and still on the original, so an empty log means the copy did not take
    // over the list.
    copy->fireChanged();
    EXPECT_TRUE(log.empty());
}
