#pragma once

#include "GenericPublisherWithPriority.h"

// The listeners of one notification mode inside a group publisher.
template <class L, class E, int P> class SubscriberGroup : public GenericPublisherWithPriority<L, P>
{
public:
    explicit SubscriberGroup(E mode) : eMode(mode) {}

    std::string getName() const override { return "SubscriberGroup"; }
    E getMode() const { return eMode; }

private:
    E eMode;
};
