// Stored data: the selection window, the list markers and lists, deletions and flushes.
#include "APListBT.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "PSetListBT.h"
#include "TightCode.h"
#include "UniqueIdentifier.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint16_t kMarkerKind = 0x4D;
constexpr uint32_t kMarkerSize = 16;
constexpr uint16_t kTightCodeKind = 0x49;
constexpr uint16_t kAllTightCodes = 255;
} // namespace

void BatteryToolManagerYarvSession::releaseStoredData(const char* function)
{
    const uint8_t status = sendAccessStoredData(0, 0);
    if (status != 0)
    {
        SESSION_ERROR_AS(function, "sendAccessStoredData returned status=" << static_cast<int>(status));
    }
}

bool BatteryToolManagerYarvSession::selectAndRead(uint16_t kind, uint16_t index, const char* reference,
                                                  uint32_t size, OctetData& data, const char* function)
{
    const uint8_t status = sendAccessStoredData(kind, index);
    if (status != 0)
    {
        SESSION_ERROR_AS(function, "sendAccessStoredData returned status=" << static_cast<int>(status));
    }
    else if (!readAlpReference(reference, data, 0, size))
    {
        SESSION_ERROR_AS(function,
                         "Error when reading ref AccessStoredData error=" << static_cast<int>(status));
    }
    else
    {
        return true;
    }
    releaseStoredData(function);
    return false;
}

int BatteryToolManagerYarvSession::selectReadAndExtract(uint16_t kind, uint16_t index, const char* reference,
                                                        uint32_t size, const char* function,
                                                        const std::function<int(const RhpBinary&)>& extract)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_ERROR_AS(function, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    OctetData data;
    if (!selectAndRead(kind, index, reference, size, data, function))
    {
        return 1;
    }
    // The window stays selected after a read that succeeded, whatever the extraction says.
    return extract(RhpBinary(data.getData(), data.getSize()));
}

int BatteryToolManagerYarvSession::readListMarker(unsigned int function, uint16_t list,
                                                  UniqueIdentifier& identifier, const char* name)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_ERROR_AS(name, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    if (function != ~0u && !itsBatteryToolAPIAdapter->isFunctionHandled(function))
    {
        return 12;
    }
    return selectReadAndExtract(
        kMarkerKind, list, "AccessStoredData", kMarkerSize, name,
        [&](const RhpBinary& bytes)
        { return itsBatteryToolAPIAdapter->extractFrameDataMarker(&identifier, bytes); });
}

int BatteryToolManagerYarvSession::getAPListGUID(UniqueIdentifier& identifier)
{
    return readListMarker(0, 0, identifier, __func__);
}

int BatteryToolManagerYarvSession::getPSetListGUID(UniqueIdentifier& identifier)
{
    return readListMarker(1, 1, identifier, __func__);
}

int BatteryToolManagerYarvSession::getRAListGUID(UniqueIdentifier& identifier)
{
    return readListMarker(2, 2, identifier, __func__);
}

int BatteryToolManagerYarvSession::getLocalProgramListGUID(UniqueIdentifier& identifier)
{
    return readListMarker(~0u, 3, identifier, __func__);
}

int BatteryToolManagerYarvSession::readAndExtract(const char* reference, const char* function,
                                                  const char* readFailure, const char* extraction,
                                                  const std::function<int(const RhpBinary&)>& extract)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_ERROR_AS(function, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    OctetData data;
    if (!readAlpReference(reference, data, 0, 0))
    {
        SESSION_ERROR_AS(function, readFailure);
        return 1;
    }
    const int code = extract(RhpBinary(data.getData(), data.getSize()));
    if (code != 0 && extraction != nullptr)
    {
        SESSION_ERROR_AS(function, extraction << " returned tReturn=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::getAPList(APListBT& list)
{
    return readAndExtract("APList", __func__, "readAlpReference returned false", "extractFrameAPList",
                          [&](const RhpBinary& bytes)
                          {
                              const int code = itsBatteryToolAPIAdapter->extractFrameAPList(&list, bytes);
                              if (code == 0)
                              {
                                  addLog("Retrieved APList, NbAps=" + std::to_string(list.getNbAps()));
                              }
                              return code;
                          });
}

int BatteryToolManagerYarvSession::getPSetList(PSetListBT& list)
{
    return readAndExtract("PSetList", __func__, "readAlpReference returned false", "extractFramePSetList",
                          [&](const RhpBinary& bytes)
                          {
                              const int code = itsBatteryToolAPIAdapter->extractFramePSetList(&list, bytes);
                              if (code == 0)
                              {
                                  addLog("Retrieved PSetList, NbPSets=" + std::to_string(list.getNbPSets()));
                              }
                              return code;
                          });
}

// ---- Deletions and flushes ----

int BatteryToolManagerYarvSession::deleteOne(uint8_t kind, uint16_t index, const char* function)
{
    const uint8_t status = sendDeleteStoredData(kind, 1, index);
    if (status != 0)
    {
        SESSION_ERROR_AS(function, "sendDeleteStoredData returned status=" << static_cast<int>(status));
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::deleteAP(uint16_t id)
{
    ScopedTimeMeasure measure(*this, TM_DELETE_AP);
    return deleteOne(0x41, id, __func__);
}

int BatteryToolManagerYarvSession::deletePSet(uint16_t number)
{
    ScopedTimeMeasure measure(*this, TM_DELETE_PSET);
    return deleteOne(0x50, number, __func__);
}

int BatteryToolManagerYarvSession::deleteLocalProgram(uint16_t number)
{
    return deleteOne(0x44, number, __func__);
}

int BatteryToolManagerYarvSession::deleteRemovableAccessory(uint16_t index)
{
    return deleteOne(0x46, index, __func__);
}

int BatteryToolManagerYarvSession::flushStore(uint8_t kind, uint8_t value, uint16_t index, const char* okText,
                                              const char* nokText, const char* function)
{
    const uint8_t status = sendDeleteStoredData(kind, value, index);
    if (status == 0)
    {
        if (okText != nullptr)
        {
            addLog(okText);
        }
        return 0;
    }
    if (nokText != nullptr)
    {
        addLog(nokText);
    }
    SESSION_ERROR_AS(function, "sendDeleteStoredData returned status=" << static_cast<int>(status));
    return 1;
}

int BatteryToolManagerYarvSession::deleteCurves(uint8_t value, bool curveFlag, uint16_t index)
{
    return flushStore(curveFlag ? 0x43 : 0x42, value, index, "Flush curves OK", "Flush curves NOK", __func__);
}

int BatteryToolManagerYarvSession::flushAllCurve(uint16_t number)
{
    return flushStore(0x43, 0, number, "Flush curves OK", "Flush curves NOK", __func__);
}

int BatteryToolManagerYarvSession::flushAllResult(uint16_t number)
{
    return flushStore(0x52, 0, number, "Flush results OK", "Flush results NOK", __func__);
}

int BatteryToolManagerYarvSession::flushAllTraceAndLog()
{
    return flushStore(0x54, 0, 0, nullptr, nullptr, __func__);
}

int BatteryToolManagerYarvSession::flushAllUsrInfo()
{
    return flushStore(0x55, 0, 0, nullptr, nullptr, __func__);
}

int BatteryToolManagerYarvSession::clearTightCodeSlot(unsigned int slot, bool& stop, const char* function)
{
    stop = false;
    uint8_t status = sendAccessStoredData(kTightCodeKind, static_cast<uint16_t>(slot));
    if (status != 0)
    {
        SESSION_ERROR_AS(function, "sendAccessStoredData returned status=" << static_cast<int>(status));
        stop = true;
        return 1;
    }
    TightCode blank;
    RhpBinary frame;
    const int built = itsBatteryToolAPIAdapter->buildFrameTightCode(frame, &blank);
    int result = 0;
    if (built == 12)
    {
        result = 12;
    }
    else if (built != 0)
    {
        SESSION_ERROR_AS(function, "Error while building frame");
        stop = true;
        return 1;
    }
    else
    {
        OctetData bytes(frame.getData(), frame.getSize());
        status = writeAlpReference("AccessStoredData", bytes, false, 0, 0);
        if (status != 0)
        {
            SESSION_ERROR_AS(function, "Error when writing ref error=" << static_cast<int>(status));
            stop = true;
            return 1;
        }
    }
    status = sendAccessStoredData(0, 0);
    if (status != 0)
    {
        SESSION_ERROR_AS(function, "sendAccessStoredData returned status=" << static_cast<int>(status));
        result = 1;
    }
    return result;
}

int BatteryToolManagerYarvSession::deleteTightCode(const std::list<unsigned int>& numbers)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    unsigned int slots = 0;
    if (!itsBatteryToolAPIAdapter->isTightCodeHandled(slots, false))
    {
        SESSION_LOG(Loggable::ERROR, "API not handled");
        return 12;
    }
    const bool byDeletion = itsBatteryToolAPIAdapter->isAPIAtLeast41();
    int result = 0;
    for (const unsigned int number : numbers)
    {
        const unsigned int slot = number - 1u; // the number 0 gives a slot beyond any limit
        if (slot >= slots)
        {
            SESSION_LOG(Loggable::ERROR, "API not handled");
            result = 12;
            continue;
        }
        if (byDeletion)
        {
            const uint8_t status = sendDeleteStoredData(kTightCodeKind, 1, static_cast<uint16_t>(slot));
            if (status != 0)
            {
                SESSION_LOG(Loggable::ERROR,
                            "delete Tight Code returned status = " << static_cast<int>(status));
                return 1;
            }
            continue;
        }
        bool stop = false;
        const int cleared = clearTightCodeSlot(slot, stop, __func__);
        if (cleared != 0)
        {
            result = cleared;
        }
        if (stop)
        {
            return result;
        }
    }
    return result;
}

int BatteryToolManagerYarvSession::deleteAllTightCode()
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    if (itsBatteryToolAPIAdapter->isAPIAtLeast41())
    {
        return flushStore(kTightCodeKind, 1, kAllTightCodes, "Delete tight code OK", "Delete tight code NOK",
                          __func__);
    }
    unsigned int slots = 0;
    if (!itsBatteryToolAPIAdapter->isTightCodeHandled(slots, false))
    {
        return 1;
    }
    int result = 0;
    for (unsigned int slot = 0; slot < slots; ++slot)
    {
        bool stop = false;
        // A blank frame the version cannot build skips its slot.
        if (clearTightCodeSlot(slot, stop, __func__) == 1)
        {
            result = 1;
        }
        if (stop)
        {
            return 1;
        }
    }
    return result;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
