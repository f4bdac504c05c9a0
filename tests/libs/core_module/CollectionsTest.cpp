/*
 * Fixes the behaviour of LQueue and LStack, two collections that read like lists but keep their
 * order of entry. The tests cover reads and removals, then empty collections, then the list
 * operations that would break the order. Reads of an empty collection throw std::out_of_range,
 * while the Try methods return false; order-breaking calls throw NotSupportedError whatever the
 * collection holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "libs/core_module/collections/LQueue.h"
#include "libs/core_module/collections/LStack.h"

using namespace Morvane::Modules::CoreModule;
using testing::ElementsAre;

namespace {

const auto kOdd = [](const int& v) { return v % 2 != 0; };
// No test stores a value above 100, so this is the search that finds nothing.
const auto kNever = [](const int& v) { return v > 100; };

TEST(LQueue, FirstInFirstOutWithTheListsReadsAndRemovals) {
    LQueue<int> q;
    for (int v : {1, 2, 3, 4}) {
        q.Enqueue(v);
    }
    EXPECT_EQ(q.Dequeue(), 1);
    EXPECT_THAT(q.Items(), ElementsAre(2, 3, 4));
    EXPECT_EQ(q.Peek(), 2);
    // The queue holds 2, 3, 4, and the search runs from the front: 3 is the first odd item.
    EXPECT_EQ(q.Peek(kOdd), 3);
    // A search without a match does not throw on a filled queue but falls back to the front item.
    EXPECT_EQ(q.Peek(kNever), 2);
    EXPECT_EQ(q[1], 3);
    // Indexes count from the current front, so taking out 1 moved 4 from index 3 to 2.
    EXPECT_EQ(q.IndexOf(4), 2);
    EXPECT_TRUE(q.Remove(3));
    EXPECT_THAT(q.Items(), ElementsAre(2, 4));
}

TEST(LStack, LastInFirstOutAndPredicatePeekSearchesFromTheBottom) {
    LStack<int> s;
    for (int v : {1, 2, 3}) {
        s.Push(v);
    }
    EXPECT_EQ(s.Peek(kOdd), 1);  // not 3: the search starts at the bottom
    // The fallback is the bottom item too, although a plain read looks at the top.
    EXPECT_EQ(s.Peek(kNever), 1);
    EXPECT_EQ(s.Pop(), 3);
    EXPECT_THAT(s.Items(), ElementsAre(1, 2));
    int item = -1;
    EXPECT_TRUE(s.TryPeek(item));
    EXPECT_EQ(item, 2);
    EXPECT_TRUE(s.TryPop(item));
    EXPECT_EQ(item, 2);
    s.Clear();
    // The -1 makes the next check meaningful: a failed TryPeek overwrites the argument with 0
    // instead of leaving it alone.
    item = -1;
    EXPECT_FALSE(s.TryPeek(item));
    EXPECT_EQ(item, 0);
    EXPECT_FALSE(s.TryPop(item));
}

TEST(ListBackedCollections, EmptyReadsFailWithOutOfRangeAndChangeNothing) {
    LQueue<int> q;
    LStack<int> s;
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
    EXPECT_THROW(q.Peek(), std::out_of_range);
    EXPECT_THROW(q.Peek(kOdd), std::out_of_range);
    EXPECT_THROW(s.Pop(), std::out_of_range);
    EXPECT_THROW(s.Peek(), std::out_of_range);
    EXPECT_THROW(s.Peek(kOdd), std::out_of_range);
    EXPECT_EQ(q.Count() + s.Count(), 0U);
}

// Tries each refused operation on the collection given and checks that its items stay as they
// were. It runs on empty and on filled collections, since the refusal must not depend on the
// content.
template <class Collection>
void ExpectOrderBreakingOperationsRefused(Collection& c) {
    struct ByValue : IComparer<int> {
        int Compare(const int& a, const int& b) const override { return a - b; }
    } comparer;
    const std::vector<int> more{7, 8};
    const std::function<int(const int&, const int&)> comparison = [](const int& a, const int& b) {
        return a - b;
    };
    const std::vector<int> before = c.Items();
    EXPECT_THROW(c.Add(1), NotSupportedError);
    EXPECT_THROW(c.AddRange(more), NotSupportedError);
    EXPECT_THROW(c.Insert(0, 1), NotSupportedError);
    EXPECT_THROW(c.InsertRange(0, more), NotSupportedError);
    EXPECT_THROW(c.Reverse(), NotSupportedError);
    // An empty range would change nothing, yet it is refused as well; the ranged Sort below
    // follows the same rule.
    EXPECT_THROW(c.Reverse(0, 0), NotSupportedError);
    EXPECT_THROW(c.Sort(), NotSupportedError);
    EXPECT_THROW(c.Sort(comparison), NotSupportedError);
    EXPECT_THROW(c.Sort(comparer), NotSupportedError);
    EXPECT_THROW(c.Sort(0, 0, comparer), NotSupportedError);
    EXPECT_EQ(c.Items(), before);
}

TEST(ListBackedCollections, OrderBreakingOperationsAreRefusedEvenWhenEmpty) {
    LQueue<int> q;
    LStack<int> s;
    ExpectOrderBreakingOperationsRefused(q);
    ExpectOrderBreakingOperationsRefused(s);
    q.Enqueue(3);
    s.Push(3);
    ExpectOrderBreakingOperationsRefused(q);
    ExpectOrderBreakingOperationsRefused(s);
}

}  // namespace
