// Battery, identity and tool-state reads of the session.
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "ToolContextBT.h"
#include "ToolLocksBT.h"
#include "UniqueIdentifier.h"
#include "UsrInfoBT.h"

#include <chrono>
#include <thread>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{

constexpr const char* kNoAdapter = "itsBatteryToolAPIAdapter is NULL";
constexpr const char* kReadFailed = "readAlpReference returned false";
constexpr unsigned int kBatteryInfoFunction = 9;
constexpr unsigned int kBatterySerialFunction = 10;

RhpBinary binaryOf(const OctetData& data)
{
    return RhpBinary(data.getData(), data.getSize());
}

uint32_t lowFirst32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

} // namespace

// The reads that decode a whole reference through the adapter: 1 without an adapter or
// when the read fails, else the decoder's code.
#define SESSION_READ_AND_DECODE(reference, data)                                                             \
    if (itsBatteryToolAPIAdapter == nullptr)                                                                 \
    {                                                                                                        \
        SESSION_LOG(Loggable::ERROR, kNoAdapter);                                                            \
        return 1;                                                                                            \
    }                                                                                                        \
    OctetData data;                                                                                          \
    if (!readAlpReference(reference, data, 0, 0))                                                            \
    {                                                                                                        \
        SESSION_LOG(Loggable::ERROR, kReadFailed);                                                           \
        return 1;                                                                                            \
    }

int BatteryToolManagerYarvSession::readToolContext(ToolContextBT& context)
{
    SESSION_READ_AND_DECODE("ToolContext", data);
    const int code = itsBatteryToolAPIAdapter->extractFrameToolContext(&context, binaryOf(data));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameToolContext returned tReturn=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::readToolEvent(std::list<Enum_BTToolEvent>& first,
                                                 std::list<Enum_BTToolEvent>& second, int& counter1,
                                                 int& counter2, int& counter3, bool& hasCounter3)
{
    SESSION_READ_AND_DECODE("ToolEvent", data);
    unsigned char third = hasCounter3 ? 1 : 0;
    const int code = itsBatteryToolAPIAdapter->extractFrameToolEvent(first, second, counter1, counter2,
                                                                     counter3, third, binaryOf(data));
    hasCounter3 = third != 0;
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameToolEvent returned tReturn=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::readToolLock(ToolLocksBT& locks)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    ScopedTimeMeasure measure(*this, TM_GET_TOOL_LOCK);
    SESSION_READ_AND_DECODE("ToolLock", data);
    const int code = itsBatteryToolAPIAdapter->extractFrameToolLocks(locks, binaryOf(data));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameToolLocks returned tReturn=" << code);
        return code;
    }
    addLog("Read tool locks, NbLocks=" + std::to_string(locks.getNbLocks()));
    return 0;
}

int BatteryToolManagerYarvSession::readUsrInfo(UsrInfoBT& info)
{
    SESSION_READ_AND_DECODE("UsrInfo", data);
    const int code = itsBatteryToolAPIAdapter->extractFrameUsrInfo(&info, binaryOf(data));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameUsrInfo returned tReturn=" << code);
        return code;
    }
    addLog("Read user info, id=" + std::to_string(info.getTId()) +
           ", status=" + std::to_string(info.getTStatus()) + ", source=" + std::to_string(info.getTSource()));
    return 0;
}

int BatteryToolManagerYarvSession::readBatteryInfos(int& type, int& version, int& stateOfCharge,
                                                    int& stateOfHealth)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(kBatteryInfoFunction))
    {
        return 12;
    }
    SESSION_READ_AND_DECODE("BatteryInfos", data);
    const int code = itsBatteryToolAPIAdapter->extractFrameBatteryInfos(binaryOf(data), type, version,
                                                                        stateOfCharge, stateOfHealth);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameBatteryInfos Error=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::getIdentifier(std::string& identifier)
{
    SESSION_READ_AND_DECODE("ReceiveFromScanEngine", data);
    const int code = itsBatteryToolAPIAdapter->extractBTFrameIdentifier(identifier, binaryOf(data));
    if (code != 0 && code != 12)
    {
        SESSION_LOG(Loggable::ERROR, "extractBTFrameIdentifier returned tReturn=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    if (const int handled = itsBatteryToolAPIAdapter->isCustomizedProtocolHandled())
    {
        return handled;
    }
    SESSION_READ_AND_DECODE("CustomProtocol", data);
    return itsBatteryToolAPIAdapter->extractFrameCustomizedProtocolInfo(&identifier, binaryOf(data));
}

#undef SESSION_READ_AND_DECODE

int BatteryToolManagerYarvSession::readBatterySerialNumber(std::string& serialNumber)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(kBatterySerialFunction))
    {
        return 12;
    }
    RhpBinary request;
    if (!itsBatteryToolAPIAdapter->buildFrameSAPProtocol(request))
    {
        SESSION_LOG(Loggable::ERROR, "buildFrameSAPProtocol ERROR");
        return 1;
    }
    OctetData value(request.getData(), request.getSize());
    if (writeAlpReference("SAPProtocol", value, true, 0, 0) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "writeAlpReference ERROR");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SERIAL_NUMBER_PAUSE_MS));
    OctetData answer;
    if (!readAlpReference("SAPProtocol", answer, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference ERROR");
        return 1;
    }
    // The decoder takes at most the 16 bytes of the text field, whatever the length byte says.
    const int code = itsBatteryToolAPIAdapter->extractFrameSAPProtocol(binaryOf(answer), serialNumber);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameSAPProtocol Error=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::getBatteryVoltage(int& voltage)
{
    OctetData data;
    if (readAlpReference("PowerSupply", data, 0, 0) && data.getSize() >= 2)
    {
        const unsigned v = static_cast<unsigned>(data.getData()[0]) << 8 | data.getData()[1];
        voltage = static_cast<int>(v * 55u / 4096u);
        return 0;
    }
    SESSION_LOG(Loggable::ERROR, "Error when reading ref PowerSupply");
    return 1;
}

int BatteryToolManagerYarvSession::getToolMutex(int& mutex)
{
    mutex = 0;
    ScopedTimeMeasure measure(*this, TM_GET_TOOL_MUTEX);
    OctetData data;
    if (!readAlpReference("ToolMutex", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "Error when reading ref ToolMutex ");
        return 1;
    }
    if (data.getSize() < 2)
    {
        SESSION_LOG(Loggable::ERROR, "Incorrect size=" << data.getSize());
        return 1;
    }
    mutex = static_cast<int>(data.getData()[0] | data.getData()[1] << 8);
    return 0;
}

int BatteryToolManagerYarvSession::readSupervisorStatus(int& first, int& second)
{
    OctetData data;
    if (readAlpReference("SupervisorStatus", data, 0, 0) && data.getSize() >= 8)
    {
        first = static_cast<int>(lowFirst32(data.getData()));
        second = static_cast<int>(lowFirst32(data.getData() + 4) & 0x1FFF);
        return 0;
    }
    SESSION_LOG(Loggable::ERROR, "Error when reading ref SupervisorStatus");
    return 1;
}

bool BatteryToolManagerYarvSession::isTighteningRunning()
{
    uint16_t status = 0;
    if (readDeviceStatus(status) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "readDeviceStatus failed!");
        return false;
    }
    return (status & 0x8000) != 0;
}

bool BatteryToolManagerYarvSession::isToolReadyToRun()
{
    uint16_t status = 0;
    if (readDeviceStatus(status) != 0)
    {
        SESSION_LOG(Loggable::ERROR, " readDeviceStatus NOK!");
        return false;
    }
    return (status & 0x0800) != 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
