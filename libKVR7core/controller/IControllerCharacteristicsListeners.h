#pragma once

#include "GenericPublisher.h"
#include "ISubscriber.h"

// The three listener lists of the controller characteristics service.

// Told of a change of the controller's characteristics, with a change code.
class ListenerOnControllerCharacteristics : public ISubscriber
{
public:
    virtual void onControllerCharacteristicsChange(int iChange) = 0;
};

// Told when the primary of a synchronous workgroup gains or loses its authorization.
class ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange : public ISubscriber
{
public:
    virtual void onSynchronousWorkgroupPrimaryAuthorizationChange(bool bAuthorized) = 0;
};

// Told when the number of curves kept changes.
class ListenerOnCurvesCountChange : public ISubscriber
{
public:
    virtual void onCurvesCountChange(int iNbMaxCurve) = 0;
};

class ISubscriptionForControllerCharacteristics : public GenericPublisher<ListenerOnControllerCharacteristics>
{
};

class ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange
    : public GenericPublisher<ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange>
{
};

class ISubscriptionForCurvesCountChange : public GenericPublisher<ListenerOnCurvesCountChange>
{
};
