#pragma once

#include "INamedElement.h"

#include <list>
#include <string>

// What a subscriber may ask of the publishers it is subscribed to.
class IPublisher : public virtual INamedElement
{
public:
    ~IPublisher() override = default;
    virtual int getNbSubscribers() const = 0;
    virtual std::list<std::string> getSubscribersNames() const = 0;
};
