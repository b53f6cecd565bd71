#pragma once

#include "AnswerCollector.h"
#include "ComStateMachine.h"
#include "WifiJob.h"
#include "WifiTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

class BoardWifi;
class QSerialPort;

// Base of the serial Wi-Fi jobs: opens the dock's serial port itself, takes the tool into
// its boot loader with raw Yarv frames, switches the radio module to AT command mode,
// leaves the command list to its subclass, hands the record to the page and restarts
// the tool. Each step is started by the job's state machine and posts its outcome.
class AbstractToolComWifi : public WifiJob
{
    Q_OBJECT

public:
    // `board` stands in for the process's command set when given (not owned either).
    AbstractToolComWifi(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType, QObject* parent,
                        bool bServerPortOption, bool bUseBootLoader, BoardWifi* board = nullptr);
    ~AbstractToolComWifi() override;

    bool openPortCom(QString portName);
    bool closePortCom();
    void traceEvent(Enum_ComEvent eEvent);

    ComStateMachine* stateMachine() const { return m_pStateMachine; }
    BoardWifi* board() const { return m_pBoard; }
    const QString& status() const { return m_sStatus; }
    int nbRetry() const { return m_iNbRetry; }

    // Factor on every sleep, poll, delay and time-out of the jobs (1 in the program).
    static void setTimeScale(double dScale);
    // Factor on the fixed delays alone (the pause before a step that waits for nothing:
    // a retry delay, a command's delay before its answer is awaited, the boot loader's start
    // before its banner is looked for, the restart's wait),
    // set after setTimeScale(); the time-outs and polls keep theirs.
    static void setDelayScale(double dScale);
    static int scaled(int iMs);
    static int scaledDelay(int iMs);

    // The wait from the boot-loader start request to the first look for its banner, a
    // fixed delay.
    int bootLoaderStartMs() const { return m_iBootLoaderStartMs; }

    // The raw frames of the tool's boot loader.
    static const QByteArray s_baComInfoRequest;
    static const QByteArray s_baRestartRequest;
    static const QByteArray s_baModuleInfoRequest;
    static const QByteArray s_baBootLoaderStartRequest;

    // One whole AT command line, ended as either module ends it ("\r" or "\r\n"): its
    // answer can be told by its echo and its information line.
    static bool isWholeAtLine(const QByteArray& request);

public slots:
    void start() override;
    virtual void post_READ_RESULTS_RETRY();
    virtual void post_INIT_SERIAL_CONNECT_RETRY();
    virtual void post_COMMAND_MODE_RETRY();
    virtual void initSerialConnection();
    virtual void initTool();
    virtual void sendBootCommand();
    virtual void readBootCommandResult();
    virtual void atReady();
    virtual void goToBootLoaderMode();
    virtual void goToBootLoaderModeAnwser();
    virtual void goToYARVApplication();
    virtual void waitBootToYARVApplication();
    virtual void YARVComInfo();
    virtual void YARVComInfoAnwser();
    virtual void YARVRestart();
    virtual void startProcess() = 0;
    virtual void sendCommand() = 0;
    virtual void endProcess() = 0;
    virtual void readResults();
    virtual void sendResultToIHM();
    virtual void tracingError();
    virtual void closeConnection();
    virtual void endStateMashine();
    virtual void errorSerialNOK();
    virtual void errorYARVAnswser();
    virtual void errorCommandModeNOK();
    virtual void errorATCommandNOK();
    virtual void errorGettingCommandToSend();
    virtual void genCommandListFromParamError();
    virtual void deactivateWifi();
    virtual void readDesactiveWifi();

protected:
    virtual void doReadResults() = 0;
    virtual QString getOperationName() = 0;

    void postComEvent(Enum_ComEvent eEvent);
    void setProgress(const QString& sStatus, int iProgress);
    bool isRetryAllowed();

    // The port's input: what it holds now, read out.
    QByteArray readPort();
    // Drops what the port holds and what was gathered, so that a late answer is not
    // taken for the next one.
    void drainPort();
    // drainPort() before the AT request `request` goes out, whose answer is then told from
    // other requests' (AnswerCollector::dropFor); `key` names a read's information line.
    void drainPortFor(const QByteArray& request, const QByteArray& key);
    // Blocks the job's thread until the answer to the request just written is complete,
    // or the scaled bound has passed (or a stop is asked); what came, gathered as it
    // arrived. isAnswerComplete() tells which.
    QByteArray waitForAnswer(int iBoundMs, const AnswerCollector::Completion& complete);
    bool isAnswerComplete() const { return m_pAnswer->isComplete(); }
    bool isPortOpen() const;
    bool hasBytesAvailable();
    // Writes the bytes whole when the port is open.
    void writePort(const QByteArray& bytes);
    // Blocks the job's thread for the scaled time while the port keeps receiving.
    void pause(int iMs);
    // Runs the slot on the job's thread after the fixed delay, scaled as a delay.
    void runLater(int iMs, void (AbstractToolComWifi::*slot)());
    // Runs the slot on the job's thread after a poll's wait, scaled as a time-out: the
    // slot looks for what should have come by then.
    void pollLater(int iMs, void (AbstractToolComWifi::*slot)());

    // The answer to `sent` without what is not the module's answer: stray bytes before it
    // and the module's echo of the command line.
    static QByteArray answerOnly(const QByteArray& answer, const QByteArray& sent);

    static QString trc(const char* sId);
    static QString errorText(const QString& sMessage);
    static QString moduleName(Enum_Type_Board_Wifi eKind);

    QSerialPort* m_pSerialPort;
    QList<QByteArray> m_listCommandFrames;
    BoardWifi* m_pBoard;
    int m_iRetry = 0;
    ComStateMachine* m_pStateMachine;
    int m_iNbStep = -1;
    int m_iNbFixedStep = 5;
    bool m_bServerPortOption;
    bool m_bUseBootLoader;
    QString m_sStatus;
    QString m_sPortName;
    int m_iNbRetry = 0;
    bool m_bAttemptToFix = true;
    bool m_bExternalPort;
    // The boot-loader start went out and no restart since: the tool waits in its boot loader.
    bool m_bToolInBootLoader = false;
    // A child: it moves to the job's thread with it.
    AnswerCollector* m_pAnswer;
    // The module the job's commands are made for, and the one the tool reports (NO_CARD
    // while unknown or not one of the two).
    Enum_Type_Board_Wifi m_eBoardType;
    Enum_Type_Board_Wifi m_eDetectedModule = NO_CARD;
    // The last command failed for want of an answer, not by a refusal.
    bool m_bAnswerMissing = false;
    const int m_iBootLoaderStartMs = 2000;
};
