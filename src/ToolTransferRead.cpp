/*
 * Drives one read of a docked tool as a chain of events: each state the machine enters calls one
 * step here, and the step posts the event that moves the machine on. The stored entry is loaded
 * into m_tool before the machine starts, then the dock's status report triggers the reading of
 * firmware and memory into the image. Checks judge that image, and onTransferBegin converts it
 * into m_tool and emits the XML. Steps share m_tool, m_toolCfg and a few flags, so a flag has to
 * be set before the event that leads to its reader. Refusals and failures also go through the
 * machine, which gives them the same ending.
 */
#include "ToolTransferRead.h"
#include "TransferDockLink.h"

#include "CKNestConnection.h"
#include "OVikConfigApp.h"
#include "ShortFuncInfo.h"
#include "ToolDatabase.h"
#include "UnfinishedWrites.h"
#include "Utils.h"

#include <QDebug>
#include <QDomDocument>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <iterator>

// Slots of one signal run in the order they were connected. A page therefore hears of a state
// before the step of that state posts its verdict or, in an end state, closes the connection.
ToolTransferRead::ToolTransferRead(const QString& sToolIdentifier, const QString& sPortName,
                                   const QString& sLastPortName, QObject* parent)
    : ToolTransfer(sToolIdentifier, sPortName, sLastPortName, parent)
{
    using M = TransferReadStateMachine;
    using T = ToolTransferRead;
    // Relays first: each is emitted before the step of the same state runs.
    connect(&m_machine, &M::sg_entering_toolNotConnectedState, this, &T::sg_noToolConnected);
    connect(&m_machine, &M::sg_entering_portAlreadyUsedState, this, &T::sg_portAlreadyUsed);
    connect(&m_machine, &M::sg_entering_checkTypeErrorState, this, &T::sg_typeInvalid);
    connect(&m_machine, &M::sg_entering_checkTableErrorState, this, &T::sg_toolConfigurationCorrupted);
    connect(&m_machine, &M::sg_entering_checkIdentifierWarningState, this, &T::sg_toolIdentifierIncompatible);
    connect(&m_machine, &M::sg_entering_checkErrorState, this, &T::sg_toolIncompatible);
    connect(&m_machine, &M::sg_entering_checkToolSerialNumberWarningState, this,
            &T::sg_toolSerialNumberIncompatible);
    connect(&m_machine, &M::sg_entering_transferNOKState, this, &T::sg_transferError);
    connect(&m_machine, &M::sg_entering_finalState, this, &T::sg_finalState);
    connect(&m_machine, &M::sg_entering_transferOKState, this, &T::sg_transferFinished);
    connect(&m_machine, &M::sg_entering_startTransferState, this, &T::sg_startTransferRead);

    connect(&m_machine, &M::sg_entering_checkTypeState, this, &T::onCheckToolType);
    connect(&m_machine, &M::sg_entering_checkTableState, this, &T::onCheckToolTable);
    connect(&m_machine, &M::sg_entering_checkIdentifierState, this, &T::onCheckToolIdentifier);
    connect(&m_machine, &M::sg_entering_checkIdentifierWarningState, this, &T::onCheckToolIdentifier);
    connect(&m_machine, &M::sg_entering_checkState, this, &T::onCheckToolCompatibility);
    connect(&m_machine, &M::sg_entering_checkToolSerialNumberState, this, &T::onCheckToolSerialNumber);
    connect(&m_machine, &M::sg_entering_startTransferState, this, &T::onTransferBegin);
    // The seven states that end a read. The two warning states are left out because the read
    // continues from them; adding one would close the dock connection in the middle of the checks.
    for (auto endState :
         {&M::sg_entering_toolNotConnectedState, &M::sg_entering_portAlreadyUsedState,
          &M::sg_entering_checkTypeErrorState, &M::sg_entering_checkTableErrorState,
          &M::sg_entering_checkErrorState, &M::sg_entering_transferNOKState, &M::sg_entering_transferOKState})
    {
        connect(&m_machine, endState, this, &T::postTransferEnded);
    }
    // Nothing may be posted before this signal, since postEvent drops events while the machine is
    // not running. That makes onTransferReady the earliest step able to post.
    connect(&m_machine, &QStateMachine::started, this, &T::onTransferReady);
}

ToolTransferRead::~ToolTransferRead()
{
    qDebug() << "ToolTransferRead::~ToolTransferRead()";
}

void ToolTransferRead::postEvent(const Enum_TransferReadEvent& value)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << static_cast<int>(value);
    if (!m_machine.isRunning())
    {
        // The machine would refuse the event and leave it to nobody.
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << ": the machine is not running, event dropped";
        return;
    }
    // The machine takes ownership of the event and deletes it after handling. It only queues it
    // here, so the rest of the calling step still runs in the present state, and several events
    // posted by one step are handled in their order.
    m_machine.postEvent(new OvikTransfertReadEvent(value), QStateMachine::NormalPriority);
}

void ToolTransferRead::onRunTask()
{
    runTask();
}

void ToolTransferRead::runTask()
{
    if (QThread::currentThread() == nullptr)
    {
        qCritical() << "ToolTransferRead::runTask() : currentThread is null.";
        return;
    }
    onStartReading(m_sToolIdentifier, m_sPortName);
}

void ToolTransferRead::abortStart(const char* pcReason)
{
    qDebug() << pcReason;
    reportAssert("false", "../src/tooltransferread", __LINE__);
    // The final state emits sg_finalState once the failed state has ended the task.
    m_bStartRefused = true;
    // The failure cannot be posted from here, as the machine is not running yet. The flag set
    // above carries it to onTransferReady, which posts it as soon as the machine has started.
    m_machine.start();
}

void ToolTransferRead::onStartReading(const QString& sToolIdentifier, const QString& sPortName)
{
    if (sToolIdentifier.isEmpty() || sPortName.isEmpty())
    {
        abortStart("ToolTransferRead::onStartReading : sToolIdentifier is empty");
        return;
    }
    ToolDatabase* pToolDBInstance = ToolDatabase::Instance();
    if (pToolDBInstance == nullptr)
    {
        abortStart("ToolTransferRead::onStartReading : pToolDBInstance is NULL");
        return;
    }
    QDomDocument document("Tool_Configuration_Doc");
    document.setContent(pToolDBInstance->getToolBlob(sToolIdentifier));
    // Must be the same element name that onTransferBegin gives the document it hands out, or a
    // stored read could not be loaded the next time.
    const QDomElement element = document.firstChildElement("Configuration");
    if (!m_tool.unserialize(element))
    {
        abortStart("ToolTransferRead::onStartReading : can't load tool");
        return;
    }
    // Taken now because onCheckToolConnection later overwrites m_tool.Tool_serial_number with the
    // docked tool's number. Read after that, the serial number check would compare the tool with
    // itself.
    m_sExpectedSerialNumber = m_tool.Tool_serial_number;
    // Also has to precede the dock reading: the serial number, firmware version and platform
    // revision written into m_tool there would make a blank entry differ from its defaults.
    m_bEntryBlank = holdsOnlyDefaults(m_tool);
    m_machine.start();
}

// Builds a fresh document of the same type and compares the XML texts of both. Whatever serialize
// writes takes part, so a new field is covered once it is serialized, and one differing value is
// enough to make the entry count as filled.
bool ToolTransferRead::holdsOnlyDefaults(OvikTool& stored)
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    // Without the type's file there are no defaults to compare with. The answer is then false, the
    // cautious side: the entry is treated as having content of its own, which an unfinished
    // Write's remains may not replace.
    if (pApp == nullptr || pApp->getToolTypeLoader() == nullptr ||
        !QFileInfo::exists(pApp->getToolTypeLoader()->getToolFilePath(stored.Tool_type)))
    {
        return false;
    }
    OvikTool blank;
    blank.initDefault(stored.Tool_type);
    // The identifier and modification date belong to the entry and not to its type's defaults, so
    // they are made equal and cannot decide the comparison.
    blank.Tool_identifier = stored.Tool_identifier;
    blank.Last_modification = stored.Last_modification;
    const auto text = [](OvikTool& tool)
    {
        QDomDocument document("Tool_Configuration_Doc");
        QDomElement element = document.createElement("Configuration");
        document.appendChild(element);
        tool.serialize(element, document);
        return document.toString(1);
    };
    return text(blank) == text(stored);
}

void ToolTransferRead::onTransferReady()
{
    // A refused start ends here, before the dock or the port is touched.
    if (m_bStartRefused)
    {
        postEvent(READ_EVENT_TRANSFER_NOK);
        return;
    }
    emit sg_initConnection();
    // The rest of the opening is handed over as a callback, because an earlier connection may
    // still be ending; openDock runs only once that is over.
    TransferDockLink::afterDockEnded(OVikConfigApp::instance(), this, &ToolTransferRead::openDock);
}

void ToolTransferRead::openDock()
{
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (!TransferDockLink::preparePort(pApp, m_sPortName))
    {
        postEvent(READ_EVENT_PORT_ALREADY_USED);
        qDebug() << "ToolTransferRead::onTransferReady : port is used by another application";
        return;
    }
    qDebug() << "ToolTransferRead::createKNestConnection"
             << "com port :" << m_sPortName << static_cast<QObject*>(pApp->getKNestConnection());
    // Returns without a result for the read. From here the dock drives it: a status report arrives
    // in updateDeviceStatus, a port that fails in KNestSerialComFailed.
    TransferDockLink::listenAndConnect(pApp, this, &ToolTransferRead::updateDeviceStatus,
                                       &ToolTransferRead::KNestSerialComFailed);
}

// Hides the base's method, which is not virtual, so a call through a ToolTransfer pointer would
// skip the reading. The base runs first because it handles the connect that onCheckToolConnection
// then asks about. Each report starts the reading again, even when the machine is already further
// on.
void ToolTransferRead::updateDeviceStatus(int iStatus)
{
    ToolTransfer::updateDeviceStatus(iStatus);
    onCheckToolConnection();
}

// Reads the tool in one go: firmware version, configuration block, then the blocks this firmware
// has. The first failure stops the reading and posts one failed event; only a complete reading
// updates m_tool and posts the connected event.
void ToolTransferRead::onCheckToolConnection()
{
    const QString sPrefix = QString::fromLatin1(shortFuncInfo(Q_FUNC_INFO));
    if (!isToolConnected())
    {
        qDebug().noquote() << "ToolTransferRead::onCheckToolConnection : no tool connected on port " +
                                  m_sPortName;
        postEvent(READ_EVENT_NO_TOOL);
        return;
    }
    CKNestConnection* pConn = getKNestConnection();
    if (pConn == nullptr)
    {
        return;
    }
    // Set afresh for each reading and cleared by any failure below. onTransferBegin looks at it
    // again, since a repeated status report can change it after the checks have begun.
    m_bTransferOk = true;
    qDebug() << "ToolTransferRead::onTransferBegin : begin read ";

    int iResult = m_toolFw.readToolVersion(pConn);
    if (iResult != TOOLFW_OK)
    {
        qWarning().noquote() << sPrefix << "Read tool Firmware failed (BANK 0) "
                             << OvikToolFw::resultToString(static_cast<Enum_ToolFwResult>(iResult));
        m_bTransferOk = false;
    }
    else
    {
        emit sg_toolVersionRead(m_toolFw.getFirmwareVersion());
        // The image needs the major version before its blocks are read: the conditions of the
        // steps below ask the image for it, not the firmware reader.
        m_toolCfg.setFirmwareMajorVersion(m_toolFw.getFirmwareMajorVersion());
        iResult = m_toolCfg.readToolCfg(pConn);
        if (iResult != TOOLCFG_OK)
        {
            qWarning().noquote() << sPrefix << "Read tool configuration failed "
                                 << OvikToolCfg::resultToString(static_cast<Enum_ToolCfgResult>(iResult));
            m_bTransferOk = false;
        }
    }

    // iResult may still hold a firmware result here. The test relies on no failure code of that
    // set having the value of TOOLCFG_OK; otherwise the steps would run after a failed version
    // read.
    if (iResult == TOOLCFG_OK)
    {
        const bool bExtended = Utils::compareVersion("2.0.2.0", m_toolFw.getFirmwareVersion()) >= 0;
        struct Step
        {
            // A plain function pointer, so a condition can capture nothing and must decide from
            // its two arguments alone.
            bool (*pApplies)(bool bExtended, const OvikToolCfg& cfg);
            Enum_ToolCfgResult (OvikToolCfg::*pRead)(IKNestConnection*);
            const char* pcFailure;
        };
        const auto longLayout = [](bool, const OvikToolCfg& cfg)
        { return cfg.getFirmwareMajorVersion() > 2; };
        // Read from top to bottom. The results are read for every firmware, the last three blocks
        // only above major version 2: version 2 stops after the results, version 3 goes on to both
        // counters and the application zone.
        const Step steps[] = {
            {[](bool bExt, const OvikToolCfg&) { return bExt; }, &OvikToolCfg::readToolExtCfg,
             "Read tool extended configuration failed "},
            {[](bool, const OvikToolCfg&) { return true; }, &OvikToolCfg::readToolResults,
             "Read tool results failed "},
            {longLayout, &OvikToolCfg::readToolTotalCounter, "Read total counter failed "},
            {longLayout, &OvikToolCfg::readToolFasteningCounter, "Read tool fastening counter failed "},
            {longLayout, &OvikToolCfg::readApplicationZone, "Read application zone failed "},
        };
        // A skipped step leaves iResult as it was, at TOOLCFG_OK. A failed one leaves its code
        // there, which the test after the loop uses to pick the outcome.
        for (const Step& step : steps)
        {
            if (!step.pApplies(bExtended, m_toolCfg))
            {
                continue;
            }
            iResult = (m_toolCfg.*step.pRead)(pConn);
            if (iResult != TOOLCFG_OK)
            {
                qWarning().noquote() << sPrefix << step.pcFailure
                                     << OvikToolCfg::resultToString(static_cast<Enum_ToolCfgResult>(iResult));
                m_bTransferOk = false;
                break;
            }
        }
    }

    if (iResult != TOOLCFG_OK)
    {
        // The tool took the boot options and synchronised: it is docked. A dock error from
        // here on, at the first request as at a later one, is its answers failing (busy,
        // lost or spoiled), not an empty dock.
        if (isDockError(iResult))
        {
            qWarning().noquote() << sPrefix << " the tool on port " << m_sPortName << " did not answer reliably";
            emit sg_failureReason(kReasonUnreliableTool);
        }
        postEvent(READ_EVENT_TRANSFER_NOK);
        qDebug().noquote() << " sg_wifiCardEnabled : "
                           << "false";
        emit sg_wifiCardEnabled(false);
        return;
    }

    // From here m_tool carries the docked tool's serial number, and the later look-ups in
    // UnfinishedWrites depend on that: they ask about this tool, not about the one the entry was
    // stored for.
    m_tool.Tool_serial_number = m_toolCfg.getToolSerialNumber();
    m_tool.Tool_firmware_version = m_toolFw.getFirmwareVersion();
    m_tool.Tool_platform_revision = m_toolFw.getHardwareCode();
    const bool bRadio = m_toolCfg.isWifiCardEnabled() != 0;
    qDebug().noquote() << sPrefix << " tool connected on port " << m_sPortName;
    postEvent(READ_EVENT_TOOL_CONNECTED);
    qDebug().noquote() << " sg_wifiCardEnabled : " << (bRadio ? "true" : "false");
    emit sg_wifiCardEnabled(bRadio);
}

void ToolTransferRead::postCheck(bool bPassed, Enum_TransferReadEvent ePassed, Enum_TransferReadEvent eFailed,
                                 const char* pcPassed, const char* pcFailed)
{
    qDebug() << (bPassed ? pcPassed : pcFailed);
    postEvent(bPassed ? ePassed : eFailed);
}

void ToolTransferRead::onCheckToolType()
{
    postCheck(isToolTypeValid(), READ_EVENT_TYPE_OK, READ_EVENT_TYPE_NOK,
              "ToolTransferRead::onCheckToolType : tool valid ",
              "ToolTransferRead::onCheckToolType : tool not valid ");
}

void ToolTransferRead::onCheckToolTable()
{
    // The configuration block must be sound, and no other block read with a checksum may
    // fail its own: such a block is not copied into the document, the read fails. The
    // user is told the first such block, with what can be done about it.
    const struct
    {
        // The configuration block fails on any status but valid, the others only when found
        // invalid, so a block with neither status does not stop the read. The order of the rows
        // decides which reason the user gets.
        bool bFailed;
        const char* pcBlock;
        const char* pcReason;
    } blocks[] = {
        {m_toolCfg.getToolCfgStatus() != OvikToolCfg::STATUS_VALID, "configuration block",
         kReasonChecksumConfiguration},
        {m_toolCfg.getToolExtCfgStatus() == OvikToolCfg::STATUS_INVALID, "extended configuration",
         kReasonChecksumExtended},
        {m_toolCfg.getApplicationZoneStatus() == OvikToolCfg::STATUS_INVALID, "application zone",
         kReasonChecksumZone},
        {m_toolCfg.getToolFasteningCounterStatus() == OvikToolCfg::STATUS_INVALID, "fastening counter",
         kReasonChecksumCounters},
        {m_toolCfg.getToolTotalCounterStatus() == OvikToolCfg::STATUS_INVALID, "total counter",
         kReasonChecksumCounters},
    };
    // The zone a cut Write left half written is no dead end for an entry that holds nothing
    // of its own: its fields are read as the tool holds them, and a whole Write of the entry
    // makes the zone whole with a new checksum.
    const bool bOnlyZoneFailed = m_toolCfg.getApplicationZoneStatus() == OvikToolCfg::STATUS_INVALID &&
                                 std::count_if(std::begin(blocks), std::end(blocks),
                                               [](const auto& block) { return block.bFailed; }) == 1;
    // All three conditions are needed. If the zone and the total counter both fail, the count is 2
    // and the read is refused below, with the zone's reason because its row comes first. An entry
    // with content, or a tool without an unfinished Write, is refused the same way.
    if (bOnlyZoneFailed && m_bEntryBlank && UnfinishedWrites::isListed(m_tool.Tool_serial_number))
    {
        qWarning().noquote()
            << "ToolTransferRead::onCheckToolTable : checksum of the application zone invalid"
            << "after an unfinished Write, the zone is left to the next Write";
        // Tells onTransferBegin that the zone is damaged: it then skips the comparison with the
        // earlier contents and picks one of the texts about a damaged zone.
        m_bZoneLeftToWrite = true;
        postCheck(true, READ_EVENT_TABLE_OK, READ_EVENT_TABLE_NOK,
                  "ToolTransferRead::onCheckToolTable : table coherent ",
                  "ToolTransferRead::onCheckToolTable : tool corrupted ");
        return;
    }
    bool bCoherent = true;
    for (const auto& block : blocks)
    {
        if (block.bFailed)
        {
            qWarning().noquote() << "ToolTransferRead::onCheckToolTable : checksum of the" << block.pcBlock
                                 << "invalid";
            // Every failing block is logged, but bCoherent is still true only at the first, so a
            // single reason reaches the user.
            if (bCoherent)
            {
                emit sg_failureReason(block.pcReason);
            }
            bCoherent = false;
        }
    }
    postCheck(bCoherent, READ_EVENT_TABLE_OK, READ_EVENT_TABLE_NOK,
              "ToolTransferRead::onCheckToolTable : table coherent ",
              "ToolTransferRead::onCheckToolTable : tool corrupted ");
}

void ToolTransferRead::onCheckToolIdentifier()
{
    qDebug() << "ToolTransferRead::onCheckToolIdentifier : Identifier compatible";
    postEvent(READ_EVENT_IDENTIFIER_OK);
}

void ToolTransferRead::onCheckToolCompatibility()
{
    postCheck(isToolCompatible(), READ_EVENT_TOOL_COMPATIBLE, READ_EVENT_TOOL_INCOMPATIBLE,
              "ToolTransferRead::onCheckToolCompatibility : tool compatible ",
              "ToolTransferRead::onCheckToolCompatibility : tool incompatible ");
}

void ToolTransferRead::onCheckToolSerialNumber()
{
    const bool bValid = isToolSerialNumberValid();
    // On a mismatch two events are queued, this one first. The order matters: the machine has to
    // deal with the mismatch before the acceptance that lets it continue.
    postCheck(bValid, READ_EVENT_SERIAL_NUMBER_OK, READ_EVENT_SERIAL_NUMBER_NOK,
              "ToolTransferRead::onCheckToolSerialNumber : tool serial number compatible ",
              "ToolTransferRead::onCheckToolSerialNumber : tool serial number incompatible ");
    if (!bValid)
    {
        // Only a warning: the read goes on.
        postEvent(READ_EVENT_SERIAL_NUMBER_ACCEPTED);
    }
}

// Decides whether the image may become the entry's document. Refusals come before the conversion,
// so m_tool does not take the image's values when nothing is to be stored. Three outcomes are
// possible: nothing handed out and failed, document handed out and successful, or document handed
// out yet failed, for a blank entry after an unfinished Write.
void ToolTransferRead::onTransferBegin()
{
    if (!m_bTransferOk)
    {
        // A later status report read the tool again and failed: the image may hold part
        // of that read, which is not handed out to be stored.
        qDebug() << "ToolTransferRead::onTransferBegin : NOK";
        postEvent(READ_EVENT_TRANSFER_NOK);
        return;
    }
    // A Write to this tool began and never ended: the tool may hold its new configuration
    // block beside its old zone, each sound.
    const QString sSerialNumber = m_tool.Tool_serial_number;
    bool bIntoBlank = false;
    if (UnfinishedWrites::isListed(sSerialNumber))
    {
        // Equal fingerprints mean the tool still holds what it held before the Write began, so the
        // mark is removed and the read continues as an ordinary one. In the other two branches the
        // mark stays, and later transfers still find the tool listed.
        if (!m_bZoneLeftToWrite && UnfinishedWrites::heldBefore(sSerialNumber) == heldFingerprint())
        {
            // It holds what it held before that Write: the Write changed nothing.
            qDebug().noquote() << "ToolTransferRead::onTransferBegin : the last Write to the tool"
                               << sSerialNumber << "did not finish but changed nothing";
            UnfinishedWrites::end(sSerialNumber);
        }
        else if (!m_bEntryBlank)
        {
            // Not stored in place of the entry's document, which a Write repairs the tool with.
            qWarning().noquote() << "ToolTransferRead::onTransferBegin : the last Write to the tool"
                                 << sSerialNumber << "did not finish, nothing read";
            emit sg_failureReason(kReasonLastWriteUnfinished);
            postEvent(READ_EVENT_TRANSFER_NOK);
            return;
        }
        else
        {
            // The entry holds nothing of its own: it takes what the tool holds, which the
            // user sees and a whole Write of it makes sound again. The Read is no success.
            qWarning().noquote() << "ToolTransferRead::onTransferBegin : the last Write to the tool"
                                 << sSerialNumber << "did not finish, what it holds goes into the blank entry"
                                 << m_tool.Tool_identifier;
            bIntoBlank = true;
        }
    }
    // Applies to the blank entry as well, and must come before updateDataFromToolCfg. The names
    // found are joined into one argument, as the text has a single %1 for them.
    const QStringList notHeld = valuesNoEntryHolds();
    if (!notHeld.isEmpty())
    {
        // Stored, the entry could not be loaded again, and each Read would add another.
        qWarning().noquote() << "ToolTransferRead::onTransferBegin : nothing read, no entry holds"
                             << notHeld.join(QStringLiteral(", "));
        emit sg_failureReason(kReasonValueNoEntryHolds, {notHeld.join(QStringLiteral(", "))});
        postEvent(READ_EVENT_TRANSFER_NOK);
        return;
    }
    // Also fills m_zoneFieldsKept, which the choice of the reason below depends on.
    updateDataFromToolCfg();
    // Picks one of three texts: the zone is sound; the zone is damaged but all its fields were
    // within range; or some were not, and these are named. The reason goes out before the failed
    // outcome it explains.
    if (bIntoBlank && !m_bZoneLeftToWrite)
    {
        emit sg_failureReason(kReasonReadAfterUnfinishedWrite);
    }
    else if (bIntoBlank && m_zoneFieldsKept.isEmpty())
    {
        emit sg_failureReason(kReasonReadAfterUnfinishedWriteZoneDamaged);
    }
    else if (bIntoBlank)
    {
        emit sg_failureReason(kReasonReadAfterUnfinishedWriteZoneDamagedDefaults,
                              {m_zoneFieldsKept.join(QStringLiteral(", "))});
    }
    QDomDocument document("Tool_Configuration_Doc");
    QDomElement element = document.createElement("Configuration");
    document.appendChild(element);
    m_tool.serialize(element, document);
    // Emitted before the outcome is known to the receiver, and for a blank entry a failed outcome
    // follows it. Receiving the text is therefore no sign that the read succeeded.
    emit sg_toolBlobRead(document.toString(1));
    if (bIntoBlank)
    {
        postEvent(READ_EVENT_TRANSFER_NOK);
        return;
    }
    qDebug() << "ToolTransferRead::onTransferBegin : OK";
    postEvent(READ_EVENT_TRANSFER_OK);
}

// Reached once from whichever end state the read finishes in, after that state's relay has told
// the page the outcome.
void ToolTransferRead::postTransferEnded()
{
    // The outcome is shown already: the connection ends without holding the window.
    OVikConfigApp* pApp = OVikConfigApp::instance();
    if (pApp != nullptr)
    {
        pApp->endKNestConnection();
    }
    // Queued before the signal below, which is the last use of this object here. The owner may
    // respond by disposing of it, but not by deleting it directly in the slot: the call still
    // comes from within a signal of m_machine, a member of this object.
    postEvent(READ_EVENT_TRANSFER_ENDED);
    emit sg_taskFinished();
}

// A port that fails to open ends the read with the same event as a dock without a tool, so the
// user sees the same outcome for both; only the log tells them apart.
void ToolTransferRead::KNestSerialComFailed(QString sCom)
{
    qDebug().noquote() << "ToolTransferRead::KNestSerialComfailed with port " + sCom;
    postEvent(READ_EVENT_NO_TOOL);
}
