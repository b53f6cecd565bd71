#include "OMCore.h"

#include "OMMainThread.h"
#include "OMNullEvent.h"
#include "OMOSEventFlag.h"
#include "OMOSEventGenerationParams.h"
#include "OMOSFactory.h"
#include "OMThreadManager.h"
#include "OMTimerManager.h"
#include "evGetBusy.h"

#include <algorithm>

namespace
{
std::uint32_t clockNow()
{
    OMTimerManager* const manager = OMTimerManager::getInstance();
    return manager != nullptr ? manager->getCurrentTime() : 0;
}

bool inSimulatedTime()
{
    OMTimerManager* const manager = OMTimerManager::getInstance();
    return manager != nullptr && !manager->isRealTime();
}
} // namespace

OMCore::TimeReqList::~TimeReqList()
{
    for (TimeReq* request : requests)
    {
        delete request;
    }
}

void OMCore::TimeReqList::add(OMOSEventFlag* requester, std::uint32_t duration)
{
    requests.push_back(new TimeReq(requester, duration));
}

long OMCore::TimeReqList::nextDelay() const
{
    if (requests.empty())
    {
        return -1;
    }
    std::uint32_t smallest = requests.front()->getRemaining();
    for (const TimeReq* request : requests)
    {
        smallest = std::min(smallest, request->getRemaining());
    }
    return static_cast<long>(smallest) * static_cast<long>(requests.size());
}

void OMCore::TimeReqList::consume(std::uint32_t elapsed)
{
    if (requests.empty())
    {
        return;
    }
    const std::uint32_t share = elapsed / static_cast<std::uint32_t>(requests.size());
    for (auto it = requests.begin(); it != requests.end();)
    {
        TimeReq* const request = *it;
        // A share larger than what is left serves the request; it never wraps.
        request->setRemaining(request->getRemaining() - std::min(share, request->getRemaining()));
        if (request->getRemaining() == 0)
        {
            it = requests.erase(it);
            OMOSEventFlag* const requester = request->getRequester();
            delete request;
            if (requester != nullptr)
            {
                requester->signal();
            }
        }
        else
        {
            ++it;
        }
    }
}

OMCore::OMCore(unsigned int number)
    : OMReactive(nullptr), coreNumber(number), coreThread("OMCore", 0, 0, 100, true)
{
    setThread(&coreThread, true);
    // The thread is a member: it ends only with the core, never by itself.
    coreThread.setDeleteOnEnd(false);
    OMThreadManager::instance().registerCore(coreNumber, this);
}

OMCore::~OMCore()
{
    // The loop stops before any part of the core goes away.
    coreThread.cleanUpThread();
    cancelCurrentTimeout();
}

bool OMCore::startStatechart()
{
    const bool started = OMReactive::startStatechart();
    if (started)
    {
        coreThread.start(false);
    }
    return started;
}

void OMCore::enterDefaultState()
{
    state = idle;
    subState = idle;
}

bool OMCore::timeoutDeleted(IOxfTimeout* timeout)
{
    if (timeout != nullptr && timeout == currentTimeout)
    {
        currentTimeout = nullptr;
        return true;
    }
    return false;
}

std::int32_t OMCore::elapsedSinceLast()
{
    const std::int32_t now = static_cast<std::int32_t>(clockNow());
    const std::int32_t elapsed = now - lastTime;
    lastTime = now;
    return elapsed;
}

void OMCore::account()
{
    const std::int32_t elapsed = elapsedSinceLast();
    total += elapsed;
    requests.consume(elapsed > 0 ? static_cast<std::uint32_t>(elapsed) : 0);
}

void OMCore::enterBusy()
{
    state = busy;
    subState = busy;
    currentTimeout = scheduleTimeout(requests.nextDelay(), nullptr);
}

void OMCore::cancelCurrentTimeout()
{
    cancelTimeout(&currentTimeout);
}

int OMCore::dispatchToStatechart()
{
    IOxfEvent* const ev = getCurrentEvent();
    if (ev == nullptr)
    {
        return 0;
    }
    switch (state)
    {
    case idle:
        if (ev->hasId(evGetBusy::ID))
        {
            const evGetBusy* const request = static_cast<const evGetBusy*>(ev);
            requests.add(request->getRequester(), static_cast<std::uint32_t>(request->getDuration()));
            lastTime = static_cast<std::int32_t>(clockNow());
            enterBusy();
            return 1;
        }
        return 0;
    case busy:
        if (ev->hasId(OMEvent::TIMEOUT_EVENT_ID) && currentTimeout != nullptr && ev == currentTimeout)
        {
            cancelCurrentTimeout();
            account();
            incNullConfig();
            state = checking;
            subState = checking;
            return 1;
        }
        if (ev->hasId(evGetBusy::ID))
        {
            const evGetBusy* const request = static_cast<const evGetBusy*>(ev);
            cancelCurrentTimeout();
            account();
            requests.add(request->getRequester(), static_cast<std::uint32_t>(request->getDuration()));
            enterBusy();
            return 1;
        }
        return 0;
    case checking:
        if (ev->hasId(OMEvent::NULL_EVENT_ID))
        {
            decNullConfig();
            if (requests.isEmpty())
            {
                state = idle;
                subState = idle;
            }
            else
            {
                enterBusy();
            }
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

void OMCore::useProcessorTime(std::uint32_t duration)
{
    OMOSEventFlag* const flag = OMOSFactory::instance()->createEventFlag();
    flag->reset();
    send(new evGetBusy(static_cast<std::int32_t>(duration), flag), OMOSEventGenerationParams(false));
    const bool simulated = inSimulatedTime();
    if (simulated)
    {
        OMTimerManager::getInstance()->decBusy();
    }
    flag->wait(-1);
    if (simulated)
    {
        OMTimerManager::getInstance()->incBusy();
    }
    delete flag;
}

void OMCore::consumeTime(std::uint32_t duration, OMThread* thread)
{
    if (!inSimulatedTime())
    {
        return;
    }
    if (thread == nullptr)
    {
        thread = dynamic_cast<OMThread*>(OMMainThread::instance(true));
    }
    if (thread == nullptr)
    {
        return;
    }
    if (thread->getCore() == nullptr)
    {
        thread->setCore(0);
    }
    if (thread->getCore() != nullptr)
    {
        thread->getCore()->useProcessorTime(duration);
    }
}
