#include "ToolTransferWrite.h"
#include "TransferDockLink.h"

#include "CKNestConnection.h"
#include "OVikConfigApp.h"
#include "OvikToolFw.h"
#include "OvikUtils.h"
#include "ShortFuncInfo.h"
#include "ToolCfgBlocks.h"
#include "ToolDatabase.h"
#include "UnfinishedWrites.h"
#include "VerifiedDockWrites.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QThread>

namespace
{
// The five values of a maintenance-alert write, in the order the maintenance page sends them.
constexpr int MAINTENANCE_VALUE_COUNT = 5;
} // namespace

ToolTransferWrite::ToolTransferWrite(const QString& sToolIdentifier, const QString& sPortName,
                                     const QString& sLastPortName, QObject* parent)
    : ToolTransfer(sToolIdentifier, sPortName, sLastPortName, parent)
{
    TransferWriteStateMachine* pMachine = &m_writeMachine;
    // Outward relays first, so that the page learns each outcome before the end handling runs.
    connect(pMachine, &TransferWriteStateMachine::sg_entering_toolNotConnectedState, this,
            &ToolTransferWrite::sg_noToolConnected);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_portAlreadyUsedState, this,
            &ToolTransferWrite::sg_portAlreadyUsed);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkTypeErrorState, this,
            &ToolTransferWrite::sg_typeInvalid);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkErrorState, this,
            &ToolTransferWrite::sg_toolIncompatible);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkToolSerialNumberWarningState, this,
            &ToolTransferWrite::sg_toolSerialNumberIncompatible);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_transferNOKState, this,
            &ToolTransferWrite::sg_transferError);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_finalState, this,
            &ToolTransferWrite::sg_finalState);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_transferOKState, this,
            &ToolTransferWrite::sg_transferFinished);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_startTransferState, this,
            &ToolTransferWrite::sg_startTransferWrite);

    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkTypeState, this,
            &ToolTransferWrite::onCheckToolType);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkState, this,
            &ToolTransferWrite::onCheckToolCompatibility);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkToolSerialNumberState, this,
            &ToolTransferWrite::onCheckToolSerialNumber);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_startTransferState, this,
            &ToolTransferWrite::onTransferBegin);

    connect(pMachine, &TransferWriteStateMachine::sg_entering_toolNotConnectedState, this,
            &ToolTransferWrite::postTransferEnded);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_portAlreadyUsedState, this,
            &ToolTransferWrite::postTransferEnded);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkTypeErrorState, this,
            &ToolTransferWrite::postTransferEnded);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_checkErrorState, this,
            &ToolTransferWrite::postTransferEnded);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_transferNOKState, this,
            &ToolTransferWrite::postTransferEnded);
    connect(pMachine, &TransferWriteStateMachine::sg_entering_transferOKState, this,
            &ToolTransferWrite::postTransferEnded);

    connect(pMachine, &QStateMachine::started, this, &ToolTransferWrite::onTransferReady);
}

ToolTransferWrite::~ToolTransferWrite()
{
    qDebug() << "ToolTransferWrite::~ToolTransferWrite()";
    // Ended before its outcome (the program closing): a mark of its own with no block sent
    // would stand for a Write that never wrote.
    if (m_bListed && !m_bBlockSent && !m_bListedBefore)
    {
        UnfinishedWrites::endInBackground(m_sListedSerialNumber);
    }
}

void ToolTransferWrite::setTransferType(Enum_TransferType eTransfertType, QVariant value)
{
    m_eTransferType = eTransfertType;
    m_value = value;
}

void ToolTransferWrite::onRunTask()
{
    if (QThread::currentThread() == nullptr)
    {
        qCritical() << "ToolTransferWrite::runTask() : currentThread is null.";
        return;
    }
    onStartWriting(m_sToolIdentifier, m_sPortName);
}

ToolTransferWrite::Enum_LoadResult ToolTransferWrite::loadToolDocument(QString& sBlob)
{
    sBlob.clear();
    if (m_sToolIdentifier.isEmpty())
    {
        return LOAD_NO_IDENTIFIER;
    }
    ToolDatabase* pToolDBInstance = ToolDatabase::Instance();
    if (pToolDBInstance == nullptr)
    {
        return LOAD_NO_DATABASE;
    }
    sBlob = pToolDBInstance->getToolBlob(m_sToolIdentifier);
    QDomDocument doc("Tool_Configuration_Doc");
    // A text that does not parse leaves no element, which the load below refuses.
    doc.setContent(sBlob);
    const QDomElement configuration = doc.firstChildElement("Configuration");
    return m_tool.unserialize(configuration) ? LOAD_OK : LOAD_BAD_DOCUMENT;
}

bool ToolTransferWrite::loadToolDocumentForFile(const char* pcSignature, QString& sBlob)
{
    const Enum_LoadResult eResult = loadToolDocument(sBlob);
    m_eLastLoad = eResult;
    if (eResult == LOAD_OK)
    {
        return true;
    }
    emit sg_taskFinished();
    const char* pcText = eResult == LOAD_NO_IDENTIFIER ? "  sToolIdentifier is empty"
                         : eResult == LOAD_NO_DATABASE ? "  pToolDBInstance is NULL"
                                                       : " can't load tool";
    qDebug() << shortFuncInfo(pcSignature) << pcText;
    // No entry selected, or one that does not load, is the entry's state, which the
    // caller's box says; no database is the program's fault.
    if (eResult == LOAD_NO_DATABASE)
    {
        reportAssert("false", __FILE__, __LINE__);
    }
    return false;
}

QString ToolTransferWrite::toolDocumentText()
{
    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    m_tool.serialize(root, doc);
    return doc.toString(1);
}

void ToolTransferWrite::onStartWriting(const QString& sToolIdentifier, const QString& sPortName)
{
    m_writeMachine.stop();
    if (sToolIdentifier.isEmpty() || sPortName.isEmpty())
    {
        refuseStart("ToolTransferWrite::onStartWriting : sToolIdentifier is empty");
        return;
    }
    QString sBlob;
    const Enum_LoadResult eResult = loadToolDocument(sBlob);
    if (eResult == LOAD_NO_DATABASE)
    {
        refuseStart("ToolTransferWrite::onStartWriting : pToolDBInstance is NULL");
        return;
    }
    if (eResult != LOAD_OK)
    {
        // An entry gone from the database, or a document that does not read, is the
        // entry's state, not the program's fault: the outcome says so, not the dock.
        qWarning() << "ToolTransferWrite::onStartWriting : can't load tool";
        emit sg_failureReason(kReasonEntryNotLoaded, {sToolIdentifier});
        m_bStartRefused = true;
        m_writeMachine.start();
        return;
    }
    m_bStartRefused = false;
    m_sExpectedSerialNumber = m_tool.Tool_serial_number;
    m_writeMachine.start();
}

void ToolTransferWrite::refuseStart(const char* pcReason)
{
    qWarning() << pcReason;
    reportAssert("false", __FILE__, __LINE__);
    // The final state emits sg_finalState once the failed state has ended the task.
    m_bStartRefused = true;
    m_writeMachine.start();
}

void ToolTransferWrite::onTransferReady()
{
    if (m_bStartRefused)
    {
        postEvent(WRITE_EVENT_TRANSFER_NOK);
        return;
    }
    emit sg_initConnection();
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp == nullptr)
    {
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    TransferDockLink::afterDockEnded(pApp, this, &ToolTransferWrite::openDock);
}

void ToolTransferWrite::openDock()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (!TransferDockLink::preparePort(pApp, m_sPortName))
    {
        postEvent(WRITE_EVENT_PORT_ALREADY_USED);
        return;
    }
    qDebug() << "ToolTransferWrite::createKNestConnection"
             << "com port :" << m_sPortName << static_cast<QObject*>(this);
    TransferDockLink::listenAndConnect(pApp, this, &ToolTransferWrite::updateDeviceStatus,
                                       &ToolTransferWrite::KNestSerialComFailed);
}

void ToolTransferWrite::updateDeviceStatus(int iStatus)
{
    ToolTransfer::updateDeviceStatus(iStatus);
    onCheckToolConnection();
}

void ToolTransferWrite::KNestSerialComFailed(QString sCom)
{
    qWarning() << "ToolTransferWrite::KNestSerialComfailed with port " << sCom;
    postEvent(WRITE_EVENT_NO_TOOL);
}

void ToolTransferWrite::onCheckToolConnection()
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    if (!isToolConnected())
    {
        postEvent(WRITE_EVENT_NO_TOOL);
        return;
    }
    CKNestConnection* pConnection = getKNestConnection();
    if (pConnection == nullptr)
    {
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    m_bTransferOk = true;
    int iResult = m_toolFw.readToolVersion(pConnection);
    if (iResult != TOOLFW_OK)
    {
        qWarning() << prefix.constData() << "Read tool Firmware failed (BANK 0) "
                   << OvikToolFw::resultToString(static_cast<Enum_ToolFwResult>(iResult));
        m_bTransferOk = false;
    }
    else
    {
        const QString sFirmwareVersion = m_toolFw.getFirmwareVersion();
        m_toolCfg.setFirmwareMajorVersion(OvikToolFw::firmwareMajorVersion(sFirmwareVersion));
        // The extended configuration is read too, so that a full write keeps the bytes
        // of it that the document does not hold.
        iResult = m_toolCfg.readToolCfg(pConnection);
        if (iResult == TOOLCFG_OK)
        {
            startMark();
            iResult = m_toolCfg.readToolExtCfg(pConnection);
        }
        if (iResult == TOOLCFG_OK)
        {
            iResult = m_toolCfg.readApplicationZone(pConnection);
        }
        if (iResult != TOOLCFG_OK)
        {
            qWarning() << prefix.constData() << "Read tool configuration failed "
                       << OvikToolCfg::resultToString(static_cast<Enum_ToolCfgResult>(iResult));
            m_bTransferOk = false;
        }
        else
        {
            // Before the document's values go into the image.
            m_sHeldBefore = heldFingerprint();
            m_tool.Tool_serial_number = m_toolCfg.getToolSerialNumber();
            m_tool.Tool_firmware_version = sFirmwareVersion;
            m_tool.Tool_platform_revision = m_toolFw.getHardwareCode();
            qDebug() << prefix.constData() << " tool connected on port " << m_sPortName;
            postEvent(WRITE_EVENT_TOOL_CONNECTED);
            return;
        }
    }
    // The tool took the boot options and synchronised: it is docked. A dock error from here
    // on, at the first request as at a later one, is its answers failing (busy, lost or
    // spoiled), not an empty dock.
    if (isDockError(iResult))
    {
        failUnreliable(prefix);
        return;
    }
    qWarning() << prefix.constData() << "transfert NOK";
    postEvent(WRITE_EVENT_TRANSFER_NOK);
}

void ToolTransferWrite::failUnreliable(const QByteArray& prefix)
{
    qWarning() << prefix.constData() << " the tool on port " << m_sPortName << " did not answer reliably";
    emit sg_failureReason(kReasonUnreliableTool);
    postEvent(WRITE_EVENT_TRANSFER_NOK);
}

void ToolTransferWrite::onCheckToolType()
{
    if (isToolTypeValid())
    {
        qDebug() << "ToolTransferWrite::onCheckToolType : tool valid ";
        postEvent(WRITE_EVENT_TYPE_OK);
        return;
    }
    qDebug() << "ToolTransferWrite::onCheckToolType : tool not valid ";
    postEvent(WRITE_EVENT_TYPE_NOK);
}

void ToolTransferWrite::onCheckToolCompatibility()
{
    if (isToolCompatible())
    {
        qDebug() << "ToolTransferWrite::onCheckToolCompatibility : tool compatible ";
        postEvent(WRITE_EVENT_TOOL_COMPATIBLE);
        return;
    }
    qDebug() << "ToolTransferWrite::onCheckToolCompatibility : tool incompatible ";
    postEvent(WRITE_EVENT_TOOL_INCOMPATIBLE);
}

void ToolTransferWrite::onCheckToolSerialNumber()
{
    if (isToolSerialNumberValid())
    {
        qDebug() << "ToolTransferWrite::onCheckToolSerialNumber : tool serial number compatible ";
        postEvent(WRITE_EVENT_SERIAL_NUMBER_OK);
        return;
    }
    // A warning only: the write goes on through the warning state.
    qDebug() << "ToolTransferWrite::onCheckToolSerialNumber : tool serial number incompatible ";
    postEvent(WRITE_EVENT_SERIAL_NUMBER_NOK);
    postEvent(WRITE_EVENT_SERIAL_NUMBER_ACCEPTED);
}

void ToolTransferWrite::onTransferBegin()
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    if (getKNestConnection() == nullptr)
    {
        qCritical() << prefix.constData() << "KNestConnection is null.";
        reportAssert("false", __FILE__, __LINE__);
        return;
    }
    if (doTransfer())
    {
        if (m_eTransferType == TRANSFER_FULL)
        {
            // The entry handed back holds what the tool now holds, as a Read of it would give
            // it: each value the Write sent otherwise than stored. The counters were not read.
            const quint32 uiCounter = m_tool.Tool_Counter;
            const quint32 uiTotalCounter = m_tool.Tool_Total_Counter;
            QStringList zoneKept;
            imageToDocument(m_toolCfg, m_tool, zoneKept);
            m_tool.Tool_Counter = uiCounter;
            m_tool.Tool_Total_Counter = uiTotalCounter;
        }
        m_bSucceeded = true;
        qDebug() << "ToolTransferWrite::onTransferBegin : OK";
        emit sg_toolBlobUpdated(toolDocumentText());
        postEvent(WRITE_EVENT_TRANSFER_OK);
        return;
    }
    qWarning() << "ToolTransferWrite::onTransferBegin : NOK";
    postEvent(WRITE_EVENT_TRANSFER_NOK);
}

bool ToolTransferWrite::doTransfer()
{
    qDebug() << "ToolTransferWrite::doTransfer";
    // A partial write sends a few fields and then checksums computed from the image: the
    // image must then hold what the tool holds, or the tool's checksums would cover values
    // it never received. Only the writes of the whole image take the document's values.
    if (!isPartialTransfer())
    {
        updateToolCfgFromData();
    }
    CKNestConnection* pConnection = getKNestConnection();
    if (pConnection == nullptr)
    {
        return m_bTransferOk;
    }
    if (m_eTransferType != TRANSFER_FULL && !isPartialTransfer())
    {
        // Nothing to write.
        return true;
    }
    m_bTransferOk = true;
    if (!listAsUnfinished())
    {
        m_bTransferOk = false;
        return false;
    }
    VerifiedDockWrites dock(pConnection);
    switch (m_eTransferType)
    {
    case TRANSFER_FULL:
        doTransferFull(&dock);
        break;
    case TRANSFER_COMMENT:
        doTransferComment(&dock);
        break;
    case TRANSFER_RESET_SUB_COUNTER:
        doTransferResetSubCounter(&dock);
        break;
    default:
        doTransferMaintenanceAlert(&dock);
        break;
    }
    if (m_bTransferOk)
    {
        // Done only when the tool holds what it accepted: a write that reached another
        // address, or none, fails here.
        const Enum_ToolCfgResult eVerified = dock.verify();
        if (eVerified != TOOLCFG_OK)
        {
            stepFailed(shortFuncInfo(Q_FUNC_INFO), "Verification of the written bytes failed ", eVerified);
        }
    }
    m_bBlockSent = dock.sentAny();
    if (!m_bTransferOk)
    {
        const char* pcReason = reasonAfterWrites(dock);
        if (pcReason != nullptr)
        {
            emit sg_failureReason(pcReason);
        }
    }
    return m_bTransferOk;
}

void ToolTransferWrite::startMark()
{
    if (m_bMarkStarted || (m_eTransferType != TRANSFER_FULL && !isPartialTransfer()))
    {
        return;
    }
    const QString sSerialNumber = m_toolCfg.getToolSerialNumber();
    m_bMarkStarted = true;
    m_sListedSerialNumber = sSerialNumber;
    m_bListedBefore = UnfinishedWrites::isListed(sSerialNumber);
    if (m_bListedBefore && isPartialTransfer())
    {
        // Refused before it writes.
        return;
    }
    m_markStored = UnfinishedWrites::beginInBackground(sSerialNumber);
    m_bListed = true;
}

bool ToolTransferWrite::listAsUnfinished()
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    const QString sSerialNumber = m_toolCfg.getToolSerialNumber();
    if (m_bMarkStarted && sSerialNumber != m_sListedSerialNumber)
    {
        // Another tool answered the reads since: its own mark, not the first one's.
        if (m_bListed && !m_bListedBefore)
        {
            UnfinishedWrites::endInBackground(m_sListedSerialNumber);
        }
        m_bMarkStarted = false;
        m_bListed = false;
        m_bHeldNoted = false;
        m_markStored = std::shared_future<bool>();
    }
    startMark();
    if (m_bListedBefore && isPartialTransfer())
    {
        // The tool may hold part of an earlier whole Write: only a whole Write that ends
        // well makes it sound again, and a few fields written now would be taken for that.
        qWarning() << prefix.constData() << "the last Write to the tool" << sSerialNumber
                   << "did not finish; a partial Write is refused";
        emit sg_failureReason(kReasonWholeWriteFirst);
        return false;
    }
    if (!m_markStored.valid() || !m_markStored.get())
    {
        // A Write cut off from here on could not be told apart at the next Read.
        qWarning() << prefix.constData() << "the Write cannot be noted in" << UnfinishedWrites::filePath()
                   << "; refused";
        emit sg_failureReason(kReasonMarkNotStored,
                              {QDir::toNativeSeparators(QDir::cleanPath(UnfinishedWrites::folderPath()))});
        return false;
    }
    noteHeldBefore();
    return true;
}

void ToolTransferWrite::noteHeldBefore()
{
    // A partial Write may change blocks the fingerprint does not cover; a tool listed
    // already keeps the note of the first Write that did not end.
    if (m_bHeldNoted || !m_bListed || m_bListedBefore || isPartialTransfer() || m_sHeldBefore.isEmpty())
    {
        return;
    }
    m_bHeldNoted = true;
    UnfinishedWrites::noteHeldBeforeInBackground(m_sListedSerialNumber, m_sHeldBefore);
}

const char* ToolTransferWrite::reasonAfterWrites(const VerifiedDockWrites& dock) const
{
    using namespace ToolCfgMap;
    // What the tool holds, as far as its answers tell: its configuration block is the new
    // one once every byte of it was accepted.
    if (m_eTransferType == TRANSFER_FULL && dock.acceptedAll(address(TOOL_CFG), TOOL_CFG_SIZE))
    {
        if (!dock.sentAny(address(APPLICATION_ZONE), APPLICATION_ZONE_SIZE))
        {
            return kReasonConfigurationOnly;
        }
        if (!dock.acceptedAll(address(APPLICATION_ZONE), APPLICATION_ZONE_SIZE))
        {
            // One request, which may have stopped at its selection or after part of its
            // bytes: the tool may hold the old zone, or new bytes under the old checksum
            // (which lies in the zone's last bytes).
            return kReasonZoneCut;
        }
    }
    return isDockError(m_eFailure) ? kReasonUnreliableTool : nullptr;
}

bool ToolTransferWrite::isPartialTransfer() const
{
    return m_eTransferType == TRANSFER_COMMENT || m_eTransferType == TRANSFER_RESET_SUB_COUNTER ||
           m_eTransferType == TRANSFER_MAINTENANCE_ALERT;
}

void ToolTransferWrite::stepFailed(const char* pcPrefix, const char* pcText, Enum_ToolCfgResult eResult)
{
    m_bTransferOk = false;
    m_eFailure = eResult;
    qWarning() << pcPrefix << pcText << OvikToolCfg::resultToString(eResult);
}

void ToolTransferWrite::doTransferFull(IKNestConnection* pDock)
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    Enum_ToolCfgResult eResult = m_toolCfg.writeToolCfg(pDock);
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Write tool configuration failed ", eResult);
        return;
    }
    eResult = m_toolCfg.writeToolExtCfg(pDock);
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Write tool extended configuration failed ", eResult);
        return;
    }
    eResult = m_toolCfg.writeApplicationZone(pDock);
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Write Application Zone failed ", eResult);
    }
}

void ToolTransferWrite::doTransferComment(IKNestConnection* pDock)
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    // A shorter comment is padded with zero bytes by the image's write.
    const Enum_ToolCfgResult eResult = m_toolCfg.writeComment(pDock, m_value.toByteArray());
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Write Comment failed ", eResult);
    }
}

void ToolTransferWrite::doTransferResetSubCounter(IKNestConnection* pDock)
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    const Enum_ToolCfgResult eResult = m_toolCfg.resetSubCounter(pDock, m_value.toUInt());
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Reset counter failed ", eResult);
    }
}

void ToolTransferWrite::doTransferMaintenanceAlert(IKNestConnection* pDock)
{
    const QByteArray prefix = shortFuncInfo(Q_FUNC_INFO);
    const QVariantList values = m_value.toList();
    if (values.size() < MAINTENANCE_VALUE_COUNT)
    {
        // Nothing is written from an incomplete request.
        m_bTransferOk = false;
        qWarning() << prefix.constData() << "maintenance alert needs" << MAINTENANCE_VALUE_COUNT
                   << "values, got" << values.size();
        return;
    }
    const bool bAlertActive = values.at(0).toBool();
    const bool bDateEnabled = values.at(1).toBool();
    const QByteArray date = OvikUtils::dateToBcd(values.at(2).toDate());
    const bool bCounterEnabled = values.at(3).toBool();
    const quint32 uiCounter = values.at(4).toUInt();

    Enum_ToolCfgResult eResult = m_toolCfg.writeMaintenanceAlert(pDock, bAlertActive);
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Write Maintenance Alert failed ", eResult);
        return;
    }
    eResult = m_toolCfg.writeMaintenanceDate(pDock, bDateEnabled, date);
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Write Maintenance Date failed ", eResult);
        return;
    }
    eResult = m_toolCfg.writeMaintenanceCounter(pDock, bCounterEnabled, uiCounter);
    if (eResult != TOOLCFG_OK)
    {
        stepFailed(prefix.constData(), "Write Maintenance Counter failed ", eResult);
    }
}

void ToolTransferWrite::postTransferEnded()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    // The outcome is shown. The tool stays listed unless it holds what this Write sent
    // (a partial Write is refused while an earlier mark stands), or unless nothing of
    // this Write went to it and the mark is its own.
    if (m_bListed && (m_bSucceeded || (!m_bBlockSent && !m_bListedBefore)))
    {
        // Stored once the outcome is drawn; any later use of the list waits for it.
        UnfinishedWrites::endInBackground(m_sListedSerialNumber);
    }
    m_bListed = false;
    // The outcome is shown already: the connection ends without holding the window.
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp != nullptr)
    {
        pApp->endKNestConnection();
    }
    postEvent(WRITE_EVENT_TRANSFER_ENDED);
    emit sg_taskFinished();
}

void ToolTransferWrite::postEvent(Enum_TransferWriteEvent eEvent)
{
    // A stopped machine would neither take nor free the event.
    if (!m_writeMachine.isRunning())
    {
        qDebug() << shortFuncInfo(Q_FUNC_INFO) << "machine not running, event dropped:" << eEvent;
        return;
    }
    m_writeMachine.postEvent(new OvikTransfertWriteEvent(eEvent));
}
