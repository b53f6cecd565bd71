#include "CriticalSection.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using oskernel::CriticalSection;

TEST(CriticalSection, OwnerReentersAndOthersWaitUntilFullyLeft)
{
    CriticalSection section;
    section.enter();
    section.enter();
    EXPECT_EQ(CriticalSection::heldByCurrentThread(), 2);
    auto tryElsewhere = [&section]
    {
        return std::async(std::launch::async,
                          [&section]
                          {
                              const bool took = section.tryEnter();
                              if (took)
                              {
                                  section.leave();
                              }
                              return took;
                          });
    };
    EXPECT_FALSE(tryElsewhere().get());
    section.leave();
    EXPECT_FALSE(tryElsewhere().get());
    section.leave();
    EXPECT_EQ(CriticalSection::heldByCurrentThread(), 0);
    EXPECT_TRUE(tryElsewhere().get());
}

TEST(CriticalSection, LeaveByAThreadThatDoesNotOwnItIsIgnored)
{
    CriticalSection section;
    section.enter();
    std::async(std::launch::async, [&section] { section.leave(); }).get();
    auto other = std::async(std::launch::async, [&section] { return section.tryEnter(); });
    EXPECT_FALSE(other.get());
    section.leave();
}

// The thread that enters next may own the section and destroy it at once: the
// leaving thread must be done with it by then.
TEST(CriticalSection, NextOwnerMayDestroyItAsSoonAsItHasEntered)
{
    for (int round = 0; round < 300; ++round)
    {
        auto* const section = new CriticalSection;
        section->enter();
        std::thread next(
            [section]
            {
                section->enter();
                section->leave();
                delete section;
            });
        section->leave();
        next.join();
    }
}
