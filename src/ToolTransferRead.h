#pragma once

#include "OvikTransfertEvent.h"
#include "ToolTransfer.h"
#include "TransferReadStateMachine.h"

#include <QString>

// Reads the docked tool into the configuration document of one tool of the database:
// loads the stored document, opens the dock connection, reads the firmware version and
// the configuration memory when the dock reports the tool, checks it and hands the
// document's XML text out. The steps are held by its TransferReadStateMachine. Created
// unparented by the transfer page for one read, deleted after sg_taskFinished. GUI thread.
class ToolTransferRead : public ToolTransfer
{
    Q_OBJECT

public:
    ToolTransferRead(const QString& sToolIdentifier, const QString& sPortName, const QString& sLastPortName,
                     QObject* parent = nullptr);
    ~ToolTransferRead() override;
    ToolTransferRead(const ToolTransferRead&) = delete;
    ToolTransferRead& operator=(const ToolTransferRead&) = delete;

    void postEvent(const Enum_TransferReadEvent& value);
    // Loads the stored document and starts the machine; when there is nothing to read
    // into, the machine ends at once through its failed state.
    void onStartReading(const QString& sToolIdentifier, const QString& sPortName);

signals:
    void sg_transferRange(int iCurrent, int iMax);
    void sg_transferFinished();
    void sg_finalState();
    void sg_transferError();
    void sg_noToolConnected();
    void sg_portAlreadyUsed();
    void sg_typeInvalid();
    void sg_toolConfigurationCorrupted();
    void sg_toolIdentifierIncompatible();
    void sg_toolSerialNumberIncompatible();
    void sg_toolIncompatible();
    void sg_startTransferRead();
    void sg_taskFinished();
    void sg_toolBlobRead(QString sBlob);
    void sg_wifiCardEnabled(bool bEnabled);
    void sg_toolVersionRead(QString sVersion);
    void sg_toolLastDateModification();

public slots:
    void onRunTask();
    void KNestSerialComFailed(QString sCom);

protected slots:
    void postTransferEnded();
    void onTransferBegin();
    void onCheckToolConnection();
    void onCheckToolCompatibility();
    void onCheckToolSerialNumber();
    void onCheckToolTable();
    void onCheckToolIdentifier();
    void onCheckToolType();
    void updateDeviceStatus(int iStatus);
    void onTransferReady();

private:
    void runTask();
    // The port test and the new dock connection, once no earlier connection is ending.
    void openDock();
    // A start that has nothing to read into (or no port to read from): reports it and
    // runs the machine only to end it through its failed state, so that the owner sees
    // the error and the task's end like any other failed read.
    void abortStart(const char* pcReason);
    // Logs and posts the verdict of one check.
    void postCheck(bool bPassed, Enum_TransferReadEvent ePassed, Enum_TransferReadEvent eFailed,
                   const char* pcPassed, const char* pcFailed);

    // Whether `stored` holds its type's defaults and nothing else (no Read, Write or edit
    // filled it).
    static bool holdsOnlyDefaults(OvikTool& stored);

    TransferReadStateMachine m_machine;
    bool m_bStartRefused = false;
    bool m_bEntryBlank = false;
    // The tool's last Write did not finish and left its application zone failing its
    // checksum: the blank entry takes the rest, and the zone is left to the Write of it.
    bool m_bZoneLeftToWrite = false;
};
