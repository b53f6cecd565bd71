#pragma once

#include "GenericPublisherWithPriority.h"
#include "SubscriberGroup.h"

#include <map>
#include <tuple>
#include <vector>

// Publisher with one subscriber group per notification mode (groups owned,
// one per mode that has a listener). Listeners of the default mode are also
// kept in the publisher's own list. Lock order: this publisher, then a group.
template <class L, class E, E E0, int P>
class GenericGroupPublisher : public GenericPublisherWithPriority<L, P>
{
public:
    typedef SubscriberGroup<L, E, P> Group;
    typedef typename GenericPublisherWithPriority<L, P>::PriorityMap PriorityMap;

    GenericGroupPublisher() : eDefaultMode(E0) {}

    ~GenericGroupPublisher() override
    {
        for (auto& entry : itsGroups)
            delete entry.second;
    }

    void subscribe(L* listener) override { this->subscribeWithPriority(listener, P); }
    void unsubscribe(L* listener) override { unsubscribeFromGroup(listener, E0); }
    void subscribeWithPriority(L* listener, int priority) override
    {
        subscribeToGroup(listener, E0, priority);
    }

    virtual void subscribeToGroup(L* listener, const E& mode, int priority)
    {
        if (!listener)
            return;
        OMResourceGuard<OMProtected> guard(this->getLock());
        Group* group = findGroup(mode);
        if (group && group->mapHolds(listener))
            return;
        if (!group)
        {
            group = new Group(mode);
            itsGroups.insert(std::make_pair(mode, group));
        }
        group->subscribeWithPriority(listener, priority);
        onSubscribeToGroup(listener, mode, priority);
        if (mode == eDefaultMode)
        {
            this->insertIntoMap(listener, priority);
            this->onSubscribe(listener);
        }
    }

    virtual void addSubscriptionsOf(GenericGroupPublisher& other)
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        OMResourceGuard<OMProtected> otherGuard(other.getLock());
        for (const auto& s : other.subscriptions())
            subscribeToGroup(std::get<2>(s), std::get<0>(s), std::get<1>(s));
    }

    virtual void unsubscribeFromGroup(L* listener, const E& mode)
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        if (mode == eDefaultMode && isSubscribed(listener, mode))
        {
            this->removeFirst(listener);
            this->eraseFromMap(listener);
        }
        auto it = itsGroups.find(mode);
        if (it != itsGroups.end())
        {
            it->second->unsubscribe(listener);
            if (it->second->getNbSubscribers() == 0)
            {
                delete it->second;
                itsGroups.erase(it);
            }
        }
        onUnsubscribeFromGroup(listener, mode);
    }

    virtual void subscribeToGroup(L* listener, const E& mode) { subscribeToGroup(listener, mode, P); }

    virtual void removeSubscriptionsOf(GenericGroupPublisher& other)
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        OMResourceGuard<OMProtected> otherGuard(other.getLock());
        for (const auto& s : other.subscriptions())
            unsubscribeFromGroup(std::get<2>(s), std::get<0>(s));
    }

    bool isSubscribed(L* listener, const E& mode) const
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        Group* group = findGroup(mode);
        return group && group->mapHolds(listener);
    }

    // Calls f(listener) for each listener of the mode's group in priority
    // order, under this publisher's lock. The walk goes over a snapshot and
    // looks the group up again at each step, so a listener may leave (and so
    // destroy the group) or join from inside f; one that left before its turn
    // is skipped.
    template <class F> void forEachListenerOfGroup(const E& mode, F f)
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        Group* group = findGroup(mode);
        if (!group)
            return;
        const PriorityMap snapshot = group->getPriorityMap();
        for (const auto& entry : snapshot)
        {
            group = findGroup(mode);
            if (group && entry.second && group->mapHolds(entry.second))
                f(entry.second);
        }
    }

    // The group of a mode, or null. Hold getLock() while using it: a group
    // is destroyed when its last listener leaves.
    Group* findGroup(const E& mode) const
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        auto it = itsGroups.find(mode);
        return it == itsGroups.end() ? nullptr : it->second;
    }

    E getDefaultMode() const { return eDefaultMode; }

protected:
    virtual void onSubscribeToGroup(L* listener, E mode, int priority) {}
    virtual void onUnsubscribeFromGroup(L* listener, E mode) {}

private:
    // (mode, priority, listener) of every group in group and priority order;
    // a copy, so that walking it may change the groups (also our own).
    std::vector<std::tuple<E, int, L*>> subscriptions() const
    {
        OMResourceGuard<OMProtected> guard(this->getLock());
        std::vector<std::tuple<E, int, L*>> result;
        for (const auto& g : itsGroups)
            for (const auto& entry : g.second->getPriorityMap())
                result.emplace_back(g.first, entry.first, entry.second);
        return result;
    }

    E eDefaultMode;
    std::map<E, Group*> itsGroups;
};
