/*
 * Checks event objects one at a time, with no thread or queue: where an id comparison gets its
 * answer, how the delete-after-use flag steers destroy(), what a copy carries over and which ids a
 * statechart may see. Events on the stack are mixed with heap ones, and destroy() is called on a
 * stack event only where its flag is off. Addresses such as 0x40 and 0x100 are made up, so they
 * may be compared but not dereferenced.
 */
#include "OMEvent.h"
#include "OMCloseHandleEvent.h"
#include "OMEndThreadEvent.h"
#include "OMNullEvent.h"
#include "OMReactiveTerminationEvent.h"
#include "OMStartBehaviorEvent.h"
#include "evGetBusy.h"

#include <gtest/gtest.h>

#include <memory>

TEST(OMEvent, RuntimeEventsAnswerByTheirClassIdWhateverTheStoredId)
{
    OMNullEvent nullEvent;
    OMEndThreadEvent endThread;
    OMCloseHandleEvent closeHandle(reinterpret_cast<void*>(0x40));
    OMReactiveTerminationEvent termination;
    evGetBusy busy(30, nullptr);
    struct Case
    {
        OMEvent* event;
        short classId;
        bool deleteAfterUse;
    };
    for (Case c : {Case{&nullEvent, -1, true}, Case{&endThread, -6, false}, Case{&closeHandle, -7, true},
                   Case{&termination, -9, false}, Case{&busy, 25801, true}})
    {
        SCOPED_TRACE(c.classId);
        EXPECT_EQ(c.event->getId(), c.classId);
        EXPECT_EQ(c.event->getDeleteAfterUse(), c.deleteAfterUse);
        EXPECT_EQ(c.event->getDestination(), nullptr);
        // Overwriting the stored id separates the two possible sources of the answer: the
        // end-thread event must still match -6 and must not match the id just stored.
        c.event->setId(OMEvent::CANCELLED_EVENT_ID);
        EXPECT_TRUE(c.event->hasId(c.classId));
        EXPECT_FALSE(c.event->hasId(OMEvent::CANCELLED_EVENT_ID));
    }
    EXPECT_EQ(closeHandle.getHandle(), reinterpret_cast<void*>(0x40));
    EXPECT_EQ(busy.getDuration(), 30);
}

TEST(OMEvent, StartBehaviorEventComparesItsStoredId)
{
    OMStartBehaviorEvent start;
    EXPECT_FALSE(start.getDeleteAfterUse());
    EXPECT_TRUE(start.hasId(-5));
    // Here the stored id does decide: after -9 replaces -5, the match moves with it.
    start.setId(OMEvent::TERMINATION_EVENT_ID);
    EXPECT_TRUE(start.hasId(-9));
    EXPECT_FALSE(start.hasId(-5));
}

TEST(OMEvent, DestroyDeletesOnlyEventsDeletedAfterUse)
{
    OMEndThreadEvent member;
    member.setId(-3);
    member.destroy();
    // Had the first call deleted anything, this one would touch a dead object; reading the id
    // afterwards shows that the stack object is still alive.
    member.destroy();
    EXPECT_EQ(member.getId(), -3);

    // Deleted through the memory manager (a leak or a double free shows under the sanitizers).
    OMEvent* event = new OMEvent(12, nullptr);
    event->destroy();

    OMEvent* kept = new OMEvent(13, nullptr);
    kept->setDeleteAfterUse(false);
    kept->destroy();
    EXPECT_EQ(kept->getId(), 13);
    // destroy() left this event alone, so the test still owns it.
    delete kept;
}

TEST(OMEvent, PlainEventAnswersTimeoutOperationsNeutrally)
{
    OMEvent event(4, nullptr);
    // The values are accepted but not kept: 500 and 900 both read back as 0, and cancel() leaves
    // the event uncancelled.
    event.setDelay(500);
    event.setDueTime(900);
    event.cancel();
    EXPECT_EQ(event.getDelay(), 0);
    EXPECT_EQ(event.getDueTime(), 0u);
    EXPECT_FALSE(event.isCancelled());
    EXPECT_FALSE(event.isRuntimeEvent());
}

TEST(OMEvent, CopyTakesEveryField)
{
    OMEvent original(7, reinterpret_cast<IOxfReactive*>(0x100));
    int marker = 0;
    original.setAuxPointer(&marker);
    original.setAuxFlag(true);
    original.setRuntimeEvent(true);
    original.setDeleteAfterUse(false);
    OMEvent copy(original);
    OMEvent assigned;
    assigned = original;
    for (const OMEvent* e : {&copy, &assigned})
    {
        EXPECT_EQ(e->getId(), 7);
        EXPECT_EQ(e->getDestination(), reinterpret_cast<IOxfReactive*>(0x100));
        EXPECT_EQ(e->getAuxPointer(), &marker);
        EXPECT_TRUE(e->getAuxFlag());
        EXPECT_TRUE(e->isRuntimeEvent());
        EXPECT_FALSE(e->getDeleteAfterUse());
    }
}

TEST(OMEvent, StatechartSeesApplicationNullAndTimeoutIds)
{
    struct Case
    {
        short id;
        bool visible;
    };
    // The boundary lies between -2 and -3.
    for (Case c : {Case{1, true}, Case{0, true}, Case{-1, true}, Case{-2, true}, Case{-3, false},
                   Case{-5, false}, Case{-8, false}, Case{-10, false}})
    {
        EXPECT_EQ(OMEvent(c.id, nullptr).isStatechartVisible(), c.visible) << c.id;
    }
}
