// The dock connection's parameter requests: the tool's and the device's parameters,
// the checksums, the trigger state and the synchronisation.
#include "CKNestConnection.h"

#include "CKNestLib.h"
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

// The end line of a request in its common form; the result passed on.
template <typename Result> Result ended(const char* pcRequest, int iResult)
{
    if (iResult == 0)
    {
        qDebug().noquote() << pcRequest << ": ok";
    }
    else
    {
        qDebug().noquote() << pcRequest << ": error: " << iResult;
    }
    return static_cast<Result>(iResult);
}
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
    return ended<int>("CKNestConnection::UpdateAllCheckSum()", iResult);
}

void CKNestConnection::ReadToolTriggerStatus()
{
    CKNestLib* pLib = m_pKNestLib;
    const int iResult = pLib != nullptr ? pLib->readToolStatus() : DEVICE_RW_ERROR;
    ended<int>("CKNestConnection::ReadToolTriggerStatus()", iResult);
}

Enum_DeviceRwResult CKNestConnection::readAllDeviceParameters(int iDeviceType, std::string& sText,
                                                              bool bUseCached)
{
    qDebug() << "CKNestConnection::readAllDeviceParameters()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult =
        pLib != nullptr ? pLib->readAllDeviceParameters(iDeviceType, sText, bUseCached) : DEVICE_RW_ERROR;
    return ended<Enum_DeviceRwResult>("CKNestConnection::readAllDeviceParameters()", iResult);
}

Enum_DeviceRwResult CKNestConnection::readDeviceParameter(int iDeviceType, unsigned uiParamId,
                                                          std::string& sText)
{
    qDebug() << "CKNestConnection::readDeviceParameter()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult =
        pLib != nullptr ? pLib->readDeviceParameter(iDeviceType, uiParamId, sText) : DEVICE_RW_ERROR;
    return ended<Enum_DeviceRwResult>("CKNestConnection::readDeviceParameter()", iResult);
}

Enum_DeviceRwResult CKNestConnection::writeAllDeviceParameters(int iDeviceType, std::string& sText)
{
    qDebug() << "CKNestConnection::writeAllDeviceParameters()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult =
        pLib != nullptr ? pLib->writeAllDeviceParameters(iDeviceType, sText, true) : DEVICE_RW_ERROR;
    return ended<Enum_DeviceRwResult>("CKNestConnection::writeAllDeviceParameters()", iResult);
}

Enum_DeviceRwResult CKNestConnection::writeDeviceParameter(int iDeviceType, int iParamId,
                                                           const std::string& sText)
{
    qDebug() << "CKNestConnection::writeDeviceParameter()";
    CKNestLib* pLib = m_pKNestLib;
    const int iResult =
        pLib != nullptr ? pLib->writeDeviceParameter(iDeviceType, iParamId, sText) : DEVICE_RW_ERROR;
    return ended<Enum_DeviceRwResult>("CKNestConnection::writeDeviceParameter()", iResult);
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
    return ended<int>("CKNestConnection::sendInitSynchronisation()",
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
