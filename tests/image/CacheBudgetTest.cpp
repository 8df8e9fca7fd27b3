/*
 * Checks how cached values are kept and dropped, from the ring up. CleanupList is tried alone with
 * plain nodes; the other cases put SoftCleanupReference objects on a local CacheBudget, where each
 * registers its value with a size in bytes. Registering or getting a value makes it the most
 * recent, and going over the limit drops the oldest entries, so the order of calls decides what
 * survives. A dropped value lives on only if something else holds it.
 */
#include "util/CacheBudget.h"
#include "util/CleanupList.h"
#include "util/SoftCleanupReference.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using IntList = CleanupList<int>;

// The ring has no null end, so the count stops the walk; the null test covers the empty list,
// whose head is null.
std::vector<int> valuesOf(const IntList &list)
{
    std::vector<int> values;
    IntList::Node *node = list.head();
    for (int i = 0; node && i < list.size(); ++i, node = node->next)
        values.push_back(node->value);
    return values;
}

std::shared_ptr<int> makeInt(int value)
{
    return std::make_shared<int>(value);
}

} // namespace

TEST(CleanupListTest, KeepsACountedCircularRing)
{
    IntList list;
    // The list only links nodes that the caller owns; here they sit on the stack.
    IntList::Node a{nullptr, nullptr, 1}, b{nullptr, nullptr, 2}, c{nullptr, nullptr, 3};

    list.insertBefore(list.head(), &a);
    EXPECT_EQ(a.next, &a); // a single node links to itself
    EXPECT_EQ(a.prev, &a);
    list.insertBefore(list.head(), &b); // before the head: at the end
    list.insertBefore(&b, &c);
    EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.head()->prev, &b); // the ring closes

    list.insertBefore(list.head(), &a); // already linked: ignored
    EXPECT_EQ(list.size(), 3);

    list.remove(&c);
    EXPECT_FALSE(c.isLinked());
    EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 2}));
    list.remove(&c); // not linked any more
    EXPECT_EQ(list.size(), 2);

    list.remove(&a); // the head: its successor becomes the head
    EXPECT_EQ(list.head(), &b);
    EXPECT_EQ(b.next, &b);
    EXPECT_EQ(list.removeFirst(), &b);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.removeFirst(), nullptr);
}

TEST(CacheBudgetTest, DropsTheLeastRecentlyUsedBeyondTheLimit)
{
    CacheBudget budget(30);
    // Held by pointer, so that one reference can be destroyed on its own at the end of the case.
    std::vector<std::unique_ptr<SoftCleanupReference<int>>> refs;
    for (int i = 0; i < 3; ++i)
        refs.push_back(std::make_unique<SoftCleanupReference<int>>(makeInt(i), 10, budget));
    EXPECT_EQ(budget.getUsedBytes(), 30);
    EXPECT_EQ(budget.size(), 3);

    // Using the first makes the second the oldest.
    ASSERT_NE(refs[0]->get(), nullptr);
    // Brings the sum to 40 against a limit of 30, so one entry of 10 has to go, and that is the
    // second.
    refs.push_back(std::make_unique<SoftCleanupReference<int>>(makeInt(3), 10, budget));
    EXPECT_EQ(budget.getUsedBytes(), 30);
    EXPECT_NE(refs[0]->peek(), nullptr);
    EXPECT_EQ(refs[1]->peek(), nullptr); // nobody else held it: gone
    EXPECT_NE(refs[2]->peek(), nullptr);
    EXPECT_NE(refs[3]->peek(), nullptr);

    // A smaller limit drops at once, oldest first.
    budget.setLimit(10);
    EXPECT_EQ(budget.size(), 1);
    EXPECT_NE(refs[3]->peek(), nullptr);
    EXPECT_EQ(refs[0]->peek(), nullptr);

    // A reference that goes withdraws its entry.
    refs[3].reset();
    EXPECT_EQ(budget.size(), 0);
    EXPECT_EQ(budget.getUsedBytes(), 0);
}

TEST(CacheBudgetTest, AnEntryHeldElsewhereIsFoundAndAdmittedAgain)
{
    CacheBudget budget(10);
    const std::shared_ptr<int> shown = makeInt(7);
    SoftCleanupReference<int> held(shown, 10, budget);
    // 10 + 10 exceeds the limit of 10, so held loses its place, while shown keeps the value itself
    // alive.
    SoftCleanupReference<int> other(makeInt(8), 10, budget);
    EXPECT_FALSE(held.isHeld()); // dropped for the newer entry
    // Getting the value registers it again, which in turn pushes out other, whose value has no
    // second holder.
    ASSERT_EQ(held.get(), shown); // still alive: found, no rebuild
    EXPECT_TRUE(held.isHeld());
    EXPECT_EQ(other.peek(), nullptr);
    EXPECT_EQ(budget.getUsedBytes(), 10);
}

TEST(CacheBudgetTest, TheNewestEntryStaysEvenBeyondTheLimit)
{
    CacheBudget budget(5);
    // 100 bytes against a limit of 5: the entry just added is spared, or a value above the limit
    // would be gone before its first use.
    SoftCleanupReference<int> big(makeInt(1), 100, budget);
    EXPECT_NE(big.get(), nullptr);
    EXPECT_EQ(budget.getUsedBytes(), 100);
    // Now big is the older one; dropping it takes the sum from 103 to 3, within the limit.
    SoftCleanupReference<int> next(makeInt(2), 3, budget);
    EXPECT_EQ(big.peek(), nullptr);
    EXPECT_EQ(budget.getUsedBytes(), 3);
}

TEST(CacheBudgetTest, SettingAgainReplacesAndMovingKeepsTheEntry)
{
    CacheBudget budget(100);
    SoftCleanupReference<int> ref(makeInt(1), 40, budget);
    // The entry of 40 gives way to the new one; were it left behind, the sum would be 70.
    ref.set(makeInt(2), 30);
    EXPECT_EQ(budget.size(), 1);
    EXPECT_EQ(budget.getUsedBytes(), 30);
    EXPECT_EQ(*ref.get(), 2);

    // The entry goes to moved and back again without being dropped or registered twice.
    SoftCleanupReference<int> moved(std::move(ref));
    EXPECT_EQ(*moved.get(), 2);
    EXPECT_EQ(budget.size(), 1);
    ref = std::move(moved);
    EXPECT_EQ(*ref.get(), 2);
    // A null value leaves no entry behind, even though a size is given with it.
    ref.set(nullptr, 10);
    EXPECT_EQ(budget.size(), 0);
    EXPECT_EQ(ref.get(), nullptr);
}
