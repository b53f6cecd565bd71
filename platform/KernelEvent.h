#pragma once

#include "KernelObject.h"

namespace oskernel
{

// An event: an automatic-reset event lets one waiter through per signal.
class KernelEvent : public KernelObject
{
public:
    static constexpr Kind kKind = Kind::event;

    KernelEvent(bool manualReset, bool initiallySignaled);
    bool trySatisfy() override;
    void set();
    void reset();

private:
    bool mManualReset;
    bool mSignaled;
};

Handle createEvent(bool manualReset, bool initiallySignaled);
bool setEvent(Handle event);
bool resetEvent(Handle event);

} // namespace oskernel
