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

int CKNestConnection::SetTorqueCheck()
{
    qDebug() << "CKNestConnection::SetTorqueCheck() : begin";
    CKNestLib* pLib = m_pKNestLib;
    if (pLib == nullptr)
    {
        return -1;
    }
    const int iResult = pLib->sendTorqueCheck();
    if (iResult == 0)
    {
        qDebug() << "CKNestConnection::SetTorqueCheck() : ok";
        return 0;
    }
    qDebug() << "CKNestConnection::SetTorqueCheck() : error: " << iResult;
    return -1;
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
