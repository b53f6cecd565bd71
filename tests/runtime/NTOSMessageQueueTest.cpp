#include "NTOSMessageQueue.h"
#include "NTOSFactory.h"
#include "OMOSEventGenerationParams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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

// Writers on several threads against a reader that pends and drains as the
// active object's loop does: every message arrives, each writer's in its order.
TEST(NTOSMessageQueue, ReaderMissesNoWakeUpFromConcurrentWriters)
{
    constexpr intptr_t writers = 4;
    constexpr intptr_t perWriter = 500;
    // Messages are writer * perWriter + sequence + 1; the stop message is 0x7FFF0000.
    void* const stop = message(0x7FFF0000);
    NTOSMessageQueue queue(true, 16);
    auto reader = std::async(std::launch::async,
                             [&]
                             {
                                 std::vector<intptr_t> next(writers, 0);
                                 intptr_t received = 0;
                                 bool ordered = true;
                                 while (received < writers * perWriter)
                                 {
                                     queue.pend();
                                     while (void* m = queue.get())
                                     {
                                         if (m == stop)
                                         {
                                             return std::make_pair(received, ordered);
                                         }
                                         const intptr_t n = reinterpret_cast<intptr_t>(m) - 1;
                                         ordered = ordered && n % perWriter == next[n / perWriter]++;
                                         ++received;
                                     }
                                 }
                                 return std::make_pair(received, ordered);
                             });
    std::vector<std::thread> threads;
    for (intptr_t w = 0; w < writers; ++w)
    {
        threads.emplace_back(
            [&queue, w]
            {
                for (intptr_t i = 0; i < perWriter; ++i)
                {
                    queue.put(message(w * perWriter + i + 1), false);
                    // Often lets the reader drain the queue and wait again.
                    std::this_thread::yield();
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    const bool finished = reader.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!finished)
    {
        // A lost wake-up: release the reader before failing.
        queue.put(stop, false);
    }
    EXPECT_TRUE(finished);
    const auto result = reader.get();
    EXPECT_EQ(result.first, writers * perWriter);
    EXPECT_TRUE(result.second);
}

// The reader may take the message without waiting for its signal, end and
// destroy the queue while the put that queued it has not returned yet (the
// sanitizer trees see a touch of the queue after that).
TEST(NTOSMessageQueue, ReaderMayDestroyTheQueueAsSoonAsItHasTheMessage)
{
    for (int round = 0; round < 300; ++round)
    {
        auto* const queue = new NTOSMessageQueue(false, 4);
        std::promise<void*> taken;
        std::thread reader(
            [queue, &taken]
            {
                void* m = nullptr;
                while ((m = queue->get()) == nullptr)
                {
                    std::this_thread::yield();
                }
                delete queue;
                taken.set_value(m);
            });
        EXPECT_TRUE(queue->put(message(round + 1), false));
        reader.join();
        ASSERT_EQ(taken.get_future().get(), message(round + 1));
    }
}
