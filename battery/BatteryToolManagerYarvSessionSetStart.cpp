// The battery-tool session's set and start operations: mode switches, PSets and local
// programs, list markers, tight codes, acknowledgements, locks, the tool mutex, events,
// commands, calibrations and the EEPROM erase.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "BatteryToolManagerYarvSessionParameterFields.h"

#include "BatteryToolAPIAdapter.h"
#include "Cycle.h"
#include "IdentifierHandlerPsetMode.h"
#include "RhpBinary.h"
#include "TUConfig.h"
#include "TightCode.h"
#include "ToolLocksBT.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"

#include <algorithm>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
// Functions of the adapter's isFunctionHandled that gate the list markers.
constexpr unsigned int kPSetListFunction = 1;
constexpr unsigned int kRAListFunction = 2;
// Command codes.
constexpr uint16_t kStopTuning = 0x0000;
constexpr uint16_t kStartTuning = 0x0001;
constexpr uint16_t kTorqueCalibration = 0x0002;
constexpr uint16_t kPlayMessage = 0x0004;
constexpr uint16_t kPlaySound = 0x0008;
constexpr uint16_t kResetFactory = 0x0010;
constexpr uint16_t kToolProtection = 0x1000;
constexpr uint16_t kGyroCalibration = 0x4000;
// Stored-data kinds.
constexpr uint16_t kListMarkers = 77;
constexpr uint16_t kPSets = 80;
constexpr uint16_t kLocalPrograms = 68;
constexpr uint16_t kTightCodes = 73;
constexpr uint8_t kEepromErase = 0xE1;
constexpr uint8_t kEepromCounters = 64;
constexpr int kTightCodeEntries = 10;

// Low byte first.
void putLowFirst(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}
} // namespace

int BatteryToolManagerYarvSession::writeListMarker(const char* function, uint16_t list,
                                                   UniqueIdentifier& guid, bool logNotHandled)
{
    int result = 1;
    if (openAccess(function, kListMarkers, list))
    {
        RhpBinary frame;
        const int status = itsBatteryToolAPIAdapter->buildFrameDataMarker(frame, &guid);
        if (status != 0)
        {
            if (status != 12 || logNotHandled)
                SESSION_ERROR_AS(function, "Error while building frame");
            result = status;
        }
        else
        {
            addLog("Send List GUID=" + guid.getHexString());
            result = writeFrame(function, "AccessStoredData", frame, 16, "Error when writing ref error=");
        }
    }
    closeAccess(function);
    return result;
}

int BatteryToolManagerYarvSession::setLocalProgramListGUID(UniqueIdentifier& guid)
{
    if (!hasAdapter(__func__))
        return 1;
    return writeListMarker(__func__, 3, guid, false);
}

int BatteryToolManagerYarvSession::setPSetListGUID(UniqueIdentifier& guid)
{
    if (!hasAdapter(__func__))
        return 1;
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(kPSetListFunction))
        return 12;
    return writeListMarker(__func__, 1, guid, true);
}

int BatteryToolManagerYarvSession::setRAListGUID(UniqueIdentifier& guid)
{
    if (!hasAdapter(__func__))
        return 1;
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(kRAListFunction))
        return 12;
    return writeListMarker(__func__, 2, guid, true);
}

int BatteryToolManagerYarvSession::setNewTightCode(IdentifierHandlerPsetMode& handler)
{
    if (!hasAdapter(__func__))
        return 1;
    int result = 0;
    for (int i = 0; i < kTightCodeEntries; ++i)
    {
        IdentifierPsetMode* entry = handler.getItsIdentifiersPsetMode(i);
        TightCode code;
        if (entry == nullptr || !getNewTightCode(*entry, code))
            continue;
        const unsigned int index = code.getUiTightCodeNbr() - 1;
        unsigned int held = 0;
        if (!itsBatteryToolAPIAdapter->isTightCodeHandled(held, false))
        {
            result = 12;
            continue;
        }
        if (index >= held)
        {
            result = 12;
            SESSION_LOG(Loggable::ERROR, "API Not handled");
            continue;
        }
        if (!openAccess(__func__, kTightCodes, static_cast<uint16_t>(index)))
        {
            result = 1;
            break;
        }
        RhpBinary frame;
        const int status = itsBatteryToolAPIAdapter->buildFrameTightCode(frame, &code);
        if (status == 12)
            continue;
        if (status != 0)
        {
            SESSION_LOG(Loggable::ERROR, "Error while building frame");
            result = 1;
            break;
        }
        if (writeFrame(__func__, "AccessStoredData", frame, frame.getSize(),
                       "Error when writing ref error=") != 0)
        {
            result = 1;
            break;
        }
    }
    const uint8_t closed = sendAccessStoredData(0, 0);
    if (closed != 0)
    {
        SESSION_LOG(Loggable::ERROR, "sendAccessStoredData returned status=" << static_cast<int>(closed));
        result = 1;
    }
    return result;
}

int BatteryToolManagerYarvSession::setPSet(Cycle& pset, RunReverseParam* runReverse, ToolParameters* tool,
                                           RemovableAccessoryForBT* accessory)
{
    ScopedTimeMeasure measure(*this, TM_SET_PSET);
    if (!hasAdapter(__func__))
        return 1;
    if (convertPSet(&pset, tool, accessory) != 1)
    {
        SESSION_LOG(Loggable::ERROR, "convert error");
        return 1;
    }
    CycleParameterPerSpindle* perSpindle =
        pset.getItsCycleParameterPerSpindle(static_cast<uint32_t>(mToolNumber));
    if (perSpindle == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "CycleParamPerSpindle is NULL");
        return 1;
    }
    const uint16_t number = static_cast<uint16_t>(pset.getIId());
    int result = 1;
    if (openAccess(__func__, kPSets, number))
    {
        RhpBinary frame;
        const int status = itsBatteryToolAPIAdapter->buildFramePSet(frame, &itsSpindlePrgForBT, runReverse,
                                                                    perSpindle, tool);
        if (status != 0)
        {
            SESSION_LOG(Loggable::ERROR, "Error while building PSet frame");
            result = status;
        }
        else
        {
            addLog("Send PSet, ID=" + std::to_string(number));
            result = writeFrame(__func__, "PSet", frame, 0, "Error when writing ref PSet error = ");
        }
    }
    closeAccess(__func__);
    return result;
}

int BatteryToolManagerYarvSession::setPSetForHalqAdvanced(Cycle& pset, RunReverseParam* runReverse,
                                                          ToolParameters* tool,
                                                          RemovableAccessoryForBT* accessory,
                                                          CheckReport* report)
{
    if (!hasAdapter(__func__))
        return 1;
    if (convertPSet(&pset, tool, accessory) != 1)
    {
        SESSION_LOG(Loggable::ERROR, "convert error");
        return 1;
    }
    const uint16_t number = static_cast<uint16_t>(pset.getIId());
    int result = 1;
    if (openAccess(__func__, kLocalPrograms, number))
    {
        RhpBinary frame;
        const int status = itsBatteryToolAPIAdapter->buildFrameLocalProgram(
            frame, &pset, tool, static_cast<unsigned int>(mToolNumber), report, runReverse);
        if (status != 0)
        {
            if (status != 12)
                SESSION_LOG(Loggable::ERROR, "Error while building frame");
            result = status;
        }
        else
        {
            addLog("Send LocalProgram ID=" + std::to_string(number));
            result = writeFrame(__func__, "AccessStoredData", frame, 0, "Writing reference return error=");
        }
    }
    closeAccess(__func__);
    return result;
}

// A command answered with a non-zero status is logged under the operation's name.
#define SEND_COMMAND(...)                                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        const uint8_t status = sendCommand(__VA_ARGS__);                                                     \
        if (status == 0)                                                                                     \
            return 0;                                                                                        \
        SESSION_LOG(Loggable::ERROR, "sendCommand returned status=" << static_cast<int>(status));            \
        return 1;                                                                                            \
    } while (false)

int BatteryToolManagerYarvSession::setPlayMsg(uint16_t message)
{
    SEND_COMMAND(kPlayMessage, message);
}

int BatteryToolManagerYarvSession::setPlaySound(uint16_t sound)
{
    SEND_COMMAND(kPlaySound, sound);
}

int BatteryToolManagerYarvSession::setResetFactory(uint16_t value)
{
    SEND_COMMAND(kResetFactory, value);
}

int BatteryToolManagerYarvSession::setToolProtection()
{
    SEND_COMMAND(kToolProtection, 0);
}

int BatteryToolManagerYarvSession::setTorqueCalibration()
{
    SEND_COMMAND(kTorqueCalibration);
}

int BatteryToolManagerYarvSession::setStartStopMotorTuning(bool start)
{
    if (!hasAdapter(__func__))
        return 1;
    // The frame only tells whether the tool's API offers tuning; the command starts it.
    RhpBinary frame;
    const int built = itsBatteryToolAPIAdapter->buildFrameStartStopTuning(frame, start);
    if (built != 0)
    {
        if (built != 12)
            SESSION_LOG(Loggable::ERROR, "Error while building frame");
        return built;
    }
    SEND_COMMAND(start ? kStartTuning : kStopTuning);
}

int BatteryToolManagerYarvSession::startGyroCalibration()
{
    if (!hasAdapter(__func__))
        return 1;
    const int handled = itsBatteryToolAPIAdapter->buildFrameStartGyroCalibration();
    if (handled != 0)
    {
        if (handled != 12)
            SESSION_LOG(Loggable::ERROR, "Error while building frame");
        return handled;
    }
    SEND_COMMAND(kGyroCalibration);
}

#undef SEND_COMMAND

int BatteryToolManagerYarvSession::setStartAcknowledge(uint16_t first, uint16_t second)
{
    ScopedTimeMeasure measure(*this, TM_SET_START_ACKNOWLEDGE);
    std::vector<uint8_t> bytes;
    putLowFirst(bytes, first);
    putLowFirst(bytes, second);
    OctetData value(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const uint8_t status = writeAlpReference("StartAcknowledge", value, false, 0, 0);
    if (status == 0)
        return 0;
    SESSION_LOG(Loggable::ERROR,
                "Error when writing ref StartAcknowledge error = " << static_cast<int>(status));
    return 1;
}

int BatteryToolManagerYarvSession::setToolMutex(uint16_t mutex)
{
    ScopedTimeMeasure measure(*this, TM_SET_TOOL_MUTEX);
    std::vector<uint8_t> bytes;
    putLowFirst(bytes, mutex);
    OctetData value(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const uint8_t status = writeAlpReference("ToolMutex", value, false, 0, 0);
    if (status == 0)
        return 0;
    SESSION_LOG(Loggable::ERROR, "Error when writing ref ToolMutex error = " << static_cast<int>(status));
    return 1;
}

int BatteryToolManagerYarvSession::setTUParameter(TUConfig& configuration)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameTUConfig(frame, &configuration))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building TUConfig frame");
        return 1;
    }
    addLog("Send TUConfig");
    return writeFrame(__func__, "BTTUParameter", frame, 0, "Error when writing ref BTTUParameter error = ");
}

int BatteryToolManagerYarvSession::setToolEepromErase(uint16_t value)
{
    for (uint8_t counter = 1; counter <= kEepromCounters; ++counter)
    {
        if (sendDeleteStoredData(kEepromErase, counter, value) != 0)
        {
            SESSION_LOG(Loggable::ERROR,
                        "Error when erasing ToolEeprom index = " << static_cast<int>(counter));
            return 1;
        }
    }
    return 0;
}

int BatteryToolManagerYarvSession::setToolEvent(const std::list<Enum_BTToolEvent>& first,
                                                const std::list<Enum_BTToolEvent>& second)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameToolEvent(frame, first, second))
    {
        SESSION_LOG(Loggable::ERROR, "Error building buildFrameToolEvent frame");
        return 1;
    }
    return writeFrame(__func__, "ToolEvent", frame, 0, "Error when writing ref ToolEvent error = ");
}

int BatteryToolManagerYarvSession::setToolLock(ToolLocksBT& locks)
{
    if (!hasAdapter(__func__))
        return 1;
    std::list<RhpBinary> frames;
    if (!itsBatteryToolAPIAdapter->buildFrameToolLocks(frames, locks))
    {
        SESSION_LOG(Loggable::INFO, "No tool lock frame has been returned from the building process");
        return 0;
    }
    if (frames.empty())
    {
        SESSION_LOG(Loggable::ERROR, "ToolLock frames are empty");
        return 1;
    }
    for (const RhpBinary& frame : frames)
    {
        if (writeFrame(__func__, "ToolLock", frame, 0, "Error when writing ref ToolLock error = ") != 0)
            return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::setWirelessMode(uint8_t mode)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameWirelessMode(frame, mode != 0))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building WirelessMode frame");
        return 1;
    }
    addLog("Send WirelessMode");
    return writeFrame(__func__, "Mode", frame, 4, "Error when writing ref Mode error = ");
}

int BatteryToolManagerYarvSession::setResultAck(UniqueIdentifier& result)
{
    ScopedTimeMeasure measure(*this, TM_SET_RESULT_ACK);
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameAckGUID(frame, &result))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building Result ack frame");
        return 1;
    }
    addLog("Send Result ack, GUID=" + result.getHexString());
    return writeFrame(__func__, "Result", frame, 0, "Error when writing ref Result ack error = ");
}

void BatteryToolManagerYarvSession::setToolTriggerConfiguration(uint16_t word)
{
    ToolParameterFields::setTriggerEquipment(*getItsToolParameters().getItsToolTriggerConfiguration(), word);
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
