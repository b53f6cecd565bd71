#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStateMachine>
#include <QString>
#include <QStringList>

#include <memory>

class CKNestConnection;
class QDate;
class QFinalState;
class QState;
class QTemporaryDir;
class QTimer;

// One programming run of a ZQA battery tool in the dock: its four firmware banks from a
// firmware package, then, by mode, the boards' modes, EEPROM, NAND, tool parameters,
// torque, identity, protection and checksums. Each state is a step run on entry; a step
// ends with sig_stateSucceeded (or the dock link's end of an image load). Borrows the dock
// link and the package file map, which must outlive it; owns its states, timers and
// scratch folder. GUI thread only, like the dock link object.
class ZQAProgToolUpgradeStateMachine : public QStateMachine
{
    Q_OBJECT

public:
    // Step numbers (iCurrentStep and sig_stateStatus).
    enum Step
    {
        STEP_GOTO_BOOT_MAIN_BOARD = 0,
        STEP_MAIN_ERASE_BANK_0 = 1,
        STEP_MAIN_WRITE_BANK_0 = 2,
        STEP_MAIN_ERASE_BANK_1 = 3,
        STEP_MAIN_WRITE_BANK_1 = 4,
        STEP_DISP_ERASE_BANK_0 = 5,
        STEP_DISP_WRITE_BANK_0 = 6,
        STEP_DISP_ERASE_BANK_1 = 7,
        STEP_DISP_WRITE_BANK_1 = 8,
        STEP_GOTO_APP_MAIN_BOARD = 9,
        STEP_GOTO_APP_DISPLAY_BOARD = 10,
        STEP_READ_API_VERSION = 11,
        STEP_WRITE_TOOL_FAMILY = 12,
        STEP_ERASE_EEPROM = 13,
        STEP_FORMAT_NAND = 14,
        STEP_WRITE_TOOL_PARAMS = 15,
        STEP_RESTART_KNEST = 16,
        STEP_TORQUE_CALIBRATION = 17,
        STEP_TORQUE_CHECK = 18,
        STEP_WRITE_SERIAL_NUMBER = 19,
        STEP_WRITE_DATES = 20,
        STEP_SET_TOOL_PROTECTION = 21,
        STEP_UPDATE_CHECKSUMS = 22,
        STEP_READ_SUPERVISOR_STATUS = 23,
        STEP_RESTART_DISPLAY = 24,
    };

    static const char* const DEBUG_FILE_NAME;

    ZQAProgToolUpgradeStateMachine(CKNestConnection* pKNestConnection, bool bProductionMode,
                                   bool bSparePartProd, bool bMainBoardOnly, const QString& sZipFileName,
                                   const QString& sToolParamFileName,
                                   QMap<QString, QString>* pMapPackageFiles, int eToolFamily,
                                   bool bDisplayOnly);
    ~ZQAProgToolUpgradeStateMachine() override;

    // After sig_errorHandled: resumes the run near the failed step once the tool is back.
    void ProcessError();

    // Set by the owner before start().
    QString sToolSerialNumber;
    bool bRestoreToolParams = false;
    bool bForceFormatNand = true;

    // Production date and the date one calendar year later, as the tool takes them.
    static QStringList datesFor(const QDate& today);

    // The share, in percent, of its fixed length that each fixed wait of the runs made
    // from now on takes (the load's silence bound among them). 100 in the program.
    static void setFixedWaitPercent(int iPercent);

    // The share, in percent, of its fixed wait that each plain pause of a run takes: the
    // pauses in which no answer is awaited (before a mode change, before a restart and
    // the dock link's own wait before it registers again, between two steps). The polls,
    // the load's watch and the retry waits keep the fixed wait. 100 in the program.
    static void setPausePercent(int iPercent);

    // How long an image load may go without a report from the dock link before the run
    // takes it as failed: a minute, less by the fixed waits' percent, unless set.
    int loadSilenceMs() const { return m_iLoadSilenceMs; }
    void setLoadSilenceMs(int iMs);

    // What the run was built with and where it stands.
    int currentStep() const { return iCurrentStep; }
    int retryCount() const { return iRetryCount; }
    int stepCount() const { return iStepCount; }
    int nandBusyCount() const { return iNandBusyCount; }
    bool errorReported() const { return bErrorReported; }
    QString imageFilePath() const { return sImageFilePath; }
    // The steps the debug settings leave out of this run (their setting keys).
    QStringList skippedSteps() const { return m_slSkippedSteps; }
    struct DebugSettings
    {
        bool bStepMainBank0, bStepMainBank1, bStepDisplayBank0, bStepDisplayBank1;
        bool bStepEraseEeprom, bStepFormatNand, bStepWriteToolParams, bStepUpdateChecksum;
        int iDelayEeprom, iDelayReturnAppli, iDelayToolReboot, iDelayRestartKNest, iDelayWriteToolParams;
    };
    DebugSettings debugSettings() const;
    // Timers of the run still to fire (a stopped or failed run has none).
    int pendingSteps() const;

public slots:
    // Ends the run: no pending step fires, and the machine stops if it runs.
    void stopRun();

signals:
    void sig_actionRequested(int iAction, QString sParam1, QString sParam2);
    void sig_stateEntered(QString sText, int iWeight, bool bBankStep);
    void sig_stateSucceeded();
    void sig_errorHandled(QString sMsg);
    // After ProcessError: the tool is back and the run starts again at its resume point
    // (the step number it resumes from). A resume that cannot reach the tool ends with
    // sig_errorHandled instead.
    void sig_runResumed(int iStep);
    void sig_stateStatus(int iDownloadStep);
    // An image load that the dock link reported ended well (the bank steps' trigger).
    void sig_bankLoaded();

private slots:
    void stateOk();
    void stateError(QString sMsg = QString());

    void eraseMainBank0();
    void writeMainBank0();
    void checkMainBank0();
    void eraseMainBank1();
    void writeMainBank1();
    void checkMainBank1();
    void eraseDisplayBank0();
    void writeDisplayBank0();
    void checkDisplayBank0();
    void eraseDisplayBank1();
    void writeDisplayBank1();
    void checkDisplayBank1();
    void sendTmaFile();
    int checkBank();

    void goToAppMainBoard();
    void goToAppDisplayBoard();
    void goToBootMainBoard();
    void readAPIVersion();
    void eraseEEPROM();
    void formatNAND();
    void writeAllToolParam();
    void restoreToolParams();
    void setTorqueCalibration();
    void setTorqueCheck();
    void torqueCheckFormatNand();
    void writeToolFamily();
    void writeSerialNumber();
    void writeDates();
    void setToolProtection();
    void updateAllCheckSums();
    void readSupervisorStatus();
    void reportSkippedSteps();

    void restartKNestConnection();
    void checkKNestConnection();

    // The dock link's ends of an image load, taken only while a load of this run is awaited.
    void onTmaSucceeded();
    void onTmaError();
    void onTmaProgress(int iStatus, int iProgress);
    void onLoadSilent();
    void onMachineStopped();

private:
    // The tests set the step a failure left.
    friend struct ZQAProgToolUpgradeStateMachineTestAccess;
    using Slot = void (ZQAProgToolUpgradeStateMachine::*)();

    void readDebugSettings();
    void buildStates();
    void addTransitions();
    void listSkippedSteps(bool bSparePartProd, bool bMainBoardOnly);

    // Bank steps.
    void runBankStep(int iStep, const char* pcSlot);
    void checkStep(const char* pcSlot, const QString& sFailure);
    // A bank step failed: its bank may be erased already, so the text says that the tool
    // is to be programmed again, followed by the reason when there is one.
    void bankStepError(const QString& sReason);
    bool productionModeDetour();
    // The package checked against the docked tool, once a run, before its first erase.
    bool ensurePackageChecked();
    bool checkPackageForTool(QString& sReason);
    // Asks the dock link to read the tool's parameters (action 1).
    void readToolParameters();
    // The bank steps (1 to 8) that load an image in this run.
    QList<int> loadedBankSteps() const;
    static QString packageKey(int iStep);
    void stopLoadWatch();

    // Reconnection and errors.
    void ProcessBankError();
    void reportFailure(const QString& sMsg);
    void setInitialBankState(QState* pState);

    // Timers: every pending action of the run is a child timer, cancelled by a stop.
    void schedule(int iMs, Slot slot);
    void cancelPendingSteps();
    // A fixed wait of the run, shortened by the debug settings' percent.
    int fixedWait(int iMs) const;
    // A plain pause: the fixed wait, less by the pause percent.
    int fixedPause(int iMs) const;
    void blockingWait(int iMs) const;
    void haltMachine();
    void startMachine();
    bool dockReady(const char* pcStep);

    CKNestConnection* m_pKNestConnection;
    bool bProductionMode;
    bool bSparePartProd;
    bool bMainBoardOnly;
    bool bDisplayOnly;
    QString sZipFileName;
    QString sToolParamFileName;
    int m_eToolFamily;
    QMap<QString, QString>* m_pMapPackageFiles;
    QString sImageFilePath;
    QString sPackageEntryName;
    int iBankAddress = 0;
    int iCurrentStep = 0;
    int iStepCount = 8;
    int iRetryCount = 0;
    int iNandBusyCount = 0;
    int iConnectionPollCount = 0;
    bool bErrorReported = false;
    bool bResumeAfterError = false;
    bool bResumeAtMainBank0 = false;
    bool bToolRebootPending = false;

    bool bStepMainBank0 = true;
    bool bStepMainBank1 = true;
    bool bStepDisplayBank0 = true;
    bool bStepDisplayBank1 = true;
    bool bStepEraseEeprom = false;
    bool bStepFormatNand = true;
    bool bStepWriteToolParams = false;
    bool bStepUpdateChecksum = true;
    int iDelayEeprom = 3000;
    int iDelayReturnAppli = 15000;
    int iDelayToolReboot = 15000;
    int iDelayRestartKNest = 5000;
    int iDelayWriteToolParams = 5000;
    int m_iFixedWaitPercent = 100;
    int m_iLoadSilenceMs = 0;
    int m_aiStepWeights[8] = {};

    QStringList m_slSkippedSteps;
    QStringList m_slDebugKeys;
    bool m_bPackageChecked = false;
    bool m_bParametersSaved = false;
    // The main board was sent to its application before display bank 0 (production mode).
    bool m_bDetourPending = false;
    bool m_bLoadPending = false;
    bool m_bInternalStop = false;
    QTimer* m_pLoadWatch = nullptr;
    QList<QPointer<QTimer>> m_pendingTimers;
    std::unique_ptr<QTemporaryDir> m_pScratchDir;

    QState* stUpdateBanks = nullptr;
    QState* stEraseMainBank0 = nullptr;
    QState* stWriteMainBank0 = nullptr;
    QState* stCheckMainBank0 = nullptr;
    QState* stCheckMainBank1 = nullptr;
    QState* stEraseMainBank1 = nullptr;
    QState* stWriteMainBank1 = nullptr;
    QState* stEraseDisplayBank0 = nullptr;
    QState* stWriteDisplayBank0 = nullptr;
    QState* stCheckDisplayBank0 = nullptr;
    QState* stCheckDisplayBank1 = nullptr;
    QState* stEraseDisplayBank1 = nullptr;
    QState* stWriteDisplayBank1 = nullptr;
    QState* stGoToAppMainBoard = nullptr;
    QState* stGoToAppDisplayBoard = nullptr;
    QState* stGoToBootMainBoard = nullptr;
    QState* stReadAPIVersion = nullptr;
    QState* stEraseEEPROM = nullptr;
    QState* stFormatNAND = nullptr;
    QState* stWriteAllToolParam = nullptr;
    QState* stSetTorqueCalibration = nullptr;
    QState* stSetTorqueCheck = nullptr;
    QState* stWriteToolFamily = nullptr;
    QState* stWriteSerialNumber = nullptr;
    QState* stWriteDates = nullptr;
    QState* stSetToolProtection = nullptr;
    QState* stUpdateAllCheckSums = nullptr;
    QState* stRestoreToolParams = nullptr;
    QState* stTorqueCheckFormatNAND = nullptr;
    QState* stToolReboot = nullptr;
    // Where a run that the debug settings cut short ends instead of the final state.
    QState* stStepsSkipped = nullptr;
    QFinalState* stFinal = nullptr;
};
