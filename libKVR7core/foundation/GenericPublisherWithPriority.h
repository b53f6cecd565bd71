#pragma once

#include "GenericPublisher.h"

#include <map>

// Publisher whose list is ordered by priority (smaller first; equal priorities
// keep their subscription order). A listener's publisher array records only
// plain publishers, so nothing here touches it.
template <class L, int P> class GenericPublisherWithPriority : public GenericPublisher<L>
{
public:
    typedef std::multimap<int, L*> PriorityMap;

    void subscribe(L* listener) override { subscribeWithPriority(listener, P); }

    void unsubscribe(L* listener) override
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        this->removeFirst(listener);
        eraseFromMap(listener);
    }

    virtual void subscribeWithPriority(L* listener, int priority)
    {
        if (!listener)
            return;
        OMResourceGuard<OMProtected> guard(this->getLock());
        if (mapHolds(listener))
            return;
        insertIntoMap(listener, priority);
        this->onSubscribe(listener);
    }

    virtual void rebuildListeners(const PriorityMap& map)
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        this->itsListeners.clear();
        for (const auto& entry : map)
            this->itsListeners.push_back(entry.second);
    }

    // A copy of the priority map, taken under the lock.
    PriorityMap getPriorityMap() const
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        return itsPriorityMap;
    }

    bool mapHolds(L* listener) const
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        for (const auto& entry : itsPriorityMap)
            if (entry.second == listener)
                return true;
        return false;
    }

protected:
    // Inserts after every entry of equal priority, then rebuilds the list.
    void insertIntoMap(L* listener, int priority)
    {
        itsPriorityMap.insert(itsPriorityMap.upper_bound(priority), std::make_pair(priority, listener));
        rebuildListeners(itsPriorityMap);
    }

    void eraseFromMap(L* listener)
    {
        for (auto it = itsPriorityMap.begin(); it != itsPriorityMap.end(); ++it)
        {
            if (it->second == listener)
            {
                itsPriorityMap.erase(it);
                return;
            }
        }
    }

    PriorityMap itsPriorityMap;
};
