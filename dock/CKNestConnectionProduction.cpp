// The production and maintenance requests of the dock connection: releases, the
// tightening counter, the tool's parameters as a whole, the torque check and the LEDs.
#include "CKNestConnection.h"

#include "CKNestLib.h"
#include "CKNestSerialPortThread.h"
#include "CKNestWorker.h"
#include "ShortFuncInfo.h"
#include "ToolParameters.h"

#include <QDebug>

namespace
{
// The tool's tightening counter and the releases of its EEPROM and NAND contents.
constexpr unsigned kTighteningCounter = 29;
constexpr unsigned kEepromRelease = 81;
constexpr unsigned kNandRelease = 82;
} // namespace

CKNestSerialPortThread* CKNestConnection::serialPortThread()
{
    CKNestWorker* pWorker = m_pWorker;
    return pWorker != nullptr ? pWorker->getSerialPortThread() : nullptr;
}

QString CKNestConnection::ReadToolParameter(int paramId, bool* ok)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    if (ok != nullptr)
    {
        *ok = false;
    }
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return QString();
    }
    std::string sText;
    const unsigned uiId = static_cast<unsigned>(paramId);
    const int iResult = pLib->readDeviceParameter(kParameterDeviceType, uiId, sText);
    switch (iResult)
    {
    case DEVICE_RW_OK:
        if (ok != nullptr)
        {
            *ok = true;
        }
        qDebug() << pcPrefix << ":  ok - paramId: " << paramId;
        return QString::fromStdString(sText);
    case DEVICE_RW_NO_DEVICE:
        qDebug() << pcPrefix << ": error (no device connected) - paramId: " << paramId;
        break;
    case DEVICE_RW_BUSY:
        qDebug() << pcPrefix << ": error : busy ! - paramId: " << paramId;
        break;
    default:
        // A failed read is no parameter read: ok stays false.
        if (iResult == DEVICE_RW_ERROR)
        {
            qDebug() << pcPrefix << ": error - paramId: " << paramId;
        }
        else
        {
            qDebug() << pcPrefix << ": NOK - Result: " << iResult;
        }
        break;
    }
    return QString();
}

int CKNestConnection::ReadTighteningCounter(bool* error)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    if (error != nullptr)
    {
        *error = true;
    }
    if (m_pKNestLib.load() == nullptr)
    {
        return 0;
    }
    const QString sText = ReadToolParameter(kTighteningCounter);
    bool bConverted = false;
    const int iCounter = sText.toInt(&bConverted, 10);
    if (!bConverted)
    {
        qDebug() << pcPrefix << ": convert error result: " << sText;
        return 0;
    }
    qDebug() << pcPrefix << ": NbResult: " << static_cast<unsigned>(iCounter);
    if (error != nullptr)
    {
        *error = false;
    }
    return iCounter;
}

namespace
{
// The release reads differ only in the parameter, the text kept and the words logged.
bool readRelease(CKNestLib* pLib, unsigned uiId, QString& sKept, const char* pcPrefix,
                 const char* pcReleaseText, bool bSeparatorAfterError)
{
    std::string sText;
    const int iResult = pLib != nullptr
                            ? pLib->readDeviceParameter(CKNestConnection::kParameterDeviceType, uiId, sText)
                            : DEVICE_RW_ERROR;
    const char* pcEnd = bSeparatorAfterError ? ": " : "";
    switch (iResult)
    {
    case DEVICE_RW_OK:
        sKept = QString::fromStdString(sText);
        qDebug() << pcPrefix << pcReleaseText << sKept;
        return true;
    case DEVICE_RW_ERROR:
        qDebug().nospace() << pcPrefix << " : error" << pcEnd;
        break;
    case DEVICE_RW_NO_DEVICE:
        qDebug().nospace() << pcPrefix << " : error (no device connected)" << pcEnd;
        break;
    case DEVICE_RW_BUSY:
        qDebug().nospace() << pcPrefix << " : error : busy !" << pcEnd;
        break;
    default:
        qDebug() << pcPrefix << ": NOK - Result: " << iResult;
        break;
    }
    return false;
}

bool checkRelease(const QString& sKept, const QString& sReference, const char* pcPrefix,
                  const char* pcReleaseText, const char* pcUnexpectedText)
{
    const bool bEqual = sKept == sReference;
    qDebug() << pcPrefix << (bEqual ? pcReleaseText : pcUnexpectedText) << sKept
             << "reference :" << sReference;
    return bEqual;
}
} // namespace

bool CKNestConnection::ReadNANDRelease()
{
    return readRelease(m_pKNestLib, kNandRelease, m_sNANDRelease, shortFuncInfo(Q_FUNC_INFO),
                       ": nand release: ", true);
}

bool CKNestConnection::ReadEEPROMRelease()
{
    return readRelease(m_pKNestLib, kEepromRelease, m_sEEPROMRelease, shortFuncInfo(Q_FUNC_INFO),
                       ": eeprom release: ", false);
}

bool CKNestConnection::CheckNAND(const QString& sReference)
{
    return checkRelease(m_sNANDRelease, sReference, shortFuncInfo(Q_FUNC_INFO),
                        ": nand release: ", ": nok - unexpected nand release: ");
}

bool CKNestConnection::CheckEEPROM(const QString& sReference)
{
    return checkRelease(m_sEEPROMRelease, sReference, shortFuncInfo(Q_FUNC_INFO),
                        ": eeprom release: ", ": nok - unexpected eeprom release: ");
}

int CKNestConnection::ReadAllToolParameters()
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    std::string sText;
    const int iResult = pLib->readAllDeviceParameters(kParameterDeviceType, sText, false);
    // The tool side keeps what the text holds, and logs when it cannot load it.
    pLib->loadToolParameters(sText);
    return iResult == DEVICE_RW_OK ? 0 : -1;
}

ToolParameters* CKNestConnection::getToolParameters()
{
    return m_pKNestLib.load() != nullptr ? m_pToolParameters.get() : nullptr;
}

QString CKNestConnection::getToolModel()
{
    if (!m_pToolParameters)
    {
        return QString();
    }
    return QString::fromStdString(m_pToolParameters->getItsToolIdentification()->getSModel());
}

int CKNestConnection::WriteAllToolParameters(std::string& sText, bool bDeleteConnections)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    qDebug() << pcPrefix << ": begin...";
    m_bWritingAllParameters = true;
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    // No answer received before the write may be taken for one of its own: the port's
    // own thread empties it.
    if (CKNestSerialPortThread* pThread = serialPortThread())
    {
        pThread->discardReceived();
    }
    const int iResult = pLib->writeAllDeviceParameters(kParameterDeviceType, sText, bDeleteConnections);
    switch (iResult)
    {
    case DEVICE_RW_OK:
        m_bWritingAllParameters = false;
        qDebug() << pcPrefix << ": ok";
        return 0;
    case DEVICE_RW_ERROR:
        qDebug() << pcPrefix << ": error";
        break;
    case DEVICE_RW_NO_DEVICE:
        qDebug() << pcPrefix << ": error(no device connected)";
        break;
    default:
        qDebug() << pcPrefix << ": NOK result: " << iResult;
        break;
    }
    return -1;
}

int CKNestConnection::RestoreToolParameters()
{
    // The backup holds the tool's passwords: only its length is logged.
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << "- buffer:" << m_sRestoreBuffer.size() << "characters";
    if (m_sRestoreBuffer.empty())
    {
        return -2;
    }
    return WriteAllToolParameters(m_sRestoreBuffer, true);
}

namespace
{
// A command logged with the lines given, the error line followed by the result; 0, or -1
// without a tool side or when the tool side fails.
template <typename Call>
int loggedCommand(CKNestLib* pLib, const QByteArray& begin, const QByteArray& ok, const QByteArray& error,
                  Call call)
{
    qDebug() << begin.constData();
    if (pLib == nullptr)
    {
        return -1;
    }
    const int iResult = call(pLib);
    if (iResult == 0)
    {
        qDebug() << ok.constData();
        return 0;
    }
    qDebug() << error.constData() << iResult;
    return -1;
}
} // namespace

int CKNestConnection::SetTorqueCheck()
{
    return loggedCommand(
        m_pKNestLib, "CKNestConnection::SetTorqueCheck() : begin", "CKNestConnection::SetTorqueCheck() : ok",
        "CKNestConnection::SetTorqueCheck() : error: ", [](CKNestLib* p) { return p->sendTorqueCheck(); });
}

int CKNestConnection::SwitchLedOn(int iLed)
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return 0;
    }
    pLib->setLed(0, static_cast<uint32_t>(iLed), 1, 50, 0, 0.0, false);
    return 0;
}

int CKNestConnection::SwitchLedOff(int iLed)
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return 0;
    }
    pLib->setLed(0, static_cast<uint32_t>(iLed), 0, 0, 0, 0.0, false);
    return 0;
}

namespace
{
// What the production commands and status reads answer without a tool side.
constexpr int kNoToolSide = -1;

// A production command: begin line, one call, ": DEVICE_RW_OK" or ": error :"; the
// call's result, kNoToolSide when there is no tool side.
template <typename Call> int productionCommand(CKNestLib* pLib, const char* pcPrefix, Call call)
{
    qDebug() << pcPrefix << ": begin";
    if (pLib == nullptr)
    {
        return kNoToolSide;
    }
    const int iResult = call(pLib);
    if (iResult == 0)
    {
        qDebug() << pcPrefix << ": DEVICE_RW_OK";
    }
    else
    {
        qDebug() << pcPrefix << ": error :" << iResult;
    }
    return iResult;
}

// The result of a status read and its two values.
template <typename Value> struct StatusValues
{
    int iResult;
    Value first;
    Value second;
};

// A status read with two values, both logged whatever the result; 1 without a tool side.
template <typename Call>
Enum_DeviceRwResult statusRead(CKNestLib* pLib, const char* pcPrefix, const char* pcFirst,
                               const char* pcSecond, Call call)
{
    qDebug() << pcPrefix << "- begin";
    if (pLib == nullptr)
    {
        return DEVICE_RW_ERROR;
    }
    const auto values = call(pLib);
    qDebug() << pcPrefix << pcFirst << values.first;
    qDebug() << pcPrefix << pcSecond << values.second;
    if (values.iResult == 0)
    {
        qDebug() << pcPrefix << ": DEVICE_RW_OK";
    }
    else
    {
        qDebug() << pcPrefix << ": error :" << values.iResult;
    }
    return static_cast<Enum_DeviceRwResult>(values.iResult);
}

// A status read of a status and a progression.
Enum_DeviceRwResult progressRead(CKNestLib* pLib, const char* pcPrefix, uint32_t& uiStatus,
                                 uint32_t& uiProgression, int (CKNestLib::*read)(uint32_t&, uint32_t&))
{
    return statusRead(pLib, pcPrefix, ": uiStatus :", ": uiProgression :",
                      [&](CKNestLib* p)
                      {
                          const int iResult = (p->*read)(uiStatus, uiProgression);
                          return StatusValues<uint32_t>{iResult, uiStatus, uiProgression};
                      });
}

// A request that hands the tool the number of its stored results and curves: the count
// is read first, and nothing is sent when it cannot be (the count's result then); its end
// line tells a plain failure apart only when asked.
template <typename Send>
Enum_DeviceRwResult countedRequest(CKNestConnection& connection, const char* pcPrefix, bool bPlainError,
                                   Send send)
{
    uint32_t uiResults = 0, uiCurvesOk = 0, uiCurvesNok = 0, uiTotal = 0;
    bool bCurveByType = false;
    const int iCount = connection.getResultCount(uiResults, uiCurvesOk, uiCurvesNok, bCurveByType, uiTotal);
    if (iCount != 0)
    {
        qCritical() << pcPrefix << ": error reading result count - status: " << iCount;
        return static_cast<Enum_DeviceRwResult>(iCount);
    }
    const int iResult = send(static_cast<int>(uiResults + uiCurvesOk + uiCurvesNok));
    if (iResult == 0)
    {
        qDebug() << pcPrefix << ": ok";
    }
    else if (bPlainError && iResult == DEVICE_RW_ERROR)
    {
        qDebug() << pcPrefix << ": error";
    }
    else
    {
        qDebug() << pcPrefix << ": error - status: " << iResult;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}
} // namespace

Enum_DeviceRwResult CKNestConnection::getResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOk,
                                                     uint32_t& uiNbCurveNOK, bool& bCurveByType,
                                                     uint32_t& uiNbTotalResult)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->sendGetResultCount(uiNbResult, uiNbCurveOk, uiNbCurveNOK,
                                                                   bCurveByType, uiNbTotalResult)
                                        : DEVICE_RW_ERROR;
    if (iResult == 0)
    {
        qDebug() << prefix.constData() << ": NbResult: " << uiNbResult << ", uiNbCurveOk: " << uiNbCurveOk
                 << ", uiNbCurveNOK: " << uiNbCurveNOK
                 << ", bCurveByType: " << (bCurveByType ? "true" : "false")
                 << ", uiNbTotalResult: " << uiNbTotalResult;
    }
    else
    {
        qCritical() << prefix.constData() << ": error reading result count - status: " << iResult;
    }
    return static_cast<Enum_DeviceRwResult>(iResult);
}

bool CKNestConnection::isFormatNANDneeded()
{
    CKNestLib* pLib = m_pKNestLib;
    const bool bNeeded = pLib != nullptr && pLib->isFormatNANDneeded();
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << (bNeeded ? "true" : "false");
    return bNeeded;
}

int CKNestConnection::ReadAPIVersion()
{
    qDebug() << "CKNestConnection::ReadAPIVersion()";
    CKNestLib* pLib = m_pKNestLib;
    std::string sMain, sOptional;
    const int iResult = pLib != nullptr ? pLib->sendReadAPIVersion(sMain, sOptional) : kNoToolSide;
    if (iResult == 0)
    {
        qDebug().noquote() << "CKNestConnection::ReadAPIVersion() : ok - MainAPI: "
                           << QString::fromStdString(sMain)
                           << " - OptionalAPI: " << QString::fromStdString(sOptional);
    }
    else
    {
        qDebug() << "CKNestConnection::ReadAPIVersion() : error - status : " << iResult;
    }
    return iResult;
}

Enum_DeviceRwResult CKNestConnection::FormatNAND()
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    qDebug() << pcPrefix << ": begin";
    if (!m_bStepEnabled)
    {
        m_bStepEnabled = true;
        qDebug() << pcPrefix << ": step not done";
        return DEVICE_RW_OK;
    }
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return static_cast<Enum_DeviceRwResult>(kNoToolSide);
    }
    return countedRequest(*this, pcPrefix, true,
                          [pLib](int iCount) { return pLib->sendFormatNANDVersion(iCount); });
}

Enum_DeviceRwResult CKNestConnection::sendResetToFactory()
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    qDebug() << pcPrefix;
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return DEVICE_RW_ERROR;
    }
    return countedRequest(*this, pcPrefix, false,
                          [pLib](int iCount) { return pLib->sendSetResetFactory(iCount); });
}

int CKNestConnection::EraseEEPROM()
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    qDebug() << pcPrefix << ": begin";
    if (!m_bStepEnabled)
    {
        m_bStepEnabled = true;
        qDebug() << pcPrefix << ": step not done";
        return 0;
    }
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    bool bError = true;
    const int iCounter = ReadTighteningCounter(&bError);
    if (bError || iCounter < -1)
    {
        qDebug() << pcPrefix << ": ConvertError error";
        return -1;
    }
    qDebug() << pcPrefix << ": start erase";
    const int iResult = pLib->sendSetToolEepromErase(iCounter);
    if (iResult == 0)
    {
        qDebug() << pcPrefix << ": ok";
        return 0;
    }
    if (iResult == DEVICE_RW_ERROR)
    {
        qDebug() << pcPrefix << ": error";
    }
    else
    {
        qDebug() << pcPrefix << ": error - status: " << iResult << " - nbResult: " << iCounter;
    }
    return -1;
}

int CKNestConnection::ClearTighteningCounter()
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    const char* pcPrefix = prefix.constData();
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    bool bError = true;
    const int iCounter = ReadTighteningCounter(&bError);
    if (bError || iCounter < 0)
    {
        return -1;
    }
    const int iResult = pLib->sendSetClearTighteningCounter(iCounter);
    if (iResult == 0)
    {
        qDebug() << pcPrefix << ": ok";
        return 0;
    }
    if (iResult == DEVICE_RW_ERROR)
    {
        qDebug() << pcPrefix << ": device rw error";
    }
    else
    {
        qDebug() << pcPrefix << ": error : " << iResult;
    }
    return -1;
}

int CKNestConnection::SetToolProtection()
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return productionCommand(m_pKNestLib, prefix.constData(),
                             [](CKNestLib* p) { return p->sendSetToolProtection(); }) == 0
               ? 0
               : -1;
}

bool CKNestConnection::CheckToolProtection()
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return productionCommand(m_pKNestLib, prefix.constData(),
                             [](CKNestLib* p) { return p->sendCheckToolProtection(); }) == 0;
}

int CKNestConnection::RunMotorTuning(bool bStart)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return productionCommand(m_pKNestLib, prefix.constData(),
                             [bStart](CKNestLib* p) { return p->sendSetStartStopMotorTuning(bStart); }) == 0
               ? 0
               : -1;
}

int CKNestConnection::StopMotorTuning()
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return productionCommand(m_pKNestLib, prefix.constData(),
                             [](CKNestLib* p) { return p->sendSetStartStopMotorTuning(false); }) == 0
               ? 0
               : -1;
}

int CKNestConnection::SetTorqueCalibration()
{
    // The prefix and its texts, a blank apart.
    const QByteArray prefix = QByteArray(shortFuncInfo(Q_FUNC_INFO)) + " ";
    return loggedCommand(m_pKNestLib, prefix + " : begin", prefix + " : ok",
                         prefix + " : error: ", [](CKNestLib* p) { return p->sendSetTorqueCalibration(); });
}

int CKNestConnection::RebootTool()
{
    return loggedCommand(m_pKNestLib, "CKNestConnection::RebootTool() : begin",
                         "CKNestConnection::RebootTool() : RebootTool : ok",
                         "CKNestConnection::RebootTool() : RebootTool error : ",
                         [](CKNestLib* p) { return p->sendToolReboot(); });
}

int CKNestConnection::ReadADCDriver3(int& iFirst, int& iSecond)
{
    CKNestLib* pLib = m_pKNestLib;
    return pLib != nullptr ? pLib->sendReadADCDriver3(iFirst, iSecond) : kNoToolSide;
}

Enum_DeviceRwResult CKNestConnection::getResetToFactoryStatus(uint32_t& uiStatus, uint32_t& uiProgression)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return progressRead(m_pKNestLib, prefix.constData(), uiStatus, uiProgression,
                        &CKNestLib::getResetFactoryStatus);
}

Enum_DeviceRwResult CKNestConnection::getTuningStatus(uint32_t& uiStatus, uint32_t& uiProgression)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return progressRead(m_pKNestLib, prefix.constData(), uiStatus, uiProgression,
                        &CKNestLib::getTuningStatus);
}

Enum_DeviceRwResult CKNestConnection::getGyroCalibrationStatus(uint32_t& uiStatus, uint32_t& uiProgression)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return progressRead(m_pKNestLib, prefix.constData(), uiStatus, uiProgression,
                        &CKNestLib::getGyroCalibrationStatus);
}

Enum_DeviceRwResult CKNestConnection::sendGetBatteryInfos(Enum_BTBatteryType& eType,
                                                          Enum_BTBatteryVersion& eVersion)
{
    const QByteArray prefix(shortFuncInfo(Q_FUNC_INFO));
    return statusRead(
        m_pKNestLib, prefix.constData(), ": eBatteryType :", ": eBatteryVersion :",
        [&](CKNestLib* p)
        {
            // The charge and health are not kept.
            int iCharge = 0, iHealth = 0;
            const int iResult = p->sendGetBatteryInfos(eType, eVersion, iCharge, iHealth);
            return StatusValues<int>{iResult, static_cast<int>(eType), static_cast<int>(eVersion)};
        });
}

int CKNestConnection::DisplayMessage()
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr || pLib->sendSetPlayMsg(0) != 0)
    {
        qDebug() << shortFuncInfo(Q_FUNC_INFO) << "- error";
        return -1;
    }
    return 0;
}

int CKNestConnection::PlaySound(int iSound)
{
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr || pLib->sendSetPlaySound(iSound) != 0)
    {
        qDebug() << "sendSetPlaySound error";
        return -1;
    }
    return 0;
}

int CKNestConnection::SetToolOutputs(int iOutputs)
{
    CKNestLib* pLib = m_pKNestLib;
    return pLib != nullptr ? pLib->sendSetToolOutputsControl(iOutputs) : 0;
}
