/*
 * Defines the ids and event types that the assembly operations and the process runner exchange.
 * Each type passes its id to the OMEvent base and repeats it as a static constant, so the id can
 * be read both from an instance and from the type alone. Events that carry no data, or only one
 * number, come from two templates in which the id is the only difference between the types; events
 * with more data have a class of their own. A sender fills the fields through the constructor, and
 * a receiver casts back to the type that belongs to the id before it reads them.
 */
#pragma once

#include "OMEvent.h"
#include "RhpBinary.h"

#include <string>

// The events of the assembly operations (7001..7012, the start trigger 31000)
// and of the process runner (401..423). Queued events come from the runtime's
// memory manager and are released after dispatch; the start trigger lives on
// the stack of trStart.

enum AssemblyEventId : short
{
    // Each value must stay unique in the whole enum. Two plain events with equal ids would be
    // aliases of one and the same template instance, so the compiler could no longer tell them
    // apart.
    msgAbort_id = 7001,
    msgAborted_id = 7002,
    msgDone_id = 7003,
    msgFailure_id = 7004,
    msgIncrement_id = 7005,
    msgDecrement_id = 7006,
    msgTerminateAP_id = 7007,
    msgInputStateChanged_id = 7008,
    msgResetCurrentBatch_id = 7009,
    msgDecrementSpecifiedPset_id = 7010,
    msgResetBatchSpecified_id = 7011,
    msgResetNumberOfRetries_id = 7012,
    // The underlying type is short, whose largest value is 32767 on the usual platforms, so 31000
    // still fits while a value such as 40000 would not compile.
    trStart_AssemblyOperation_Event_id = 31000,

    msgAPReport_id = 401,
    msgAPCompleted_id = 402,
    msgAPInit_id = 403,
    msgTerminate_id = 404,
    msgAPAborted_id = 405,
    msgAPStart_id = 406,
    msgAPRun_id = 407,
    msgAPFailed_id = 408,
    msgAPAbort_id = 409,
    msgUpdateAPStatus_id = 410,
    msgAPBatchDec_id = 411,
    msgAPBatchInc_id = 412,
    msgAPBatchReset_id = 413,
    msgAPBatchDecSpecified_id = 414,
    msgAPBatchResetSpecified_id = 415,
    evSendIdentifier_id = 416,
    evCloseAPManager_id = 417,
    evSendIdentifierToFifo_id = 418,
    msgAPResetNumberOfRetries_id = 419,
    msgAPReinit_id = 420,
    evNotifyIdentifierStatus_id = 421,
    msgOrganizedAPEventFinished_id = 422,
    msgSelectPset_id = 423
};

// An event without fields.
template <short Id> class AssemblyPlainEvent : public OMEvent
{
public:
    // Being a compile-time constant, it can serve as a case label or a template argument without
    // an event object.
    static constexpr short eventId = Id;
    AssemblyPlainEvent() : OMEvent(Id) {}
};

using msgAborted = AssemblyPlainEvent<msgAborted_id>;
using msgDone = AssemblyPlainEvent<msgDone_id>;
using msgFailure = AssemblyPlainEvent<msgFailure_id>;
using msgIncrement = AssemblyPlainEvent<msgIncrement_id>;
using msgDecrement = AssemblyPlainEvent<msgDecrement_id>;
using msgTerminateAP = AssemblyPlainEvent<msgTerminateAP_id>;
using msgResetCurrentBatch = AssemblyPlainEvent<msgResetCurrentBatch_id>;
using msgResetNumberOfRetries = AssemblyPlainEvent<msgResetNumberOfRetries_id>;

using msgAPReport = AssemblyPlainEvent<msgAPReport_id>;
using msgAPCompleted = AssemblyPlainEvent<msgAPCompleted_id>;
using msgTerminate = AssemblyPlainEvent<msgTerminate_id>;
using msgAPAborted = AssemblyPlainEvent<msgAPAborted_id>;
using msgAPStart = AssemblyPlainEvent<msgAPStart_id>;
using msgAPRun = AssemblyPlainEvent<msgAPRun_id>;
using msgAPFailed = AssemblyPlainEvent<msgAPFailed_id>;
using msgUpdateAPStatus = AssemblyPlainEvent<msgUpdateAPStatus_id>;
using msgAPBatchDec = AssemblyPlainEvent<msgAPBatchDec_id>;
using msgAPBatchInc = AssemblyPlainEvent<msgAPBatchInc_id>;
using msgAPBatchReset = AssemblyPlainEvent<msgAPBatchReset_id>;
using evSendIdentifier = AssemblyPlainEvent<evSendIdentifier_id>;
using evCloseAPManager = AssemblyPlainEvent<evCloseAPManager_id>;
using evSendIdentifierToFifo = AssemblyPlainEvent<evSendIdentifierToFifo_id>;
using msgAPResetNumberOfRetries = AssemblyPlainEvent<msgAPResetNumberOfRetries_id>;
using msgAPReinit = AssemblyPlainEvent<msgAPReinit_id>;
using msgOrganizedAPEventFinished = AssemblyPlainEvent<msgOrganizedAPEventFinished_id>;

// An event with one PSet number.
template <short Id> class AssemblyPsetEvent : public OMEvent
{
public:
    static constexpr short eventId = Id;
    // Explicit, so that a bare int is not silently turned into an event. In value(value) the outer
    // name is the member and the inner one the parameter.
    explicit AssemblyPsetEvent(int value = 0) : OMEvent(Id), value(value) {}
    int value;
};

using msgDecrementSpecifiedPset = AssemblyPsetEvent<msgDecrementSpecifiedPset_id>;
using msgResetBatchSpecified = AssemblyPsetEvent<msgResetBatchSpecified_id>;
using msgAPBatchDecSpecified = AssemblyPsetEvent<msgAPBatchDecSpecified_id>;
using msgAPBatchResetSpecified = AssemblyPsetEvent<msgAPBatchResetSpecified_id>;

class msgAbort : public OMEvent
{
public:
    static constexpr short eventId = msgAbort_id;
    msgAbort(bool flag1 = false, bool flag2 = false) : OMEvent(eventId), flag1(flag1), flag2(flag2) {}
    bool flag1;
    bool flag2;
};

class msgInputStateChanged : public OMEvent
{
public:
    static constexpr short eventId = msgInputStateChanged_id;
    // The first two parameters are both int, so swapped arguments compile without a warning: input
    // comes first, then id.
    msgInputStateChanged(int input = 0, int id = 0, bool state = false)
        : OMEvent(eventId), input(input), id(id), state(state)
    {
    }
    int input;
    int id;
    bool state;
};

// The synchronous start; the receiver writes the reply. False until an idle
// operation has run its start.
class trStart_AssemblyOperation_Event : public OMEvent
{
public:
    static constexpr short eventId = trStart_AssemblyOperation_Event_id;
    // The object lives on the stack, so the dispatcher must not release it after use. Without this
    // call it would try to free memory that never came from the memory manager.
    trStart_AssemblyOperation_Event() : OMEvent(eventId) { setDeleteAfterUse(false); }
    bool reply = false;
};

class msgAPInit : public OMEvent
{
public:
    static constexpr short eventId = msgAPInit_id;
    // The default argument is a temporary that ends with the calling expression, which is why the
    // member is an RhpBinary object and not a reference.
    msgAPInit(const RhpBinary& buffer = RhpBinary(), int value = 0, bool flag1 = false, bool flag2 = false)
        : OMEvent(eventId), buffer(buffer), value(value), flag1(flag1), flag2(flag2)
    {
    }
    RhpBinary buffer;
    int value;
    bool flag1;
    bool flag2;
};

class msgAPAbort : public OMEvent
{
public:
    static constexpr short eventId = msgAPAbort_id;
    msgAPAbort(int value = 0, bool flag1 = false, bool flag2 = false, bool flag3 = false)
        : OMEvent(eventId), value(value), flag1(flag1), flag2(flag2), flag3(flag3)
    {
    }
    int value;
    bool flag1;
    bool flag2;
    bool flag3;
};

class evNotifyIdentifierStatus : public OMEvent
{
public:
    static constexpr short eventId = evNotifyIdentifierStatus_id;
    // Three ints and two bools stand side by side, so only their order tells them apart. The text
    // is stored as a string of its own, so a queued event stays valid after the sender's string is
    // gone.
    evNotifyIdentifierStatus(int value1 = 0, int value2 = 0, int value3 = 0, const std::string& text = {},
                             bool flag1 = false, bool flag2 = false)
        : OMEvent(eventId), value1(value1), value2(value2), value3(value3), text(text), flag1(flag1),
          flag2(flag2)
    {
    }
    int value1;
    int value2;
    int value3;
    std::string text;
    bool flag1;
    bool flag2;
};

class msgSelectPset : public OMEvent
{
public:
    static constexpr short eventId = msgSelectPset_id;
    // Any argument may be left off from the right: msgSelectPset(5) selects pset 5 with source 0,
    // value 0 and flag false.
    msgSelectPset(int pset = 0, int source = 0, int value = 0, bool flag = false)
        : OMEvent(eventId), pset(pset), source(source), value(value), flag(flag)
    {
    }
    int pset;
    int source;
    int value;
    bool flag;
};
