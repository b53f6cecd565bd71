// The tool's subscriptions: what the session subscribes, the dispatch of what the tool
// pushes, and the handlers that turn the pushed words into reports.
#include "BaseClassesPkg.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "IBatteryToolManagerCallBack.h"
#include "IYarvSession.h"
#include "RhpBinary.h"
#include "SelectionRecordsBT.h"
#include "ToolLocksBT.h"
#include "UsrInfoBT.h"

#include <list>
#include <string>
#include <vector>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint8_t kStatusReference = 20;
constexpr uint8_t kLiveResultReference = 166;
constexpr uint16_t kLiveResultWords = 11;
constexpr unsigned kLiveResultFunction = 5;
const char* const kNoCallback = "getItsIBatteryToolManagerCallBack() returned NULL";
const char* const kNoCallbackRelation = "itsIBatteryToolManagerCallBack is NULL";

// The pushed words as bytes in memory order.
RhpBinary bytesOf(const uint16_t* words, uint16_t count)
{
    RhpBinary buffer;
    if (words != nullptr && count != 0)
    {
        buffer.append(words, 2u * count);
    }
    return buffer;
}
} // namespace

int BatteryToolManagerYarvSession::selectToolEvents(bool withThird)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    std::list<Enum_BTToolEvent> events = {static_cast<Enum_BTToolEvent>(0), static_cast<Enum_BTToolEvent>(1)};
    if (withThird)
    {
        events.push_back(static_cast<Enum_BTToolEvent>(2));
    }
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameToolEvent(frame, events, {}))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building ToolEvent frame");
        return 1;
    }
    OctetData bytes;
    bytes.append(frame.getData(), frame.getSize());
    const uint8_t status = writeAlpReference("ToolEvent", bytes, false, 0, 0);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref ToolEvent error = " << static_cast<int>(status));
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::startSubscription(
    YarvStackSpecificationPkg::IYarvSubscriptionCallback* subscriber)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "No YarvSession");
        return 1;
    }
    if (session->subscribeToStatusReference() != 0)
    {
        SESSION_LOG(Loggable::ERROR, " status subscription failure.");
        return 1;
    }
    struct Step
    {
        uint8_t reference;
        uint16_t period;
        uint16_t words;
        const char* failure;
    };
    const int api = getAPINumber();
    std::vector<Step> steps = {{22, 10, 6, " supervisor subscription failure."},
                               {82, 10, 1, " acknowledge subscription failure."},
                               {83, 10, 1, " condition subscription failure."},
                               {86, 10, 1, " command subscription failure."},
                               {87, 10, 61, " locks subscription failure."}};
    if (api >= 42)
    {
        steps.push_back(
            {167, 10, static_cast<uint16_t>(api >= 46 ? 4 : 3), " tool event subscription failure."});
    }
    else
    {
        steps.push_back({158, 10, static_cast<uint16_t>(api >= 33 ? 4 : 2), " count subscription failure."});
    }
    steps.push_back({161, 10, 9, " AP subscription failure."});
    steps.push_back({162, 10, 14, " PSet subscription failure."});
    steps.push_back({164, 100, 27, " UsrInfo subscription failure."});
    if (api >= 35)
    {
        steps.push_back({180, 100, 122, " Barcode subscription failure."});
    }
    for (const Step& step : steps)
    {
        if (step.reference == 167)
        {
            // Its result is not looked at: the events go on being counted either way.
            selectToolEvents(api >= 46);
        }
        if (session->subscribe(subscriber, step.period, step.reference, 0, step.words) != 0)
        {
            SESSION_LOG(Loggable::ERROR, step.failure);
            return 1;
        }
    }
    return 0;
}

int BatteryToolManagerYarvSession::stopSubscription()
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "No YarvSession");
        return 1;
    }
    struct Step
    {
        uint8_t reference;
        bool condition;
        const char* failure;
    };
    const int api = getAPINumber();
    const Step steps[] = {{kStatusReference, true, " status subscription failure."},
                          {22, true, " supervisor subscription failure."},
                          {82, true, " acknowledge subscription failure."},
                          {83, true, " condition subscription failure."},
                          {86, true, " command subscription failure."},
                          {87, true, " locks subscription failure."},
                          {167, api != 1, " Tool event subscription failure."},
                          {158, true, " count subscription failure."},
                          {161, true, " AP subscription failure."},
                          {162, true, " PSet subscription failure."},
                          {164, true, " subscription failure."},
                          {180, api >= 35, " subscription failure."}};
    for (const Step& step : steps)
    {
        if (step.condition && session->unsubscribe(step.reference) != 0)
        {
            SESSION_LOG(Loggable::ERROR, step.failure);
            return 1;
        }
    }
    return 0;
}

int BatteryToolManagerYarvSession::startLiveResultSubscription(
    YarvStackSpecificationPkg::IYarvSubscriptionCallback* subscriber)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "No YarvSession");
        return 1;
    }
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(kLiveResultFunction))
    {
        return 12;
    }
    if (session->subscribe(subscriber, 10, kLiveResultReference, 0, kLiveResultWords) != 0)
    {
        SESSION_LOG(Loggable::ERROR, " live result event subscription failure.");
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::stopLiveResultSubscription()
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "No YarvSession");
        return 1;
    }
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(kLiveResultFunction))
    {
        return 12;
    }
    if (session->unsubscribe(kLiveResultReference) != 0)
    {
        SESSION_LOG(Loggable::ERROR, " live result event unsubscription failure.");
        return 1;
    }
    return 0;
}

void BatteryToolManagerYarvSession::subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count)
{
    if (count != 0 && words != nullptr && !BaseClassesPkg::isBigEndian())
    {
        BaseClassesPkg::swapWords(count, words);
    }
    switch (reference)
    {
    case 22:
        getSupervisorStatus(words, count);
        break;
    case 82:
        getStartAcknowledge(words, count);
        break;
    case 83:
        getStartCondition(words, count);
        break;
    case 87:
        getToolLock(words, count);
        break;
    case 158:
        getResultCount(words, count);
        break;
    case 161:
        getSelectAP(words, count);
        break;
    case 162:
        getSelectPSet(words, count);
        break;
    case 164:
        getUsrInfo(words, count);
        break;
    case kLiveResultReference:
        getLiveResult(words, count);
        break;
    case 167:
        getToolEventCounters(words, count);
        break;
    case 180:
        getReceivedIdentifier(words, count);
        break;
    default:
        SESSION_LOG(Loggable::ERROR, "Unknown reference=" << static_cast<int>(reference));
        break;
    }
}

bool BatteryToolManagerYarvSession::canExtract(const char* function, const char* noCallback)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function, noCallback);
        return false;
    }
    // Every frame handler decodes through the adapter of the tool's API version.
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function, "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
    return true;
}

void BatteryToolManagerYarvSession::getSupervisorStatus(const uint16_t* words, uint16_t count)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoCallback);
        return;
    }
    if (count != 6 || words == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "Unexpected size=" << count);
        return;
    }
    RhpBinary status = bytesOf(words, count);
    addLog("Callback supervisor status");
    itsIBatteryToolManagerCallBack->reportSupervisorStatus(&status);
}

void BatteryToolManagerYarvSession::getStartAcknowledge(const uint16_t* words, uint16_t count)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoCallback);
        return;
    }
    if (count != 1 || words == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "Unexpected size=" << count);
        return;
    }
    const uint16_t value = static_cast<uint16_t>((words[0] >> 8) | (words[0] << 8));
    addLog("Callback start acknowledge value=" + std::to_string(value));
    itsIBatteryToolManagerCallBack->reportStartAcknowledge(value, 0);
}

void BatteryToolManagerYarvSession::getStartCondition(const uint16_t* words, uint16_t count)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoCallback);
        return;
    }
    if (count != 1 || words == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "Unexpected size=" << count);
        return;
    }
    int eData = words[0] >> 8;
    const uint16_t eSource = words[0] & 0xFF;
    addLog("Callback start condition eData=" + std::to_string(eData) +
           ", eSource=" + std::to_string(eSource));
    itsIBatteryToolManagerCallBack->reportStartCondition(eSource, eData);
}

void BatteryToolManagerYarvSession::extractPushed(const char* function, const uint16_t* words, uint16_t count,
                                                  const char* extraction,
                                                  const std::function<int(const RhpBinary&)>& extract,
                                                  const std::function<void()>& report)
{
    if (!canExtract(function, kNoCallback))
    {
        return;
    }
    const int code = extract(bytesOf(words, count));
    if (code != 0)
    {
        SESSION_ERROR_AS(function, extraction << " returned tReturn=" << code);
        return;
    }
    report();
}

void BatteryToolManagerYarvSession::getToolLock(const uint16_t* words, uint16_t count)
{
    ToolLocksBT locks;
    extractPushed(
        __func__, words, count, "extractFrameToolLocks",
        [&](const RhpBinary& buffer)
        { return itsBatteryToolAPIAdapter->extractFrameToolLocks(locks, buffer); },
        [&]
        {
            addLog("Callback tool locks, NbLocks=" + std::to_string(locks.getNbLocks()));
            itsIBatteryToolManagerCallBack->reportToolLock(locks);
        });
}

void BatteryToolManagerYarvSession::getSelectAP(const uint16_t* words, uint16_t count)
{
    APSelectBT selection;
    extractPushed(
        __func__, words, count, "extractFrameAPSelect",
        [&](const RhpBinary& buffer)
        { return itsBatteryToolAPIAdapter->extractFrameAPSelect(&selection, buffer); },
        [&]
        {
            addLog("Callback select APId=" + std::to_string(selection.getUiAPId()));
            itsIBatteryToolManagerCallBack->reportAPSelect(selection);
        });
}

void BatteryToolManagerYarvSession::getSelectPSet(const uint16_t* words, uint16_t count)
{
    PSetSelectBT selection;
    extractPushed(
        __func__, words, count, "extractFramePSetSelect",
        [&](const RhpBinary& buffer)
        { return itsBatteryToolAPIAdapter->extractFramePSetSelect(&selection, buffer); },
        [&]
        {
            addLog("Callback select PsetId=" + std::to_string(selection.getUiPSetId()));
            itsIBatteryToolManagerCallBack->reportPSetSelect(selection);
        });
}

void BatteryToolManagerYarvSession::getUsrInfo(const uint16_t* words, uint16_t count)
{
    UsrInfoBT info;
    extractPushed(
        __func__, words, count, "extractFrameUsrInfo",
        [&](const RhpBinary& buffer) { return itsBatteryToolAPIAdapter->extractFrameUsrInfo(&info, buffer); },
        [&]
        {
            addLog("Callback user info, id=" + std::to_string(info.getTId()) + ", status=" +
                   std::to_string(info.getTStatus()) + ", source=" + std::to_string(info.getTSource()));
            itsIBatteryToolManagerCallBack->reportUsrInfo(info);
        });
}

void BatteryToolManagerYarvSession::getToolEventCounters(const uint16_t* words, uint16_t count)
{
    if (!canExtract(__func__, kNoCallbackRelation))
    {
        return;
    }
    const RhpBinary buffer = bytesOf(words, count);
    int first = 0, second = 0, third = 0;
    unsigned char hasThird = 0;
    const int code =
        itsBatteryToolAPIAdapter->extractFrameToolEventCounters(first, second, third, hasThird, buffer);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameToolEvent returned tReturn=" << code);
        return;
    }
    addLog("Callback ToolEvent=");
    unsigned int results = static_cast<unsigned int>(first);
    unsigned int curvesOk = static_cast<unsigned int>(second);
    unsigned int curvesNok = static_cast<unsigned int>(third);
    bool curveByType = hasThird != 0;
    itsIBatteryToolManagerCallBack->reportToolEventCounters(results, curvesOk, curvesNok, curveByType);
}

void BatteryToolManagerYarvSession::getToolEvent(const uint16_t* words, uint16_t count)
{
    if (!canExtract(__func__, kNoCallbackRelation))
    {
        return;
    }
    const RhpBinary buffer = bytesOf(words, count);
    std::list<Enum_BTToolEvent> first, second;
    int counter1 = 0, counter2 = 0, counter3 = 0;
    unsigned char hasThird = 0;
    const int code = itsBatteryToolAPIAdapter->extractFrameToolEvent(first, second, counter1, counter2,
                                                                     counter3, hasThird, buffer);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameToolEvent returned tReturn=" << code);
        return;
    }
    addLog("Callback ToolEvent=");
    bool withThird = hasThird != 0;
    itsIBatteryToolManagerCallBack->reportToolEvent(first, second, counter1, counter2, counter3, withThird);
}

void BatteryToolManagerYarvSession::getReceivedIdentifier(const uint16_t* words, uint16_t count)
{
    if (!canExtract(__func__, kNoCallback))
    {
        return;
    }
    const RhpBinary buffer = bytesOf(words, count);
    std::string identifier;
    const int code = itsBatteryToolAPIAdapter->extractBTFrameIdentifier(identifier, buffer);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractBTFrameIdentifier returned tReturn=" << code);
    }
    // A text that could not be extracted still goes on, marked by the flag.
    itsIBatteryToolManagerCallBack->reportScannedBarcode(identifier, code != 0 ? 1 : 0);
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
