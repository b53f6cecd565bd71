#include "BatteryToolManagerYarvSession.h"

#include <functional>

#include "ActionResult.h"
#include "BaseClassesPkg.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "Directory.h"
#include "EnumError.h"
#include "IAlpRefService.h"
#include "IBatteryToolManagerCallBack.h"
#include "IBatteryToolYarvDeviceManagerLogger.h"
#include "ITimeMeasurementMgr.h"
#include "IYarvSession.h"
#include "Result.h"
#include "ThreadWait.h"
#include "TimeValue.h"
#include "ToolParameters.h"
#include "YarvSession.h"
#include "YarvTransaction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{

const char* const kSourceName = "BatteryToolManagerYarvSession";

// Where the markers that keep every corrupted-data dump are looked for.
std::string& markerFolder()
{
    static std::string folder = "/var/tmp";
    return folder;
}

const char* const kHostOrderReferences[] = {"DeviceStatus",
                                            "ToolMaxTorque",
                                            "ToolMinTorque",
                                            "Releases",
                                            "OffsetCMT",
                                            "PulsesPerRevolution",
                                            "TemperatureLimits",
                                            "Standby delay",
                                            "ToolNominalTorque",
                                            "ToolMaxSpeed",
                                            "Tool Max Acceleration",
                                            "OffsetReference",
                                            "SpanReference",
                                            "MotorType",
                                            "HWVersion",
                                            "MotorTune",
                                            "ConsumedLifeTime",
                                            "TorqueAmplification",
                                            "Torque Filter frequency",
                                            "StartOffThreshold",
                                            "LastShuntCalibration",
                                            "ToolMutex",
                                            "ResultCount",
                                            "SupervisorStatus",
                                            "SupervisorExtendedStatus",
                                            "StartAcknowledge",
                                            "TorqueTransducerConfig",
                                            "AccessoriesConfiguration",
                                            "HTR_Driver.Get()",
                                            "Debug",
                                            "HTR_Driver.Set()",
                                            "LEDpattern",
                                            "BatchAction",
                                            "ApplicationVersion",
                                            "FlashTool",
                                            "BootSW",
                                            "EEPROMRevision",
                                            "ToolbusConfiguration",
                                            "PulsePrevailingThreshold"};

const char* const kSpindleStateNames[] = {"Enum_SPINDLE_STATE_UNDEFINED",
                                          "Enum_SPINDLE_STATE_INIT",
                                          "Enum_SPINDLE_STATE_RUNNING",
                                          "Enum_SPINDLE_STATE_PRG_LOADED",
                                          "Enum_SPINDLE_STATE_PRG_CORRUPTED",
                                          "Enum_SPINDLE_STATE_READY",
                                          "Enum_SPINDLE_STATE_TIGHT_PRG_START",
                                          "Enum_SPINDLE_STATE_TIGHT_CYCLE_START_TORQUE_REACHED",
                                          "Enum_SPINDLE_STATE_TIGHT_STEP_DONE",
                                          "Enum_SPINDLE_STATE_TIGHT_PRG_DONE",
                                          "Enum_SPINDLE_STATE_TIGHT_PRG_ABORT",
                                          "Enum_SPINDLE_STATE_TIGHT_PRG_NO_RESULT",
                                          "Enum_SPINDLE_STATE_TIGHT_PRG_END",
                                          "Enum_SPINDLE_STATE_ITM_DEFAULT",
                                          "Enum_SPINDLE_STATE_TPM_DEFAULT",
                                          "Enum_SPINDLE_STATE_RUNREVERSE_START",
                                          "Enum_SPINDLE_STATE_RUNREVERSE_DONE",
                                          "Enum_SPINDLE_STATE_RUNREVERSE_ABORT",
                                          "Enum_SPINDLE_STATE_RUNREVERSE_NO_RESULT",
                                          "Enum_SPINDLE_STATE_TOOL_UNREADY",
                                          "Enum_SPINDLE_STATE_TIGHT_CYCLE_OVERALL_TIME_REACHED",
                                          "Enum_SPINDLE_STATE_REINDEX_START",
                                          "Enum_SPINDLE_STATE_REINDEX_DONE",
                                          "Enum_SPINDLE_STATE_REINDEX_ABORT",
                                          "Enum_SPINDLE_STATE_REINDEX_NO_RESULT"};

// The checksum groups 1 to 10, each named by one of its references.
const char* const kChecksumGroupReferences[] = {
    "ToolType",  "TorqueAmplification", "SerialNumber",     "MotorTune",         "MaintenanceDate",
    "UpdateCS6", "UserComment",         "ConsumedLifeTime", "TighteningCounter", "HMI Status"};

const char* boolText(bool b)
{
    return b ? "true" : "false";
}

// Two upper-case hexadecimal digits per byte of [first, first + count).
std::string hexBytes(const OctetData& data, uint32_t first, uint32_t count)
{
    std::string text;
    char digits[3];
    for (uint32_t i = first; i < first + count && i < data.getSize(); ++i)
    {
        std::snprintf(digits, sizeof digits, "%02X", data.getData()[i]);
        text += digits;
    }
    return text;
}

// An even byte count of at least 2 from a limit that may be odd, 0 or negative, and
// no larger than one transfer of the handler can carry.
uint32_t evenAtLeastTwo(long limit)
{
    if (limit < 2)
    {
        return 2u;
    }
    return static_cast<uint32_t>(std::min<long>(limit, 0xFFFE)) & ~1u;
}

// Bytes packed into a value, high byte first for each 16-bit field.
OctetData bigEndianWords(std::initializer_list<uint16_t> words)
{
    OctetData value;
    for (uint16_t word : words)
    {
        const uint8_t bytes[2] = {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word & 0xFF)};
        value.append(bytes, 2);
    }
    return value;
}

// On a little-endian host, exchanges the two bytes of each 16-bit word; a trailing
// odd byte stays.
void swapWordBytes(OctetData& data)
{
    if (BaseClassesPkg::isBigEndian())
    {
        return;
    }
    uint8_t* bytes = data.getData();
    for (uint32_t i = 0; i + 1 < data.getSize(); i += 2)
    {
        const uint8_t first = bytes[i];
        bytes[i] = bytes[i + 1];
        bytes[i + 1] = first;
    }
}

} // namespace

BatteryToolManagerYarvSession::BatteryToolManagerYarvSession()
    : OMThread(kSourceName), OMReactive(), ToolManagerYarvSession(nullptr, nullptr, 0)
{
    initRelations();
    setThread(this, true);
    initStatechart();
    initAttributes();
    setToolNumber(0);
}

BatteryToolManagerYarvSession::BatteryToolManagerYarvSession(IEventLog* eventLog,
                                                             IBatteryToolYarvDeviceManagerLogger* logger,
                                                             IBatteryToolManagerCallBack* callback,
                                                             IYarvSession* session, int checksumPeriod,
                                                             const std::string& xmlFolder, int /*reserved*/)
    : OMThread(kSourceName), OMReactive(), ToolManagerYarvSession(eventLog, session, checksumPeriod)
{
    initRelations();
    setThread(this, true);
    initStatechart();
    initAttributes();
    setToolNumber(0);
    if (callback != nullptr)
    {
        itsIBatteryToolManagerCallBack = callback;
        mToolId = callback->getToolId();
        setToolNumber(callback->getToolNumber());
    }
    else
    {
        SESSION_LOG(Loggable::ERROR, "pIBatteryToolManagerCallBack is NULL");
    }
    if (logger != nullptr)
    {
        itsIBatteryToolYarvDeviceManagerLogger = logger;
    }
    else
    {
        SESSION_LOG(Loggable::ERROR, "pIBatteryToolYarvDeviceManagerLogger is NULL");
    }
    addLog("constructor BatteryToolManagerYarvSession, this=" +
           std::to_string(static_cast<long long>(reinterpret_cast<intptr_t>(this))));
    sXmlBTFolder = xmlFolder;
    iDomainNumber = 0;
    if (session != nullptr)
    {
        iDomainNumber = static_cast<int>(session->getSessionId());
    }
    // No time-measurement manager is registered in this program; without one the
    // session holds no measures and the operations skip them.
    takeTimeMeasures();
}

BatteryToolManagerYarvSession::~BatteryToolManagerYarvSession()
{
    addLog("destructor BatteryToolManagerYarvSession, this=" +
           std::to_string(static_cast<long long>(reinterpret_cast<intptr_t>(this))));
    delete itsBatteryToolAPIAdapter;
    itsBatteryToolAPIAdapter = nullptr;
    handBackTimeMeasures();
    initRelations();
    cancelTimeout(&waitingTimeout);
}

void BatteryToolManagerYarvSession::setMarkerFolder(const std::string& folder)
{
    markerFolder() = folder;
}

std::string BatteryToolManagerYarvSession::getMarkerFolder()
{
    return markerFolder();
}

void BatteryToolManagerYarvSession::initRelations()
{
    itsBatteryToolAPIAdapter = nullptr;
    itsIBatteryToolManagerCallBack = nullptr;
    itsIBatteryToolYarvDeviceManagerLogger = nullptr;
    itsMacStepCurrent = nullptr;
    bDisconnecting = false;
    bParametersStale = true;
    bTriggerPressed = false;
    uiLastResultCount = 0;
    sXmlBTFolder.clear();
    bLiveResultMode = false;
    bLiveResultReported = false;
    bToolDirectionTrigger = false;
}

void BatteryToolManagerYarvSession::initAttributes()
{
    bAcceptedForActionOnNok = false;
    bCheckToolVsPsetDone = false;
    bCurveStarted = false;
    bIsInvolved = false;
    bPrgFinished = false;
    bPrgReport = false;
    bRehitAdded = false;
    bRunning = false;
    bQuickStopState = true;

    iDeleteOlderResultDumps = 1;
    iDeleteOlderCurveDumps = 1;
    Directory markers(markerFolder());
    markers.loadFiles();
    if (markers.hasFile("store_all_corrupted_results"))
    {
        iDeleteOlderResultDumps = 0;
    }
    if (markers.hasFile("store_all_corrupted_curves"))
    {
        iDeleteOlderCurveDumps = 0;
    }

    bSendingPSet = false;
    bPSetGenerated = false;
    bToolConnected = false;
    bTubeNut = false;
    iCurrentStepIdent = 0;
    iFirstStepIdent = 0;
    iLastStepIdent = 0;
    mToolId = 0;
    mToolNumber = 0;
    tCheckToolVsPset = Enum_ERROR_NO;
    iPsetAnalysisResult = 3;
    iCorruptedCurveCounter = 0;
    testCrcCurveErrorCount = 0;
    iCorruptedResultCounter = 0;
    testCrcResultErrorCount = 0;
    iMaxReadSize = DEFAULT_MAX_READ_SIZE;
    // The session's start in seconds, so that the dumps of one session never replace another's.
    iDumpStamp = static_cast<int>(std::time(nullptr));
    for (bool& status : bArraySpindleStatus)
    {
        status = false;
    }
    iDomainNumber = 0;
}

void BatteryToolManagerYarvSession::setToolNumber(int number)
{
    mToolNumber = number;
    sLogSource = "[TU:" + std::to_string(number) + "]" + kSourceName;
}

// ---- The object ----------------------------------------------------------------

void BatteryToolManagerYarvSession::init()
{
    ToolManagerYarvSession::init();
}

int BatteryToolManagerYarvSession::readAllParameters()
{
    return readAllParametersFromBT();
}

int BatteryToolManagerYarvSession::readDeviceParameter(unsigned id, std::string& value)
{
    // An id past the signed range is no parameter the tool knows.
    return readToolParameter(id > static_cast<unsigned>(INT32_MAX) ? -1 : static_cast<int>(id), value);
}

int BatteryToolManagerYarvSession::writeAllDeviceParameters(const std::string& parameters)
{
    return writeAllParameters(parameters);
}

int BatteryToolManagerYarvSession::writeDeviceParameter(int id, const std::string& value)
{
    return writeToolParameter(id, value);
}

uint32_t BatteryToolManagerYarvSession::getToolPartialCounter(unsigned int n)
{
    if (n > 2)
    {
        return 0;
    }
    MaintenanceAlarm* alarm = getItsToolParameters().getMaintenanceAlarm(n);
    return alarm != nullptr ? alarm->getUiPartialCounter() : 0;
}

uint16_t BatteryToolManagerYarvSession::getToolTriggerConfiguration()
{
    const ToolTriggerConfiguration* trigger = getItsToolParameters().getItsToolTriggerConfiguration();
    uint16_t mask = 0;
    mask |= trigger->getIsToolEquippedOfAHandleTrigger() ? 0x1 : 0;
    mask |= trigger->getIsToolEquippedOfAFrontTrigger() ? 0x2 : 0;
    mask |= trigger->getIsToolEquippedOfAPushStart() ? 0x4 : 0;
    mask |= trigger->getIsToolEquippedOfASafetyTriggerGuard() ? 0x8 : 0;
    return mask;
}

std::string BatteryToolManagerYarvSession::getBCDDate(const OctetData& data, int index) const
{
    if (index < 0 || data.getSize() < static_cast<uint32_t>(4 * index + 4))
    {
        return std::string();
    }
    const uint8_t* bytes = data.getData() + 4 * index;
    char text[16];
    std::snprintf(text, sizeof text, "%02X/%02X/%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

bool BatteryToolManagerYarvSession::getBArraySpindleStatus(int index) const
{
    return index >= 0 && index < SPINDLE_STATES && bArraySpindleStatus[index];
}

void BatteryToolManagerYarvSession::setBArraySpindleStatus(int index, bool b)
{
    if (index >= 0 && index < SPINDLE_STATES)
    {
        bArraySpindleStatus[index] = b;
    }
}

std::string BatteryToolManagerYarvSession::dumpAttributes() const
{
    std::string text;
    text += "    mToolId              =" + std::to_string(static_cast<uint32_t>(mToolId)) + "\n";
    text += std::string("    bQuickStopState       =") + boolText(bQuickStopState) + "\n";
    text += std::string("    bToolConnected        =") + boolText(bToolConnected) + "\n";
    text += std::string("    bSendingPSet   \t\t=") + boolText(bSendingPSet) + "\n";
    text += std::string("    bPSetGenerated  \t\t=") + boolText(bPSetGenerated) + "\n";
    text += std::string("    bCheckToolVsPsetDone=") + boolText(bCheckToolVsPsetDone) + "\n";
    if (tCheckToolVsPset == Enum_ERROR_NO)
    {
        text += "    tCheckToolVsPset    = Enum_ERROR_NO\n";
    }
    else
    {
        // The dump names the flags from 0x1 to 0x10000 only.
        text += "    tCheckToolVsPset    = " + std::to_string(static_cast<int32_t>(tCheckToolVsPset)) + " (" +
                getEnumErrorText(static_cast<int32_t>(tCheckToolVsPset) & 0x1FFFF) + ")\n";
    }
    text += std::string("    bTubeNut                =") + boolText(bTubeNut) + "\n";
    text += std::string("    bRehitAdded             =") + boolText(bRehitAdded) + "\n";
    text += std::string("    bRunning                =") + boolText(bRunning) + "\n";
    text += std::string("    bAcceptedForActionOnNok =") + boolText(bAcceptedForActionOnNok) + "\n";
    text += std::string("    bIsInvolved             =") + boolText(bIsInvolved) + "\n";
    text += std::string("    bCurveStarted           =") + boolText(bCurveStarted) + "\n";
    text += std::string("    bPrgFinished            =") + boolText(bPrgFinished) + "\n";
    text += std::string("    bPrgReport              =") + boolText(bPrgReport) + "\n";
    text += "    List of status with true value in bArraySpindleStatus :\n";
    bool any = false;
    for (int i = 0; i < SPINDLE_STATES; ++i)
    {
        if (!bArraySpindleStatus[i])
        {
            continue;
        }
        any = true;
        if (i < static_cast<int>(sizeof kSpindleStateNames / sizeof kSpindleStateNames[0]))
        {
            text += std::string("      ") + kSpindleStateNames[i] + "\n";
        }
        else
        {
            text += "      Enum value " + std::to_string(i) + "\n";
        }
    }
    if (!any)
    {
        text += "      No true value found\n";
    }
    return text;
}

int BatteryToolManagerYarvSession::getToolVersionReport(std::string* report)
{
    if (report == nullptr)
    {
        return 1;
    }
    int result = 1;
    std::string& out = *report;
    OctetData data;

    // One reference of the report: its lines when the tool answers with enough bytes,
    // its failure line when the read fails.
    auto section = [&](const char* name, bool (*fits)(size_t), const char* failure,
                       const std::function<std::string()>& lines)
    {
        if (!readAlpReference(name, data, 0, 0))
        {
            out += failure;
            return false;
        }
        if (!fits(data.getSize()))
        {
            return false;
        }
        out += lines();
        return true;
    };
    auto words = [&](std::initializer_list<const char*> labels)
    {
        std::string text;
        int at = 0;
        for (const char* label : labels)
        {
            text += std::string("\r\n") + label + hexBytes(data, at, 2);
            at += 2;
        }
        return text + "\r\n";
    };

    if (section(
            "ApplicationVersion", [](size_t size) { return size > 11; },
            "\r\nCan't read Software Version !\r\n",
            [&]
            {
                return "\r\nTool Version :" +
                       words({" - Version  : 0x", " - Revision : 0x", " - Build    : 0x",
                              " - CRC of Appli : 0x", " - CRC of NAND (in-build) : 0x",
                              " - CRC of NAND (in-flash) : 0x"});
            }))
    {
        result = 0;
    }
    section(
        "EEPROMRevision", [](size_t size) { return size == 2; }, "\r\nCan't read EEPROMRevision !\r\n",
        [&] { return "\r\nEEPROM Version :" + words({" - External : 0x"}); });
    section(
        "Releases", [](size_t size) { return size > 1; }, "\r\nCan't read Releases version !\r\n",
        [&] { return "\r\nRelease : 0x" + hexBytes(data, 0, 2) + "\r\n"; });
    section(
        "SupervisorStatus", [](size_t size) { return size > 3; }, "\r\nCan't read Tool Error ! !\r\n",
        [&] {
            return "\r\nTool Error :" + words({" - Word1 : 0x", " - Word2 : 0x"});
        });
    section(
        "ToolMutex", [](size_t size) { return size > 1; }, "\r\nCan't read Tool Mutex !\r\n",
        [&] { return "\r\nTool Mutex :" + words({" - Mutex : 0x"}); });
    section(
        "ResultCount", [](size_t size) { return size > 3; }, "\r\nCan't read Counters !\r\n",
        [&] {
            return "\r\nResult/Curve Counters :" + words({" - Result Count : ", " - Curve Count : "});
        });

    // The selections are frames of the tool's API version: without its adapter
    // they cannot be read.
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
    }
    out += "\r\nCan't read the current Selected AP !\r\n";
    out += "\r\nCan't read the current Selected PSet !\r\n";
    return result;
}

// ---- Reads ---------------------------------------------------------------------

uint32_t BatteryToolManagerYarvSession::maximumReadSize() const
{
    if (iMaxReadSize != 0)
    {
        return evenAtLeastTwo(iMaxReadSize);
    }
    IYarvSession* session = const_cast<BatteryToolManagerYarvSession*>(this)->getItsIYarvSession();
    const long gic = session != nullptr ? session->getMaxGicLength() : 0;
    return evenAtLeastTwo(2 * gic - 8);
}

void BatteryToolManagerYarvSession::retryPause() const
{
    const int pause = iRetryPauseMs.load();
    BaseClassesPkg::sleep(pause / 1000, (pause % 1000) * 1000000);
}

bool BatteryToolManagerYarvSession::readAlpReference(const std::string& name, OctetData& data,
                                                     uint16_t offset, uint32_t size)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIAlpRefHandlerTool() returned NULL");
        return false;
    }
    if (getItsIYarvSession() == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIYarvSession() returned NULL");
        return false;
    }
    if ((offset & 1) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! offset value must be even : " << offset);
        return false;
    }
    if ((size & 1) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! forced size value must be even : " << size);
        return false;
    }
    const uint32_t maximum = maximumReadSize();
    int32_t words = 0;
    if (!handler->getNumberOfWord(name, words))
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! failed to getNumberOfWord for ref=" << name);
        return false;
    }
    const uint32_t referenceSize = 2u * words;
    const uint32_t requested = size != 0 ? size : referenceSize;
    if (static_cast<uint32_t>(offset) + requested > referenceSize)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! size/offset to read (" << requested << "/" << offset
                                                                     << ") > size=" << referenceSize
                                                                     << " for ref=" << name);
        return false;
    }

    bool read = false;
    unsigned attempt = 0;
    while (!read && attempt < ATTEMPTS && !bDisconnecting)
    {
        data.clear();
        int status = 0;
        if (requested <= maximum)
        {
            status = handler->rawReadReference(name, data, static_cast<uint16_t>(offset / 2), requested);
        }
        else
        {
            uint32_t wordOffset = offset / 2u;
            uint32_t remaining = requested;
            while (remaining > 0 && status == 0)
            {
                const uint32_t piece = remaining < maximum ? remaining : maximum;
                OctetData pieceData;
                status = handler->rawReadReference(name, pieceData, static_cast<uint16_t>(wordOffset), piece);
                if (status == 0)
                {
                    data.append(pieceData.getData(), pieceData.getSize());
                    wordOffset += piece / 2;
                    remaining -= piece;
                }
            }
        }
        if (status == 0)
        {
            convertAlpReferenceByteOrder(name, data, false);
            read = true;
        }
        else
        {
            SESSION_LOG(Loggable::ERROR, "ERROR ! failed to read ref=" << name << " status=" << status
                                                                       << " nbRetries=" << attempt);
            ++attempt;
            // Three pauses at most: none after the last attempt or once the session goes.
            if (attempt < ATTEMPTS && !bDisconnecting)
            {
                retryPause();
            }
        }
    }
    if (!read)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! failed to read ref=" << name);
        addLog("ERROR ! failed to read ref=" + name);
    }
    return read;
}

int BatteryToolManagerYarvSession::readBank(uint8_t destination, uint8_t bank, uint32_t address, uint8_t size,
                                            uint8_t* data)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "getItsIYarvSession() returned NULL");
        return 1;
    }
    YarvStackImplementationPkg::YarvSession* yarv = session->getYarvSession();
    const BankTransferEnd end =
        transferBank(*session, destination, bank, address, yarv != nullptr ? yarv->getBootTimeout() : 0,
                     [&] { return session->readBank(size, data, destination); });
    if (end.status != 0)
    {
        SESSION_LOG(Loggable::ERROR, (end.atSelection ? "selectBank error" : "readBank error"));
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::readCommInfo(uint8_t destination, uint32_t index, uint8_t* data)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "getItsIYarvSession() returned NULL");
        return 1;
    }
    if (session->getCommInfo(data, static_cast<uint8_t>(index), destination) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "getCommInfo error");
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::readDeviceStatus(uint16_t& status)
{
    OctetData data;
    if (readAlpReference("DeviceStatus", data, 0, 0) && data.getSize() >= 2)
    {
        status = static_cast<uint16_t>(data.getData()[0] | (data.getData()[1] << 8));
        return 0;
    }
    SESSION_LOG(Loggable::ERROR, "Error when reading ref DeviceStatus");
    return 1;
}

int BatteryToolManagerYarvSession::readSupervisorExtendedStatus(int index, int& value)
{
    if (index < 0 || index > 42)
    {
        SESSION_LOG(Loggable::ERROR, "Param out of range when reading ref SupervisorExtendedStatus");
        return 5;
    }
    OctetData data;
    const uint32_t end = 2u * static_cast<uint32_t>(index) + 2u;
    if (readAlpReference("SupervisorExtendedStatus", data, 0, 0) && data.getSize() >= 12 &&
        data.getSize() >= end)
    {
        const uint8_t* bytes = data.getData() + 2 * index;
        value = static_cast<int>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
        return 0;
    }
    SESSION_LOG(Loggable::ERROR, "Error when reading ref SupervisorExtendedStatus");
    return 1;
}

int BatteryToolManagerYarvSession::getCurrentGicLength(uint32_t& length)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIYarvSession() returned NULL");
        return 1;
    }
    length = session->getMaxGicLength();
    return 0;
}

int BatteryToolManagerYarvSession::getMaxGicLength(uint32_t& length)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIYarvSession() returned NULL");
        return 1;
    }
    // The device's maximum is asked of the device: a refused request is a failure,
    // not a length.
    uint16_t maximum = 0;
    const uint8_t status = session->readMaxGicLength(maximum);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "readMaxGicLength error " << static_cast<int>(status));
        return 1;
    }
    length = maximum;
    return 0;
}

void BatteryToolManagerYarvSession::getTimeoutValues(uint32_t& first, uint32_t& second, uint32_t& third)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIYarvSession() returned NULL");
        return;
    }
    session->getTimeoutValues(first, second, third);
}

// ---- Write primitives ------------------------------------------------------------

bool BatteryToolManagerYarvSession::keepsHostByteOrder(const std::string& name)
{
    for (const char* reference : kHostOrderReferences)
    {
        if (name == reference)
        {
            return true;
        }
    }
    return false;
}

void BatteryToolManagerYarvSession::convertAlpReferenceByteOrder(const std::string& name, OctetData& data,
                                                                 bool /*writing*/)
{
    if (!keepsHostByteOrder(name))
    {
        swapWordBytes(data);
    }
}

uint32_t BatteryToolManagerYarvSession::writeChunkLimit() const
{
    IYarvSession* session = const_cast<BatteryToolManagerYarvSession*>(this)->getItsIYarvSession();
    const long gic = session != nullptr ? session->getMaxGicLength() : 0;
    return evenAtLeastTwo(2 * gic - 6);
}

uint8_t BatteryToolManagerYarvSession::writeAlpReference(const std::string& name, OctetData& value,
                                                         bool updateChecksum, uint16_t offset, uint32_t size)
{
    bParametersStale = true;
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIAlpRefHandlerTool() returned NULL");
        return LOCAL_WRITE_FAILURE;
    }
    if (getItsIYarvSession() == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIYarvSession() returned NULL");
        return LOCAL_WRITE_FAILURE;
    }
    if ((offset & 1) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! offset value must be even : " << offset);
        return LOCAL_WRITE_FAILURE;
    }
    // Nothing is written while the session goes, and the caller is told so.
    if (bDisconnecting)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! disconnecting in progress, abort action");
        return LOCAL_WRITE_FAILURE;
    }
    const uint32_t chunkLimit = writeChunkLimit();
    int32_t words = 0;
    if (!handler->getNumberOfWord(name, words))
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! failed to getNumberOfWord for ref=" << name);
        return LOCAL_WRITE_FAILURE;
    }
    uint32_t length = size != 0 ? size : value.getSize();
    if ((value.getSize() & 1) != 0)
    {
        const uint8_t zero = 0;
        value.append(&zero, 1);
        if (size == 0)
        {
            length = value.getSize();
        }
        else
        {
            ++size;
            length = size;
        }
    }
    else if ((length & 1) != 0 && length < value.getSize())
    {
        // An odd size inside an even value: the words are written whole.
        ++length;
        size = length;
    }
    if (length > value.getSize())
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! size/offset to write (" << length << "/" << offset
                                                                      << ") > size=" << value.getSize()
                                                                      << " for ref=" << name);
        return LOCAL_WRITE_FAILURE;
    }
    if (static_cast<uint32_t>(offset) + length > 2u * words)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! size/offset to write (" << length << "/" << offset
                                                                      << ") > size=" << 2u * words
                                                                      << " for ref=" << name);
        return LOCAL_WRITE_FAILURE;
    }
    convertAlpReferenceByteOrder(name, value, true);

    const bool chunked = length > chunkLimit;
    uint32_t remaining = length;
    uint32_t wordOffset = offset / 2u;
    uint8_t status = LOCAL_WRITE_FAILURE;
    bool attempted = false;
    unsigned attempt = 0;
    bool done = false;
    while (!done && attempt < ATTEMPTS && !bDisconnecting)
    {
        attempted = true;
        if (chunked)
        {
            status = 0;
            while (remaining > 0 && status == 0)
            {
                const uint32_t chunk = remaining < chunkLimit ? remaining : chunkLimit;
                OctetData piece(value.getData() + (length - remaining), chunk);
                // The group's checksum is made once, after the last chunk, so that a
                // failed chunk never leaves a half-written reference with a valid checksum.
                const bool last = chunk == remaining;
                status = handler->rawWriteReference(name, piece, updateChecksum && last,
                                                    static_cast<uint16_t>(wordOffset), chunk);
                if (status == 0)
                {
                    remaining -= chunk;
                    wordOffset += chunk / 2;
                }
            }
        }
        else
        {
            status = handler->rawWriteReference(name, value, updateChecksum,
                                                static_cast<uint16_t>(offset / 2), size);
        }
        if (status == 0 || (name == "Command" && status >= 0x80))
        {
            done = true;
        }
        else
        {
            SESSION_LOG(Loggable::ERROR,
                        "ERROR ! failed to write ref=" << name << " status=" << static_cast<int>(status)
                                                       << " nbRetries=" << attempt);
            ++attempt;
            retryPause();
        }
    }
    if (!attempted)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! disconnecting in progress, abort action");
    }
    return status;
}

int BatteryToolManagerYarvSession::writeBank(uint32_t address, uint8_t length, const uint8_t* data)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "getItsIYarvSession() returned NULL");
        return 1;
    }
    YarvStackImplementationPkg::YarvSession* yarv = session->getYarvSession();
    const BankTransferEnd end =
        transferBank(*session, 0, 1, address, yarv != nullptr ? yarv->getBootWriteTimeout() : 0,
                     [&] { return session->writeBank(length, data, 0); });
    if (end.status != 0)
    {
        SESSION_LOG(Loggable::ERROR, (end.atSelection ? "writeBank : selectBank error" : "writeBank error"));
        return 1;
    }
    return 0;
}

BatteryToolManagerYarvSession::BankTransferEnd
BatteryToolManagerYarvSession::transferBank(IYarvSession& session, uint8_t destination, uint8_t bank,
                                            uint32_t address, int moveTimeoutMs,
                                            const std::function<uint8_t()>& move)
{
    const int32_t resends = session.getNbRetries();
    const int attempts = resends > 1 ? resends : 1;
    YarvStackImplementationPkg::YarvSession* yarv = session.getYarvSession();
    const int selectTimeoutMs = yarv != nullptr ? yarv->getBootTimeout() : 0;
    BaseClassesPkg::WaitScope wait{std::chrono::milliseconds(selectTimeoutMs + moveTimeoutMs) * attempts};
    session.setNbRetries(1);
    BankTransferEnd end;
    for (int attempt = 1; attempt <= attempts; ++attempt)
    {
        end.status = session.selectBank(address, bank, destination);
        end.atSelection = end.status != 0;
        if (end.status == 0)
        {
            end.status = move();
        }
        // Retried: no answer, one of the wrong size, or one that acknowledges another
        // command (a late answer to an earlier one). The tool's own refusals and a lost
        // link end the transfer.
        const bool retried = end.status == YarvStackImplementationPkg::YarvTransaction::STATUS_NO_ANSWER ||
                             end.status == YarvStackImplementationPkg::YarvTransaction::STATUS_PENDING ||
                             end.status == YarvStackImplementationPkg::YarvTransaction::STATUS_BOOT_ERROR;
        if (end.status == 0 || !retried || attempt == attempts)
        {
            break;
        }
        SESSION_LOG(Loggable::ERROR, "bank " << static_cast<unsigned>(bank) << " at address " << address
                                             << ": attempt " << attempt << " ended with status "
                                             << static_cast<unsigned>(end.status)
                                             << ", the bank is selected again");
    }
    session.setNbRetries(resends);
    return end;
}

int BatteryToolManagerYarvSession::setCommSpeed(uint32_t address, int speed)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "getItsIYarvSession() returned NULL");
        return 1;
    }
    if (session->setCommSpeed(static_cast<uint8_t>(address & 0xFF), static_cast<uint8_t>(speed)) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "setCommSpeed error");
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::setMaxGicLength(uint16_t length)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIYarvSession() returned NULL");
        return 1;
    }
    // A length the device refused is not reported as taken.
    return session->setMaxGicLength(length) == 0 ? 0 : 1;
}

void BatteryToolManagerYarvSession::setTimeoutSession(int milliseconds)
{
    IYarvSession* session = getItsIYarvSession();
    if (session == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "ERROR ! getItsIYarvSession() returned NULL");
        return;
    }
    session->setTransactionTimeout(static_cast<uint32_t>(milliseconds));
}

uint8_t BatteryToolManagerYarvSession::sendCommand(uint16_t code)
{
    OctetData value = bigEndianWords({code});
    return writeAlpReference("Command", value, false, 0, 0);
}

uint8_t BatteryToolManagerYarvSession::sendCommand(uint16_t code, uint16_t parameter)
{
    OctetData value = bigEndianWords({code, parameter});
    return writeAlpReference("Command", value, false, 0, 0);
}

uint8_t BatteryToolManagerYarvSession::sendAccessStoredData(uint16_t kind, uint16_t index)
{
    OctetData value = bigEndianWords({kind, index});
    return writeAlpReference("AccessStoredData", value, false, 0, 4);
}

uint8_t BatteryToolManagerYarvSession::sendDeleteStoredData(uint8_t kind, uint8_t value, uint16_t index)
{
    OctetData bytes = bigEndianWords({static_cast<uint16_t>((kind << 8) | value), index});
    return writeAlpReference("DeleteStoredData", bytes, false, 0, 0);
}

void BatteryToolManagerYarvSession::addLog(const std::string& text)
{
    if (itsIBatteryToolYarvDeviceManagerLogger != nullptr)
    {
        itsIBatteryToolYarvDeviceManagerLogger->addLog(text);
    }
}

// ---- Reference table, checksum groups, clock ---------------------------------------

void BatteryToolManagerYarvSession::updateAlpRefXMLFile(int apiVersion)
{
    const std::string file = sXmlBTFolder + "BatteryToolAlpRef_V" + std::to_string(apiVersion) + ".xml";
    setAlpRefXmlFile(file);
    SESSION_LOG(Loggable::WARNING, "XMLFile=" << file);
}

int BatteryToolManagerYarvSession::updateChecksum()
{
    return sealChecksumGroups(__func__, false);
}

int BatteryToolManagerYarvSession::sealChecksumGroups(const char* function, bool numbered)
{
    int result = 0;
    int group = 0;
    for (const char* reference : kChecksumGroupReferences)
    {
        ++group;
        AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
        if (handler != nullptr && handler->updateChecksum(reference) != 1)
        {
            if (numbered)
                SESSION_ERROR_AS(function, " Error when updating CS" << group << " !");
            else
                SESSION_ERROR_AS(function, " Error when updating CS !");
            result = 1;
        }
    }
    return result;
}

int BatteryToolManagerYarvSession::updateTime()
{
    addLog("Update BT time");
    ScopedTimeMeasure measure(*this, TM_SYNCHRO_TIME);
    OctetData get = bigEndianWords({0});
    if (writeAlpReference("HTR_Driver.Get()", get, false, 0, 0) != 0)
    {
        return 1;
    }
    OctetData clock;
    if (!readAlpReference("HTR_Driver.M41T60", clock, 0, 0) || clock.getSize() < 8)
    {
        return 1;
    }
    TimeValue toolTime;
    toolTime.setFromBCD(clock.getData(), true);

    // The PC's current time; every write must be accepted.
    TimeValue now;
    now.setToCurrentTime();
    unsigned char* image = nullptr;
    now.toBCD(image, true);
    if (image == nullptr)
    {
        return 1;
    }
    OctetData registers(image, 8);
    delete[] image;
    if (writeAlpReference("HTR_Driver.M41T60", registers, false, 0, 0) != 0)
    {
        return 1;
    }
    OctetData set = bigEndianWords({0});
    if (writeAlpReference("HTR_Driver.Set()", set, false, 0, 0) != 0)
    {
        return 1;
    }
    OctetData getAgain = bigEndianWords({0});
    if (writeAlpReference("HTR_Driver.Get()", getAgain, false, 0, 0) != 0)
    {
        return 1;
    }
    OctetData readBack;
    return readAlpReference("HTR_Driver.M41T60", readBack, 0, 0) && readBack.getSize() >= 8 ? 0 : 1;
}

// ---- Statechart ------------------------------------------------------------------

void BatteryToolManagerYarvSession::initStatechart()
{
    rootState = STATE_NONE;
    activeState = STATE_NONE;
    waitingTimeout = nullptr;
}

bool BatteryToolManagerYarvSession::startBehavior()
{
    const bool started = startStatechart();
    if (started)
    {
        OMThread::start(false);
    }
    return started;
}

void BatteryToolManagerYarvSession::shutdown(bool /*flag*/)
{
    send(new evTerminate());
}

void BatteryToolManagerYarvSession::setLed(uint32_t led, uint32_t mode, uint32_t level, uint32_t time)
{
    send(evActivateLed::forSetLed(static_cast<int32_t>(led), static_cast<int32_t>(mode),
                                  static_cast<int32_t>(level), static_cast<int32_t>(time)));
}

void BatteryToolManagerYarvSession::flashTool(int led, double frequency, int onShare, int third,
                                              int intensity)
{
    send(evActivateLed::forFlashTool(led, frequency, onShare, third, intensity));
}

void BatteryToolManagerYarvSession::enterDefaultState()
{
    rootState = STATE_ACTIVE;
    activeState = STATE_IDLE;
}

bool BatteryToolManagerYarvSession::timeoutDeleted(IOxfTimeout* timeout)
{
    if (timeout != nullptr && timeout == waitingTimeout)
    {
        waitingTimeout = nullptr;
        return true;
    }
    return false;
}

void BatteryToolManagerYarvSession::enterWaiting()
{
    activeState = STATE_WAITING;
    checkResultProduction();
    waitingTimeout = scheduleTimeout(iWaitingPeriodMs.load(), nullptr);
}

int BatteryToolManagerYarvSession::dispatchToStatechart()
{
    OMProtected* const lock = itsManagerLock.load();
    if (lock == nullptr)
    {
        return dispatchEvent();
    }
    lock->lock();
    // The manager may have let the session go while this thread waited for its lock.
    const bool stillHeld = itsManagerLock.load() == lock;
    const int result = stillHeld ? dispatchEvent() : 0;
    lock->unlock();
    return stillHeld ? result : dispatchEvent();
}

int BatteryToolManagerYarvSession::dispatchEvent()
{
    if (isTerminated() || rootState != STATE_ACTIVE)
    {
        return 0;
    }
    IOxfEvent* const event = getCurrentEvent();
    const short id = event->getId();
    if (activeState == STATE_IDLE && id == msgStartWaitingForAResult_id)
    {
        uiTriggerPresses = 0;
        enterWaiting();
        return 1;
    }
    if (activeState == STATE_WAITING)
    {
        if (id == OMEvent::TIMEOUT_EVENT_ID)
        {
            if (waitingTimeout == nullptr || event != waitingTimeout)
            {
                return 0;
            }
            waitingTimeout = nullptr;
            enterWaiting();
            return 1;
        }
        if (id == msgStopWaitingForAResult_id || id == evReqError_id)
        {
            cancelTimeout(&waitingTimeout);
            activeState = STATE_IDLE;
            return 1;
        }
    }
    if (id == evActivateLed_id)
    {
        const evActivateLed* led = static_cast<const evActivateLed*>(event);
        processLedActivation(led->getWords());
        return 1;
    }
    if (id == evTerminate_id)
    {
        if (activeState == STATE_WAITING)
        {
            cancelTimeout(&waitingTimeout);
        }
        activeState = STATE_NONE;
        setTerminated();
        return 1;
    }
    return 0;
}

void BatteryToolManagerYarvSession::processLedActivation(const int32_t words[8])
{
    switch (words[0])
    {
    case 0:
        process_setLed(static_cast<uint32_t>(words[1]), static_cast<uint8_t>(words[2] & 0xFF),
                       static_cast<uint8_t>(words[3] & 0xFF), words[4]);
        break;
    case 1:
    {
        uint32_t parts[2] = {static_cast<uint32_t>(words[2]), static_cast<uint32_t>(words[3])};
        uint64_t bits = static_cast<uint64_t>(parts[0]) | (static_cast<uint64_t>(parts[1]) << 32);
        double frequency = 0;
        std::memcpy(&frequency, &bits, sizeof frequency);
        process_flashTool(static_cast<uint32_t>(words[1]), frequency, static_cast<uint32_t>(words[4]),
                          static_cast<uint16_t>(words[5] & 0xFFFF), static_cast<uint16_t>(words[6] & 0xFFFF));
        break;
    }
    default:
        SESSION_LOG(Loggable::ERROR, "Unknown type of Led activation : " << words[0]);
        break;
    }
}

void BatteryToolManagerYarvSession::process_setLed(uint32_t led, uint8_t mode, uint8_t level, int time)
{
    // Table position of each LED id in the tool's pattern bytes.
    static const int kPositions[] = {1, 2, 0, 5, 3, 8, 9, 10, 11, 6, 7};
    if (led > 10)
    {
        // An id beyond the table has no byte: nothing is stored or written.
        SESSION_LOG(Loggable::ERROR, " Unknown led " << led);
        return;
    }
    ledPattern[kPositions[led]] = computeLedByte(mode, level, static_cast<unsigned>(time));
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    int32_t words = 0;
    if (handler == nullptr || !handler->getNumberOfWord("LEDpattern", words))
    {
        SESSION_LOG(Loggable::ERROR, " Could not get size of the reference!");
        return;
    }
    const uint32_t size = std::min<uint32_t>(2u * static_cast<uint32_t>(words), kLedPatternSize);
    OctetData value(ledPattern, size);
    // The table's bytes go out pairwise in the tool's order.
    swapWordBytes(value);
    const uint8_t status = handler->writeReference("LEDpattern", value, false);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR,
                    "error " << static_cast<int>(status) << " when writing LEDpattern for led " << led);
    }
}

void BatteryToolManagerYarvSession::process_flashTool(uint32_t led, double frequency, uint32_t onShare,
                                                      uint16_t third, uint16_t intensity)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, " Cannot send request FlashTool: itsIAlpRefHandlerTool is NULL !");
        return;
    }
    if (!(frequency > 0))
    {
        SESSION_LOG(Loggable::ERROR,
                    " Cannot send request FlashTool: requested frequency is nagative or null ");
        return;
    }
    if (frequency >= 4)
    {
        frequency = 4;
    }
    if (onShare > 99)
    {
        onShare = 100;
    }
    if (intensity > 99)
    {
        intensity = 100;
    }
    const uint32_t period = static_cast<uint32_t>(1000 / frequency);
    const uint32_t onTime = period * onShare / 100;
    const uint32_t offTime = period - onTime;
    const uint16_t intensityValue = static_cast<uint16_t>(intensity * 255u / 100u);
    static const uint16_t kMasks[] = {0x0002, 0x0004, 0x0001, 0x0020, 0x0008};
    const bool withMask = led != 11;
    uint16_t mask = 0;
    if (led < 5)
    {
        mask = kMasks[led];
    }
    else if (withMask)
    {
        SESSION_LOG(Loggable::ERROR, " Unknown led " << led);
    }
    uint16_t fields[5] = {static_cast<uint16_t>(onTime), static_cast<uint16_t>(offTime), third,
                          intensityValue, mask};
    OctetData value(reinterpret_cast<const uint8_t*>(fields), withMask ? 10u : 8u);
    const uint8_t status = handler->writeReference("FlashTool", value, false);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "error " << static_cast<int>(status) << " when writing FlashTool ");
    }
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
