#pragma once

#include "CmdUndoOvikConfig.h"
#include "OvikToolHost.h"
#include "ToolDeceleration.h"
#include "ToolTypeLoader.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class CKNestConnection;
class CmdUndoBase;
class MainWindow;
class OvikUndoStack;
class QSerialPort;
class QThread;
class WifiJobProvider;

// The one application object: command-line flags, tool types and deceleration table,
// the undo stack, the main window pointer and the dock connection of the running
// transfer. Everything here runs on the GUI thread; nothing is locked.
class OVikConfigApp : public QApplication, public OvikToolHost
{
    Q_OBJECT

public:
    // Builds the dock connection of one transfer, child of the application object, on the
    // port name and port object of createSerialPort (tests hand in their own).
    using KNestConnectionFactory =
        std::function<CKNestConnection*(OVikConfigApp* app, const QString& portName, QSerialPort* port)>;

    OVikConfigApp(int& argc, char** argv);
    ~OVikConfigApp() override;
    OVikConfigApp(const OVikConfigApp&) = delete;
    OVikConfigApp& operator=(const OVikConfigApp&) = delete;

    // The application object of the process, or null when the process has another one.
    static OVikConfigApp* instance();

    // The program's start before its event loop: the settings, the runtime, initApplication
    // (tool types, deceleration table, tool database), the style sheet, the Wi-Fi jobs and
    // the main window, shown. Null when the program cannot start; startFailure() says why.
    std::unique_ptr<MainWindow> startProgram(WifiJobProvider* pWifiJobs);
    bool initApplication();
    // The program's look: complete_stylesheet.qss beside the executable, when it is there.
    void applyStyleSheet();
    // What to do with a damaged tool database: move it away, and whether its backup
    // beside it can take its place; both files named.
    static QString damagedDatabaseAdvice(const QString& sDataBaseFileName);
    // Why no tool database could be made from the empty one, and what the user can do.
    static QString newDatabaseFailure(const QString& sTemplate, const QString& sDestination,
                                      const QString& sDefault);
    // Why the last initApplication failed, in the words of its log line (for a damaged
    // database followed by what to do); empty after a success.
    const QString& startFailure() const { return m_sStartFailure; }

    bool isLogFileEnabled() const { return m_bLogFile; }
    bool isDevMode() const { return m_bDevMode; }
    ToolTypeLoader* getToolTypeLoader() override { return &m_toolTypeLoader; }
    ToolDeceleration* getToolDeceleration() { return &m_toolDeceleration; }
    OvikUndoStack* getUndoStack() const { return m_pUndoStack; }
    QObject* getMainWindow() const override;
    QStringList writeChanges(const OvikTool& tool) const override;
    MainWindow* mainWindow() const { return m_pMainWindow; }
    void setMainWindow(MainWindow* pMainWindow);
    bool isToolConnected() const { return m_bToolConnected; }

    void createSerialPort(const QString& portName);
    QSerialPort* getSerialPort();
    void createKNestConnection();
    CKNestConnection* getKNestConnection();
    // Ends the dock connection and every one still ending, waiting for their threads.
    void deleteKNestConnection();
    // Ends the dock connection without waiting: its thread ends the tool side in its own
    // time (the stack's wait before it terminates a connection), then it is deleted and
    // sg_kNestConnectionEnded follows once no connection is ending any more. Nothing it
    // reports reaches the application from here on.
    void endKNestConnection();
    bool isKNestConnectionEnding() const { return !m_endingConnections.isEmpty(); }

    // Null restores the dock link's own connection.
    static void setKNestConnectionFactory(KNestConnectionFactory factory);
    static const KNestConnectionFactory& kNestConnectionFactory();
    // How long deleteKNestConnection waits for the connection's thread to end.
    static void setKNestStopTimeout(int iMilliseconds);
    static int kNestStopTimeout();

signals:
    void sig_traceLogUser(QString text, QString source);
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_DisplayInfoSaved(QString sMsg, int iDisplayInfoType);
    void sg_updateDeviceStatus(int);
    void sg_KNestSerialComFailed(QString);
    void sg_toolConnected(bool);
    void sg_kNestConnectionEnded();

public slots:
    void deleteLogThread();
    void quitApp();
    void stopLog();
    void onAppendUndo(CmdUndoBase* cmd, bool& bResult);
    void onAppendUndo(CmdUndoBase* cmd);
    void onUndo();
    void onDatabaseModification(CmdUndoOvikConfig::UndoOvikConfigDbModif p_nDbModif);
    // Says why an undo changed nothing (a command's refusal).
    void onUndoRefused(QString sRefusal);
    void toolConnectionStatusChanged(bool bToolConnected);

private:
    void parseCommandLineArguments();
    bool pushUndo(CmdUndoBase* cmd);
    // Asks the thread's loop to quit and waits up to the stop timeout; true when it ended.
    static bool stopThread(QThread* pThread, const char* sWhat);
    // Deletes a port object that was never handed to a connection.
    void releaseSerialPort(QSerialPort* pPort);
    // Takes the dock connection away from the application: null when there is none.
    CKNestConnection* detachKNestConnection();
    // Stops the thread and deletes the connection, or deletes it once its thread ends.
    void stopAndDelete(CKNestConnection* pConnection);

    // The user-trace log; nothing starts it, so it stays null and its name empty.
    QThread* m_pLogThread = nullptr;
    QString m_sUserLogFileName;
    ToolTypeLoader m_toolTypeLoader;
    ToolDeceleration m_toolDeceleration;
    OvikUndoStack* m_pUndoStack = nullptr;
    bool m_bLogFile = true;
    bool m_bDevMode = false;
    QString m_sStartFailure;
    MainWindow* m_pMainWindow = nullptr;
    CKNestConnection* m_pKNestConnection = nullptr;
    // Connections whose threads are ending, owned until they have.
    QList<CKNestConnection*> m_endingConnections;
    QString m_sPortName;
    QSerialPort* m_pSerialPort = nullptr;
    // The port handed to m_pKNestConnection, which owns it from then on.
    QSerialPort* m_pConnectionPort = nullptr;
    bool m_bToolConnected = false;
};
