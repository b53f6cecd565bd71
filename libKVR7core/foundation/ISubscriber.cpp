#include "ISubscriber.h"

#include "IPublisher.h"
#include "OMResourceGuard.h"

namespace
{
const std::size_t kInitialCapacity = 20;
}

ISubscriber::ISubscriber()
{
    itsPublishers.reserve(kInitialCapacity);
}

ISubscriber::~ISubscriber() = default;

void ISubscriber::addPublisher(IPublisher* publisher)
{
    // Grow to twice the count plus one when full.
    if (itsPublishers.size() == itsPublishers.capacity())
        itsPublishers.reserve(2 * itsPublishers.size() + 1);
    itsPublishers.push_back(publisher);
}

void ISubscriber::removePublisher(IPublisher* publisher)
{
    for (std::size_t i = 0; i < itsPublishers.size(); ++i)
    {
        if (itsPublishers[i] == publisher)
        {
            itsPublishers[i] = itsPublishers.back();
            itsPublishers.pop_back();
            return;
        }
    }
}

int ISubscriber::getNbPublishers() const
{
    OMResourceGuard<OMProtected> guard(itsLock);
    return static_cast<int>(itsPublishers.size());
}

std::list<std::string> ISubscriber::getPublishersNames() const
{
    OMResourceGuard<OMProtected> guard(itsLock);
    std::list<std::string> names;
    for (IPublisher* p : itsPublishers)
        if (p)
            names.push_back(p->getName());
    return names;
}
