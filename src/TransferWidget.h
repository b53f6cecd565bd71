#pragma once

#include "CmdUndoOvikConfig.h"
#include "DockWaitIndicator.h"
#include "Enum_ToolCfgResult.h"
#include "Enum_TransferType.h"
#include "ScanComPorts.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLabel;
#include <QWidget>

#include <memory>

class CmdUndoBase;
class MainWindow;
class QEvent;
class QPushButton;
class ToolTransferWrite;
class ToolTransferWriteIni;
class ToolTransferWriteSmot;

namespace Ui
{
class TransferWidget;
}

// The transfer strip of the main window: the dock port choice, Read and Write, and the
// progress and outcome of each transfer. The page starts each transfer object, wires it
// to its slots and lets it delete itself; it owns the port scanner thread, whose lists
// arrive queued. Everything else runs on the GUI thread.
class TransferWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TransferWidget(QWidget* parent = nullptr);
    ~TransferWidget() override;
    TransferWidget(const TransferWidget&) = delete;
    TransferWidget& operator=(const TransferWidget&) = delete;

    // The file action buttons; the page adds them itself when the settings turn on the
    // file exports (Settings::getFileExports).
    void addSmotButtons();
    void addIniButton();

signals:
    void sg_displayInfoLog(QString);
    void sg_startWriting();
    void sg_startReading();
    void sg_finalState();
    void sg_appendUndo(CmdUndoBase*, bool&);
    void sg_ToolRead(QString sToolIdentifier, QString sDocument);
    void sg_displayInfoWarning(QString sText, int iDisplayInfoType);
    void sg_hideInfoWarning();
    void sg_comPortSet(QString);
    void sg_newToolDiscovered(QString sToolType, QString sSerialNumber);
    void sg_wifiCardEnabled(bool bEnabled);
    void sg_toolVersionRead(QString sToolVersionFirmware);
    void sg_toolLastDateModification();

public slots:
    void initRead();
    void initWrite(Enum_TransferType eTransferType = TRANSFER_FULL, QVariant value = QVariant());
    void setIHMEnable(bool bEnable);
    void onToolSelected(QString sToolIdenfier);
    void onToolStateChange(bool bToolValide);
    void onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                        CmdUndoOvikConfig::UndoValueNum eUndoValNum);
    void initConnection();
    void startTransferRead();
    void startTransferWrite();
    void transferOK();
    void transferNOK();
    void toolCompatibilityError();
    void toolTypeError();
    void toolConfigurationCorrupted();
    void noToolConnected();
    void portAlreadyUsed();
    void noDockPort();
    void toolSerialNumberIncompatible();
    void toolIdentifierIncompatible();
    void cancelTransfer();
    // The identified tool has no entry to be read into: the database took no new one.
    void newEntryRefused();
    void transferRange(int iValue, int iMax);
    void toolBlobRead(QString sBlob);
    void toolTypeDiscovered(QString sToolType);
    // The cause of the failure that the transfer is about to report, as a text id with
    // the arguments of its %1, %2 ...
    void setFailureReason(QString sTextId, QStringList arguments = QStringList());

protected slots:
    void onGetCOMPort(QStringList qlCOMPort);
    // The dock ports are known (a list came, or the first scan found none): a Read that
    // waited for them starts, or says there is no dock.
    void onDockPortsListed();
    void onCOMPortChanged(QString text);
    void onReadSmot();
    void onWriteSmot();
    void onWriteInit();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void updateTransferButtons(bool bEnable);
    // Ends the dock connection the identification left, without holding the window.
    void freeDock();
    // A Read (from its identification) or a Write runs until its outcome: the strip's
    // transfer actions are off meanwhile.
    void beginTransfer();
    // True when a transfer was running.
    bool endTransfer();
    // While the tool's state keeps Write off, the strip says why.
    void reportConnectionStatus();
    bool hasPort() const;
    void connectPortCombo();
    void disconnectPortCombo();
    // sg_finalState while a tool is selected, or when the outcome ended a transfer.
    void emitFinalState(bool bTransferEnded);
    // A connection or transfer step: progress shown, its message kept on the message line.
    void showStep(const QString& sMessage, const char* sLog);
    // The end of a transfer: the check or error icon with its message (1.5 s or 4 s).
    void showOutcome(bool bSuccess);
    // A rejected tool: the reason on the wrong-tool line for 4 s, and kept in the main
    // window's warning line; the phase ends.
    void showRejection(const char* sText, const char* sLog);
    void showRejection(const QString& sText, const char* sLog);
    // The running transfer's failure reason, translated (empty when it gave none), and
    // forgotten.
    QString takeFailureReason();
    // A transfer starts: the warning line's former reason goes.
    void clearLastOutcome();
    // A reason stays in the main window's warning line after the strip's 4 s.
    void keepReasonShown(const QString& sReason);
    void hideStatusLabels();
    // A file action's button, appended to the button row.
    QPushButton* fileButton(const char* pcText);
    void logInfo(const QString& sText);
    // The file objects are made for each use, for the tool shown, and wired then.
    ToolTransferWriteSmot* smotFile();
    ToolTransferWriteIni* iniFile();
    template <typename FileObject> void wireFileObject(FileObject* pFile);
    // A file action's end, in a box as the other exports give theirs: the file written or
    // read, or why nothing was.
    // The outcome's box; a refusal's text id (%1 the file, then its arguments) says why
    // nothing was read.
    // A file action that cannot start: a transfer runs, or no entry is selected.
    bool fileActionRefused(bool bWritten);
    // The box's text id for a file action without a selected entry.
    static const char* noEntryText(bool bWritten);
    // A save's refusal text id when the file object had no entry to load; empty otherwise.
    static QString savedRefusal(const ToolTransferWrite& file);
    void showFileOutcome(bool bWritten, const QString& sPath, Enum_ToolCfgResult eResult,
                         const QString& sRefusalId = QString(), const QStringList& refusalArguments = {});

    ScanComPorts m_scanComPorts;
    Ui::TransferWidget* ui = nullptr;
    QPointer<MainWindow> m_pMainWindow;
    QString m_sToolIdentifier = QStringLiteral("");
    QString m_sLastTransferPort = QStringLiteral("");
    QString m_sCurrentPort;
    bool m_bToolValid = true;
    // The rejection the strip shows, which the message line takes when the strip's line
    // goes after its 4 s.
    QString m_sRejection;
    bool m_bIdentificationStarted = false;
    bool m_bTransferRunning = false;
    // The last setIHMEnable.
    bool m_bIHMEnabled = true;
    // The file action buttons, when the file exports are on.
    QList<QPushButton*> m_fileButtons;
    bool m_bPortsListed = false;
    bool m_bReadWaitsForDock = false;
    QPointer<ToolTransferWriteSmot> m_pSmotFile;
    QPointer<ToolTransferWriteIni> m_pIniFile;
    QMetaObject::Connection m_portComboConnection;
    // Given by the running transfer before its failed outcome; shown in place of the
    // plain failure text.
    QString m_sFailureReason;
    // A warning this transfer gave (another tool's serial number): its outcome keeps it
    // shown, until the next transfer starts.
    QString m_sTransferWarning;
    QStringList m_failureArguments;
    // The strip's message while a request waits for the tool.
    std::unique_ptr<DockWaitIndicator> m_pWaitIndicator;
};
