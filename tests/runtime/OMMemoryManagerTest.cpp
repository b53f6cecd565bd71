/*
 * Checks that the first use settles which memory manager serves the process, and that allocation
 * still works while static objects are being destroyed. The second check runs in a child process
 * that reports through its exit code.
 */
#include "OMMemoryManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{

class RefusedAllocator : public IOxfMemoryAllocator
{
public:
    void* getMemory(size_t size) override { return nullptr; }
    void returnMemory(void*, size_t) override {}
};

// Uses the allocator from its destructor, which runs during static destruction.
struct LateUser
{
    IOxfMemoryAllocator* seen = nullptr;
    ~LateUser()
    {
        void* p = OMMemoryManager::allocate(32);
        std::memset(p, 0xA5, 32);
        OMMemoryManager::release(p, 0);
        if (OMMemoryManager::getMemoryManager() != seen)
        {
            // Ends the process at once with a code the parent does not expect; std::exit must not
            // be called again while static destruction is under way.
            std::_Exit(3);
        }
    }
};

} // namespace

TEST(OMMemoryManager, FirstUseRegistersTheDefaultAndLaterRegistrationsAreRefused)
{
    IOxfMemoryAllocator* inUse = OMMemoryManager::getMemoryManager();
    EXPECT_EQ(inUse, OMMemoryManager::getDefaultManager());
    EXPECT_EQ(OMMemoryManager::getRegisteredManager(), inUse);
    RefusedAllocator other;
    // The call to getMemoryManager() above already settled the choice, so another allocator and
    // null are both turned down.
    EXPECT_FALSE(OMMemoryManager::setRegisteredManager(&other));
    EXPECT_FALSE(OMMemoryManager::setRegisteredManager(nullptr));
    EXPECT_EQ(OMMemoryManager::getMemoryManager(), inUse);

    void* p = OMMemoryManager::allocate(64);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0, 64);
    OMMemoryManager::release(p, 64);
    OMMemoryManager::release(nullptr, 0);
}

TEST(OMMemoryManagerDeathTest, DefaultAllocatorOutlivesStaticDestruction)
{
    // This style runs the test binary afresh for the child, so the child's statics do not depend
    // on what earlier tests did.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Built before the allocator's first use in this process, so destroyed after it would be.
            static LateUser user;
            user.seen = OMMemoryManager::getMemoryManager();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
