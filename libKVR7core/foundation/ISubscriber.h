#pragma once

#include "INamedElement.h"
#include "Loggable.h"
#include "OMProtected.h"

#include <list>
#include <string>
#include <vector>

class IPublisher;

// Base of every listener interface (as its first, non-virtual base). Records
// the plain publishers it is subscribed to; the publishers are not owned.
class ISubscriber : public virtual Loggable, public virtual INamedElement
{
public:
    ISubscriber();
    ~ISubscriber() override;

    std::string getName() const override = 0;
    // Looks up the singletons the component needs and subscribes to them;
    // false when one is missing.
    virtual bool INIT_Subscription() = 0;
    virtual void RESET_Subscription() = 0;

    // Called by a publisher under the publisher's lock; no lock of ours.
    void addPublisher(IPublisher* publisher);
    void removePublisher(IPublisher* publisher);

    int getNbPublishers() const;
    std::list<std::string> getPublishersNames() const;

private:
    mutable OMProtected itsLock;
    std::vector<IPublisher*> itsPublishers;
};
