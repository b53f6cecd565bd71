#include "BTFrameLiveResultV42.h"

#include "BTFrameFields.h"
#include "Result.h"
#include "SpindleActionResult.h"
#include "TighteningResult.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"

#include <string>

using namespace BTFrameFields;

bool BTFrameLiveResultV42::build(RhpBinary& aBuffer)
{
    const unsigned char zeros[kSize] = {};
    aBuffer.append(zeros, kSize);
    return true;
}

int BTFrameLiveResultV42::extract(Result* pResult, const RhpBinary& aBuffer, ToolParameters*,
                                  unsigned int uiTuNumber, unsigned int uiSpindle)
{
    if (aBuffer.getSize() != kSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameLiveResultV42", "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    const unsigned char* p = aBuffer.getData();
    if (!pResult || p[12] == 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameLiveResultV42", "extract",
                    (pResult ? "Error unableto extract, result type set to None" : "pResult is NULL"));
        return 7;
    }
    Result& result = *pResult;
    result.reset();
    result.setUiIdTightStation(uiTuNumber);
    int iGeneral = 0;
    if (p[13] == 1)
        iGeneral = 1;
    else if (p[13] >= 2 && p[13] <= 4)
        iGeneral = -1;
    else
    {
        const std::string sSource = "[TU:" + std::to_string(uiTuNumber) + "]BTFrameLiveResultV42";
        KVR7_LOG_AT(*this, Loggable::ERROR, sSource.c_str(), "extract",
                    "cannot convert general status:" << static_cast<int>(p[13]));
        return 7;
    }
    result.setTenumGeneralStatus(iGeneral);
    if (p[12] == 2)
    {
        if (TighteningResult* pTightening = result.newTighteningResult())
        {
            pTightening->setBIsCycleStartTorqueReached(true);
            TighteningResultByStep* pByStep =
                pTightening->newItsTighteningResultByStep(static_cast<std::int32_t>(uiSpindle), 1);
            TighteningResultBySpindle* pBySpindle = pTightening->newItsTighteningResultBySpindle();
            TighteningStepResultBySpindle* pStep =
                pByStep ? pByStep->newItsTighteningStepResultBySpindle(static_cast<std::int32_t>(uiSpindle))
                        : nullptr;
            if (pStep)
            {
                pStep->setTighteningReportStatus(iGeneral);
                SpindleActionResult* pAction = pStep->getItsSpindleActionResult();
                pAction->setRTorque(static_cast<float>(getU32(p + 16) / 1000.0));
                pAction->setRAngle(static_cast<float>(getU32(p + 20) / 10.0));
                pAction->setRCurrent(static_cast<float>(getU16(p + 24) / 100.0));
                pAction->getItsSpindleActionTrend()->setTEnumAngleTrend(getI8(p + 15));
                pAction->getItsSpindleActionTrend()->setTEnumTorqueTrend(getI8(p + 14));
                if (pBySpindle)
                {
                    pBySpindle->setUiSpindleID(static_cast<std::uint32_t>(pStep->getISpindleID()));
                    pBySpindle->setTReport(pStep->getTighteningReportStatus());
                    const std::int32_t iStopSource = iGeneral == 1 ? 6 : 21;
                    pBySpindle->setTStopSource(iStopSource);
                    pAction->setTEnumStopSource(iStopSource);
                    pBySpindle->setItsRefStepResult(pStep);
                }
                pTightening->addItsLastExecutedStepResultBySpindle(uiSpindle, pStep);
            }
        }
    }
    return extractDateTime(&result.getTimeEnd(), p + 4);
}
