// Stored items and the tool's current choices: PSet information, local programs,
// remote PSet loading, the selected assembly process and PSet, the tightening-unit
// block, removable accessories and new tight codes.
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "Cycle.h"
#include "IdentifierForKVR7.h"
#include "PSetBTForCalibrationList.h"
#include "PSetBTInfos.h"
#include "PSetListBT.h"
#include "SelectionRecordsBT.h"
#include "TightCode.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint16_t kPSetKind = 0x50;
constexpr uint16_t kLocalProgramKind = 0x44;
constexpr uint16_t kAccessoryKind = 0x46;
constexpr uint32_t kPSetInfosSize = 76;
constexpr uint32_t kModeLoadSize = 4;
constexpr uint32_t kModeQuestionSize = 2;
constexpr uint32_t kCalibrationOffset = 300;
constexpr uint32_t kSameOnBothSides = 254;
constexpr int kLoadFailed = 5;
constexpr int kKvr7Battery = 4;
constexpr int kWendoBattery = 5;
constexpr int kWendoAdvanced = 6;
constexpr uint16_t kLocalPrograms = 6;

RhpBinary binaryOf(const OctetData& data)
{
    return RhpBinary(data.getData(), data.getSize());
}

// The first `size` bytes of a frame, as a reference write takes them.
OctetData prefixOf(const RhpBinary& frame, uint32_t size)
{
    return OctetData(frame.getData(), frame.getSize() < size ? frame.getSize() : size);
}
} // namespace

int BatteryToolManagerYarvSession::getPSetInfos(uint16_t number, PSetBTInfos& infos)
{
    return selectReadAndExtract(kPSetKind, number, "PSet", kPSetInfosSize, __func__,
                                [&](const RhpBinary& bytes)
                                { return itsBatteryToolAPIAdapter->extractFramePsetInfos(bytes, &infos); });
}

int BatteryToolManagerYarvSession::getPSetFromHalqAdvanced(uint16_t number, Cycle*& pset,
                                                           ToolParameters& tool, RunReverseParam*& runReverse)
{
    return selectReadAndExtract(kLocalProgramKind, number, "AccessStoredData", 0, __func__,
                                [&](const RhpBinary& bytes)
                                {
                                    return itsBatteryToolAPIAdapter->extractFrameLocalProgram(
                                        pset, static_cast<unsigned int>(getMToolNumber()), bytes, &tool,
                                        runReverse);
                                });
}

int BatteryToolManagerYarvSession::getPSetFromHalqAdvanced(uint16_t number, Cycle*& pset)
{
    return selectReadAndExtract(kLocalProgramKind, number, "AccessStoredData", 0, __func__,
                                [&](const RhpBinary& bytes)
                                {
                                    return itsBatteryToolAPIAdapter->extractFrameLocalProgram(
                                        pset, static_cast<unsigned int>(getMToolNumber()), bytes);
                                });
}

int BatteryToolManagerYarvSession::effectiveToolFamily()
{
    const int family = getItsToolParameters().getItsToolCharacteristics()->getTToolFamily();
    if (family != kKvr7Battery)
    {
        return family;
    }
    // Only a KVR7 battery tool costs the extra request.
    bool standalone = false;
    return getWirelessMode(standalone) == 0 && standalone ? kWendoAdvanced : family;
}

int BatteryToolManagerYarvSession::getPSetListForCalibration(PSetBTForCalibrationList& list)
{
    const int family = effectiveToolFamily();
    if (family == kWendoBattery)
    {
        list.newItsPSetBTForCalibration(1)->setSDescription("No Description");
        return 0;
    }
    if (family == kWendoAdvanced)
    {
        // What was found before a local program that cannot be read is kept.
        for (uint16_t number = 1; number <= kLocalPrograms; ++number)
        {
            Cycle* pset = nullptr;
            const int code = getPSetFromHalqAdvanced(number, pset);
            if (code == 12)
            {
                SESSION_LOG(Loggable::WARNING, "API NOT HANDLED");
            }
            else if (code != 0)
            {
                SESSION_LOG(Loggable::ERROR, "Failed to read Pset " << number);
            }
            else if (pset != nullptr && pset->getBEnabled())
            {
                list.newItsPSetBTForCalibration(number)->setSDescription(pset->getSDescription());
            }
            delete pset;
            if (code != 0)
            {
                break;
            }
        }
        return 0;
    }
    if (family != kKvr7Battery)
    {
        SESSION_LOG(Loggable::ERROR,
                    "Tool Family not handled: "
                        << getItsToolParameters().getItsToolCharacteristics()->getTToolFamily());
        return 1;
    }
    PSetListBT psets;
    const int listed = getPSetList(psets);
    if (listed != 0)
    {
        return listed;
    }
    for (PSetListBT::Iterator it = psets.getItsPSetListIdsBT(); *it != nullptr; ++it)
    {
        const uint32_t number = (*it)->getUiPSetId();
        PSetBTInfos infos;
        const int code = getPSetInfos(static_cast<uint16_t>(number), infos);
        if (code != 0)
        {
            if (code == 12)
            {
                SESSION_LOG(Loggable::WARNING, "API NOT HANDLED");
            }
            else
            {
                SESSION_LOG(Loggable::ERROR, "Failed to read Pset " << number);
            }
            return code;
        }
        // Only the PSets made on the tool (no identifier of the program) are offered.
        if (infos.getItsUniqueIdentifier()->getHexString().empty())
        {
            list.newItsPSetBTForCalibration(number)->setSDescription(infos.getSDescription());
        }
    }
    return 0;
}

int BatteryToolManagerYarvSession::LoadPsetInCalibrationMode(uint32_t number)
{
    const int family = effectiveToolFamily();
    if (family == kKvr7Battery)
    {
        return loadPSet(number);
    }
    if (family == kWendoBattery || family == kWendoAdvanced)
    {
        return loadPSet(number == kSameOnBothSides ? number : number + kCalibrationOffset);
    }
    SESSION_LOG(Loggable::ERROR, "Tool Family not handled: " << family);
    return kLoadFailed;
}

int BatteryToolManagerYarvSession::loadPSet(uint32_t number)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return kLoadFailed;
    }
    RhpBinary frame;
    if (itsBatteryToolAPIAdapter->buildFrameRemoteControlPsetLoad(frame, static_cast<int>(number)) != 0)
    {
        return kLoadFailed;
    }
    OctetData request = prefixOf(frame, kModeLoadSize);
    const uint8_t status = writeAlpReference("Mode", request, false, 0, 0);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref Mode error = " << static_cast<int>(status));
        return kLoadFailed;
    }
    return 0;
}

int BatteryToolManagerYarvSession::getLoadedPSet(uint32_t& number, bool raw)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return kLoadFailed;
    }
    RhpBinary frame;
    if (itsBatteryToolAPIAdapter->buildFrameRemoteControlPsetLoad(frame, static_cast<int>(number)) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building RemoteControlPsetLoad frame");
        return kLoadFailed;
    }
    OctetData question = prefixOf(frame, kModeQuestionSize);
    const uint8_t status = writeAlpReference("Mode", question, false, 0, 0);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref Mode error = " << static_cast<int>(status));
        return kLoadFailed;
    }
    OctetData answer;
    if (!readAlpReference("Mode", answer, 0, kModeLoadSize))
    {
        return kLoadFailed;
    }
    int loaded = 0;
    const int code = itsBatteryToolAPIAdapter->extractFrameRemoteControlPsetLoad(loaded, binaryOf(answer));
    if (code != 0)
    {
        addLog("Retrieved RemoteControlPsetLoad decoding error");
        SESSION_LOG(Loggable::ERROR, "extractFrameRemoteControlPsetLoad returned tReturn=" << code);
        return kLoadFailed;
    }
    number = static_cast<uint32_t>(loaded);
    // Wendo tools number their calibration PSets 300 above the program's.
    const int family = raw ? 0 : effectiveToolFamily();
    if (number != kSameOnBothSides && (family == kWendoBattery || family == kWendoAdvanced) &&
        number >= kCalibrationOffset)
    {
        number -= kCalibrationOffset;
    }
    return 0;
}

int BatteryToolManagerYarvSession::readSelectedAP(APSelectBT& selection)
{
    return readAndExtract("APSelect", __func__, "readAlpReference returned false", "extractFrameAPSelect",
                          [&](const RhpBinary& bytes)
                          { return itsBatteryToolAPIAdapter->extractFrameAPSelect(&selection, bytes); });
}

int BatteryToolManagerYarvSession::readSelectedPset(PSetSelectBT& selection)
{
    return readAndExtract("PSetSelect", __func__, "readAlpReference returned false", "extractFramePSetSelect",
                          [&](const RhpBinary& bytes)
                          { return itsBatteryToolAPIAdapter->extractFramePSetSelect(&selection, bytes); });
}

int BatteryToolManagerYarvSession::readTUParameter(TUConfig& configuration)
{
    return readAndExtract("BTTUParameter", __func__, "readAlpReference returned false", nullptr,
                          [&](const RhpBinary& bytes)
                          { return itsBatteryToolAPIAdapter->extractFrameTUConfig(bytes, &configuration); });
}

int BatteryToolManagerYarvSession::readRemovableAcccessoryParameters(uint16_t index,
                                                                     RemovableAccessoryForBT& accessory)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    // The accessory stays selected in the window, after success as after failure.
    const uint8_t status = sendAccessStoredData(kAccessoryKind, index);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "sendAccessStoredData returned status=" << static_cast<int>(status));
        return 1;
    }
    OctetData data;
    if (!readAlpReference("RAParameters", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference RAParameters returned false");
        return 1;
    }
    const int code =
        itsBatteryToolAPIAdapter->extractFrameRemovableAccessoryParameter(&accessory, binaryOf(data));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameRemovableAccessoryParameter returned tReturn=" << code);
    }
    return code;
}

bool BatteryToolManagerYarvSession::getNewTightCode(IdentifierPsetMode& identifier, TightCode& code)
{
    const TightCode& held = identifier.getTightCode();
    if (held.getSCode().empty())
    {
        return false;
    }
    code = held;
    if (code.getUiTightCodeNbr() != 0)
    {
        return true;
    }
    SESSION_LOG(Loggable::ERROR, "Missing Tight Code Number");
    return false;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
