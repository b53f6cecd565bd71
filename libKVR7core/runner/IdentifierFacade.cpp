#include "IdentifierFacade.h"

#include "IUsrInfoHandler.h"

#include <algorithm>

namespace
{
const char* const kFile = "IdentifierFacade";
const int kStatusInfoCode = 310;
const int kValueInfoCode = 311;
const int kInitialStatus = 5;
const int kNbSlots = 10;
} // namespace

IdentifierFacade::~IdentifierFacade()
{
    clearIdentifierToAckInfo();
    itsIUsrInfoHandler = nullptr;
}

void IdentifierFacade::expectToolAck()
{
    OMResourceGuard<OMProtected> guard(queueLock());
    bToolAckExpected = true;
}

bool IdentifierFacade::isToolAckExpected() const
{
    OMResourceGuard<OMProtected> guard(queueLock());
    return bToolAckExpected;
}

void IdentifierFacade::ackIdentifierReceivedByTool()
{
    IdentifierInfo info;
    bool notifyStatus = false;
    int status = 0;
    int id = -1;
    bool expected = false;
    bool popped = false;
    {
        // Taking the entry out and clearing the expectation when none is left
        // are one step: an expectation and a record that another thread adds
        // meanwhile are never lost.
        OMResourceGuard<OMProtected> guard(queueLock());
        expected = bToolAckExpected;
        if (expected)
        {
            popped = popIdentifierToAckInfo(info, notifyStatus, status, id);
            if (itsQueue.empty())
                bToolAckExpected = false;
        }
    }
    if (!expected)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ackIdentifierReceivedByTool",
                    "Inconsistencies: identifier tool ack received but it was not expected");
        return;
    }
    if (!popped)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ackIdentifierReceivedByTool",
                    "Unexpected error: no identifier info has been found for the acknowledged identifier");
        return;
    }
    publishIdentifierInfo(info);
    if (notifyStatus)
        notifyIdentifierStatus(info.getTU(), info.getStatusText(), status);
}

void IdentifierFacade::sendIdentifierInfo(int tightUnitId, const IdentifierInfo::TightCodeMap& codes,
                                          const std::list<int>& indexes, int status, int id)
{
    IdentifierInfo info;
    info.setTU(tightUnitId);
    info.setIndexes(indexes);
    info.setStatus(status);
    info.setTightCodes(codes);
    queueOrPublish(info, id);
}

void IdentifierFacade::sendInitialIdentifierInfo(ListenerForIdentifier* listener, int tightUnitId,
                                                 const IdentifierInfo::TightCodeMap& codes)
{
    IdentifierInfo info;
    info.setTU(tightUnitId);
    std::list<int> all;
    for (int i = 0; i < kNbSlots; ++i)
        all.push_back(i);
    info.setIndexes(all);
    info.setStatus(kInitialStatus);
    info.setTightCodes(codes);
    OMResourceGuard<OMProtected> guard(getLock());
    if (listener != nullptr && contains(listener))
        listener->onIdentifierInfo(info);
}

void IdentifierFacade::queueOrPublish(const IdentifierInfo& info, int id)
{
    {
        // The flag is read and the entry queued in one step, so that an
        // acknowledgement emptying the queue cannot slip between them.
        OMResourceGuard<OMProtected> guard(queueLock());
        if (bToolAckExpected)
        {
            itsQueue.push_back(std::make_unique<IdentifierToAckInfo>(info, id));
            return;
        }
    }
    publishIdentifierInfo(info);
}

void IdentifierFacade::publishIdentifierInfo(const IdentifierInfo& info)
{
    forEachListener([&](ListenerForIdentifier* listener) { listener->onIdentifierInfo(info); });
}

void IdentifierFacade::notifyIdentifierStatus(int tightUnitId, const std::string& text, int status)
{
    forEachListener([&](ListenerForIdentifier* listener)
                    { listener->onIdentifierStatus(tightUnitId, text, status); });
    if (itsIUsrInfoHandler != nullptr)
    {
        itsIUsrInfoHandler->clearUsrInfo(kStatusInfoCode, tightUnitId, -1);
        itsIUsrInfoHandler->showUsrInfo(kStatusInfoCode, tightUnitId, -1, status, text, -1);
    }
}

void IdentifierFacade::updateIdentifierStatus(int tightUnitId, const std::string& text, int status, int id)
{
    {
        OMResourceGuard<OMProtected> guard(queueLock());
        IdentifierToAckInfo* entry = findIdentifierToAckInfo(id);
        if (entry != nullptr)
        {
            // A status for a queued record of another unit is dropped.
            if (entry->getIdentifierInfo().getTU() == tightUnitId)
            {
                entry->setIStatus(status);
                entry->getIdentifierInfo().setStatusText(text);
                entry->setBNotifyStatus(true);
            }
            return;
        }
    }
    notifyIdentifierStatus(tightUnitId, text, status);
}

void IdentifierFacade::notifyIdentifierValue(int tightUnitId, const std::string& text, int value,
                                             bool noUsrInfo)
{
    forEachListener([&](ListenerForIdentifier* listener)
                    { listener->onIdentifierValue(tightUnitId, text, value); });
    if (!noUsrInfo && itsIUsrInfoHandler != nullptr)
    {
        itsIUsrInfoHandler->clearUsrInfo(kValueInfoCode, tightUnitId, -1);
        itsIUsrInfoHandler->showUsrInfo(kValueInfoCode, tightUnitId, -1, value, text, -1);
    }
}

IdentifierToAckInfo* IdentifierFacade::findIdentifierToAckInfo(int id)
{
    OMResourceGuard<OMProtected> guard(queueLock());
    auto it = std::find_if(itsQueue.begin(), itsQueue.end(), IdentifierToAckInfo::FindById(id));
    return it == itsQueue.end() ? nullptr : it->get();
}

bool IdentifierFacade::popIdentifierToAckInfo(IdentifierInfo& info, bool& notifyStatus, int& status, int& id)
{
    OMResourceGuard<OMProtected> guard(queueLock());
    if (itsQueue.empty())
        return false;
    // The tool acknowledges identifiers in the order it received them: the
    // oldest entry is the one acknowledged.
    IdentifierToAckInfo& front = *itsQueue.front();
    info = front.getIdentifierInfo();
    notifyStatus = front.getBNotifyStatus();
    status = front.getIStatus();
    id = front.getIId();
    itsQueue.pop_front();
    return true;
}

void IdentifierFacade::clearIdentifierToAckInfo()
{
    OMResourceGuard<OMProtected> guard(queueLock());
    itsQueue.clear();
}

int IdentifierFacade::getNbIdentifierToAckInfo() const
{
    OMResourceGuard<OMProtected> guard(queueLock());
    return static_cast<int>(itsQueue.size());
}
