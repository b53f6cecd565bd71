#include "BTFrameCurveFamily.h"

#include "BTFrameAccessoryScratch.h"
#include "BTFrameFields.h"
#include "BTStoredFrameEnvelope.h"
#include "Crc16CCITTQzur.h"
#include "Curve.h"
#include "ToolCharacteristics.h"
#include "ToolIdentification.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace BTFrameFields;

namespace
{
constexpr unsigned int kPage = 512;

// One point of the ring or of an extra record, in raw units.
struct RawPoint
{
    std::int32_t torque, angle, current, speed, overallAngle, torqueRate;
    int ctrl, mntr;
};

RawPoint decodePoint(const unsigned char* p, unsigned int uiSize)
{
    if (uiSize == 16)
        return {getI16(p), getI32(p + 2), getI16(p + 6), getI16(p + 8), getI32(p + 10), 0, p[14], p[15]};
    return {getI16(p),      getI32(p + 2),  getI32(p + 6), getI32(p + 10),
            getI32(p + 14), getI32(p + 18), p[22],         p[23]};
}

// Scale factors of one raw unit.
struct Factors
{
    double torque, angle, current, speed, torqueRate;
};
} // namespace

bool BTFrameCurveFamily::checkSize(unsigned int uiSize)
{
    return uiSize >= 1 && uiSize <= kLargestFrame;
}

std::string BTFrameCurveFamily::source(int iTuNumber) const
{
    return "[TU:" + std::to_string(iTuNumber) + "]" + itsLayout.name;
}

int BTFrameCurveFamily::extract(Curve* pCurve, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                                int iTuNumber, unsigned int uiIdentifier)
{
    const std::string sSource = source(iTuNumber);
    if (!pCurve)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), "extract", "pCurve is NULL");
        return 7;
    }
    const int iEnvelope = BTStoredFrameEnvelope::check(*this, sSource, "extract", aBuffer,
                                                       BTStoredFrameEnvelope::CrcText::Named, kLargestFrame);
    if (iEnvelope != 0)
        return iEnvelope;
    const unsigned int uiDataSize = getU16(aBuffer.getData());
    // Zero-filled behind the declared frame only: the copy of 48,642 bytes is written once.
    std::vector<unsigned char> work(kLargestFrame);
    std::memcpy(work.data(), aBuffer.getData(), uiDataSize);
    std::memset(work.data() + uiDataSize, 0, kLargestFrame - uiDataSize);
    return extractCurveBTData(*pCurve, uiDataSize, work.data(), pToolParameters, iTuNumber, uiIdentifier);
}

int BTFrameCurveFamily::extractCurveBTData(Curve& curve, unsigned int uiDataSize, Bytes w,
                                           ToolParameters* pTool, int iTuNumber, unsigned int uiIdentifier)
{
    const BTFrameCurveLayout& l = itsLayout;
    curve.reset();
    curve.setUiTUId(l.bTuFromTuNumber ? static_cast<std::uint32_t>(iTuNumber) : uiIdentifier);
    curve.setUiCurveSpindleId(uiIdentifier);
    if (pTool)
    {
        const double rMaxTorque = pTool->getItsToolCharacteristics()->getRToolMaximumTorque();
        if (rMaxTorque <= 0)
            KVR7_LOG_AT(*this, Loggable::WARNING, source(iTuNumber).c_str(), "extractCurveBTData",
                        "rMaxTorque negative or null");
        curve.setUiNbDigits(static_cast<std::uint32_t>(getNbDisplayDecimals(rMaxTorque)));
    }
    int iCode = extractGUID(&curve.getCurveGUID(), w + 2);
    if (iCode == 0)
        iCode = extractDateTime(&curve.getTCurveDate(), w + 18);
    if (iCode != 0)
        return iCode;
    if (l.resultType >= 0)
        curve.setTResultType(getU16(w + l.resultType));
    iCode = extractGUID(&curve.getPsetGUID(), w + l.uiPsetGuid);
    if (iCode == 0)
        iCode = extractGUID(&curve.getResultGUID(), w + l.uiResultGuid);
    if (iCode != 0)
        return iCode;
    curve.setUiAPId(getU16(w + l.uiApId));
    curve.setUiPsetId(getU16(w + l.uiPsetId));
    curve.setBGlobalReport(w[l.uiGlobalReport] != 0);
    return convert(curve, pTool, w, uiDataSize, iTuNumber);
}

int BTFrameCurveFamily::convert(Curve& curve, ToolParameters* pTool, Bytes w, unsigned int uiDataSize,
                                int iTuNumber)
{
    const BTFrameCurveLayout& l = itsLayout;
    const std::string sSource = source(iTuNumber);
    const char* op = "convert";
    if (!pTool)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op, "&aToolParameters is NULL");
        return 7;
    }
    ToolParameters& tool = *pTool;
    if (const ToolIdentification* pIdent = tool.getItsToolIdentification())
    {
        curve.setSToolManufacturerName(pIdent->getSManufacturerName());
        curve.setSToolModel(pIdent->getSModel());
        curve.setSToolSerialNumber(pIdent->getSSerialNumber());
        curve.setSToolComment(pIdent->getSUserComment());
    }
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op, "tool parameter set to NULL !");

    RemovableAccessoryForBT& accessory = BTFrameAccessoryScratch::fresh();
    const int iCode = extractRemovableAccessoryParamNumData(accessory, w + l.uiAccessory);
    if (iCode != 0)
        return iCode;
    // Through the pointer form, which copies into the tool's accessory without a temporary.
    tool.setRemovableAccessory(static_cast<const RemovableAccessory*>(&accessory));
    double rCoeff = accessory.getRCalibrationValueCoeff() * (getU32(w + l.uiFactor) / 65536.0);
    if (l.divisor >= 0 && getU32(w + l.divisor) != 0)
        rCoeff /= getU32(w + l.divisor) / 65536.0;

    curve.setRCurveSettingsStartTorque(
        roundToPrecision(tool.getITMTorque(getI16(w + l.uiStartTorque), rCoeff), l.iStartTorqueDecimals));
    curve.setUiCurveSettingsStartStepId(static_cast<std::uint32_t>(std::int32_t(getI16(w + l.uiStartStep))));
    curve.setRCurveSettingsRecordTime(
        tool.getITMTime(static_cast<std::uint32_t>(std::int32_t(getI16(w + l.uiRecordTime)))));

    const unsigned int uiMeasNb = getU16(w + l.uiMeasNb);
    const unsigned int uiRecorded = l.recordedCount >= 0 ? getU16(w + l.recordedCount) : 0;
    if (l.recordedCount >= 0 && uiMeasNb > uiRecorded)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op,
                    "Incorrect Point Count =" << uiMeasNb << " / " << uiRecorded);
        return 8;
    }
    unsigned int n = uiMeasNb;
    if (uiMeasNb > kMaxPoints)
    {
        if (l.bNumberedLimitText)
            KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op,
                        "Limit number of point to BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE - receive "
                            << uiMeasNb);
        else
            KVR7_LOG_AT(
                *this, Loggable::ERROR, sSource.c_str(), op,
                "uiCurvePointCount > BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE , limit number of point to "
                "BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE");
        if (l.bClampTo2000)
            n = kMaxPoints;
    }
    curve.setUiCurvePointDuration(
        static_cast<std::uint32_t>(tool.getITMTime(getU16(w + l.uiPointDuration) * 25000u)));
    curve.setUiCurveNb(l.bCurveNb32 ? getU32(w + l.uiCurveNb) : getU16(w + l.uiCurveNb));
    if (l.timeElapsed >= 0)
        curve.setRCurveTimeElapsed(tool.getITMTime(getU32(w + l.timeElapsed)));

    const unsigned int uiRawSize = uiDataSize - 514;
    if (uiDataSize < 514 || uiRawSize > l.uiLargestRing)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op,
                    "Incorrect calculated RawCurveSize=" << uiRawSize);
        return 8;
    }
    const unsigned int uiBytes =
        std::min(uiRawSize, l.bBytesByRecorded ? l.uiPointSize * uiRecorded : l.uiArea);
    if (uiBytes > l.uiArea)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op,
                    "BytesCount=" << uiBytes << " > sizeof(pExtractedCurve->Points)=" << l.uiArea);
        return 7;
    }
    std::vector<unsigned char> area(l.uiArea, 0);
    const int iRing = readRing(w, uiRawSize, uiBytes, area.data(), sSource);
    if (iRing != 0)
        return iRing;
    if (uiBytes % l.uiPointSize != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op,
                    "BytesCount=" << uiBytes << " not multiple of " << l.pointStructText << l.uiPointSize);
        return 7;
    }
    const unsigned int uiCount = uiBytes / l.uiPointSize;
    if (uiCount != uiMeasNb)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), op,
                    "pExtractedCurve->PointCount=" << uiCount << " != measNb=" << uiMeasNb);
        return 7;
    }
    if (l.extra0 >= 0)
        mergePoints(curve, tool, rCoeff, w, area.data(), uiCount, n);
    else
        appendPoints(curve, tool, rCoeff, area.data(), uiCount);
    return 0;
}

int BTFrameCurveFamily::readRing(Bytes w, unsigned int uiRawSize, unsigned int uiBytes, unsigned char* pArea,
                                 const std::string& sSource)
{
    const BTFrameCurveLayout& l = itsLayout;
    const Bytes ring = w + kRingStart;
    const unsigned int uiPos = getU16(w + l.uiRecordPos);
    if (uiPos > uiRawSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), "convert",
                    "uiRecordPos=" << uiPos << " > RawCurveSize=" << uiRawSize);
        return 7;
    }
    std::uint16_t crc = getU16(w + l.uiCrcInit);
    unsigned int uiStart = 0;
    unsigned int uiSkip = 0;
    if (uiBytes <= uiPos)
    {
        uiStart = uiPos - uiBytes;
        crc = Crc16CCITTQzur::computeCRC(crc, ring + uiStart - uiStart % kPage, uiStart % kPage);
    }
    else
    {
        uiStart = uiRawSize + uiPos - uiBytes;
        if (uiStart > (uiPos - uiPos % kPage) + kPage)
            crc = Crc16CCITTQzur::computeCRC(crc, ring + uiStart - uiStart % kPage, uiStart % kPage);
        else if (uiStart % kPage != 0)
            uiSkip = kPage - uiStart % kPage;
    }
    // At most two runs: from the start to the ring's end, then from the ring's start.
    unsigned int uiDone = 0;
    unsigned int uiAt = uiStart;
    while (uiDone < uiBytes)
    {
        if (uiAt == uiRawSize)
            uiAt = 0;
        const unsigned int uiRun = std::min(uiBytes - uiDone, uiRawSize - uiAt);
        std::memcpy(pArea + uiDone, ring + uiAt, uiRun);
        const unsigned int uiSkipped = std::min(uiSkip, uiRun);
        crc = Crc16CCITTQzur::computeCRC(crc, ring + uiAt + uiSkipped, uiRun - uiSkipped);
        uiSkip -= uiSkipped;
        uiDone += uiRun;
        uiAt += uiRun;
    }
    if (uiAt != uiPos && uiAt != uiRawSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), "convert",
                    "Pos=" << uiAt << " != uiRecordPos=" << uiPos << " && != RawCurveSize=" << uiRawSize);
        return 7;
    }
    const unsigned int uiFinal = getU16(w + l.uiFinalCrc);
    if (crc != uiFinal)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), "convert",
                    "FinalCRC=" << uiFinal << " != CRC=" << crc);
        return 9;
    }
    return 0;
}

void BTFrameCurveFamily::appendPoints(Curve& curve, ToolParameters& tool, double rCoeff, Bytes area,
                                      unsigned int uiCount)
{
    const bool bRound = itsLayout.bRoundPoints;
    const double rAngle =
        tool.getITMAngle(1) * (itsLayout.bNegateAngle && tool.getMotorRotationDirection(0) != 0 ? -1 : 1);
    const Factors f{tool.getITMTorque(1, rCoeff), rAngle, tool.getITMCurrent(1), tool.getITMSpeed(1),
                    tool.getITMTorqueRate(1, rCoeff)};
    auto value = [bRound](double v, int decimals) { return bRound ? roundToPrecision(v, decimals) : v; };
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        const RawPoint p = decodePoint(area + itsLayout.uiPointSize * i, itsLayout.uiPointSize);
        curve.addPoint(value(p.angle * f.angle, 1), value(p.current * f.current, 3),
                       value(p.overallAngle * f.angle, 1), value(p.speed * f.speed, 2),
                       value(p.torque * f.torque, 4), value(p.torqueRate * f.torqueRate, 4), p.ctrl, p.mntr,
                       0, 0);
    }
}

void BTFrameCurveFamily::mergePoints(Curve& curve, ToolParameters& tool, double rCoeff, Bytes w, Bytes area,
                                     unsigned int uiCount, unsigned int n0)
{
    const BTFrameCurveLayout& l = itsLayout;
    const unsigned int ps = l.uiPointSize;
    const Factors f{tool.getITMTorque(1, rCoeff), tool.getITMAngle(1), tool.getITMCurrent(1),
                    tool.getITMSpeed(1), ps == 24 ? tool.getITMTorqueRate(1, rCoeff) : 0.0};
    auto put = [&](const RawPoint& p, int idx)
    {
        curve.setPoint(p.angle * f.angle, p.current * f.current, p.overallAngle * f.angle, p.speed * f.speed,
                       p.torque * f.torque, p.torqueRate * f.torqueRate, p.ctrl, p.mntr,
                       static_cast<std::uint16_t>(std::min(idx, 0xFFFF)), 0, 0);
    };
    struct Extra
    {
        RawPoint point;
        int iSample, iKind;
    } extras[2];
    const int at[2] = {l.extra0, l.extra1};
    for (int e = 0; e < 2; ++e)
        extras[e] = {decodePoint(w + at[e], ps), getU16(w + at[e] + ps), w[at[e] + ps + 2]};

    int n = static_cast<int>(n0);
    int idx = 0;
    int s = (l.lastSample >= 0 ? getU16(w + l.lastSample) : 0) - 1 - n;
    // Never more ring points than the ring delivered.
    for (unsigned int i = 0; i < uiCount && idx < n; ++i, ++s, ++idx)
    {
        const RawPoint ring = decodePoint(area + ps * i, ps);
        bool bInserted = false;
        for (int e = 0; e < 2 && idx < n; ++e)
            if (extras[e].iKind == 1 && extras[e].iSample == s)
            {
                put(extras[e].point, idx++);
                bInserted = true;
                if (n <= 2003)
                    ++n;
            }
        if (idx < n)
        {
            if (bInserted && ring.ctrl == 0 && ring.mntr == 0)
            {
                --idx;
                --n;
            }
            else
                put(ring, idx);
        }
        for (int e = 0; e < 2 && idx < n; ++e)
            if (extras[e].iKind == 2 && extras[e].iSample == s)
            {
                if (bInserted || ring.ctrl != 0 || ring.mntr != 0)
                {
                    ++idx;
                    if (n < 2004)
                        ++n;
                }
                if (idx >= n)
                    break;
                put(extras[e].point, idx);
                bInserted = true;
            }
    }
    const unsigned int u = l.recordedCount >= 0 ? getU16(w + l.recordedCount) : 0;
    if (n <= 0 || static_cast<int>(u) >= n || curve.getRCurveSettingsStartTorque() != 0)
    {
        curve.setUiCurveOffset(0);
        curve.setUiCurvePointCount(static_cast<std::uint32_t>(std::max(n, 0)));
    }
    else
    {
        curve.setUiCurveOffset(static_cast<std::uint32_t>(std::min(n - static_cast<int>(u), 2)));
        curve.setUiCurvePointCount(u);
    }
}
