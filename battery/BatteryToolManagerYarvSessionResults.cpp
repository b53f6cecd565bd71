// Results and curves of the tool's stores, the result counters, and the records that
// cannot be used, dumped to files and acknowledged.
#include "ActionResult.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "Curve.h"
#include "IBatteryToolManagerCallBack.h"
#include "Result.h"
#include "ToolParameters.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr uint16_t kResultKind = 0x52;
constexpr uint16_t kCurveOkKind = 0x43;
constexpr uint16_t kCurveNokKind = 0x42;
constexpr uint32_t kSizeField = 2;
constexpr int kCurveAckAttempts = 3;
constexpr int kTestCrcCode = 9;
// Bounds the search for a free dump name.
constexpr int kDumpNameAttempts = 1000;

std::mutex& dumpFolderLock()
{
    static std::mutex lock;
    return lock;
}

std::string& dumpFolder()
{
    static std::string folder = "/var/logs";
    return folder;
}

RhpBinary binaryOf(const OctetData& data)
{
    return RhpBinary(data.getData(), data.getSize());
}

// "corrupted_<kind>_<stamp>_TU<tool>_n<counter>.log" with a stamp of digits only.
bool isDumpOf(const std::string& name, const std::string& kind, int tool)
{
    const std::string prefix = "corrupted_" + kind + "_";
    const std::string middle = "_TU" + std::to_string(tool) + "_n";
    const std::string suffix = ".log";
    if (name.compare(0, prefix.size(), prefix) != 0 || name.size() < prefix.size() + suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    {
        return false;
    }
    const size_t at = name.find(middle, prefix.size());
    if (at == std::string::npos || at == prefix.size())
    {
        return false;
    }
    for (size_t i = prefix.size(); i < at; ++i)
    {
        if (name[i] < '0' || name[i] > '9')
        {
            return false;
        }
    }
    return true;
}
} // namespace

void BatteryToolManagerYarvSession::setDumpFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(dumpFolderLock());
    dumpFolder() = folder;
}

std::string BatteryToolManagerYarvSession::getDumpFolder()
{
    std::lock_guard<std::mutex> guard(dumpFolderLock());
    return dumpFolder();
}

bool BatteryToolManagerYarvSession::readStoredFrame(const char* reference, bool result, OctetData& frame,
                                                    const char* function)
{
    OctetData sizeBytes;
    if (!readAlpReference(reference, sizeBytes, 0, kSizeField))
    {
        SESSION_ERROR_AS(function, "readAlpReference (size) returned false");
        return false;
    }
    const uint32_t size =
        sizeBytes.getSize() < kSizeField ? 0u : sizeBytes.getData()[0] * 256u + sizeBytes.getData()[1];
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_ERROR_AS(function, "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
    const bool accepted = result ? itsBatteryToolAPIAdapter->checkResultSize(size)
                                 : itsBatteryToolAPIAdapter->checkCurveSize(size);
    if (!accepted)
    {
        SESSION_ERROR_AS(function, "size error : " << size);
        return false;
    }
    // A result's measure runs from its selection, a curve's once its size is accepted.
    const TimeMeasureId measure = result ? TM_READ_RESULT : TM_READ_CURVE;
    if (!result)
    {
        startTimeMeasure(measure);
    }
    // An odd size, or one beyond the reference, is refused by the read itself.
    if (!readAlpReference(reference, frame, 0, size))
    {
        SESSION_ERROR_AS(function, "readAlpReference returned false");
        return false;
    }
    stopTimeMeasure(measure);
    return true;
}

bool BatteryToolManagerYarvSession::canReadResults(const char* function)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        SESSION_ERROR_AS(function, "getItsIBatteryToolManagerCallBack() is NULL");
        return false;
    }
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_ERROR_AS(function, "itsBatteryToolAPIAdapter is NULL");
        return false;
    }
    return true;
}

bool BatteryToolManagerYarvSession::selectResult(uint16_t index, const char* function)
{
    const uint8_t status = sendAccessStoredData(kResultKind, index);
    if (status != 0)
    {
        SESSION_ERROR_AS(function, "sendAccessStoredData returned status=" << static_cast<int>(status));
        SESSION_ERROR_AS(function, "sendAccessStoredData returned false");
        return false;
    }
    return true;
}

int BatteryToolManagerYarvSession::readResult(Result& result, int& corrupted, uint16_t index)
{
    if (bLiveResultMode)
    {
        SESSION_LOG(Loggable::ERROR, "readLiveResult...");
        return readLiveResult(result);
    }
    return readNANDResult(result, corrupted, index);
}

int BatteryToolManagerYarvSession::readNANDResult(Result& result, int& corrupted, uint16_t index)
{
    if (!canReadResults(__func__))
    {
        return 1;
    }
    ScopedTimeMeasure measure(*this, TM_READ_RESULT);
    int code = 1;
    OctetData frame;
    if (selectResult(index, __func__) && readStoredFrame("Result", true, frame, __func__))
    {
        if (!itsReadResult)
        {
            itsReadResult = std::make_unique<Result>();
        }
        Result& extracted = *itsReadResult;
        code = itsBatteryToolAPIAdapter->extractFrameResult(
            &extracted, binaryOf(frame), &getItsToolParameters(), static_cast<unsigned int>(getMToolNumber()),
            static_cast<unsigned int>(getMToolId()), &corrupted);
        if (testCrcResultErrorCount != 0)
        {
            code = kTestCrcCode;
            --testCrcResultErrorCount;
        }
        if (code == 0)
        {
            extracted.updateResultFromToolParam(getMToolId(), getItsToolParameters());
            result.exchangeValue(extracted);
        }
        else
        {
            SESSION_LOG(Loggable::ERROR, "extractFrameResult returned tReturn=" << code);
        }
    }
    releaseStoredData(__func__);
    return code;
}

int BatteryToolManagerYarvSession::readCurve(bool curveFlag, Curve& curve, int /*unused*/)
{
    int code = 1;
    const uint8_t status = sendAccessStoredData(curveFlag ? kCurveOkKind : kCurveNokKind, 0);
    OctetData frame;
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "sendAccessStoredData returned status=" << static_cast<int>(status));
    }
    else if (readStoredFrame("Curve", false, frame, __func__))
    {
        code = extractCurveAndNotify(binaryOf(frame), curve);
    }
    releaseStoredData(__func__);
    return code;
}

int BatteryToolManagerYarvSession::extractCurveAndNotify(const RhpBinary& frame, Curve& curve)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    // The curve carries the callback's tool identifier; without a callback there is none to give.
    if (itsIBatteryToolManagerCallBack == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "getItsIBatteryToolManagerCallBack() is NULL");
        return 1;
    }
    const int toolId = itsIBatteryToolManagerCallBack->getToolId();
    int code = itsBatteryToolAPIAdapter->extractFrameCurve(
        &curve, frame, &getItsToolParameters(), getMToolNumber(), static_cast<unsigned int>(toolId));
    if (testCrcCurveErrorCount != 0)
    {
        code = kTestCrcCode;
        --testCrcCurveErrorCount;
    }
    if (code != 0)
    {
        addLog("Retrieved  curve decoding error");
        SESSION_LOG(Loggable::ERROR, "extractFrameCurve returned tReturn=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::readResultCount(uint32_t& nbResult, uint32_t& nbCurveOk,
                                                   uint32_t& nbCurveNOK, bool& curveByType,
                                                   uint32_t& nbTotalResult)
{
    return readAndExtract(
        "ResultCount", __func__, "readAlpReference returned false", nullptr,
        [&](const RhpBinary& bytes)
        {
            unsigned int result = nbResult, ok = nbCurveOk, nok = nbCurveNOK, total = nbTotalResult;
            const int code =
                itsBatteryToolAPIAdapter->extractFrameResultCount(result, ok, nok, curveByType, total, bytes);
            nbResult = result;
            nbCurveOk = ok;
            nbCurveNOK = nok;
            nbTotalResult = total;
            if (code != 0)
            {
                SESSION_ERROR_AS("readResultCount", "extractFrameResultCount Error=" << code);
            }
            return code;
        });
}

// ---- Corrupted records ----

bool BatteryToolManagerYarvSession::dumpCorrupted(const char* kind, bool deleteOlder, int counter,
                                                  const OctetData& frame, const char* function)
{
    namespace fs = std::filesystem;
    const std::string folder = getDumpFolder();
    std::error_code error;
    if (deleteOlder)
    {
        // Every older dump of this tool, whatever its stamp; nothing else in the folder.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        {
            const std::string name = it->path().filename().string();
            if (isDumpOf(name, kind, getMToolNumber()))
            {
                std::error_code ignored;
                fs::remove(it->path(), ignored);
            }
        }
    }
    const std::string text = frame.toHexString();
    // A name of its own: the session's stamp, then the first counter value not yet taken.
    for (int attempt = 0; attempt < kDumpNameAttempts; ++attempt)
    {
        const std::string path = folder + "/corrupted_" + kind + "_" + std::to_string(iDumpStamp) + "_TU" +
                                 std::to_string(getMToolNumber()) + "_n" + std::to_string(counter + attempt) +
                                 ".log";
        FILE* file = std::fopen(path.c_str(), "wbx");
        if (file == nullptr)
        {
            if (errno == EEXIST)
            {
                continue;
            }
            SESSION_ERROR_AS(function, "Cannot create the dump " << path);
            return false;
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        const bool closed = std::fclose(file) == 0;
        if (!written || !closed)
        {
            SESSION_ERROR_AS(function, "Cannot write the dump " << path);
            return false;
        }
        return true;
    }
    SESSION_ERROR_AS(function, "No free name for a dump in " << folder);
    return false;
}

int BatteryToolManagerYarvSession::setCurveAckByIndex(int index)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameAckCurve(frame, &index))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building Curve ACK frame");
        return 1;
    }
    OctetData bytes(frame.getData(), frame.getSize());
    const uint8_t status = writeAlpReference("Curve", bytes, false, 0, 0);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref Curve ACK error = " << static_cast<int>(status));
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::readResultCorrupted(uint32_t number)
{
    if (!canReadResults(__func__))
    {
        return 1;
    }
    ScopedTimeMeasure measure(*this, TM_READ_RESULT);
    int code = 1;
    OctetData frame;
    if (selectResult(0, __func__) && readStoredFrame("Result", true, frame, __func__))
    {
        ++iCorruptedResultCounter;
        // The acknowledgement takes the record off the tool: only once its bytes are kept.
        if (!dumpCorrupted("result", iDeleteOlderResultDumps != 0, iCorruptedResultCounter, frame, __func__))
        {
            SESSION_LOG(Loggable::ERROR, "Result not acknowledged, its dump was not written");
        }
        else
        {
            ScopedTimeMeasure ackMeasure(*this, TM_SET_RESULT_ACK);
            RhpBinary ack;
            int count = static_cast<int>(number);
            if (!itsBatteryToolAPIAdapter->buildFrameAckResult(ack, &count))
            {
                SESSION_LOG(Loggable::ERROR, "Error while building Result ACK frame");
            }
            else
            {
                addLog("Send Result ACK, nbResults=" + std::to_string(number));
                OctetData bytes(ack.getData(), ack.getSize());
                const uint8_t written = writeAlpReference("Result", bytes, false, 0, 0);
                if (written == 0)
                {
                    code = 0;
                }
                else
                {
                    SESSION_LOG(Loggable::ERROR,
                                "Error when writing ref Result ACK error = " << static_cast<int>(written));
                }
            }
        }
    }
    releaseStoredData(__func__);
    return code;
}

int BatteryToolManagerYarvSession::readCurveCorrupted(bool curveFlag, bool acknowledge)
{
    int code = 1;
    const uint8_t status = sendAccessStoredData(curveFlag ? kCurveOkKind : kCurveNokKind, 0);
    OctetData frame;
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "sendAccessStoredData returned status=" << static_cast<int>(status));
    }
    else if (readStoredFrame("Curve", false, frame, __func__))
    {
        ++iCorruptedCurveCounter;
        if (!dumpCorrupted("curve", iDeleteOlderCurveDumps != 0, iCorruptedCurveCounter, frame, __func__))
        {
            SESSION_LOG(Loggable::ERROR, "Curve not acknowledged, its dump was not written");
        }
        else if (acknowledge)
        {
            for (int attempt = 0; attempt < kCurveAckAttempts; ++attempt)
            {
                uint32_t results = 0, ok = 0, nok = 0, total = 0;
                bool byType = false;
                code = readResultCount(results, ok, nok, byType, total);
                if (code != 0)
                {
                    SESSION_LOG(Loggable::ERROR, "readResultCount error");
                    continue;
                }
                const uint32_t index = curveFlag ? ok : nok;
                code = setCurveAckByIndex(static_cast<int>(index));
                if (code == 0)
                {
                    break;
                }
                SESSION_LOG(Loggable::ERROR, "CurveAckByIndex error (nb curves=" << index << ")");
            }
        }
    }
    releaseStoredData(__func__);
    return code;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
