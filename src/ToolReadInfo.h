#pragma once

#include "OvikToolCfg.h"

#include <QObject>
#include <QString>

class CKNestConnection;
class QSerialPort;

// Identifies the tool standing in the dock on one port: opens the dock connection,
// waits for the dock's status report, reads the configuration block and reports the
// tool type name. Ends with one of sg_transferFinished, sg_typeInvalid (a type code
// that no tool type has), sg_transferError (after sg_failureReason when more can be
// said), sg_noToolConnected or sg_portAlreadyUsed, once: the dock's reports after it are
// ignored until its user deletes it. The dock connection is left running for the next
// transfer to replace. GUI thread.
class ToolReadInfo : public QObject
{
    Q_OBJECT

public:
    explicit ToolReadInfo(const QString& sPortName, QObject* parent = nullptr);
    ~ToolReadInfo() override;
    ToolReadInfo(const ToolReadInfo&) = delete;
    ToolReadInfo& operator=(const ToolReadInfo&) = delete;

    bool isToolConnected();
    CKNestConnection* getKNestConnection();
    QSerialPort* getSerialPort();
    // Meaningful after sg_toolTypeChanged.
    QString getSerialNumber();

    // Tool type name of a type code ("0A"); empty when no tool type has it.
    static QString toolTypeNameFromCode(const QString& sCode);

public slots:
    void start();
    void updateDeviceStatus(int iStatus);
    void KNestSerialComFailed(QString sCom);
    void onCheckToolConnection();

signals:
    void sg_initConnection();
    void sg_transferFinished();
    void sg_transferError();
    void sg_noToolConnected();
    void sg_toolTypeChanged(QString sText);
    void sg_typeInvalid();
    void sg_portAlreadyUsed();
    // Why the identification failed, as a text id, before sg_transferError.
    void sg_failureReason(QString sTextId);

private:
    // The port test and the new dock connection, once no earlier connection is ending.
    void openDock();
    // Emits the outcome, the only one.
    void end(void (ToolReadInfo::*pOutcome)());

    QString m_sPortName;
    bool m_bToolConnected = false;
    bool m_bEnded = false;
    OvikToolCfg m_toolCfg;
};
