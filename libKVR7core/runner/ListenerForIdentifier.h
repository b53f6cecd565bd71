#pragma once

#include "GenericPublisher.h"
#include "ISubscriber.h"

#include <string>

class IdentifierInfo;

// Observer of identifier information; called under its publisher's lock.
class ListenerForIdentifier : public ISubscriber
{
public:
    virtual void onIdentifierInfo(const IdentifierInfo& info) = 0;
    virtual void onIdentifierStatus(int tightUnitId, const std::string& text, int status) = 0;
    virtual void onIdentifierValue(int tightUnitId, const std::string& text, int value) = 0;
};

class IDelegableSubscriptionForIdentifier : public GenericPublisher<ListenerForIdentifier>
{
};

// Handed with identifier configurations so that the receiver can report back.
class IIdentifierCallback
{
public:
    virtual ~IIdentifierCallback() = default;
    // The tool acknowledged one identifier.
    virtual void identifierReceivedByTool() = 0;
    // Identifiers are to wait for the tool's acknowledgement.
    virtual void expectToolAck() = 0;
};
