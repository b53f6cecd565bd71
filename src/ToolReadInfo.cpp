#include "ToolReadInfo.h"
#include "TransferDockLink.h"

#include "CKNestConnection.h"
#include "Enum_DeviceStatusType.h"
#include "OVikConfigApp.h"
#include "ShortFuncInfo.h"
#include "ToolTransfer.h"
#include "ToolTypeLoader.h"

#include <QDebug>
#include <QSerialPort>

ToolReadInfo::ToolReadInfo(const QString& sPortName, QObject* parent)
    : QObject(parent), m_sPortName(sPortName), m_toolCfg(nullptr)
{
}

ToolReadInfo::~ToolReadInfo()
{
    qDebug() << "ToolReadInfo::~ToolReadInfo()";
}

void ToolReadInfo::start()
{
    emit sg_initConnection();
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no application object";
        end(&ToolReadInfo::sg_portAlreadyUsed);
        return;
    }
    TransferDockLink::afterDockEnded(pApp, this, &ToolReadInfo::openDock);
}

void ToolReadInfo::openDock()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (!TransferDockLink::preparePort(pApp, m_sPortName))
    {
        end(&ToolReadInfo::sg_portAlreadyUsed);
        qDebug() << "ToolReadInfo::start : port is used by another application";
        return;
    }
    TransferDockLink::listenAndConnect(pApp, this, &ToolReadInfo::updateDeviceStatus,
                                       &ToolReadInfo::KNestSerialComFailed);
}

void ToolReadInfo::updateDeviceStatus(int iStatus)
{
    if (m_bEnded)
    {
        // A report after the outcome (the dock's disconnect report once the read failed)
        // that came before the user's deferred delete.
        qDebug().noquote() << "ToolReadInfo::updateDeviceStatus : status" << iStatus
                           << "after the outcome, ignored";
        return;
    }
    m_bToolConnected = TransferDockLink::acceptDeviceStatus(
        iStatus, iStatus == Enum_DEVICE_STATE_TOOL_CONNECT ? getKNestConnection() : nullptr, "ToolReadInfo");
    onCheckToolConnection();
}

void ToolReadInfo::onCheckToolConnection()
{
    const char* prefix = shortFuncInfo(Q_FUNC_INFO);
    const QString sPrefix = QString::fromLatin1(prefix);
    if (m_bEnded)
    {
        // Called directly after the outcome: nothing more is read or said.
        return;
    }
    if (!isToolConnected())
    {
        end(&ToolReadInfo::sg_noToolConnected);
        return;
    }
    CKNestConnection* pConn = getKNestConnection();
    if (pConn == nullptr)
    {
        return;
    }
    const Enum_ToolCfgResult eResult = m_toolCfg.readToolCfg(pConn);
    if (eResult == TOOLCFG_OK)
    {
        if (OVikConfigApp::instance() != nullptr)
        {
            QString sCode;
            const e2p_Tool_Cfg_t* pCfg = m_toolCfg.getToolCfg();
            if (pCfg != nullptr)
            {
                sCode = QString("%1").arg(pCfg->ucToolType, 2, 16, QChar('0')).toUpper();
            }
            else
            {
                qCritical().noquote() << sPrefix + " : pE2pCfg unavailable";
            }
            const QString sType = toolTypeNameFromCode(sCode);
            if (sType.isEmpty())
            {
                // The user is told, rather than the identification ending in silence.
                qWarning().noquote() << sPrefix << " no tool type has the code" << sCode << "on port"
                                     << m_sPortName;
                end(&ToolReadInfo::sg_typeInvalid);
                return;
            }
            // This is the outcome: a report that comes while its user answers it (the main
            // window's choice of entry runs its own event loop) comes after it.
            m_bEnded = true;
            emit sg_toolTypeChanged(sType);
        }
        qDebug().noquote() << sPrefix << " tool connected on port " << m_sPortName;
        end(&ToolReadInfo::sg_transferFinished);
        return;
    }
    qWarning().noquote() << sPrefix << "Read tool configuration failed "
                         << OvikToolCfg::resultToString(eResult);
    if (ToolTransfer::isDockError(eResult))
    {
        // The tool took the boot options and synchronised: it is docked, and its answers
        // to the read failed (busy, lost or spoiled).
        qWarning().noquote() << sPrefix << " the tool on port " << m_sPortName << " did not answer reliably";
        emit sg_failureReason(ToolTransfer::kReasonUnreliableTool);
    }
    else
    {
        qDebug().noquote() << sPrefix << " error " << m_sPortName;
    }
    end(&ToolReadInfo::sg_transferError);
}

void ToolReadInfo::end(void (ToolReadInfo::*pOutcome)())
{
    m_bEnded = true;
    (this->*pOutcome)();
}

void ToolReadInfo::KNestSerialComFailed(QString sCom)
{
    qDebug().noquote() << "ToolReadInfo::KNestSerialComfailed with port " << sCom;
}

bool ToolReadInfo::isToolConnected()
{
    qDebug().noquote() << "ToolReadInfo::isToolConnected : " << (m_bToolConnected ? "true" : "false");
    return m_bToolConnected;
}

CKNestConnection* ToolReadInfo::getKNestConnection()
{
    qDebug() << "ToolReadInfo::getKNestConnection()";
    OVikConfigApp* pApp = OVikConfigApp::instance();
    return pApp != nullptr ? pApp->getKNestConnection() : nullptr;
}

QSerialPort* ToolReadInfo::getSerialPort()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    return pApp != nullptr ? pApp->getSerialPort() : nullptr;
}

QString ToolReadInfo::getSerialNumber()
{
    return m_toolCfg.getToolSerialNumber();
}

QString ToolReadInfo::toolTypeNameFromCode(const QString& sCode)
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr || sCode.isEmpty())
    {
        return QString();
    }
    const ToolTypeLoader* pLoader = pApp->getToolTypeLoader();
    const QString sPath = pLoader->getToolFilePathFromType(sCode.toUpper());
    if (sPath.isEmpty())
    {
        return QString();
    }
    // The loader keys its files by code; the type name is the name that leads to the same file.
    for (const QString& sName : pLoader->getToolTypeNames())
    {
        if (pLoader->getToolFilePath(sName) == sPath)
        {
            return sName;
        }
    }
    return QString();
}
