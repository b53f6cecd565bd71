#pragma once

#include "IdentifierInfo.h"
#include "ListenerForIdentifier.h"
#include "RWMutex.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>

class IUsrInfoHandler;

// One identifier record held back until the tool acknowledges it, with the
// status that waits for its release.
class IdentifierToAckInfo
{
public:
    explicit IdentifierToAckInfo(const IdentifierInfo& info, int iId = -1) : itsInfo(info), iId(iId) {}
    virtual ~IdentifierToAckInfo() = default;

    void setIdentifierInfo(const IdentifierInfo& info) { itsInfo = info; }
    IdentifierInfo& getIdentifierInfo() { return itsInfo; }
    bool getBNotifyStatus() const { return bNotifyStatus; }
    void setBNotifyStatus(bool b) { bNotifyStatus = b; }
    int getIStatus() const { return iStatus; }
    void setIStatus(int status) { iStatus = status; }
    int getIId() const { return iId; }
    void setIId(int id) { iId = id; }

    class FindById
    {
    public:
        explicit FindById(int id) : iId(id) {}
        virtual ~FindById() = default;
        bool operator()(const std::unique_ptr<IdentifierToAckInfo>& entry) const { return entry->iId == iId; }

    private:
        int iId;
    };

private:
    bool bNotifyStatus = false;
    int iStatus = 0;
    IdentifierInfo itsInfo;
    int iId;
};

// The runner's outlet for identifier records and statuses. While the tool is
// to acknowledge identifiers, records wait in a queue and each acknowledgement
// releases the oldest one. The queue and the expectation flag are guarded by
// the first lock of itsQueueLock, the listener list by the publisher's lock;
// neither is held while the other is taken. Reached from the runner's thread
// and from the callers of the identifier callback.
class IdentifierFacade : public IDelegableSubscriptionForIdentifier
{
public:
    IdentifierFacade() = default;
    ~IdentifierFacade() override;

    std::string getName() const override { return "IdentifierFacade"; }

    void setItsIUsrInfoHandler(IUsrInfoHandler* handler) { itsIUsrInfoHandler = handler; }
    void expectToolAck();
    bool isToolAckExpected() const;
    virtual void ackIdentifierReceivedByTool();

    void sendIdentifierInfo(int tightUnitId, const IdentifierInfo::TightCodeMap& codes,
                            const std::list<int>& indexes, int status, int id);
    void sendInitialIdentifierInfo(ListenerForIdentifier* listener, int tightUnitId,
                                   const IdentifierInfo::TightCodeMap& codes);
    void queueOrPublish(const IdentifierInfo& info, int id);
    void publishIdentifierInfo(const IdentifierInfo& info);
    void notifyIdentifierStatus(int tightUnitId, const std::string& text, int status);
    void updateIdentifierStatus(int tightUnitId, const std::string& text, int status, int id);
    void notifyIdentifierValue(int tightUnitId, const std::string& text, int value, bool noUsrInfo);

    // The first queued entry with that id, or null; the queue owns it.
    IdentifierToAckInfo* findIdentifierToAckInfo(int id);
    // Takes the oldest entry out; false when none waits.
    bool popIdentifierToAckInfo(IdentifierInfo& info, bool& notifyStatus, int& status, int& id);
    void clearIdentifierToAckInfo();
    int getNbIdentifierToAckInfo() const;

private:
    OMProtected& queueLock() const { return itsQueueLock.getReadersLock(); }

    bool bToolAckExpected = false;
    IUsrInfoHandler* itsIUsrInfoHandler = nullptr;
    std::deque<std::unique_ptr<IdentifierToAckInfo>> itsQueue;
    mutable RWMutex itsQueueLock;
};
