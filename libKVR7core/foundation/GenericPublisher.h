#pragma once

#include "IPublisher.h"
#include "ISubscriber.h"
#include "Loggable.h"
#include "OMProtected.h"
#include "OMResourceGuard.h"
#include "RWMutex.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

// Publisher of the listener interface L: an ordered list of listeners (not
// owned, each at most once) under one lock. The owning component delivers its
// notifications with forEachListener.
template <class L> class GenericPublisher : public IPublisher, public virtual Loggable
{
public:
    GenericPublisher() : bUseRWMutex(false) {}
    ~GenericPublisher() override = default;

    GenericPublisher(const GenericPublisher&) = delete;
    GenericPublisher& operator=(const GenericPublisher&) = delete;

    std::string getName() const override = 0;

    int getNbSubscribers() const override
    {
        OMResourceGuard<OMProtected> guard(getLock());
        return static_cast<int>(itsListeners.size());
    }

    std::list<std::string> getSubscribersNames() const override
    {
        OMResourceGuard<OMProtected> guard(getLock());
        std::list<std::string> names;
        for (L* listener : itsListeners)
            if (listener)
                names.push_back(listener->getName());
        return names;
    }

    virtual void subscribe(L* listener)
    {
        if (!listener)
            return;
        OMResourceGuard<OMProtected> guard(getLock());
        if (contains(listener))
            return;
        static_cast<ISubscriber*>(listener)->addPublisher(this);
        itsListeners.push_back(listener);
        onSubscribe(listener);
    }

    virtual void unsubscribe(L* listener)
    {
        if (!listener)
            return;
        OMResourceGuard<OMProtected> guard(getLock());
        static_cast<ISubscriber*>(listener)->removePublisher(this);
        removeFirst(listener);
    }

    // The lock that guards the list: the lock field, or the first lock of the
    // read/write mutex while the selector is set.
    OMProtected& getLock() const { return bUseRWMutex ? itsRWMutex.getReadersLock() : itsLock; }

    // Calls f(listener) for each listener in list order, under the lock. The
    // walk goes over a snapshot, so a listener may subscribe or unsubscribe
    // (itself or another) from inside f: one that left before its turn is
    // skipped, one that joined is called from the next notification on.
    template <class F> void forEachListener(F f)
    {
        OMResourceGuard<OMProtected> guard(getLock());
        const std::vector<L*> snapshot(itsListeners.begin(), itsListeners.end());
        for (L* listener : snapshot)
            if (listener && contains(listener))
                f(listener);
    }

protected:
    virtual void onSubscribe(L* listener) {}

    bool contains(L* listener) const
    {
        return std::find(itsListeners.begin(), itsListeners.end(), listener) != itsListeners.end();
    }

    void removeFirst(L* listener)
    {
        auto it = std::find(itsListeners.begin(), itsListeners.end(), listener);
        if (it != itsListeners.end())
            itsListeners.erase(it);
    }

    mutable OMProtected itsLock;
    mutable RWMutex itsRWMutex;
    bool bUseRWMutex;
    std::list<L*> itsListeners;
};
