/*
 * Decodes one stored result frame into a Result, with the offsets, optional fields and limits
 * taken from the layout. The public extract checks the envelope, chooses the bytes to read and
 * passes them to extractResultBTData, which fills the header and branches on the result type to
 * the tightening, loosening or batch sections. The sections run in a fixed order and the first
 * non-zero code ends the decoding, so a failed call can leave the Result partly filled. A
 * tightening without step records is flagged as corrupted and its frame is dumped to a directory
 * that all objects share behind a mutex.
 */
#include "BTFrameResultFamily.h"

#include "BTFrameAccessoryScratch.h"
#include "BTFrameFields.h"
#include "BTStoredFrameEnvelope.h"
#include "BatchActionResults.h"
#include "Crc16CCITTQzur.h"
#include "LooseningResult.h"
#include "LooseningResultBySpindle.h"
#include "QZXMLProcessInfos.h"
#include "Result.h"
#include "RunReverseReport.h"
#include "SpindleActionResult.h"
#include "SpindleActionTrend.h"
#include "SpindleParams.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

using namespace BTFrameFields;

namespace
{
// Both the decoding of the step records and tighteningListOffset clamp to this value. They have to
// agree, since whatever follows the records is found by counting them.
constexpr unsigned int kMaxSteps = 10;
constexpr unsigned int kMaxTightCodes = 10;
constexpr unsigned int kTightCodeWidth = 30;
// Serves both as the size of the copy area and as the largest block length accepted.
constexpr unsigned int kCustomBlockRoom = 512;
// The smallest valid block: 20 bytes before the text and 2 bytes of CRC behind it.
constexpr unsigned int kCustomBlockHeader = 22;

// A function-local static is built on first use, so the lock also works for callers that run
// during static initialisation.
std::mutex& dumpLock()
{
    static std::mutex lock;
    return lock;
}
// Hands out a reference to the shared string, so dumpLock() must be held for as long as the
// reference is used.
std::string& dumpDirectory()
{
    static std::string directory = "/var/logs";
    return directory;
}

// At most width bytes, ended by the first zero byte.
std::string fixedText(const unsigned char* at, unsigned int uiWidth)
{
    // A field filled to its last byte has no zero terminator, so the search and the length are
    // both bounded by the width.
    const void* end = std::memchr(at, 0, uiWidth);
    const unsigned int uiLength =
        end ? static_cast<unsigned int>(static_cast<const unsigned char*>(end) - at) : uiWidth;
    return std::string(reinterpret_cast<const char*>(at), uiLength);
}

// The trends in the order of the record's trend bytes.
using TrendSetter = void (SpindleActionTrend::*)(std::int32_t);
// The position in this table is the position of the byte in the frame. A layout with a smaller
// trend count uses only the front of the table, so a new trend belongs at the end, and
// uiTrendCount must not exceed the 12 entries.
constexpr TrendSetter kTrends[] = {
    &SpindleActionTrend::setTEnum2ndPartAngle1Trend, &SpindleActionTrend::setTEnum2ndPartAngle2Trend,
    &SpindleActionTrend::setTEnumAngleTrend,         &SpindleActionTrend::setTEnumCurrentTrend,
    &SpindleActionTrend::setTEnumOverallAngleTrend,  &SpindleActionTrend::setTEnumOverallTimeTrend,
    &SpindleActionTrend::setTEnumRundownAngleTrend,  &SpindleActionTrend::setTEnumTimeTrend,
    &SpindleActionTrend::setTEnumTorqueRateTrend,    &SpindleActionTrend::setTEnumTorqueTrend,
    &SpindleActionTrend::setTEnumPulseCount,         &SpindleActionTrend::setTEnumGyroscopeAngleTrend};

// Control and strategy of the step types 0 to 16; 13 is unknown.
struct StepKind
{
    // Separates a type that is refused from one that is accepted with no control or strategy,
    // which is stored as -1, -1.
    bool bKnown;
    std::int32_t iControl, iStrategy;
};
// Indexed by the raw step type: type 3 gives control 6 and strategy 3, type 14 is accepted with -1
// and -1, and type 13 makes the step decoding return 7.
constexpr StepKind kStepKinds[] = {{true, -1, -1}, {true, 7, 7},  {true, 7, 6}, {true, 6, 3},  {true, 6, 4},
                                   {true, 0, 0},   {true, 1, 0},  {true, 2, 0}, {true, 3, 0},  {true, 4, 0},
                                   {true, 5, 0},   {true, 0, 1},  {true, 1, 1}, {false, 0, 0}, {true, -1, -1},
                                   {true, -1, -1}, {true, -1, -1}};
} // namespace

// Applies to every object of the class, from the next dump that reads the directory.
void BTFrameResultFamily::setDumpDirectory(const std::string& sDirectory)
{
    std::lock_guard<std::mutex> guard(dumpLock());
    dumpDirectory() = sDirectory;
}

// Returns a copy made under the lock, so the caller's string is not affected when another thread
// changes the directory.
std::string BTFrameResultFamily::getDumpDirectory()
{
    std::lock_guard<std::mutex> guard(dumpLock());
    return dumpDirectory();
}

// Judges the size alone, against the layout's upper limit; a size of 0 is refused.
bool BTFrameResultFamily::checkSize(unsigned int uiSize)
{
    return uiSize >= 1 && uiSize <= itsLayout.uiLargest;
}

// The spindle number keys the curve identifier and the per-spindle results, while the TU number
// goes into the Result and into the name of a dump file.
int BTFrameResultFamily::extract(Result* pResult, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                                 unsigned int uiTuNumber, unsigned int uiSpindle, int* pbCorruptedResult)
{
    // Cleared ahead of the pointer checks, so a caller that passes the flag reads 0 even when
    // another pointer is missing.
    if (pbCorruptedResult)
        *pbCorruptedResult = 0;
    if (!pResult || !pToolParameters || !pbCorruptedResult)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, "extract",
                    (!pResult           ? "pResult is NULL"
                     : !pToolParameters ? "pToolParameters is NULL"
                                        : "pbCorruptedResult is NULL"));
        return 7;
    }
    // Has to pass before the declared length is used: the copy below takes that length as its byte
    // count.
    const int iEnvelope =
        BTStoredFrameEnvelope::check(*this, itsLayout.name, "extract", aBuffer,
                                     itsLayout.bNamedCrcText ? BTStoredFrameEnvelope::CrcText::Named
                                                             : BTStoredFrameEnvelope::CrcText::Bracketed,
                                     0xFFFF);
    if (iEnvelope != 0)
        return iEnvelope;

    // Only the declared frame is decoded: whatever the buffer holds behind it reads as zero. A frame
    // that fills the working size is read where it is (the envelope holds it inside the buffer).
    const unsigned int uiDataSize = getU16(aBuffer.getData());
    Bytes w = aBuffer.getData();
    // With a working size of 1000 and a declared length of 600, bytes 0 to 599 are copied and 600
    // to 999 are zeroed. The zeroing is needed on each call, because resize leaves the bytes of
    // the previous frame in place when the size does not change.
    if (uiDataSize < itsLayout.uiWorkSize)
    {
        itsWork.resize(itsLayout.uiWorkSize);
        std::memcpy(itsWork.data(), aBuffer.getData(), uiDataSize);
        std::memset(itsWork.data() + uiDataSize, 0, itsLayout.uiWorkSize - uiDataSize);
        w = itsWork.data();
    }
    const int iCode =
        extractResultBTData(*pResult, w, *pToolParameters, uiTuNumber, uiSpindle, *pbCorruptedResult);
    // The dump takes the received buffer, not the padded copy, and does not alter the return code.
    if (*pbCorruptedResult == 1)
        dumpCorruptedResult(aBuffer, uiTuNumber);
    return iCode;
}

// Fills the header first, then runs the sections of the result type. Offsets 2 and 18 are the same
// for every layout; the other header fields are placed by the layout.
int BTFrameResultFamily::extractResultBTData(Result& result, Bytes w, ToolParameters& tool,
                                             unsigned int uiTuNumber, unsigned int uiSpindle,
                                             int& bCorruptedResult)
{
    // Clears what an earlier frame left behind, since the optional fields below are written only
    // when the layout has them.
    result.reset();
    result.setUiIdTightStation(uiTuNumber);
    int iCode = extractGUID(result.getItsUid(), w + 2);
    if (iCode != 0)
        return iCode;
    iCode = extractDateTime(&result.getTimeEnd(), w + 18);
    if (iCode != 0)
        return iCode;
    // The frame supplies a single time here, so the beginning is set equal to the end.
    result.setTimeBegining(result.getTimeEnd());
    // A negative offset in the layout means that the frame has no such field; the Result then
    // keeps its value from the reset.
    if (itsLayout.idRes >= 0)
        result.setUiIdRes(getU32(w + itsLayout.idRes));
    if (itsLayout.additionalId >= 0)
        result.setUiAdditionalId(getU32(w + itsLayout.additionalId));
    const unsigned int uiType = getU16(w + itsLayout.uiType);
    // Must come before the branch: the sections ask the Result for its tightening or loosening
    // part and return 7 when there is none.
    result.newItsActionResult(static_cast<std::uint16_t>(uiType));

    // Counted layouts carry the tight codes in a list behind the detail section; otherwise the
    // summary sections read them from fixed fields, if the layout has these.
    const bool bCounted = itsLayout.tightCodes == BTFrameResultLayout::Counted;
    switch (uiType)
    {
    // The list and the custom block follow a variable number of step records, so their place is
    // computed from the step count. Both are still read when the detail section reported a
    // corrupted result, because that section then returns 0.
    case 1:
        if ((iCode = extractResultBTMngrTightening(result, w, uiSpindle)) != 0)
            return iCode;
        if ((iCode = extractResultTightLibTighteningResult(result, w, tool, uiSpindle, bCorruptedResult)) !=
            0)
            return iCode;
        if (bCounted)
            extractResultCountedTightCodes(result, w + tighteningListOffset(w));
        return extractResultTighteningCustomProtocol(result, w);
    // A loosening has no step records, so its list starts at a fixed distance behind the detail
    // section.
    case 2:
        if ((iCode = extractResultBTMngrLoosening(result, w, uiSpindle)) != 0)
            return iCode;
        if ((iCode = extractResultTightLibRunReverse(result, w, tool, uiSpindle)) != 0)
            return iCode;
        if (bCounted)
            extractResultCountedTightCodes(result, w + itsLayout.uiDetail + itsLayout.uiRunReverseSize);
        return extractResultLooseningCustomProtocol(result, w);
    // Counts as a batch result only in layouts that know the NOK counter reset; in the others it
    // ends as an unknown type with code 7.
    case 8:
        if (!itsLayout.bNokCounterReset)
            break;
        [[fallthrough]];
    case 3:
    case 4:
    case 5:
    case 6:
        if ((iCode = extractResultBTMngrBatch(result, w)) != 0)
            return iCode;
        if (bCounted && itsLayout.batch.codes >= 0)
            extractResultCountedTightCodes(result, w + itsLayout.batch.codes);
        return 0;
    default:
        break;
    }
    // The two branches differ only in the wording of the log text.
    if (itsLayout.bNamedTypeText)
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, "extractResultBTData",
                    "Incorrect result type, tResultType=" << uiType);
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, "extractResultBTData",
                    "Incorrect result type: " << uiType);
    return 7;
}

// An invalid status does not stop the decoding: it is logged and becomes -1. A value of 4 is kept
// when bStatus4 is set and turns into -1 when it is not.
int BTFrameResultFamily::extractBatchStatus(Loggable& logger, const char* pSource, bool bStatus4,
                                            std::int8_t value)
{
    if (value >= 0 && value <= (bStatus4 ? 4 : 3))
        return value;
    KVR7_LOG_AT(logger, Loggable::ERROR, pSource, "extractBatchStatus",
                "Incorrect batch status=" << static_cast<int>(value));
    return -1;
}

// Here -1 is a valid status, so an invalid one is marked with -2 instead; 2, for example, is
// logged and returned as -2.
int BTFrameResultFamily::extractGeneralStatus(Loggable& logger, const char* pSource, std::int8_t value)
{
    if (value >= -1 && value <= 1)
        return value;
    KVR7_LOG_AT(logger, Loggable::ERROR, pSource, "extractGeneralStatus",
                "Incorrect general status=" << static_cast<int>(value));
    return -2;
}

// A template because the cycle id is set on the type-specific result, while the other fields go to
// the common Result. pKind may be null, as it can be for batch results; the cycle id is then
// skipped.
template <class Kind>
void BTFrameResultFamily::extractSummaryCounters(Result& result, Kind* pKind, Bytes w,
                                                 const BTFrameResultLayout::Summary& s)
{
    result.setUiIdAP(getU16(w + s.idAP));
    if (pKind && s.cycle >= 0)
        pKind->setUiCycleId(getU16(w + s.cycle));
    result.setTenumBatchStatus(
        extractBatchStatus(*this, itsLayout.name, itsLayout.bBatchStatus4, getI8(w + s.batchStatus)));
    result.setTenumGeneralStatus(extractGeneralStatus(*this, itsLayout.name, getI8(w + s.generalStatus)));
    result.setUiBatchCount(getU16(w + s.batchCount));
    result.setUiBatchCountNOK(getU16(w + s.batchNok));
    result.setUiBatchSize(getU16(w + s.batchSize));
}

// Looks for the spindle's identifier before creating one, so a repeated call for the same spindle
// overwrites the identifier instead of adding a second.
int BTFrameResultFamily::extractCurveIdentifier(Result& result, Bytes at, unsigned int uiSpindle)
{
    UniqueIdentifier* pCurve = result.getItsUid_CrvRes(static_cast<int>(uiSpindle));
    if (!pCurve)
    {
        pCurve = result.newItsUid_CrvRes();
        pCurve->setKey(static_cast<int>(uiSpindle));
    }
    return extractGUID(pCurve, at);
}

// Reads the identifiers first and stops at the first one that fails, before any tight code,
// counter or LED state is stored.
int BTFrameResultFamily::extractResultBTMngrTightening(Result& result, Bytes w, unsigned int uiSpindle)
{
    TighteningResult* pTightening = result.getTighteningResult();
    if (!pTightening)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, "extractResultBTMngrTightening",
                    "pTighteningResult is NULL");
        return 7;
    }
    const BTFrameResultLayout::Summary& s = itsLayout.tight;
    int iCode = extractGUID(result.getItsUid_APRes(), w + s.apRes);
    if (iCode == 0)
        iCode = extractGUID(pTightening->getItsUid_PsetPar(), w + s.pset);
    if (iCode == 0)
        iCode = extractCurveIdentifier(result, w + s.curve, uiSpindle);
    if (iCode != 0)
        return iCode;
    if (s.codes >= 0)
        extractResultTightCodes(result, w + s.codes);
    extractSummaryCounters(result, pTightening, w, s);
    // One bit per LED, from bit 0 for green to bit 3 for the fourth: a value of 5 (binary 0101)
    // turns on green and red and leaves the other two off.
    const unsigned int uiLeds = getU16(w + s.led);
    LedState* pLeds = result.newItsLedState();
    pLeds->setISpindleID(static_cast<std::int32_t>(uiSpindle));
    pLeds->setBGreenLedState((uiLeds & 1) != 0);
    pLeds->setBYellowLedState((uiLeds & 2) != 0);
    pLeds->setBRedLedState((uiLeds & 4) != 0);
    pLeds->setBFourthLedState((uiLeds & 8) != 0);
    return 0;
}

// Differs from the tightening summary in that the curve identifier is optional and neither a Pset
// identifier nor LED states are read.
int BTFrameResultFamily::extractResultBTMngrLoosening(Result& result, Bytes w, unsigned int uiSpindle)
{
    LooseningResult* pLoosening = result.getLooseningResult();
    if (!pLoosening)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, "extractResultBTMngrLoosening",
                    "pLooseningResult is NULL");
        return 7;
    }
    const BTFrameResultLayout::Summary& s = itsLayout.loose;
    int iCode = extractGUID(result.getItsUid_APRes(), w + s.apRes);
    if (iCode == 0 && s.curve >= 0)
        iCode = extractCurveIdentifier(result, w + s.curve, uiSpindle);
    if (iCode != 0)
        return iCode;
    if (s.codes >= 0)
        extractResultTightCodes(result, w + s.codes);
    extractSummaryCounters(result, pLoosening, w, s);
    return 0;
}

// pIncrement stays null when the layout has no Pset offset or the Result has no batch increment
// part. The Pset identifier and the cycle id are then both left out, and the remaining fields are
// still read.
int BTFrameResultFamily::extractResultBTMngrBatch(Result& result, Bytes w)
{
    const BTFrameResultLayout::Summary& s = itsLayout.batch;
    BatchIncrementResult* pIncrement = s.pset >= 0 ? result.getBatchIncrementResult() : nullptr;
    if (pIncrement)
    {
        const int iCode = extractGUID(pIncrement->getItsUid_PsetPar(), w + s.pset);
        if (iCode != 0)
            return iCode;
    }
    const int iCode = extractGUID(result.getItsUid_APRes(), w + s.apRes);
    if (iCode != 0)
        return iCode;
    extractSummaryCounters(result, pIncrement, w, s);
    return 0;
}

// Returned by value: callers keep it in a local variable, because the log calls use its c_str()
// until the end of the operation.
std::string BTFrameResultFamily::spindleSource(unsigned int uiSpindle) const
{
    return "[TU:" + std::to_string(uiSpindle) + "]" + itsLayout.name;
}

// A maximum of zero or less only causes a warning; the value is returned unchanged and the
// decoding goes on.
double BTFrameResultFamily::toolMaximumTorque(ToolParameters& tool, const std::string& sSource,
                                              const char* pOperation)
{
    const double rMaxTorque = tool.getItsToolCharacteristics()->getRToolMaximumTorque();
    if (rMaxTorque <= 0)
        KVR7_LOG_AT(*this, Loggable::WARNING, sSource.c_str(), pOperation, "rMaxTorque negative or null");
    return rMaxTorque;
}

// Also changes the tool: the decoded accessory is stored in it before the caller converts any
// measurement. Since 0 is a normal return value, a failure shows only in iCode, which the caller
// has to test.
double BTFrameResultFamily::extractCalibration(Bytes detail, ToolParameters& tool, int& iCode)
{
    RemovableAccessoryForBT& accessory = BTFrameAccessoryScratch::fresh();
    iCode = extractRemovableAccessoryParamNumData(accessory, detail + itsLayout.accessory());
    if (iCode != 0)
        return 0;
    // Through the pointer form, which copies into the tool's accessory without a temporary.
    tool.setRemovableAccessory(static_cast<const RemovableAccessory*>(&accessory));
    // The raw values are fixed-point numbers with 16 fractional bits. A raw 98304 is 1.5; with a
    // coefficient of 2 it becomes 3.0, and a raw divisor of 131072, which is 2.0, brings it back
    // to 1.5.
    double rValue = getU32(detail) / 65536.0 * accessory.getRCalibrationValueCoeff();
    // A layout without a divisor and a divisor of 0 are treated alike: the value is not divided.
    const std::uint32_t uiDivisor = itsLayout.bDivisor ? getU32(detail + 4) : 0;
    if (uiDivisor != 0)
        rValue /= uiDivisor / 65536.0;
    // The tool's own calibration is passed on as 0.
    return rValue == tool.getCalibrationValue(0) ? 0.0 : rValue;
}

// Fills the per-spindle result, then one step result for each record. The calibration comes first,
// because every torque of the steps is converted with it.
int BTFrameResultFamily::extractResultTightLibTighteningResult(Result& result, Bytes w, ToolParameters& tool,
                                                               unsigned int uiSpindle, int& bCorruptedResult)
{
    const std::string sSource = spindleSource(uiSpindle);
    const char* pOperation = itsLayout.detailOperation;
    TighteningResult* pTightening = result.getTighteningResult();
    if (!pTightening)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), pOperation, "pTighteningResult is NULL");
        return 7;
    }
    const Bytes detail = w + itsLayout.uiDetail;
    const unsigned int a = itsLayout.accessory();
    int iCode = 0;
    const double rCalibration = extractCalibration(detail, tool, iCode);
    if (iCode != 0)
        return iCode;
    // Created only after the calibration succeeded, so a bad accessory section adds no spindle
    // entry.
    TighteningResultBySpindle* pBySpindle = pTightening->newItsTighteningResultBySpindle();
    if (!pBySpindle)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), pOperation,
                    "pTighteningResultBySpindle is NULL");
        return 7;
    }
    pBySpindle->setUiSpindleID(uiSpindle);
    // Only 1 is taken as the positive report; any other byte is stored as -1. The step status
    // below follows the same rule.
    pBySpindle->setTReport(detail[a + 25] == 1 ? 1 : -1);
    pBySpindle->setTStopSource(getI8(detail + a + 24));
    if (itsLayout.bSpindlePulse)
        pBySpindle->setIPulseCount(getI16(detail + a + 94));
    pTightening->setBIsCycleStartTorqueReached(detail[a + 42] != 0);

    // A count of 0 is reported through the flag and not through the return code, so the caller
    // continues with the sections behind the records.
    const unsigned int uiNbSteps = getU16(detail + a + 22);
    if (uiNbSteps == 0)
    {
        bCorruptedResult = 1;
        return 0;
    }
    // With 12 declared steps only the first 10 are decoded, and the tenth is then treated as the
    // last one.
    const unsigned int uiCount = std::min(uiNbSteps, kMaxSteps);
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        // Records have a fixed size within a layout and follow each other without gaps: step index
        // 2 starts two record sizes behind the first.
        const Bytes record = detail + itsLayout.uiFirstRecord + itsLayout.uiRecordSize * i;
        const std::int32_t iIdStep = static_cast<std::int32_t>(getU32(record + 1));
        TighteningResultByStep* pByStep = pTightening->newItsTighteningResultByStep(
            static_cast<std::int32_t>(i), static_cast<std::uint32_t>(iIdStep));
        // A missing step and a missing spindle entry below it both end up as a null pStep, so one
        // check covers the two.
        TighteningStepResultBySpindle* pStep =
            pByStep ? pByStep->newItsTighteningStepResultBySpindle() : nullptr;
        if (!pStep)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), pOperation,
                        "pTighteningStepResultBySpindle is NULL");
            return 7;
        }
        pByStep->setIIdStep(iIdStep);
        pByStep->bExtracted = 1;
        pStep->setISpindleID(static_cast<std::int32_t>(uiSpindle));
        pStep->setTighteningReportStatus(record[10] == 1 ? 1 : -1);
        // The number of display decimals follows from the tool's maximum torque. It is looked up
        // for each step, so a non-positive maximum is logged once per step.
        pStep->setUiNbDigit(
            static_cast<std::uint32_t>(getNbDisplayDecimals(toolMaximumTorque(tool, sSource, pOperation))));
        SpindleActionResult* pAction = pStep->getItsSpindleActionResult();
        if ((iCode = extractTighteningBTStepResult(*pAction, record, tool, rCalibration)) != 0)
            return iCode;
        // The last decoded record becomes the reference step of the spindle.
        if (i + 1 == uiCount)
            pBySpindle->setItsRefStepResult(pStep);
        // Done after the record was decoded without error, and in the order of the frame.
        pTightening->addItsLastExecutedStepResultBySpindle(uiSpindle, pStep);
    }
    return 0;
}

// Turns the raw integers of one record into measurements through the tool's conversions. A
// calibration c of 0 stands for the tool's own; any other value belongs to this result and also
// changes how the mean and minimum torque are read.
int BTFrameResultFamily::extractTighteningBTStepResult(SpindleActionResult& action, Bytes r,
                                                       ToolParameters& tool, double c)
{
    const bool bUnsigned = itsLayout.bUnsignedTorques;
    auto angle = [&](unsigned int at) { return static_cast<float>(tool.getITMAngle(getI32(r + at))); };
    auto torque = [&](int raw) { return static_cast<float>(tool.getITMTorque(raw, c)); };
    auto rate = [&](unsigned int at) { return static_cast<float>(tool.getITMTorqueRate(getI16(r + at), c)); };
    auto time = [&](unsigned int at) { return static_cast<float>(tool.getITMTime(getU16(r + at))); };
    // Mean and min torque are unsigned once the result carries its own calibration.
    auto meanOrMin = [&](unsigned int at)
    { return (bUnsigned || c != 0.0) ? int(getU16(r + at)) : int(getI16(r + at)); };

    action.setBCycleLastStep(r[15] != 0);
    action.setBCycleStartTorque(r[16] != 0);
    action.setBRehit(r[17] != 0);
    action.setBRemoveFastenerTorqueLimit(r[18] != 0);
    action.setBSlipOff(r[19] != 0);
    action.setBStickSlip(r[20] != 0);
    action.setR2ndPartAngle1(angle(21));
    action.setR2ndPartAngle2(angle(25));
    action.setRAngle(angle(29));
    // The sign matters for large raw values: the bytes of 0xFFF0 are 65520 when read unsigned and
    // -16 when read signed. Unlike the mean and minimum torque, this choice depends on the layout
    // alone and not on the calibration.
    action.setRTorque(torque(bUnsigned ? int(getU16(r + 33)) : int(getI16(r + 33))));
    action.setRCurrent(static_cast<float>(tool.getITMCurrent(getI16(r + 35))));
    action.setROverallAngle(angle(37));
    action.setROverallTime(time(41));
    action.setRRundownAngle(angle(43));
    action.setRPlasticAngle(angle(47));
    action.setRTime(time(53));
    // The pulse count at 68 and the gyroscope angle at 70 lie behind the fields common to all
    // layouts, so they are read only if the layout says that its records have them.
    if (itsLayout.bStepPulse)
        action.setIPulseCount(getI16(r + 68));
    if (itsLayout.bGyro)
        action.setRGyroAngle(angle(70));
    action.setRTorqueOffset(torque(getI16(r + 51)));
    // The maximum torque is read unsigned in every layout, while the torque offset above is always
    // signed.
    action.setRMaxTorque(torque(getU16(r + 59)));
    action.setRMaxTorqueRate(rate(64));
    action.setRMinTorqueRate(rate(62));
    action.setRMeanTorque(torque(meanOrMin(55)));
    action.setRMinTorque(torque(meanOrMin(57)));
    action.setRTorqueRate(rate(66));

    // An unknown result type is tolerated and stored as -1, whereas an unknown step type further
    // down ends the whole decoding.
    const std::int8_t iResultType = getI8(r + 61);
    if (iResultType >= -1 && iResultType <= 4)
        action.setTEnumResultType(iResultType);
    else
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, "extractTighteningBTStepResult",
                    "resultType unknown=" << static_cast<int>(iResultType));
        action.setTEnumResultType(-1);
    }
    const std::uint32_t uiStepType = getU32(r + 5);
    // The range test has to stand first: it keeps a type above 16 from being used as an index into
    // the table.
    if (uiStepType >= sizeof kStepKinds / sizeof kStepKinds[0] || !kStepKinds[uiStepType].bKnown)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, "extractTighteningBTStepResult",
                    "stepType unknown=" << uiStepType);
        // The measurements are already stored at this point, but the control, strategy, stop
        // source and trends of the step are not.
        return 7;
    }
    action.setTEnumStepControl(kStepKinds[uiStepType].iControl);
    action.setTEnumStepStrategy(kStepKinds[uiStepType].iStrategy);
    action.setTEnumStopSource(getI8(r + 9));
    extractTighteningBTStepTrend(*action.getItsSpindleActionTrend(), r + itsLayout.uiTrendStart);
    return 0;
}

// Each trend is one signed byte, passed on without a range check; the layout decides how many are
// present.
void BTFrameResultFamily::extractTighteningBTStepTrend(SpindleActionTrend& trend, Bytes trendBytes)
{
    for (unsigned int i = 0; i < itsLayout.uiTrendCount; ++i)
        (trend.*kTrends[i])(getI8(trendBytes + i));
}

// The loosening counterpart of the step decoding: a single report per spindle, with its fields
// placed relative to the end of the accessory offset.
int BTFrameResultFamily::extractResultTightLibRunReverse(Result& result, Bytes w, ToolParameters& tool,
                                                         unsigned int uiSpindle)
{
    const std::string sSource = spindleSource(uiSpindle);
    const char* pOperation = "extractResultTightLibRunReverse";
    LooseningResult* pLoosening = result.getLooseningResult();
    if (!pLoosening)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), pOperation, "pLooseningResult is NULL");
        return 7;
    }
    const Bytes section = w + itsLayout.uiDetail;
    const unsigned int a = itsLayout.accessory();
    int iCode = 0;
    // Stores the accessory in the tool, so it has to run before the conversions of torque, angle
    // and current below.
    const double rCalibration = extractCalibration(section, tool, iCode);
    if (iCode != 0)
        return iCode;
    LooseningResultBySpindle* pBySpindle = pLoosening->newItsLooseningResultBySpindle();
    if (!pBySpindle)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), pOperation, "pLooseningResultBySpindle is NULL");
        return 7;
    }
    pBySpindle->setISpindleID(static_cast<std::int32_t>(uiSpindle));
    pBySpindle->setUiNbDigit(
        static_cast<std::uint32_t>(getNbDisplayDecimals(toolMaximumTorque(tool, sSource, pOperation))));
    RunReverseReport* pReport = pBySpindle->getItsRunReverseReport();
    pReport->setTEnumStopSource(getI8(section + a + 22));
    pReport->setBRunReverseDone(section[a + 23] != 0);
    // The flag is kept twice, in the spindle's report and in the loosening result as a whole.
    pLoosening->setBRunReverseDone(pReport->getBRunReverseDone());
    // The torque is read unsigned regardless of the layout's torque flag; angle and current are
    // signed.
    pReport->setRTorque(tool.getITMTorque(getU16(section + a + 24), rCalibration));
    pReport->setRAngle(tool.getITMAngle(getI32(section + a + 26)));
    pReport->setRCurrent(tool.getITMCurrent(getI16(section + a + 30)));
    if (itsLayout.bRunReversePulse)
        pReport->setIPulseCount(getI16(section + a + 32));
    return 0;
}

// Field k starts at 30 * (k - 1), so the third code is at offset 60. Each code is created first
// and removed again when its text turns out to be empty, which leaves the numbers of the others
// unchanged.
void BTFrameResultFamily::extractResultTightCodes(Result& result, Bytes fields)
{
    for (unsigned int k = 1; k <= 4; ++k)
    {
        TightCode* pCode = result.newItsTightCode(k);
        if (!pCode)
            continue;
        pCode->setSCode(fixedText(fields + kTightCodeWidth * (k - 1), kTightCodeWidth));
        if (pCode->isEmpty())
            result.deleteItsTightCode(k);
    }
}

// The list is a 16-bit count followed by 30-byte entries: entry 3 starts at 2 + 60 = 62. A count
// above 10 is cut to 10.
void BTFrameResultFamily::extractResultCountedTightCodes(Result& result, Bytes list)
{
    const unsigned int uiCount = std::min<unsigned int>(getU16(list), kMaxTightCodes);
    for (unsigned int k = 1; k <= uiCount; ++k)
    {
        const Bytes entry = list + 2 + kTightCodeWidth * (k - 1);
        // An empty entry is skipped but keeps its number: if entry 2 is empty, the codes created
        // are 1 and 3.
        if (entry[0] == 0)
            continue;
        if (TightCode* pCode = result.newItsTightCode(k))
            pCode->setSCode(fixedText(entry, kTightCodeWidth));
    }
}

// The offset counts from the start of the frame, not of the detail section. With 3 steps it is the
// detail offset plus the first-record offset plus 3 record sizes; a count of 0 gives the place of
// the first record itself.
unsigned int BTFrameResultFamily::tighteningListOffset(Bytes w) const
{
    const Bytes detail = w + itsLayout.uiDetail;
    const unsigned int uiNbSteps =
        std::min<unsigned int>(getU16(detail + itsLayout.accessory() + 22), kMaxSteps);
    return itsLayout.uiDetail + itsLayout.uiFirstRecord + itsLayout.uiRecordSize * uiNbSteps;
}

// The block's place depends on the layout: absent, directly behind the step records, or behind the
// list of tight codes.
int BTFrameResultFamily::extractResultTighteningCustomProtocol(Result& result, Bytes w)
{
    switch (itsLayout.customBlock)
    {
    case BTFrameResultLayout::NoBlock:
        return 0;
    case BTFrameResultLayout::InPlace:
    {
        // No block without step records: the area stays zero.
        const unsigned int uiNbSteps = getU16(w + itsLayout.uiDetail + itsLayout.accessory() + 22);
        unsigned char area[kCustomBlockRoom] = {};
        // Copies the full 512 bytes whatever the block's own length, so the layout's working size
        // has to reach that far behind the last record. A step count above 10 is not clamped here:
        // no block is read at all.
        if (uiNbSteps >= 1 && uiNbSteps <= kMaxSteps)
            std::memcpy(area, w + tighteningListOffset(w), kCustomBlockRoom);
        return extractResultCustomProtocol(result, area);
    }
    case BTFrameResultLayout::BehindList:
        break;
    }
    const unsigned int uiList = tighteningListOffset(w);
    // Uses the same limit of 10 as the reading of the list, so both agree on where the list ends.
    // With 2 codes the block starts 2 + 60 = 62 bytes behind the start of the list.
    const unsigned int uiCodes = std::min<unsigned int>(getU16(w + uiList), kMaxTightCodes);
    return extractBlockAt(result, w, uiList + 2 + kTightCodeWidth * uiCodes);
}

// Without step records the start is fixed, and only a list of tight codes can move the block
// further back.
int BTFrameResultFamily::extractResultLooseningCustomProtocol(Result& result, Bytes w)
{
    const unsigned int uiBehind = itsLayout.uiDetail + itsLayout.uiRunReverseSize;
    switch (itsLayout.customBlock)
    {
    case BTFrameResultLayout::NoBlock:
        return 0;
    case BTFrameResultLayout::InPlace:
        // Read without a copy, so the length check in extractResultCustomProtocol is what keeps an
        // oversized block from being processed.
        return extractResultCustomProtocol(result, w + uiBehind);
    case BTFrameResultLayout::BehindList:
        break;
    }
    const unsigned int uiCodes = std::min<unsigned int>(getU16(w + uiBehind), kMaxTightCodes);
    return extractBlockAt(result, w, uiBehind + 2 + kTightCodeWidth * uiCodes);
}

// uiOffset must lie inside the working size, because the remaining room is an unsigned difference.
// A block that runs past the end is copied as far as it goes; its missing bytes stay zero and take
// part in the CRC check.
int BTFrameResultFamily::extractBlockAt(Result& result, Bytes w, unsigned int uiOffset)
{
    unsigned char area[kCustomBlockRoom] = {};
    const unsigned int uiLength = getU16(w + uiOffset);
    // A longer block is not taken: the area stays zero and reads as no block.
    if (uiLength <= kCustomBlockRoom)
        std::memcpy(area, w + uiOffset, std::min(uiLength, itsLayout.uiWorkSize - uiOffset));
    return extractResultCustomProtocol(result, area);
}

// The block holds its total length at 0, the protocol type at 18, the text from 20 and the CRC in
// its last two bytes. For a length of 30, the CRC covers bytes 0 to 27, is stored at 28, and the
// text is the 8 bytes from 20 to 27.
int BTFrameResultFamily::extractResultCustomProtocol(Result& result, Bytes block)
{
    const char* pOperation = "extractResultCustomProtocol";
    const unsigned int uiLength = getU16(block);
    // A zero length means that there is no block, which is a success and adds nothing to the
    // Result.
    if (uiLength == 0)
        return 0;
    if (uiLength > kCustomBlockRoom)
        return 8; // only the blocks read in place get here
    // Has to precede the subtractions below: they are unsigned, so a length of 1 would wrap to a
    // huge value.
    if (uiLength < kCustomBlockHeader)
    {
        if (itsLayout.bNamedShortBlockText)
            KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, pOperation,
                        "Incorrect data size, uiDataSize=" << uiLength);
        else
            KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, pOperation,
                        "Incorrect data size (MIN) uiDataSize=" << uiLength << "<" << kCustomBlockHeader);
        return 8;
    }
    const unsigned int uiReceived = getU16(block + uiLength - 2);
    const unsigned int uiComputed = Crc16CCITTQzur::computeCRC(0, block, uiLength - 2);
    if (uiReceived != uiComputed)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, pOperation,
                    "Incorrect CRC, uiCRC=" << uiReceived << ", uiRecalculatedCRC=" << uiComputed);
        return 9;
    }
    // Looked at only after the CRC matched, so a damaged block returns 9 whatever its type field
    // holds.
    const unsigned int uiProtocolType = getU16(block + 18);
    if (uiProtocolType != 1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, pOperation,
                    "Incorrect ProtocolType, uiProtocolType=" << uiProtocolType);
        return 7;
    }
    RhpBinary text;
    // A block of exactly 22 bytes has no text. The process information is still created and is
    // given the empty binary.
    if (uiLength > kCustomBlockHeader)
        text.append(block + 20, uiLength - kCustomBlockHeader);
    QZXMLProcessInfos* pInfos = result.newItsQZXMLProcessInfos();
    if (!pInfos)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, itsLayout.name, pOperation, "pQZXMLProcessInfos is NULL");
        return 7;
    }
    // A new record: the process data keep their defaults where the text says nothing; the outcome is
    // not looked at.
    pInfos->unserialize(text, 1);
    return 0;
}

// Keeps one dump per TU by deleting the earlier ones before it writes. It reports no failure to
// the caller: a dump that cannot be written does not change the result of the decoding.
void BTFrameResultFamily::dumpCorruptedResult(const RhpBinary& aBuffer, unsigned int uiTuNumber)
{
    namespace fs = std::filesystem;
    const std::string sDirectory = getDumpDirectory();
    const std::string sTail = "_TU" + std::to_string(uiTuNumber) + ".log";
    const std::string sHead = "corrupted_result_";
    std::error_code error;
    // The directory is not created here; without it there is no dump.
    if (!fs::is_directory(sDirectory, error))
        return;
    // The matching paths are collected first and deleted afterwards, so the directory does not
    // change under the running iterator.
    std::vector<fs::path> earlier;
    for (fs::directory_iterator it(sDirectory, error), end; !error && it != end; it.increment(error))
    {
        const std::string sName = it->path().filename().string();
        // The size test requires at least one character between head and tail, so the two cannot
        // overlap. The tail begins with "_TU", which keeps TU 1 from matching the files of TU 11:
        // "_TU1.log" is not the end of "_TU11.log".
        if (sName.size() > sHead.size() + sTail.size() && sName.compare(0, sHead.size(), sHead) == 0 &&
            sName.compare(sName.size() - sTail.size(), sTail.size(), sTail) == 0)
            earlier.push_back(it->path());
    }
    // A file that cannot be removed is left where it is, and the new dump is written all the same.
    for (const fs::path& path : earlier)
        fs::remove(path, error);
    // The name carries the time in seconds, so a second dump for the same TU within one second
    // gets the same name and replaces the first.
    const std::string sFile = sDirectory + "/" + sHead + std::to_string(TimeValue().getSeconds()) + sTail;
    std::ofstream out(sFile, std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    // Written as hexadecimal text, covering the whole buffer including any bytes behind the
    // declared frame.
    const std::string sText = aBuffer.toHexString();
    out.write(sText.data(), static_cast<std::streamsize>(sText.size()));
}
