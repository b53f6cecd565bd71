// The dock connection's program and result requests: the results, the tool parameters
// as the tool holds them and the motor's supervisor status.
#include "CKNestConnection.h"

#include "CKNestLib.h"
#include "CKNestRequestLog.h"
#include "MarkUpPSBuffer.h"
#include "SelectionRecordsBT.h"
#include "ShortFuncInfo.h"
#include "ToolParameters.h"

#include <QDebug>

// The first status word is the result; the second is only logged. A failure comes back as -1
// whatever error the tool side gave, and that error stands only in the critical log line.
int CKNestConnection::GetMotorAlignResult()
{
    qDebug() << "CKNestConnection::GetMotorAlignResult() :  begin";
    // The member is read once into a local pointer, so that the null test and the call below work
    // on the same value even if another thread changes the member in between.
    CKNestLib* pLib = m_pKNestLib;
    uint32_t uiStatus1 = 0, uiStatus2 = 0;
    // Without a tool side DEVICE_RW_ERROR takes the place of the call's result, so one test
    // against 0 covers both cases. The other requests here lean on the same rule: 0 is success and
    // DEVICE_RW_ERROR is not 0.
    const int iResult = pLib != nullptr ? pLib->readSupervisorStatus(uiStatus1, uiStatus2) : DEVICE_RW_ERROR;
    if (iResult != 0)
    {
        qCritical() << "CKNestConnection::GetMotorAlignResult() : readSupervisorStatus error :" << iResult;
        return -1;
    }
    qDebug() << "CKNestConnection::GetMotorAlignResult() : readSupervisorStatus uiStatus1 :" << uiStatus1
             << " / uiStatus2 :" << uiStatus2;
    return static_cast<int>(uiStatus1);
}

// Keeps the tool's answer twice: as raw text in m_sToolParametersBuffer and parsed in
// m_pToolParameters. The return value tells whether the tool could be read: 0 when it answered, -1
// when it did not or when there is no tool side.
int CKNestConnection::ReadStaticOrDynamicToolParameters()
{
    qDebug() << "CKNestConnection::ReadStaticOrDynamicToolParameters()";
    CKNestLib* pLib = m_pKNestLib;
    // Leaves before anything is touched, so parameters from an earlier read stay in place. A read
    // that fails further down drops the parsed object instead.
    if (pLib == nullptr)
    {
        return -1;
    }
    std::string sText;
    const int iStatus = pLib->readStaticOrDynamicToolParameters(sText);
    if (iStatus != 0)
    {
        // Parameters of an earlier read must not pass for those of the tool that has just failed
        // to answer.
        m_pToolParameters.reset();
        qDebug() << "CKNestConnection::ReadStaticOrDynamicToolParameters() : error - status : " << iStatus;
        return -1;
    }
    m_sToolParametersBuffer = sText;
    MarkUpPSBuffer buffer;
    buffer.setBuffer(sText);
    // The text holds the tool's passwords: only its length is logged.
    qDebug() << "CKNestConnection::ReadStaticOrDynamicToolParameters() - buffer:" << sText.size()
             << "characters";
    // A fresh object for each read, so no field of the previous one can survive in it. The old
    // object is deleted here: a pointer taken from it must not be used after this line.
    m_pToolParameters.reset(new ToolParameters());
    // Load reports success as 0. The signal and the flag below follow only then, so listeners are
    // not sent to parameters that did not parse.
    if (m_pToolParameters->Load(buffer, 0) == 0)
    {
        emit sig_newToolParameters();
        m_bToolParametersRead = true;
    }
    qDebug() << "CKNestConnection::ReadStaticOrDynamicToolParameters() : ok";
    return 0;
}

namespace
{
// Where a PSet selection of the dock comes from, as the tool records it.
constexpr int kDockSelectionSource = 8;

// A motor-tuning read: "begin", then "Ok", or "error :" and the result as a critical
// message; whether it succeeded.
template <typename Call> bool tuningRead(CKNestLib* pLib, const char* pcSignature, Call call)
{
    // The signature is handed in by the caller because Q_FUNC_INFO, taken here, would name this
    // template. The QByteArray holds its own copy of the shortened text, so it stays good for the
    // later log lines whatever the call in between logs.
    const QByteArray prefix(shortFuncInfo(pcSignature));
    qDebug() << prefix.constData() << "begin";
    // The call runs right here, before the function returns, so the callers' lambdas may capture
    // their arguments and locals by reference.
    const int iResult = pLib != nullptr ? call(pLib) : DEVICE_RW_ERROR;
    if (iResult != 0)
    {
        qCritical() << prefix.constData() << "error :" << iResult;
        return false;
    }
    qDebug() << prefix.constData() << "Ok";
    return true;
}
} // namespace

// Builds a whole request from two parts: the name, turned into text for the log, and the call,
// made on the tool side pointer p. OVIK_COMMON_REQUEST(flushAllResults, sendFlushAllResult()) logs
// "CKNestConnection::flushAllResults()" and runs p->sendFlushAllResult(). It works only inside the
// class's methods, as it uses m_pKNestLib. The explicit load() is needed because commonRequest
// deduces its type from a plain pointer.
#define OVIK_COMMON_REQUEST(name, call)                                                                      \
    commonRequest(m_pKNestLib.load(), "CKNestConnection::" #name "()", [&](CKNestLib* p) { return p->call; })

Enum_DeviceRwResult CKNestConnection::flushAllResults()
{
    return OVIK_COMMON_REQUEST(flushAllResults, sendFlushAllResult());
}

// Passes the number on without a log line of its own; the caller learns of a failure only from the
// result.
Enum_DeviceRwResult CKNestConnection::sendReadResultCorrupted(uint32_t uiNumber)
{
    CKNestLib* pLib = m_pKNestLib;
    return static_cast<Enum_DeviceRwResult>(pLib != nullptr ? pLib->sendReadResultCorrupted(uiNumber)
                                                            : DEVICE_RW_ERROR);
}

// Reads one result through the tool side, which gets both result and iCorrupted by reference. With
// bReadCount a count request goes out first, so the tool is then asked twice.
Enum_DeviceRwResult CKNestConnection::ReadResult(Result& result, int& iCorrupted, bool bReadCount)
{
    qDebug() << "CKNestConnection::ReadResult()";
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return endRequest<Enum_DeviceRwResult>("CKNestConnection::ReadResult()", DEVICE_RW_ERROR);
    }
    // The counts serve the log alone: they neither limit nor skip the read that follows. They
    // start at 0, so the lines below print defined values even if the request fills in nothing.
    if (bReadCount)
    {
        uint32_t uiResults = 0, uiCurvesOk = 0, uiCurvesKo = 0, uiTotal = 0;
        bool bCurveByType = false;
        pLib->sendGetResultCount(uiResults, uiCurvesOk, uiCurvesKo, bCurveByType, uiTotal);
        qDebug() << "CKNestConnection::ReadResult() : "
                 << "uiNbResult =:" << uiResults;
        qDebug() << "CKNestConnection::ReadResult() : "
                 << "uiNbCurveOK =:" << uiCurvesOk;
        qDebug() << "CKNestConnection::ReadResult() : "
                 << "uiNbCurveKO =:" << uiCurvesKo;
        qDebug() << "CKNestConnection::ReadResult() : "
                 << "bCurveByType =:" << (bCurveByType ? "true" : "false");
        qDebug() << "CKNestConnection::ReadResult() : "
                 << "uiNbTotalResult =:" << uiTotal;
    }
    return endRequest<Enum_DeviceRwResult>("CKNestConnection::ReadResult()",
                                           pLib->sendReadResult(result, iCorrupted, 0));
}

Enum_DeviceRwResult CKNestConnection::deleteLocalProgram(uint32_t uiNumber)
{
    return OVIK_COMMON_REQUEST(deleteLocalProgram, sendDeleteLocalProgram(uiNumber));
}

// Sends the same tool request as deleteLocalProgram and differs only in its log: the number is
// written on success, and a failure is a critical message rather than a debug one.
Enum_DeviceRwResult CKNestConnection::deletePset(uint32_t uiNumber)
{
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->sendDeleteLocalProgram(uiNumber) : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::deletePset() ok - id: " << uiNumber;
    }
    else
    {
        qCritical() << "CKNestConnection::deletePset() : error: " << iResult;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}

Enum_DeviceRwResult CKNestConnection::readLocalProgramListGUID(UniqueIdentifier& identifier)
{
    return OVIK_COMMON_REQUEST(readLocalProgramListGUID, readLocalProgramListGUID(identifier));
}

Enum_DeviceRwResult CKNestConnection::readTUParameter(TUConfig* pConfiguration)
{
    return OVIK_COMMON_REQUEST(readTUParameter, readTUParameter(pConfiguration));
}

Enum_DeviceRwResult CKNestConnection::readTUParameterForHalqAdvanced(TUConfig* pConfiguration)
{
    return OVIK_COMMON_REQUEST(readTUParameterForHalqAdvanced,
                               readTUParameterForHalqAdvanced(pConfiguration));
}

Enum_DeviceRwResult CKNestConnection::sendTUParameter(TUConfig* pConfiguration)
{
    return OVIK_COMMON_REQUEST(sendTUParameter, sendTUParameter(pConfiguration));
}

Enum_DeviceRwResult CKNestConnection::sendTUParameterForHalqAdvanced(TUConfig* pConfiguration)
{
    return OVIK_COMMON_REQUEST(sendTUParameterForHalqAdvanced,
                               sendTUParameterForHalqAdvanced(pConfiguration));
}

// The four pointers are handed on as they are. Nothing is copied, checked or freed here, so the
// objects stay the caller's concern as far as this layer goes.
Enum_DeviceRwResult CKNestConnection::sendPSet(Cycle* pPSet, RunReverseParam* pRunReverse,
                                               ToolParameters* pTool, RemovableAccessoryForBT* pAccessory)
{
    return OVIK_COMMON_REQUEST(sendPSet, sendPSet(pPSet, pRunReverse, pTool, pAccessory));
}

// Takes the same path as sendPSet but to a tool request of its own, which also receives pReport.
Enum_DeviceRwResult CKNestConnection::sendPSetForHalqAdvanced(Cycle* pPSet, RunReverseParam* pRunReverse,
                                                              ToolParameters* pTool,
                                                              RemovableAccessoryForBT* pAccessory,
                                                              CheckReport* pReport)
{
    return OVIK_COMMON_REQUEST(sendPSetForHalqAdvanced,
                               sendPSetForHalqAdvanced(pPSet, pRunReverse, pTool, pAccessory, pReport));
}

namespace
{
// Shared by both readPSetFromHalqAdvanced overloads, so their log lines look alike and only the
// cycle number tells requests apart. A failure is logged at debug level and shows up otherwise
// only in the result.
template <typename Call> Enum_DeviceRwResult readPSetFromHalq(CKNestLib* pLib, uint32_t uiCycle, Call call)
{
    qDebug() << "CKNestConnection::readPSetFromHalqAdvanced() cycle=" << uiCycle;
    const int iResult = pLib != nullptr ? call(pLib) : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::readPSetFromHalqAdvanced() : ok";
    }
    else
    {
        qDebug() << "CKNestConnection::readPSetFromHalqAdvanced() : error=" << iResult
                 << " cycle=" << uiCycle;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}
} // namespace

// The pointer is passed by reference, so the tool side can set the caller's own pPSet. This method
// neither creates nor deletes a Cycle; without a tool side pPSet keeps the value it came with.
Enum_DeviceRwResult CKNestConnection::readPSetFromHalqAdvanced(uint32_t uiCycle, Cycle*& pPSet)
{
    return readPSetFromHalq(m_pKNestLib, uiCycle,
                            [&](CKNestLib* p) { return p->readPSetFromHalqAdvanced(uiCycle, pPSet); });
}

// Adds the tool parameters and the run reverse settings to the read. pRunReverse is a reference to
// a pointer like pPSet, while tool must be an existing object of the caller.
Enum_DeviceRwResult CKNestConnection::readPSetFromHalqAdvanced(uint32_t uiCycle, Cycle*& pPSet,
                                                               ToolParameters& tool,
                                                               RunReverseParam*& pRunReverse)
{
    return readPSetFromHalq(m_pKNestLib, uiCycle,
                            [&](CKNestLib* p)
                            { return p->readPSetFromHalqAdvanced(uiCycle, pPSet, tool, pRunReverse); });
}

// Both values are written, if at all, by the tool side; use them only when the result is 0.
Enum_DeviceRwResult CKNestConnection::sendReadADCDriver3(int& iFirst, int& iSecond)
{
    qDebug() << "CKNestConnection::sendReadADCDriver3()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->sendReadADCDriver3(iFirst, iSecond) : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::sendReadADCDriver3() : ok";
    }
    else
    {
        qDebug() << "CKNestConnection::sendReadADCDriver3() : error=" << iResult;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}

// Builds a dated selection record and sends it, where the maintenance and calibration variants
// send just the number.
Enum_DeviceRwResult CKNestConnection::SelectPSet(uint32_t uiNumber)
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        // Without a tool side this method returns -1 rather than DEVICE_RW_ERROR, and writes no
        // log line.
        return static_cast<Enum_DeviceRwResult>(-1);
    }
    PSetSelectBT selection;
    // Stamped at the moment of the request; the record is a local object and is built anew for
    // each selection.
    selection.getTDate()->setToCurrentTime();
    selection.setUiPSetId(uiNumber);
    selection.setTSource(kDockSelectionSource);
    return endRequest<Enum_DeviceRwResult>("CKNestConnection::SelectPSet()", pLib->sendSelectPSet(selection));
}

Enum_DeviceRwResult CKNestConnection::sendSelectPsetInMaintenanceMode(uint32_t uiNumber)
{
    return OVIK_COMMON_REQUEST(sendSelectPsetInMaintenanceMode, sendSelectPsetInMaintenanceMode(uiNumber));
}

// Silent like sendReadResultCorrupted: the result is the only sign of success or failure.
Enum_DeviceRwResult CKNestConnection::sendReadPSetListForCalibration(PSetBTForCalibrationList& list)
{
    CKNestLib* pLib = m_pKNestLib;
    return static_cast<Enum_DeviceRwResult>(pLib != nullptr ? pLib->sendReadPSetListForCalibration(list)
                                                            : DEVICE_RW_ERROR);
}

Enum_DeviceRwResult CKNestConnection::sendSelectPsetInCalibrationMode(uint32_t uiNumber)
{
    qDebug() << "CKNestConnection::sendSelectPsetInCalibrationMode()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->sendSelectPsetInCalibrationMode(uiNumber) : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::sendSelectPsetInCalibrationMode() : ok";
    }
    else
    {
        qCritical() << "CKNestConnection::sendSelectPsetInCalibrationMode() : error: " << iResult;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}

// True when the status was read. The text goes to a local string first and reaches sStatus only on
// success, so after a failure the caller still has its old value.
bool CKNestConnection::getStatusAfterMotorTuning(QString& sStatus)
{
    std::string sText;
    const bool bRead = tuningRead(m_pKNestLib, "bool CKNestConnection::getStatusAfterMotorTuning(QString&)",
                                  [&](CKNestLib* p) { return p->getStatusAfterMotorTuning(sText); });
    if (bRead)
    {
        sStatus = QString::fromStdString(sText);
    }
    return bRead;
}

bool CKNestConnection::getLogsAfterMotorTuning(bool bFlag, QString& sLogs)
{
    std::string sText;
    // The signature literal serves the log prefix only; nothing is looked up by it. bFlag goes to
    // the tool side unchanged.
    const bool bRead =
        tuningRead(m_pKNestLib, "bool CKNestConnection::getLogsAfterMotorTuning(RhpBoolean, QString&)",
                   [&](CKNestLib* p) { return p->getLogsAfterMotorTuning(bFlag, sText); });
    if (bRead)
    {
        sLogs = QString::fromStdString(sText);
    }
    return bRead;
}

// The torques go to the tool side by reference without a local copy in between, unlike the texts
// of the two reads above. Their values count only when this returns true.
bool CKNestConnection::readTransducerTorque(uint32_t& uiTorque1, uint32_t& uiTorque2)
{
    return tuningRead(m_pKNestLib, "bool CKNestConnection::readTransducerTorque(RhpPositive&, RhpPositive&)",
                      [&](CKNestLib* p) { return p->readTransducerTorque(uiTorque1, uiTorque2); });
}

#undef OVIK_COMMON_REQUEST
