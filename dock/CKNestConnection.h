#pragma once

#include "BTBatteryEnumerations.h"
#include "BTFrameEnumerations.h"
#include "Enum_DeviceType.h"
#include "IKNestConnection.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

class CKNestLib;
class CKNestSerialPortThread;
class CKNestWorker;
class CheckReport;
class Cycle;
class PSetBTForCalibrationList;
class QSerialPort;
class RemovableAccessoryForBT;
class Result;
class RunReverseParam;
class TUConfig;
class ToolParameters;
class UniqueIdentifier;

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
    // How long a restart of a connected tool waits after the disconnect before it
    // registers again: 2000 ms, shorter in tests.
    static void setReRegisterDelayMs(int iDelayMs);
    static int reRegisterDelayMs();
    // How long after a restart the tool is first looked for, and then between the
    // checks: 2500 ms and 1000 ms, shorter in tests.
    static void setConnectionChecksMs(int iFirstMs, int iPeriodMs);
    static int firstCheckMs();
    static int checkPeriodMs();
    // How long after the display board's return to its application the main board is
    // sent back to its own: 4000 ms, shorter in tests.
    static void setExitBootModeDelayMs(int iDelayMs);
    static int exitBootModeDelayMs();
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

    // ---- Production, maintenance and boot mode ----
    // The device type the parameter requests name to the tool side.
    static constexpr int kParameterDeviceType = 0x8005;
    // The parameter's text; empty unless read. ok (when given) is true only when it was read.
    QString ReadToolParameter(int paramId, bool* ok = nullptr);
    // The tightening counter; error (when given) true when it could not be read.
    int ReadTighteningCounter(bool* error = nullptr);
    bool ReadNANDRelease();
    bool ReadEEPROMRelease();
    // Against the release texts the last successful reads kept; the tool is not asked.
    bool CheckNAND(const QString& sReference);
    bool CheckEEPROM(const QString& sReference);
    // 0 or -1; the tool side keeps the parameters read.
    int ReadAllToolParameters();
    // The parameters of the last ReadStaticOrDynamicToolParameters, or null.
    ToolParameters* getToolParameters();
    QString getToolModel();
    // 0 or -1; the flag of a pending complete write stays set until a write succeeds.
    int WriteAllToolParameters(std::string& sText, bool bDeleteConnections);
    // Writes back the backup text; -2 when there is none.
    int RestoreToolParameters();
    int SetTorqueCheck();
    int SwitchLedOn(int iLed);
    int SwitchLedOff(int iLed);
    int GoToBootMode(int iBoard);
    // The display board now and the main board 4000 ms later; the display board's result.
    int ExitBootMode();
    // The backup that RestoreToolParameters writes (a production sequence fills it).
    void setRestoreBuffer(const std::string& sText) { m_sRestoreBuffer = sText; }
    // The parameters of the last read become the backup; whether there were any.
    bool saveToolParametersForRestore()
    {
        m_sRestoreBuffer = m_sToolParametersBuffer;
        return !m_sRestoreBuffer.empty();
    }
    bool isProductionMode() const { return m_bProductionMode; }
    bool isWritingAllParameters() const { return m_bWritingAllParameters; }
    // False skips the next production step once (it reports success).
    void setStepEnabled(bool bEnabled) { m_bStepEnabled = bEnabled; }
    bool isStepEnabled() const { return m_bStepEnabled; }

    Enum_DeviceRwResult getResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOk, uint32_t& uiNbCurveNOK,
                                       bool& bCurveByType, uint32_t& uiNbTotalResult);
    bool isFormatNANDneeded();
    // The tool side's status; -1 without a tool side.
    int ReadAPIVersion();
    // The stored results and curves counted first; -1 without a tool side. 4 means the
    // tool is busy.
    virtual Enum_DeviceRwResult FormatNAND();
    Enum_DeviceRwResult sendResetToFactory();
    // Both pass the tightening counter read first; 0 or -1.
    int EraseEEPROM();
    int ClearTighteningCounter();
    // 0 or -1 (CheckToolProtection: whether the tool answered ok).
    int SetToolProtection();
    bool CheckToolProtection();
    int RunMotorTuning(bool bStart);
    int StopMotorTuning();
    int SetTorqueCalibration();
    int RebootTool();
    // The tool side's result, -1 without a tool side.
    int ReadADCDriver3(int& iFirst, int& iSecond);
    // Both values are logged whatever the result; 1 without a tool side.
    Enum_DeviceRwResult getResetToFactoryStatus(uint32_t& uiStatus, uint32_t& uiProgression);
    Enum_DeviceRwResult getTuningStatus(uint32_t& uiStatus, uint32_t& uiProgression);
    Enum_DeviceRwResult getGyroCalibrationStatus(uint32_t& uiStatus, uint32_t& uiProgression);
    Enum_DeviceRwResult sendGetBatteryInfos(Enum_BTBatteryType& eType, Enum_BTBatteryVersion& eVersion);
    int DisplayMessage();
    int PlaySound(int iSound);
    // The tool side's result, 0 without a tool side.
    int SetToolOutputs(int iOutputs);

    // ---- Parameters, programs, results and remote control ----
    int UpdateAllCheckSum();
    void ReadToolTriggerStatus();
    Enum_DeviceRwResult sendStartTask(int iBoard, quint8 ucBank);
    // Checks the task only when the main board's boot loader is newer than 262.
    int sendCheckTask(int iBoard, quint32 uiBank);
    // The model and variant of a board (2 main, 10 display), as an image load reads them;
    // false when the board does not tell.
    bool ReadBoardModel(int iBoard, quint16& usModel, quint16& usVariant);
    bool CheckDisplayBoard();
    // Reads both boards' boot loaders and checks that they go together.
    bool CheckBootLoader(bool& bMainBoardUnread);
    // Whether a display board's boot-loader text goes with the main board's version number.
    static bool bootLoadersMatch(int iMainVersion, const QString& sDisplayVersion);
    // The number of a short-form version: its six hex digits read as a decimal number, 0
    // when they are not.
    static int bootLoaderVersionNumber(const QByteArray& version);
    QString getBootLoaderVersionText(int iBoard);
    QString GetApplicationVersion();
    void openSerialPort();
    // The raw boot requests, written by the serial-port thread while the frame reading is off.
    void goFastToBootMode(bool bDisconnect, bool bDisplayBoardFirst);
    bool IsBootModeActivated(bool bGoFast);
    // The raw frames, header to trailer.
    static QByteArray bootRequestFrame(int iBoard);
    static QByteArray commInfoRequestFrame();
    Enum_DeviceRwResult readAllDeviceParameters(int iDeviceType, std::string& sText, bool bUseCached);
    Enum_DeviceRwResult readDeviceParameter(int iDeviceType, unsigned uiParamId, std::string& sText);
    Enum_DeviceRwResult writeAllDeviceParameters(int iDeviceType, std::string& sText);
    Enum_DeviceRwResult writeDeviceParameter(int iDeviceType, int iParamId, const std::string& sText);
    // -1 without a tool side.
    int sendInitSynchronisation();
    int WriteToolParameter(int iParamId, const QString& sValue);
    bool activateBCR();
    // The first supervisor status word (0: no fault), -1 when it cannot be read.
    int GetMotorAlignResult();
    // Replaces the kept tool parameters by those the tool holds; 0, or -1 when they
    // cannot be read (none are kept then).
    int ReadStaticOrDynamicToolParameters();
    bool areToolParametersRead() const { return m_bToolParametersRead; }
    // The trigger is pressed only once the tool has taken the mode; the selection's
    // result otherwise.
    Enum_DeviceRwResult StartRemoteControl(int iMode);
    Enum_DeviceRwResult sendRemoteControlSelectMode(int iMode);
    // Tried up to 7 times, 1000 ms apart.
    Enum_DeviceRwResult sendRemoteControlPressTrigger(int iDelayMs);
    Enum_DeviceRwResult sendRemoteControlUnpressTrigger(int iDelayMs);
    Enum_DeviceRwResult enterMaintenanceMode(std::list<Enum_BTMaintenanceService>& services);
    // Waits the delay only after a successful exit.
    Enum_DeviceRwResult exitMaintenanceMode(int iDelayMs);
    Enum_DeviceRwResult readDisplayButtonsStatus(bool& bBit4, bool& bBit5, bool& bBit6, bool& bBit3,
                                                 bool& bBit2, bool& bBit1, bool& bBit0);
    Enum_DeviceRwResult selectScreenTestImage(int iImage);
    Enum_DeviceRwResult sendStartGyroCalibration();
    Enum_DeviceRwResult getBatteryLevel(uint32_t& uiBatteryLevel);
    Enum_DeviceRwResult getBatteryVoltage(uint32_t& uiBatteryVoltage);
    bool isAPIHandled(uint32_t uiApiVersion);
    Enum_DeviceRwResult flushAllResults();
    Enum_DeviceRwResult sendReadResultCorrupted(uint32_t uiNumber);
    // The count is read (and logged) first when asked; a failed count is not kept.
    Enum_DeviceRwResult ReadResult(Result& result, int& iCorrupted, bool bReadCount);
    Enum_DeviceRwResult deleteLocalProgram(uint32_t uiNumber);
    Enum_DeviceRwResult deletePset(uint32_t uiNumber);
    Enum_DeviceRwResult readLocalProgramListGUID(UniqueIdentifier& identifier);
    Enum_DeviceRwResult readTUParameter(TUConfig* pConfiguration);
    Enum_DeviceRwResult readTUParameterForHalqAdvanced(TUConfig* pConfiguration);
    Enum_DeviceRwResult sendTUParameter(TUConfig* pConfiguration);
    Enum_DeviceRwResult sendTUParameterForHalqAdvanced(TUConfig* pConfiguration);
    Enum_DeviceRwResult sendPSet(Cycle* pPSet, RunReverseParam* pRunReverse, ToolParameters* pTool,
                                 RemovableAccessoryForBT* pAccessory);
    Enum_DeviceRwResult sendPSetForHalqAdvanced(Cycle* pPSet, RunReverseParam* pRunReverse,
                                                ToolParameters* pTool, RemovableAccessoryForBT* pAccessory,
                                                CheckReport* pReport);
    Enum_DeviceRwResult readPSetFromHalqAdvanced(uint32_t uiCycle, Cycle*& pPSet);
    Enum_DeviceRwResult readPSetFromHalqAdvanced(uint32_t uiCycle, Cycle*& pPSet, ToolParameters& tool,
                                                 RunReverseParam*& pRunReverse);
    Enum_DeviceRwResult sendReadADCDriver3(int& iFirst, int& iSecond);
    // -1 without a tool side.
    Enum_DeviceRwResult SelectPSet(uint32_t uiNumber);
    Enum_DeviceRwResult sendSelectPsetInMaintenanceMode(uint32_t uiNumber);
    Enum_DeviceRwResult sendReadPSetListForCalibration(PSetBTForCalibrationList& list);
    Enum_DeviceRwResult sendSelectPsetInCalibrationMode(uint32_t uiNumber);
    // The identifier the tool last received from its barcode reader.
    Enum_DeviceRwResult getIdentifier(std::string& sIdentifier);
    // The tool's wireless mode: true standalone, false default.
    Enum_DeviceRwResult sendSetWirelessMode(bool bStandalone);
    Enum_DeviceRwResult sendGetWirelessMode(bool& bStandalone);
    bool getStatusAfterMotorTuning(QString& sStatus);
    bool getLogsAfterMotorTuning(bool bFlag, QString& sLogs);
    bool readTransducerTorque(uint32_t& uiTorque1, uint32_t& uiTorque2);
    // 0 without a tool side (nothing sent).
    int sendSetCommunicationSpeed(int iSpeed);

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
    void sig_actionRequested(int iAction, QString sParam1, QString sParam2);
    void sig_newToolParameters();

public slots:
    void handleTmaStatus(int iStatus, int iProgress);
    // ---- Production, maintenance and boot mode ----
    int GoToAppMode(int iBoard);
    int GoToAppMode();
    // ---- Multi-step actions ----
    // 1 the tool parameters read, 2 both boards into boot mode, 3 a firmware file (path, address
    // in decimal), 4 all tool parameters from a file; any other number does nothing.
    void ProcessAction(int iAction, QString sParam1, QString sParam2);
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

    // ---- Multi-step actions ----
    // The mark-up text of a parameters file, carriage returns removed; empty when it
    // cannot be read.
    static std::string readParametersFile(const QString& sPath);

private:
    std::atomic<CKNestLib*> m_pKNestLib{nullptr};
    std::atomic<CKNestWorker*> m_pWorker{nullptr};
    QSerialPort* m_pSerialPort;
    QString m_sPortName;
    bool m_bProductionMode;
    Enum_DeviceType m_eDeviceType;
    bool m_bRestartPending = false;
    // From a restart of the running link until the tool is found again: a disconnect
    // reported meanwhile is the end of the connection the restart replaced (its reports
    // can come late), never of the new one, and unregisters nothing.
    bool m_bRestartSearching = false;
    int m_iCheckConnectionCount = 0;
    bool m_bWaitingDeviceStatus = false;
    bool m_bReferenceTablesMissing = false;
    std::function<void(CKNestLib*)> m_toolSideSetup;
    QMutex m_mutex;

    // ---- Production, maintenance and boot mode ----
    CKNestSerialPortThread* serialPortThread();
    std::unique_ptr<ToolParameters> m_pToolParameters;
    // Mark-up texts that hold the tool's passwords: never logged.
    std::string m_sToolParametersBuffer;
    std::string m_sRestoreBuffer;
    bool m_bWritingAllParameters = false;
    QByteArray m_baMainBoardBootLoader;
    QByteArray m_baDisplayBoardBootLoader;
    bool m_bToolParametersRead = false;
    bool m_bStepEnabled = true;
    QString m_sNANDRelease;
    QString m_sEEPROMRelease;
};
