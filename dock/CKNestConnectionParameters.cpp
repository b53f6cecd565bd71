// The dock connection's parameter requests: the tool's and the device's parameters,
// the checksums, the trigger state and the synchronisation.
#include "CKNestConnection.h"

#include "CKNestLib.h"
#include "CKNestRequestLog.h"
#include "Enum_FixAddressType.h"
#include "ShortFuncInfo.h"
#include "TimeValue.h"
#include "ToolParameters.h"

#include <QDate>
#include <QDebug>

namespace
{
// The tool identification fields a parameter write keeps in step locally.
constexpr int kUserComment = 0;
constexpr int kProductionDate = 6;
constexpr int kSerialNumber = 7;
constexpr int kModel = 8;
constexpr int kBarcodeReader = 47;

} // namespace

int CKNestConnection::UpdateAllCheckSum()
{
    qDebug() << "CKNestConnection::UpdateAllCheckSum() : begin";
    if (!m_bStepEnabled)
    {
        m_bStepEnabled = true;
        qDebug() << "CKNestConnection::UpdateAllCheckSum() : - step not done";
        qDebug() << "CKNestConnection::UpdateAllCheckSum() : ok";
        return 0;
    }
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->updateAllChecksum() : DEVICE_RW_ERROR;
    return endRequest<int>("CKNestConnection::UpdateAllCheckSum()", iResult);
}

void CKNestConnection::ReadToolTriggerStatus()
{
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->readToolStatus() : DEVICE_RW_ERROR;
    endRequest<int>("CKNestConnection::ReadToolTriggerStatus()", iResult);
}

Enum_DeviceRwResult CKNestConnection::readAllDeviceParameters(int iDeviceType, std::string& sText,
                                                              bool bUseCached)
{
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::readAllDeviceParameters()",
                         [&](CKNestLib* p)
                         { return p->readAllDeviceParameters(iDeviceType, sText, bUseCached); });
}

Enum_DeviceRwResult CKNestConnection::readDeviceParameter(int iDeviceType, unsigned uiParamId,
                                                          std::string& sText)
{
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::readDeviceParameter()",
                         [&](CKNestLib* p) { return p->readDeviceParameter(iDeviceType, uiParamId, sText); });
}

Enum_DeviceRwResult CKNestConnection::writeAllDeviceParameters(int iDeviceType, std::string& sText)
{
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::writeAllDeviceParameters()",
                         [&](CKNestLib* p) { return p->writeAllDeviceParameters(iDeviceType, sText, true); });
}

Enum_DeviceRwResult CKNestConnection::writeDeviceParameter(int iDeviceType, int iParamId,
                                                           const std::string& sText)
{
    return commonRequest(m_pKNestLib.load(), "CKNestConnection::writeDeviceParameter()",
                         [&](CKNestLib* p) { return p->writeDeviceParameter(iDeviceType, iParamId, sText); });
}

int CKNestConnection::sendInitSynchronisation()
{
    qDebug() << "CKNestConnection::sendInitSynchronisation();";
    CKNestLib* pLib = m_pKNestLib;
    // Nothing sent is no synchronisation.
    if (pLib == nullptr)
    {
        return -1;
    }
    return endRequest<int>("CKNestConnection::sendInitSynchronisation()",
                           pLib->sendInitSynchronisation(ADDRESS_TYPE_TOOL));
}

int CKNestConnection::WriteToolParameter(int iParamId, const QString& sValue)
{
    // Copied: the helper's buffer serves the next line logged.
    const QByteArray prefix(
        shortFuncInfo("int CKNestConnection::WriteToolParameter(Enum_DeviceParameterId, QString)"));
    const char* pcPrefix = prefix.constData();
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    const int iResult =
        pLib->writeDeviceParameter(kParameterDeviceType, iParamId, sValue.toUtf8().toStdString());
    if (iResult == DEVICE_RW_ERROR)
    {
        qDebug() << pcPrefix << ": error - paramId: " << iParamId;
        return -1;
    }
    if (iResult != DEVICE_RW_OK)
    {
        qDebug() << pcPrefix << ": NOK - Result: " << iResult;
        return -1;
    }
    qDebug() << pcPrefix << ": ok - paramId: " << iParamId;
    if (!m_pToolParameters)
    {
        return 0;
    }
    ToolIdentification* pIdentification = m_pToolParameters->getItsToolIdentification();
    const std::string sText = sValue.toUtf8().toStdString();
    switch (iParamId)
    {
    case kSerialNumber:
        pIdentification->setSSerialNumber(sText);
        break;
    case kModel:
        pIdentification->setSModel(sText);
        break;
    case kUserComment:
        pIdentification->setSUserComment(sText);
        break;
    case kProductionDate:
    {
        // A text that is no date leaves the kept date as it was.
        const QDate date = QDate::fromString(sValue, "dd/MM/yyyy");
        if (date.isValid())
        {
            pIdentification->getProductionDate().setFromCalendar(date.day(), date.month(), date.year(), 0, 0,
                                                                 0);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

bool CKNestConnection::activateBCR()
{
    WriteToolParameter(kBarcodeReader, "true");
    const bool bActive = ReadToolParameter(kBarcodeReader) == "true";
    qDebug().noquote() << shortFuncInfo("bool CKNestConnection::activateBCR()")
                       << (bActive ? "true" : "false");
    return bActive;
}

Enum_DeviceRwResult CKNestConnection::getIdentifier(std::string& sIdentifier)
{
    CKNestLib* pLib = m_pKNestLib;
    return static_cast<Enum_DeviceRwResult>(pLib != nullptr ? pLib->getIdentifier(sIdentifier)
                                                            : DEVICE_RW_ERROR);
}

QString CKNestConnection::GetApplicationVersion()
{
    const QByteArray prefix(shortFuncInfo("QString CKNestConnection::GetApplicationVersion()"));
    const char* pcPrefix = prefix.constData();
    if (!m_pToolParameters)
    {
        qDebug() << pcPrefix << "ToolParameters not available";
        return QString();
    }
    const ToolIdentification* pIdentification = m_pToolParameters->getItsToolIdentification();
    const QString sVersion = QString("%1.%2.%3")
                                 .arg(pIdentification->getUsApplicationVersion())
                                 .arg(pIdentification->getUsApplicationRevision())
                                 .arg(pIdentification->getUsApplicationBuild());
    qDebug() << pcPrefix << "Application version: " << sVersion;
    return sVersion;
}

namespace
{
// A battery read: one line with the result and the value.
template <typename Call>
Enum_DeviceRwResult batteryRead(CKNestLib* pLib, const char* pcLine, const char* pcValue, uint32_t& uiValue,
                                Call call)
{
    const int iResult = pLib != nullptr ? call(pLib) : DEVICE_RW_ERROR;
    qDebug() << pcLine << iResult << pcValue << uiValue;
    return static_cast<Enum_DeviceRwResult>(iResult);
}
} // namespace

Enum_DeviceRwResult CKNestConnection::getBatteryLevel(uint32_t& uiBatteryLevel)
{
    return batteryRead(m_pKNestLib, "CKNestConnection::getBatteryLevel() : rwResult :", " / uiBatteryLevel",
                       uiBatteryLevel, [&](CKNestLib* p) { return p->getBatteryLevel(uiBatteryLevel); });
}

Enum_DeviceRwResult CKNestConnection::getBatteryVoltage(uint32_t& uiBatteryVoltage)
{
    return batteryRead(
        m_pKNestLib, "CKNestConnection::getBatteryVoltage() : rwResult :", " / uiBatteryVoltage",
        uiBatteryVoltage, [&](CKNestLib* p) { return p->getBatteryVoltage(uiBatteryVoltage); });
}

bool CKNestConnection::isAPIHandled(uint32_t uiApiVersion)
{
    CKNestLib* pLib = m_pKNestLib;
    const bool bHandled = pLib != nullptr && pLib->isAPIHandled(uiApiVersion);
    qDebug() << "CKNestConnection::isAPIHandled() : bResult :" << (bHandled ? "true" : "false");
    return bHandled;
}

int CKNestConnection::sendSetCommunicationSpeed(int iSpeed)
{
    qDebug().nospace() << "CKNestConnection::sendSetCommunicationSpeed(" << iSpeed << ");";
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return 0;
    }
    return endRequest<int>("CKNestConnection::sendSetCommunicationSpeed()",
                           pLib->sendSetComm(ADDRESS_TYPE_TOOL, iSpeed));
}
