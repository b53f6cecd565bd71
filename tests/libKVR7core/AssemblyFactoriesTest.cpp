#include "AssemblyFactories.h"
#include "AOCplxParallel.h"
#include "AOCplxSequential.h"
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "OMMainThread.h"
#include "OMMemoryManager.h"
#include "PostConditionSimple.h"
#include "StartConditionCplx.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <typeinfo>

namespace
{
// Counts what goes through the runtime's allocator, then hands it on.
class CountingAllocator : public IOxfMemoryAllocator
{
public:
    void* getMemory(size_t size) override
    {
        ++taken;
        return OMMemoryManager::getDefaultManager()->getMemory(size);
    }
    void returnMemory(void* memory, size_t size) override
    {
        ++returned;
        OMMemoryManager::getDefaultManager()->returnMemory(memory, size);
    }
    std::atomic<int> taken{0};
    std::atomic<int> returned{0};
};
} // namespace

TEST(AssemblyFactories, OperationsByCode)
{
    const char* expected[] = {nullptr,
                              typeid(AOCplxSequential).name(),
                              typeid(AOCplxParallel).name(),
                              typeid(AOTightening).name(),
                              nullptr,
                              nullptr,
                              typeid(AOSetOutput).name(),
                              typeid(AOResetOutput).name(),
                              typeid(AOSenseInput).name(),
                              nullptr};
    for (int32_t code = 0; code <= 9; ++code)
    {
        AssemblyOperation* op = createAssemblyOperation(code);
        if (!expected[code])
        {
            EXPECT_EQ(op, nullptr) << code;
            continue;
        }
        ASSERT_NE(op, nullptr) << code;
        EXPECT_STREQ(typeid(*op).name(), expected[code]) << code;
        EXPECT_EQ(op->getType(), code);
        // No context: the runtime's default thread dispatches its events.
        EXPECT_EQ(op->getThread(), OMMainThread::instance(false));
        delete op;
    }
    EXPECT_EQ(createAssemblyOperation(-1), nullptr);
}

TEST(AssemblyFactories, OperationMemoryComesFromTheRuntimeAllocator)
{
    static CountingAllocator* counting = new CountingAllocator();
    if (!OMMemoryManager::setRegisteredManager(counting) &&
        OMMemoryManager::getRegisteredManager() != counting)
        GTEST_SKIP() << "another allocator is registered in this process";
    const int takenBefore = counting->taken;
    const int returnedBefore = counting->returned;
    const int32_t code = 3;
    AssemblyOperation* op = createAssemblyOperation(code);
    ASSERT_NE(op, nullptr);
    EXPECT_GT(counting->taken, takenBefore);
    delete op;
    EXPECT_GT(counting->returned, returnedBefore);
}

TEST(AssemblyFactories, ConditionsByCode)
{
    const char* post[] = {nullptr,
                          typeid(PostConditionCplxSequential).name(),
                          typeid(PostConditionRepeat).name(),
                          typeid(PostConditionSetOutput).name(),
                          typeid(PostConditionResetOutput).name(),
                          typeid(PostConditionLockTool).name(),
                          nullptr};
    const char* start[] = {nullptr,
                           typeid(StartConditionCplxANDForced).name(),
                           typeid(StartConditionCplxANDFree).name(),
                           typeid(StartConditionCplxOR).name(),
                           typeid(StartByIdent).name(),
                           typeid(StartByInputEvent).name(),
                           typeid(StartByNumber).name()};
    for (int32_t code = 0; code <= 7; ++code)
    {
        std::unique_ptr<PostCondition> p(createPostCondition(code));
        std::unique_ptr<StartCondition> s(createStartCondition(code));
        const char* wantPost = code < 7 ? post[code] : nullptr;
        const char* wantStart = code < 7 ? start[code] : nullptr;
        if (wantPost)
        {
            ASSERT_NE(p, nullptr) << code;
            const PostCondition& made = *p;
            EXPECT_STREQ(typeid(made).name(), wantPost);
            EXPECT_EQ(p->getType(), code);
        }
        else
        {
            EXPECT_EQ(p, nullptr) << code;
        }
        if (wantStart)
        {
            ASSERT_NE(s, nullptr) << code;
            const StartCondition& made = *s;
            EXPECT_STREQ(typeid(made).name(), wantStart);
            EXPECT_EQ(s->getType(), code);
        }
        else
        {
            EXPECT_EQ(s, nullptr) << code;
        }
    }
}
