/*
 * Exercises a pool that hands out elements of one size, first from storage inside the pool object
 * and then from blocks it grows by. Growth can involve a hook on the element type, a callback or
 * the pool's own allocation; the tests tell these apart by counting hook calls and free elements.
 * Address ranges show where an element came from, and sets of pointers show that none is handed
 * out twice.
 */
#include "OMSelfLinkedMemoryAllocator.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace
{

struct Element
{
    char bytes[24];
    static int growths;
    // Called when the pool runs out. It only counts and supplies no elements, so a pool without
    // another source still answers null.
    static void poolGrowthHook() { ++growths; }
};
int Element::growths = 0;

using SmallPool = OMSelfLinkedMemoryAllocator<Element, 2>;

bool inside(const void* p, const void* object, size_t size)
{
    auto* b = static_cast<const unsigned char*>(object);
    auto* q = static_cast<const unsigned char*>(p);
    // The range is half open: an address just past the object counts as outside.
    return q >= b && q < b + size;
}

void* blockFromCallback(int count)
{
    // The count is in elements, so an increment of 3 asks for one block of 3 * sizeof(Element)
    // bytes.
    return OMMemoryManager::allocate(sizeof(Element) * count);
}

} // namespace

TEST(OMSelfLinkedMemoryAllocator, EmbeddedElementsFirstThenBlocksOfTheIncrement)
{
    Element::growths = 0;
    SmallPool pool(1, true);
    EXPECT_EQ(pool.countFree(), 2);
    void* a = pool.getMemory(sizeof(Element));
    // Size 0 stands for one element, both here and when memory is returned.
    void* b = pool.getMemory(0);
    EXPECT_TRUE(inside(a, &pool, sizeof pool));
    EXPECT_TRUE(inside(b, &pool, sizeof pool));
    EXPECT_EQ(Element::growths, 0);
    void* c = pool.getMemory(sizeof(Element));
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(inside(c, &pool, sizeof pool));
    EXPECT_EQ(Element::growths, 1);
    pool.returnMemory(a, 0);
    pool.returnMemory(b, sizeof(Element));
    pool.returnMemory(c, 0);
    // The two embedded elements plus the one that was grown, which stays in the pool.
    EXPECT_EQ(pool.countFree(), 3);
}

TEST(OMSelfLinkedMemoryAllocator, ReturnedElementsComeBackLastInFirstOut)
{
    SmallPool pool(1, false);
    void* a = pool.getMemory(0);
    void* b = pool.getMemory(0);
    pool.returnMemory(a, 0);
    pool.returnMemory(b, 0);
    EXPECT_EQ(pool.getMemory(0), b);
    EXPECT_EQ(pool.getMemory(0), a);
}

TEST(OMSelfLinkedMemoryAllocator, OtherSizesAndNullLeaveTheFreeListAlone)
{
    SmallPool pool(1, true);
    void* big = pool.getMemory(sizeof(Element) + 8);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(pool.countFree(), 2);
    // The size has to match the request, because it is what tells the pool that this memory is not
    // one of its elements.
    pool.returnMemory(big, sizeof(Element) + 8);
    pool.returnMemory(nullptr, 0);
    EXPECT_EQ(pool.countFree(), 2);
}

TEST(OMSelfLinkedMemoryAllocator, GrowthSourcesAndTheirAbsence)
{
    Element::growths = 0;
    // No embedded elements and an increment of 0: the hook is tried once, and the request still
    // fails.
    OMSelfLinkedMemoryAllocator<Element, 0> pool(0, true);
    EXPECT_EQ(pool.getMemory(0), nullptr);
    EXPECT_EQ(Element::growths, 1);

    pool.setGrowthHookEnabled(false);
    pool.setIncrement(3);
    pool.setCallback(&blockFromCallback);
    void* first = pool.getMemory(0);
    ASSERT_NE(first, nullptr);
    // The callback's block gave three elements and one of them is out.
    EXPECT_EQ(pool.countFree(), 2);
    EXPECT_EQ(Element::growths, 1);
    pool.returnMemory(first, 0);

    // Released with the pool (the sanitizers check both blocks go back).
    pool.setCallback(nullptr);
    std::vector<void*> taken;
    for (int i = 0; i < 4; ++i)
    {
        taken.push_back(pool.getMemory(0));
    }
    EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), 4u);
    // Three of the four requests use up the first block; the fourth makes the pool allocate a
    // block of 3 itself, which leaves two.
    EXPECT_EQ(pool.countFree(), 2);
}

TEST(OMSelfLinkedMemoryAllocator, ProtectedPoolIsSharedSafelyByThreads)
{
    OMSelfLinkedMemoryAllocator<Element, 4> pool(8, true);
    constexpr int threads = 4;
    constexpr int rounds = 2000;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
    {
        workers.emplace_back(
            [&pool]
            {
                std::vector<void*> held;
                for (int i = 0; i < rounds; ++i)
                {
                    held.push_back(pool.getMemory(0));
                    // Five is one more than the embedded elements, so even a single thread forces
                    // the pool to grow.
                    if (held.size() == 5)
                    {
                        for (void* p : held)
                        {
                            pool.returnMemory(p, 0);
                        }
                        held.clear();
                    }
                }
                // 2000 rounds divide evenly by 5, so nothing is left here; the loop matters if
                // either number changes.
                for (void* p : held)
                {
                    pool.returnMemory(p, 0);
                }
            });
    }
    for (auto& worker : workers)
    {
        worker.join();
    }
    // Every element is back, and none twice: the embedded ones plus whole blocks, all distinct.
    const int free = pool.countFree();
    // Valid totals are 4, 12, 20 and so on, so a single lost element shows up as a remainder.
    EXPECT_EQ((free - 4) % 8, 0);
    std::set<void*> distinct;
    // Takes exactly the number that was free, so the pool does not grow; an element linked twice
    // would come out twice and leave the set smaller than free.
    for (int i = 0; i < free; ++i)
    {
        distinct.insert(pool.getMemory(0));
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), free);
}
