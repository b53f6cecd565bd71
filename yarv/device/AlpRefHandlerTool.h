#pragma once

#include "ActiveObjectEnd.h"
#include "AlpRefHandler.h"
#include "IAlpRefService.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class OMOSSemaphore;

namespace AlpRefHandlerImplementationPkg
{

// The battery tool's reference handler. Transfers run on the caller's thread at the
// tool's own address (0); a checksum group update is followed by a verification that
// reads the reference back every check period on the handler's own thread
// "AlpRefHandlerTool" while the caller waits (bounded; a shutdown releases it).
// After shutdown the runtime ends the thread and deletes the handler: the owner only
// forgets it.
class AlpRefHandlerTool : public OMThread,
                          public OMReactive,
                          public AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool,
                          public AlpRefHandler
{
public:
    enum State
    {
        STATE_NONE = 0,
        STATE_CHECKING_CHECKSUM = 2,
        STATE_IDLE = 3
    };
    // Verification reads after which a verification gives up.
    static constexpr int MAX_CHECKS = 11;

    AlpRefHandlerTool(IEventLog* eventLog, int checkPeriod);
    ~AlpRefHandlerTool() override;

    uint8_t clearReference(const std::string& name, bool updateChecksum) override;
    int getNumberOfWord(const std::string& name, int32_t& count) override;
    // Loads the table, then starts the statechart and the thread.
    void initHandler(YarvStackSpecificationPkg::IYarvSession* session, const std::string& path) override;
    uint8_t rawReadReference(const std::string& name, OctetData& out, uint16_t offset,
                             uint16_t byteCount) override;
    uint8_t rawWriteReference(const std::string& name, const OctetData& data, bool updateChecksum,
                              uint16_t offset, uint16_t byteCount) override;
    uint8_t readReference(const std::string& name, OctetData& out) override;
    void setMotorTune(OctetData& value) override;
    // Ends the statechart; the runtime then deletes the handler with its table.
    void shutdown(bool deleteTable) override;
    uint8_t updateChecksum(const std::string& name) override;
    uint8_t writeReference(const std::string& name, OctetData& value, bool updateChecksum) override;

    virtual bool startBehavior();
    bool timeoutDeleted(IOxfTimeout* timeout) override;
    void enterDefaultState() override;
    int dispatchToStatechart() override;

    int getCheckPeriod() const { return checkPeriod; }
    // Signalled when the runtime has deleted the handler after its shutdown.
    std::shared_ptr<ActiveObjectEnd> getEndSignal() const { return mEnd; }
    int getState() const { return mState.load(); }
    // How long updateChecksum waits for a verification at most, in milliseconds.
    long verificationLimit() const;
    // What the verification reads may take beyond the check periods, in milliseconds.
    void setReadAllowance(long milliseconds) { mReadAllowance = milliseconds; }

protected:
    const char* sourceName() const override { return "AlpRefHandlerTool"; }

private:
    // What a waiting updateChecksum shares with the statechart; the waiter keeps it, so
    // it outlives the handler when a shutdown wakes the waiter.
    struct Verification
    {
        ~Verification();
        OMOSSemaphore* checksumDone = nullptr;
        std::atomic<uint8_t> result{0};
    };
    struct Shared
    {
        std::mutex mutex;
        std::shared_ptr<Verification> current;
        std::string checkedReference;
        bool ended = false;
        // Callers inside an operation; the handler is not deleted before they are out.
        int callers = 0;
        std::condition_variable callersLeft;
    };
    // Counts one caller inside an operation.
    class Call
    {
    public:
        explicit Call(const std::shared_ptr<Shared>& shared);
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        ~Call();

    private:
        std::shared_ptr<Shared> shared;
    };

    // The checksum step after a transfer of the given status.
    uint8_t checksumStep(uint8_t status, const std::string& name, bool updateChecksum, const char* failure);
    uint8_t checkChecksum();
    // Releases the waiter, if any, with the result.
    void finishVerification(uint8_t result);
    void armCheck();

    std::atomic<uint8_t> checksumResult{0};
    int checkPeriod = 1000;
    int checkCount = 0;
    std::shared_ptr<Shared> mShared = std::make_shared<Shared>();
    bool mStarted = false;
    std::atomic<long> mReadAllowance{60000};
    std::shared_ptr<ActiveObjectEnd> mEnd = std::make_shared<ActiveObjectEnd>();
    std::atomic<int> mState{STATE_NONE};
    OMTimeout* mCheckTimer = nullptr;
};

} // namespace AlpRefHandlerImplementationPkg
