#include "NTOSMessageQueue.h"
#include "NTOSFactory.h"
#include "OMOSEventGenerationParams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <memory>

namespace
{

void* message(intptr_t n)
{
    return reinterpret_cast<void*>(n);
}

// Looks at the wake-up flag; a wait of 0 consumes a pending signal.
class ObservedQueue : public NTOSMessageQueue
{
public:
    using NTOSMessageQueue::NTOSMessageQueue;
    bool takeSignal() { return mEventFlag.wait(0); }
};

} // namespace

TEST(NTOSMessageQueue, SignalsOnlyThePutIntoAnEmptyQueueAndResetsWhenDrained)
{
    ObservedQueue queue(true, 10);
    EXPECT_FALSE(queue.takeSignal());
    EXPECT_TRUE(queue.put(message(1), false));
    EXPECT_TRUE(queue.put(message(2), OMOSEventGenerationParams()));
    EXPECT_TRUE(queue.takeSignal());
    EXPECT_FALSE(queue.takeSignal());

    queue.put(message(3), false);
    EXPECT_EQ(queue.get(), message(1));
    EXPECT_EQ(queue.get(), message(2));
    EXPECT_EQ(queue.get(), message(3));
    // The signal of the first put was never consumed; taking the last message reset it.
    EXPECT_FALSE(queue.takeSignal());
    EXPECT_EQ(queue.get(), nullptr);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(NTOSMessageQueue, MessageListIsNewestFirst)
{
    NTOSMessageQueue queue(false, 5);
    std::vector<void*> list{message(99)};
    queue.getMessageList(list);
    EXPECT_TRUE(list.empty());
    for (intptr_t i = 1; i <= 4; ++i)
    {
        queue.put(message(i), false);
    }
    EXPECT_TRUE(queue.isFull());
    EXPECT_FALSE(queue.put(message(5), false));
    queue.getMessageList(list);
    EXPECT_EQ(list, (std::vector<void*>{message(4), message(3), message(2), message(1)}));
    EXPECT_EQ(queue.get(), message(1));
    EXPECT_EQ(queue.getNativeQueue(), nullptr);
}

TEST(NTOSMessageQueue, PendReturnsOnceAnotherThreadPuts)
{
    std::unique_ptr<OMOSMessageQueue> queue(NTOSFactory::instance()->createMessageQueue(true, 100));
    auto reader = std::async(std::launch::async,
                             [&queue]
                             {
                                 queue->pend();
                                 return queue->get();
                             });
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    queue->put(message(7), false);
    ASSERT_EQ(reader.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(reader.get(), message(7));

    // A signal given while the reader was busy lets its next pend return at once.
    queue->put(message(8), false);
    queue->pend();
    EXPECT_EQ(queue->get(), message(8));
}
