#pragma once

#include "AnswerCollector.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextStream;

// The engine behind the ZQA Wi-Fi page: takes the tool into its boot loader with raw
// Yarv requests, puts its radio module in AT command mode and runs one operation (read,
// write, parameter file, factory reset) as timed steps. After each request a step waits
// for its answer, within a bound, and goes on as soon as the answer is complete; what is
// left of it is dropped when the next request goes out.
// Points to the page's port (never closes or deletes it); GUI thread only.
class CZQAProgToolWirelessControl : public QObject
{
    Q_OBJECT

public:
    // Operation started by the page.
    enum Operation
    {
        OperationNone = 0,
        OperationRead = 1,
        OperationWrite = 2,
        OperationParamFile = 3,
        OperationFactoryReset = 4,
    };

    // Index of every entry of the write sequence in the list given to WifiWriteParam.
    static constexpr int kWriteCommandCount = 28;
    static constexpr int kStepEnd = 66;
    // Full restarts of the connection sequence when the module address never answers.
    static constexpr int kMaxSequenceRestarts = 2;

    CZQAProgToolWirelessControl(QObject* parent, QObject* page, QIODevice* serialPort);

    void setPortName(const QString& sPortName) { m_sPortName = sPortName; }
    // How long the line must be quiet before a request while an earlier answer is still to
    // come: three answer bounds unless set (tests that wait out a silence set it shorter).
    void setDrainQuietMs(int ms) { m_answer.setDrainQuietMs(ms); }
    int drainQuietMs() const { return m_answer.drainQuietMs(); }
    // The share, in percent, of its fixed length that each fixed wait (module reboots,
    // restarts, the pause before a sequence) of the controls made from now on takes.
    // 100 in the program.
    static void setFixedWaitPercent(int iPercent);
    int fixedWaitPercent() const { return m_iWaitPercent; }
    bool CheckWriteParams();

    QString getATCommandLabel(const QString& sCommand) const;
    const QStringList& writeCommands() const { return m_slWriteCommands; }
    const QList<int>& writeCommandIds() const { return m_liWriteCommandIds; }
    const QStringList& readLines() const { return m_slReadLines; }
    const QStringList& sentFileLines() const { return m_slSentFileLines; }
    const QString& escapeSequence() const { return m_sEscapeSequence; }
    // The values read from "ToolZQAProg.ini" (or their defaults).
    struct ComSettings
    {
        int iSerialComTimeOut, iATCmdMaxRetries, iATCmdReadTimeOut, iATCmdWriteReplay, iATCmdEscapeTime;
        int iATCmdAnswerTimeOut, iYarvCmdReadTimeOut, iYarvCmdMaxRetries, iYarvCmdBootTime;
        bool bDebug;
    };
    ComSettings comSettings() const
    {
        return ComSettings{
            SerialComTimeOut,   ATCmdMaxRetries,    ATCmdReadTimeOut,  ATCmdWriteReplay, ATCmdEscapeTime,
            ATCmdAnswerTimeOut, YarvCmdReadTimeOut, YarvCmdMaxRetries, YarvCmdBootTime,  m_bDebug};
    }

    // The 133-byte upload frame of up to 128 file bytes; frameIndex counts the full
    // frames sent before it.
    static QByteArray buildUploadFrame(const QByteArray& data, int frameIndex);
    static quint16 computeFrameCrc(const QByteArray& data);
    // The text with every network security key value cut after its "=".
    static QString hideSecurityKey(const QString& text);

public slots:
    void OpenPort(const QString& sPortName);
    void SetComSettings(quint16 baudRate, quint16 parity, quint16 dataBits, quint16 stopBits,
                        quint16 flowCtrl);
    void WifiReadParam();
    void WifiWriteParam(const QStringList& slParams);
    void WifiFactoryReset();
    void DownloadFile(const QString& sFileName, int iFileType);

signals:
    void sig_toolParameterRead(int iParamId, const QString& sParamValue);
    void sig_wifiParameterRead(int iParamId, const QString& sParamValue);
    void sig_controlError(const QString& sError);
    void sig_controlConnected();
    void sig_controlInProgress();
    void sig_controlProcessDone(bool bResult);
    void sig_newLog(const QString& sError);

private slots:
    void processControl();
    void processReadData();
    void processWriteData();
    void onReadyRead();
    void onBytesWritten(qint64 count);
    void onAnswerSettled(bool bComplete);
    void processRestart();

private:
    using Step = void (CZQAProgToolWirelessControl::*)();

    void schedule(int ms, Step slot);
    // Goes to `step` and runs the slot once the answer to the request just sent is
    // complete, or when the bound passes: `ms` (the pace of the step), at least
    // ATCmdAnswerTimeOut.
    void awaitAnswer(int step, int ms, AnswerCollector::Completion complete, Step slot);
    int fixedWait(int ms) const;
    void logDebug(const QString& line);
    void writeBytes(const QByteArray& bytes);
    // Writes the AT request `line`; its answer is told from other requests' by its echo
    // and, for a read, by `key` (AnswerCollector::AtRequest).
    void writeRequest(const QByteArray& line, const QByteArray& key);
    // Asks the tool to restart, and goes to `step` of `slot` once its application has
    // started again (its start line) or the restart's time has passed. Nothing is sent to
    // a tool that is restarting.
    void restartTool(int step, Step slot);

    void sendATReadCommand(const QString& sCommand);
    void sendATReadRemotePeer();
    bool sendATWriteCommand(const QString& sCommand, QString sParam);
    bool sendATParametersFile(const QString& sLine);
    void sendATFactoryReset();
    bool getATReadAnswer(const QString& sCommand);
    int getATWriteAnswer();
    int getATWriteFileAnswer();
    int getATListFileAnswer();
    int getATRmFileAnswer();
    void sendNextFileFrame();
    void clearParameterValues();
    // The member that keeps the value of a parameter id (none for some).
    QString* parameterMember(int iParamId);
    void reportParameter(int iParamId, const QString& sValue, QString* member);
    QString readBackKey() const;
    bool readBackMatches() const;
    void startUpload();
    void stepUpload();
    void stepFileList();
    void stepFileRemoval();
    void stepWriteEntry();
    void stepWriteAnswer();
    void stepReadBack();
    void stepParamFileLine();
    void stepParamFileAnswer();
    void failWrite(const QString& sError);
    void finishWrite();

    QIODevice* m_pSerialPort;
    QString m_sPortName;
    QString m_sPendingError;
    bool m_bDebug = true;
    quint16 m_usBaudRate = 57600;
    quint16 m_usParity = 0;
    quint16 m_usDataBits = 8;
    quint16 m_usStopBits = 0;
    quint16 m_usFlowCtrl = 0;
    int m_iAddressRetries = 0;
    int m_iRetries = 0;
    int ATCmdMaxRetries = 3;
    int SerialComTimeOut = 10;
    int ATCmdReadTimeOut = 100;
    int ATCmdWriteReplay = 100;
    int ATCmdEscapeTime = 2000;
    int ATCmdAnswerTimeOut = 2000;
    int m_iYarvRetries = 0;
    int YarvCmdMaxRetries = 3;
    int YarvCmdBootTime = 2000;
    int YarvCmdReadTimeOut = 100;
    int m_iWaitPercent = 100;
    int m_iSequenceRestarts = 0;
    Step m_pAfterRestart = nullptr;
    QString m_sEscapeSequence;
    int m_iStep = kStepEnd;
    QString m_sCommand;
    QString m_sValue;
    QString m_sAnswer;
    int m_iOperation = OperationNone;
    QFile* m_pParamFile = nullptr;
    QTextStream* m_pParamStream = nullptr;
    QString m_sParamFileName;
    QString m_sParamLine;
    QStringList m_slWriteValues;
    QStringList m_slWriteCommands;
    QList<int> m_liWriteCommandIds;
    int m_iSentCommand = 0;
    int m_iWriteIndex = 0;
    bool m_bResult = false;
    bool m_bRebootNeeded = false;
    bool m_bCheckIpAfterReboot = false;
    QString m_sLastWriteCommand;
    QString m_sLastWriteParam;
    // Why the last write request was not sent.
    QString m_sRefusal;
    QString m_sDhcp;
    QString m_sToolIp;
    QString m_sToolIpAnswer;
    QString m_sExpectedIp;
    QString m_sSubnetMask;
    QString m_sGateway;
    QString m_sSsid;
    QString m_sRegisters[6];
    QString m_sTcpListenerPort;
    QString m_sControllerIp;
    QString m_sUserName;
    QString m_sSecurityType;
    QString m_sRegulatoryDomain;
    QString m_sRadioBand;
    QString m_sEncryptionType;
    QString m_sDataRate;
    QString m_sAllowCfgOverAir;
    bool m_bPortOpen = false;
    QString m_sCapabilities;
    bool m_bUnii3Fallback = false;
    bool m_bUnii2Fallback = false;
    QString m_sMacAddress;
    QStringList m_slReadLines;
    QStringList m_slSentFileLines;
    QFile m_uploadFile;
    // Full frames sent, -1 after the short last frame, -2 after the end of transmission.
    // Wide enough for any file the module takes.
    qint32 m_sFrameIndex = 0;
    QStringList m_slModuleFiles;
    AnswerCollector m_answer;
    Step m_pAnswerStep = nullptr;
    // The wait that runs is of fixed length, not bounded by an answer.
    bool m_bFixedWait = false;
    // Why the last answer wait ended without a complete answer of its own (empty when it
    // did not).
    QString m_sAnswerMiss;
    // Why the last read answer was no good one, when no text said it yet.
    QString m_sReadFailure;
    // The AT request last written, as it went out.
    QByteArray m_baLastRequest;
};
