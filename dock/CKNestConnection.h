#pragma once

#include "Enum_DeviceType.h"
#include "IKNestConnection.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class CKNestLib;
class CKNestWorker;
class QSerialPort;

// The link to the dock for one transfer. The object lives on the GUI thread, where
// its slots run; run() is the dock connection thread's body and owns the serial port
// from then on. The device requests run on the caller's thread and block it until the
// tool side answers; without a tool side (before run() has built it, or after its
// end) they answer their failure value.
class CKNestConnection : public QThread, public IKNestConnection
{
    Q_OBJECT
public:
    CKNestConnection(QObject* parent, const QString& portName, bool productionMode, QSerialPort* port,
                     Enum_DeviceType deviceType);
    ~CKNestConnection() override;

    bool initSerialConnection(QSerialPort* port, const QString& portName);
    void ChangeSerialPort(const QString& sPortName);
    void ConnectSignal();
    void DisconnectSignal();
    void UnregisterConnection(bool bWait);
    void SetProductionMode(bool bProductionMode);
    // Registers the serial connection of a running thread again (or starts the thread)
    // and watches for the tool.
    void restartKnestConnection(int iDelayMs);
    // Called on the connection's thread with the tool side once it holds its own
    // settings, before the serial connection registers (tests read there what the
    // stack was built with); none by default. Set before the thread starts.
    void setToolSideSetup(std::function<void(CKNestLib*)> setup);

    // Device requests.
    Enum_DeviceRwResult ReadBank(const int& iBoard, const int& iBank, const quint32& uiAddress,
                                 const quint8& ucLength, quint8* pBuffer) override;
    Enum_DeviceRwResult WriteBank(const int& iBoard, const quint32& uiAddress, const quint8& ucLength,
                                  quint8* pBuffer) override;
    bool ReadBootLoaderVersion(int iBoard, QByteArray& version, bool bLongForm) override;
    virtual Enum_DeviceRwResult ReadCommInfo(int iBoard, int iSelector, quint8* pBuffer);
    // 0 when the tool took the boot options; -1 without a tool side.
    virtual int sendSetBootOptions(bool bEnable);
    // 0 when the board answered; -1 on any failure.
    virtual int sendGetSync(int iBoard);
    // Hands the S-record file at that path to the tool side's image loader for the
    // board at that address; the end of the load comes as sig_kNestTmaSucceeded or
    // sig_kNestTmaError. 0 when the loader took it, -1 otherwise.
    virtual int DownloadTMAFile(const QByteArray& path, int iAddress);
    // Whether the tool side reports a connected tool; false without a tool side.
    virtual bool IsConnected();
    // The serial-port thread, or null.
    virtual QThread* getSerialPortThread();
    static QString getBoardName(int iBoard);

    QString getSXmlBTFolder() const;
    // Whether the reference tables' folder was missing when the connection was made.
    bool referenceTablesMissing() const;
    // The warning about missing reference tables.
    static QString referenceTablesMissingText();
    QString portName() const;
    bool isWaitingDeviceStatus();
    void setWaitingDeviceStatus(bool bWaiting);

signals:
    void sig_kNestConnected();
    void sig_kNestSerialComFailed(QString sCom);
    void sig_kNestYarvDeviceStatusReported(int status);
    void sig_kNestStatusReported(int status, int uiProgress);
    void sig_kNestTighteningFinished();
    void sig_kNestTmaSucceeded();
    void sig_kNestTmaError();
    void sig_kNestToolMainTriggerPushed(bool bPushed);
    void sig_kNestToolDirectionTriggerPushed(bool bPushed);
    void sig_kNestSerialComStatusReported(int status, QString sPortName);
    void sig_newLog(QString sLog);
    void sig_toolReconnected();
    void sig_connectSerialPort();
    void sig_disconnectSerialPort();
    void sig_registerConnection();
    void sig_unregisterConnection();
    void sig_changeSerialPort(QString sPortName);
    void sig_toolDisconnected();
    void sig_stoppingConnection();
    void sig_stoppedConnection();
    void sig_startedConnection();

public slots:
    void handleTmaStatus(int iStatus, int iProgress);
    void RestartConnection();
    void RegisterConnection();
    void SetPortName(QString sPortName);
    void startConnection();
    void stopConnection();

private slots:
    void reportComPortStatus(int iStatus);
    void handleYarvDeviceStatus(int iStatus);
    void handleTighteningFinished();
    void checkKNestConnection();

protected:
    void run() override;

private:
    std::atomic<CKNestLib*> m_pKNestLib{nullptr};
    std::atomic<CKNestWorker*> m_pWorker{nullptr};
    QSerialPort* m_pSerialPort;
    QString m_sPortName;
    bool m_bProductionMode;
    Enum_DeviceType m_eDeviceType;
    bool m_bRestartPending = false;
    int m_iCheckConnectionCount = 0;
    bool m_bWaitingDeviceStatus = false;
    bool m_bReferenceTablesMissing = false;
    std::function<void(CKNestLib*)> m_toolSideSetup;
    QMutex m_mutex;
};
