#include "AlpRefHandlerTool.h"

#include "AlpRefHandlerToolEvents.h"
#include "IEventLog.h"
#include "IYarvSession.h"
#include "OMOSFactory.h"
#include "OMOSSemaphore.h"

#include <chrono>

namespace AlpRefHandlerImplementationPkg
{

using EventLogCategory::DEVEL;

namespace
{
const char* const SOURCE = "AlpRefHandlerTool";
constexpr uint16_t LEGACY_TOOL = 0x8001;
} // namespace

AlpRefHandlerTool::Call::Call(const std::shared_ptr<Shared>& state) : shared(state)
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    ++shared->callers;
}

AlpRefHandlerTool::Call::~Call()
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    --shared->callers;
    shared->callersLeft.notify_all();
}

AlpRefHandlerTool::Verification::~Verification()
{
    delete checksumDone;
}

AlpRefHandlerTool::AlpRefHandlerTool(IEventLog* eventLog, int period)
    : OMThread("AlpRefHandlerTool", 0, 0, 100, true), checkPeriod(period)
{
    setThread(this, true);
    itsIEventLog = eventLog;
}

AlpRefHandlerTool::~AlpRefHandlerTool()
{
    cancelTimeout(&mCheckTimer);
    finishVerification(0);
    mEnd->signal();
}

long AlpRefHandlerTool::verificationLimit() const
{
    return static_cast<long>(checkPeriod) * (MAX_CHECKS + 1) + mReadAllowance.load();
}

void AlpRefHandlerTool::initHandler(YarvStackSpecificationPkg::IYarvSession* session, const std::string& path)
{
    doInitHandler(session, path);
    startBehavior();
}

bool AlpRefHandlerTool::startBehavior()
{
    const bool started = startStatechart();
    if (started && !mStarted)
    {
        mStarted = true;
        OMThread::start(false);
    }
    return started;
}

uint8_t AlpRefHandlerTool::checksumStep(uint8_t status, const std::string& name, bool update,
                                        const char* failure)
{
    if (status != 0)
    {
        return status;
    }
    if (!update)
    {
        return 0;
    }
    if (updateChecksum(name) == 1)
    {
        return 0;
    }
    logFrom(SOURCE, DEVEL, failure, name.c_str());
    return STATUS_CHECKSUM_FAILED;
}

uint8_t AlpRefHandlerTool::readReference(const std::string& name, OctetData& out)
{
    const Call call(mShared);
    const uint8_t status = doReadReference(name, out, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerTool::readReference ref %s , read status %d ", name.c_str(),
                status);
    }
    return status;
}

uint8_t AlpRefHandlerTool::writeReference(const std::string& name, OctetData& value, bool update)
{
    const Call call(mShared);
    const uint8_t status = doWriteReference(name, value, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerTool::writeReference ref = %s , write status = %d ",
                name.c_str(), status);
    }
    return checksumStep(status, name, update,
                        "AlpRefHandlerTool::writeReference error when updating checksum for ref = %s ");
}

uint8_t AlpRefHandlerTool::clearReference(const std::string& name, bool update)
{
    const Call call(mShared);
    const uint8_t status = doClearReference(name, 0);
    return checksumStep(status, name, update,
                        "AlpRefHandlerTool::clearReference error when updating checksum for ref = %s ");
}

uint8_t AlpRefHandlerTool::rawReadReference(const std::string& name, OctetData& out, uint16_t offset,
                                            uint16_t byteCount)
{
    const Call call(mShared);
    const uint8_t status = doRawReadReference(name, out, offset, byteCount, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerTool::rawReadReference ref %s , read status %d ", name.c_str(),
                status);
    }
    return status;
}

uint8_t AlpRefHandlerTool::rawWriteReference(const std::string& name, const OctetData& data, bool update,
                                             uint16_t offset, uint16_t byteCount)
{
    const Call call(mShared);
    const uint8_t status = doRawWriteReference(name, data, offset, byteCount, 0);
    if (status != 0)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerTool::rawWriteReference ref %s , write status %d ", name.c_str(),
                status);
    }
    return checksumStep(status, name, update,
                        "AlpRefHandlerTool::rawWriteReference error when updating checksum for ref %s ");
}

int AlpRefHandlerTool::getNumberOfWord(const std::string& name, int32_t& count)
{
    return numberOfWord(name, count, false, SOURCE);
}

void AlpRefHandlerTool::setMotorTune(OctetData& value)
{
    const Call call(mShared);
    doWriteReference("MotorTune", value, 0);
}

void AlpRefHandlerTool::shutdown(bool deleteTable)
{
    if (!mStarted)
    {
        AlpRefHandler::shutdown(deleteTable);
    }
    // Otherwise the table goes with the handler, on its own thread: a verification
    // read may still be using it now.
    {
        std::lock_guard<std::mutex> lock(mShared->mutex);
        mShared->ended = true;
    }
    // A caller still waiting for a verification gets "not verified" now.
    finishVerification(0);
    if (!mStarted)
    {
        // Never started: no thread will end it, and its owner forgets it.
        delete this;
        return;
    }
    send(new evTerminateAlpRefHandlerTool);
}

uint8_t AlpRefHandlerTool::updateChecksum(const std::string& name)
{
    const Call call(mShared);
    if (itsIYarvSession == nullptr)
    {
        logFrom(SOURCE, DEVEL, "AlpRefHandlerTool::updateChecksum ItsIYarvSession is NULL ! ");
        return 0;
    }
    const int32_t group = getChecksumGroup(name);
    if (group <= 0 || group > 254)
    {
        return 1;
    }
    const bool legacy = itsIYarvSession->getDeviceType() == LEGACY_TOOL;
    const uint8_t sent = static_cast<uint8_t>(legacy ? group - 1 : group);
    if (itsIYarvSession->updateChecksum(sent, 0) != 0)
    {
        return 0;
    }
    if (legacy && sent == 5)
    {
        return 1;
    }
    auto verification = std::make_shared<Verification>();
    verification->checksumDone = OMOSFactory::instance()->createSemaphore(0, 0, 1, nullptr);
    if (verification->checksumDone == nullptr)
    {
        return 0;
    }
    // The waiter keeps the shared part: after the wait it no longer touches the handler,
    // which a shutdown may have ended meanwhile.
    std::shared_ptr<Shared> shared = mShared;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        // No thread to verify, shut down, or a verification already under way.
        if (!mStarted || shared->ended || shared->current != nullptr)
        {
            return 0;
        }
        shared->current = verification;
        shared->checkedReference = name;
    }
    if (!send(new evStartChecksumUpdate))
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->current.reset();
        return 0;
    }
    const long limit = verificationLimit();
    if (!verification->checksumDone->wait(limit))
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->current == verification)
        {
            shared->current.reset();
        }
        return 0;
    }
    return verification->result.load();
}

void AlpRefHandlerTool::finishVerification(uint8_t result)
{
    std::shared_ptr<Verification> verification;
    {
        std::lock_guard<std::mutex> lock(mShared->mutex);
        verification.swap(mShared->current);
    }
    if (verification != nullptr)
    {
        verification->result = result;
        verification->checksumDone->release();
    }
}

uint8_t AlpRefHandlerTool::checkChecksum()
{
    std::string name;
    {
        std::lock_guard<std::mutex> lock(mShared->mutex);
        name = mShared->checkedReference;
    }
    OctetData value;
    const uint8_t status = readReference(name, value);
    if (status == 0)
    {
        return 1;
    }
    logFrom(SOURCE, DEVEL, "AlpRefHandlerTool::checkChecksum ref %s , read status %d ", name.c_str(), status);
    return 0;
}

void AlpRefHandlerTool::armCheck()
{
    mCheckTimer = scheduleTimeout(checkPeriod, "CheckingChecksum");
}

bool AlpRefHandlerTool::timeoutDeleted(IOxfTimeout* timeout)
{
    if (timeout != nullptr && timeout == mCheckTimer)
    {
        mCheckTimer = nullptr;
        return true;
    }
    return false;
}

void AlpRefHandlerTool::enterDefaultState()
{
    mState = STATE_IDLE;
}

int AlpRefHandlerTool::dispatchToStatechart()
{
    if (isTerminated())
    {
        return 0;
    }
    IOxfEvent* const event = getCurrentEvent();
    const short id = event->getId();
    if (id == evTerminateAlpRefHandlerTool_id)
    {
        cancelTimeout(&mCheckTimer);
        finishVerification(0);
        {
            // A released caller may still be finishing its operation on this handler.
            std::unique_lock<std::mutex> lock(mShared->mutex);
            mShared->callersLeft.wait_for(lock, std::chrono::milliseconds(verificationLimit()),
                                          [this] { return mShared->callers == 0; });
        }
        mState = STATE_NONE;
        setTerminated();
        return 1;
    }
    if (mState == STATE_IDLE && id == evStartChecksumUpdate_id)
    {
        checkCount = 0;
        checksumResult = 0;
        armCheck();
        mState = STATE_CHECKING_CHECKSUM;
        return 1;
    }
    if (mState == STATE_CHECKING_CHECKSUM && id == OMEvent::TIMEOUT_EVENT_ID)
    {
        if (event != mCheckTimer)
        {
            return 0;
        }
        mCheckTimer = nullptr;
        checksumResult = checkChecksum();
        ++checkCount;
        armCheck();
        // Completion: the first good read, or the last one.
        if (checksumResult != 0 || checkCount >= MAX_CHECKS)
        {
            cancelTimeout(&mCheckTimer);
            mState = STATE_IDLE;
            finishVerification(checksumResult);
        }
        return 1;
    }
    return 0;
}

} // namespace AlpRefHandlerImplementationPkg
