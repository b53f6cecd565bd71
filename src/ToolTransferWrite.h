#pragma once

#include "Enum_TransferType.h"
#include "OvikTransfertEvent.h"
#include "ToolTransfer.h"
#include "TransferWriteStateMachine.h"

class VerifiedDockWrites;

#include <QString>
#include <QVariant>

#include <future>

// Writes a tool's stored configuration document into the docked tool: in full, or
// only the comment, a sub-counter reset or the maintenance alert. Each step runs when
// the write machine enters its state and posts its verdict back to the machine.
// Created by the transfer page for one write; lives on the GUI thread and asks to be
// deleted with sg_taskFinished.
class ToolTransferWrite : public ToolTransfer
{
    Q_OBJECT

public:
    ToolTransferWrite(const QString& sToolIdentifier, const QString& sPortName, const QString& sLastPortName,
                      QObject* parent = nullptr);
    ~ToolTransferWrite() override;
    ToolTransferWrite(const ToolTransferWrite&) = delete;
    ToolTransferWrite& operator=(const ToolTransferWrite&) = delete;

    Enum_TransferType transferType() const { return m_eTransferType; }
    const QVariant& transferValue() const { return m_value; }

signals:
    void sg_transferRange(int iCurrent, int iMax);
    void sg_transferFinished();
    void sg_finalState();
    void sg_transferError();
    void sg_noToolConnected();
    void sg_portAlreadyUsed();
    void sg_typeInvalid();
    void sg_toolIncompatible();
    void sg_toolSerialNumberIncompatible();
    void sg_startTransferWrite();
    void sg_taskFinished();
    void sg_toolBlobUpdated(QString sBlob);

public slots:
    // Called once, after construction and before onRunTask.
    void setTransferType(Enum_TransferType eTransfertType, QVariant value);
    void onRunTask();
    void KNestSerialComFailed(QString sCom);

protected slots:
    void updateDeviceStatus(int iStatus);
    void onTransferReady();
    void onCheckToolConnection();
    void onCheckToolType();
    void onCheckToolCompatibility();
    void onCheckToolSerialNumber();
    void onTransferBegin();
    void postTransferEnded();

public:
    // Why the stored document of the tool could not be loaded.
    enum Enum_LoadResult
    {
        LOAD_OK,
        LOAD_NO_IDENTIFIER,
        LOAD_NO_DATABASE,
        LOAD_BAD_DOCUMENT
    };
    // The last load of the stored document (LOAD_OK before any).
    Enum_LoadResult lastLoadResult() const { return m_eLastLoad; }

protected:
    // Loads the tool's document from the database into m_tool; sBlob receives the
    // stored text.
    Enum_LoadResult loadToolDocument(QString& sBlob);
    // The same for the file exports: a failure emits sg_taskFinished, logs it under
    // the caller's signature and reports it; false then.
    bool loadToolDocumentForFile(const char* pcSignature, QString& sBlob);
    // m_tool as a whole configuration document text.
    QString toolDocumentText();

    void onStartWriting(const QString& sToolIdentifier, const QString& sPortName);
    bool doTransfer();
    // The writes of each kind, through `pDock`; each clears m_bTransferOk on its first failure.
    void doTransferFull(IKNestConnection* pDock);
    void doTransferComment(IKNestConnection* pDock);
    void doTransferResetSubCounter(IKNestConnection* pDock);
    void doTransferMaintenanceAlert(IKNestConnection* pDock);
    void postEvent(Enum_TransferWriteEvent eEvent);

private:
    bool isPartialTransfer() const;

    Enum_LoadResult m_eLastLoad = LOAD_OK;
    // The port test and the new dock connection, once no earlier connection is ending.
    void openDock();
    // A start without a tool document or a port: reports it and runs the machine only
    // to end it through its failed state, so that the owner sees the error and the
    // task's end like any other failed write.
    void refuseStart(const char* pcReason);
    // Clears the transfer flag and logs the failing step with its result.
    void stepFailed(const char* pcPrefix, const char* pcText, Enum_ToolCfgResult eResult);

    // A failure the tool's answers caused once it had answered: the reason, then the
    // transfer-error end.
    void failUnreliable(const QByteArray& prefix);
    // Starts the store of the tool's mark once its serial number is read, so that the file
    // is synced while the tool answers the rest of the reads.
    void startMark();
    // Lists the tool as written to before the first block goes (the mark's store done);
    // false, with the reason given, when the Write must not start.
    bool listAsUnfinished();
    // Notes with the mark what the tool held, once read, on the list's own thread.
    void noteHeldBefore();
    // The reason of a failure once the writes have begun, by what the tool accepted; null
    // when there is none to give.
    const char* reasonAfterWrites(const VerifiedDockWrites& dock) const;

    TransferWriteStateMachine m_writeMachine;
    Enum_TransferType m_eTransferType = TRANSFER_FULL;
    QVariant m_value;
    bool m_bStartRefused = false;
    // The serial number under which this Write listed the tool as unfinished, while it is,
    // and whether an earlier Write had listed it already.
    QString m_sListedSerialNumber;
    bool m_bListed = false;
    bool m_bListedBefore = false;
    // The mark's store, once started.
    bool m_bMarkStarted = false;
    bool m_bHeldNoted = false;
    std::shared_future<bool> m_markStored;
    // What the tool held before this Write, as its reads found it.
    QString m_sHeldBefore;
    // A write request of this Write went to the dock; the Write ended well.
    bool m_bBlockSent = false;
    bool m_bSucceeded = false;
    // The first failed step's result.
    Enum_ToolCfgResult m_eFailure = TOOLCFG_OK;
};
