// Construction of the upgrade run: its debug settings, its states and the transitions
// of each mode, and the timers that carry its pending steps.
#include "ZQAProgToolUpgradeStateMachine.h"

#include "AppFolder.h"
#include "CKNestConnection.h"
#include "SettingsFile.h"
#include "SettingsNumber.h"
#include "ToolUtils.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFinalState>
#include <QRegularExpression>
#include <QSettings>
#include <QState>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>

const char* const ZQAProgToolUpgradeStateMachine::DEBUG_FILE_NAME = "ToolZQAProg_debug.ini";

namespace
{
std::atomic<int> g_iPausePercent{100};
std::atomic<int> g_iFixedWaitPercent{100};

// The step weights of the bank steps 1 to 8.
const int kWeightsMainBoardOnly[8] = {1, 33, 1, 30, 0, 0, 0, 0};
const int kWeightsWithDisplay[8] = {1, 15, 1, 10, 1, 10, 2, 25};

// The delays the debug settings give when their file is missing in a spare-part run.
constexpr int kSparePartLongDelayMs = 35000;
constexpr int kLongDelayMs = 15000;

// How long an image load may go without a report from the dock link before the run
// takes it as failed (the dock link reports its progress all along a load).
constexpr int kLoadSilenceMs = 60000;

const char* boolText(bool b)
{
    return b ? "true" : "false";
}

// A file name made of the port's name: letters, digits, dots, dashes and underscores
// only, so that no part of the name can lead out of the folder.
QString safeFileStem(const QString& sPortName)
{
    QString sStem = sPortName;
    sStem.replace(QRegularExpression("[^A-Za-z0-9_.-]"), "_");
    while (sStem.startsWith('.'))
    {
        sStem.replace(0, 1, '_');
    }
    return sStem;
}
} // namespace

ZQAProgToolUpgradeStateMachine::ZQAProgToolUpgradeStateMachine(
    CKNestConnection* pKNestConnection, bool bProductionMode, bool bSparePartProd, bool bMainBoardOnly,
    const QString& sZipFileName, const QString& sToolParamFileName, QMap<QString, QString>* pMapPackageFiles,
    int eToolFamily, bool bDisplayOnly)
    : QStateMachine(nullptr), m_pKNestConnection(pKNestConnection), bProductionMode(bProductionMode),
      bSparePartProd(bSparePartProd), bMainBoardOnly(bMainBoardOnly), bDisplayOnly(bDisplayOnly),
      sZipFileName(sZipFileName), sToolParamFileName(sToolParamFileName), m_eToolFamily(eToolFamily),
      m_pMapPackageFiles(pMapPackageFiles)
{
    qDebug().noquote()
        << "ZQAProgToolUpgradeStateMachine::ZQAProgToolUpgradeStateMachine() : bSparePartProd ="
        << boolText(bSparePartProd) << "/ bProductionMode =" << boolText(bProductionMode)
        << "/ sZipFileName =" << sZipFileName << "/ sToolParamFileName =" << sToolParamFileName;

    if (m_pKNestConnection != nullptr)
    {
        // The images go to a private folder of the user's temporary folder, never to a
        // path made of the port's name.
        m_pScratchDir.reset(new QTemporaryDir(QDir::tempPath() + "/ovik-upgrade-XXXXXX"));
        if (m_pScratchDir->isValid())
        {
            sImageFilePath =
                m_pScratchDir->path() + "/" + safeFileStem(m_pKNestConnection->portName()) + "upgrade.log";
        }
        else
        {
            qWarning()
                << "ZQAProgToolUpgradeStateMachine::ZQAProgToolUpgradeStateMachine() : no scratch folder";
        }
        if (m_pKNestConnection->IsConnected() && m_pKNestConnection->getToolParameters() != nullptr &&
            !ToolUtils::isToolEquippedWithDisplay(m_pKNestConnection->getToolParameters()))
        {
            iStepCount = 4;
        }
    }
    if (bProductionMode && bMainBoardOnly)
    {
        iStepCount = 4;
    }

    readDebugSettings();
    if (bSparePartProd && bDisplayOnly)
    {
        qDebug() << "ZQAProgToolUpgradeStateMachine::ZQAProgToolUpgradeStateMachine() : DisplayOnly= true";
        bStepMainBank0 = false;
        bStepMainBank1 = false;
    }
    listSkippedSteps(bSparePartProd, bMainBoardOnly);

    m_pLoadWatch = new QTimer(this);
    m_pLoadWatch->setSingleShot(true);
    connect(m_pLoadWatch, &QTimer::timeout, this, &ZQAProgToolUpgradeStateMachine::onLoadSilent);
    connect(this, &QStateMachine::stopped, this, &ZQAProgToolUpgradeStateMachine::onMachineStopped);

    buildStates();
    addTransitions();
    const int* pWeights = bMainBoardOnly ? kWeightsMainBoardOnly : kWeightsWithDisplay;
    std::copy(pWeights, pWeights + 8, m_aiStepWeights);

    if (m_pKNestConnection != nullptr)
    {
        connect(this, &ZQAProgToolUpgradeStateMachine::sig_actionRequested, m_pKNestConnection,
                &CKNestConnection::ProcessAction);
        connect(m_pKNestConnection, &CKNestConnection::sig_kNestTmaSucceeded, this,
                &ZQAProgToolUpgradeStateMachine::onTmaSucceeded);
        connect(m_pKNestConnection, &CKNestConnection::sig_kNestTmaError, this,
                &ZQAProgToolUpgradeStateMachine::onTmaError);
        connect(m_pKNestConnection, &CKNestConnection::sig_kNestStatusReported, this,
                &ZQAProgToolUpgradeStateMachine::onTmaProgress);
    }
}

ZQAProgToolUpgradeStateMachine::~ZQAProgToolUpgradeStateMachine()
{
    cancelPendingSteps();
}

void ZQAProgToolUpgradeStateMachine::readDebugSettings()
{
    const QString sFile = AppFolder::path() + "/" + DEBUG_FILE_NAME;
    const bool bExists = QFile::exists(sFile);
    if (bExists)
    {
        qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::ZQAProgToolUpgradeStateMachine() : use"
                           << DEBUG_FILE_NAME << "for debug";
    }
    const SettingsFile file(sFile);
    if (file.outcome() != SettingsFile::Outcome::Used)
    {
        qWarning().noquote() << "ZQAProgToolUpgradeStateMachine::ZQAProgToolUpgradeStateMachine() :"
                             << file.logLine();
    }
    QSettings ini(file.path(), QSettings::IniFormat);
    SettingsFile::keysNotFound(ini);
    bStepMainBank0 = ini.value("upgrade_debug/step_main_bank0", true).toBool();
    bStepMainBank1 = ini.value("upgrade_debug/step_main_bank1", true).toBool();
    bStepDisplayBank0 = ini.value("upgrade_debug/step_display_bank0", true).toBool();
    bStepDisplayBank1 = ini.value("upgrade_debug/step_display_bank1", true).toBool();
    bStepEraseEeprom = ini.value("upgrade_debug/step_erase_eeprom", bProductionMode).toBool();
    bStepFormatNand = ini.value("upgrade_debug/step_format_nand", true).toBool();
    bStepWriteToolParams = ini.value("upgrade_debug/step_write_tool_params", bProductionMode).toBool();
    bStepUpdateChecksum = ini.value("upgrade_debug/step_update_checksum", true).toBool();
    const int iLongDelay = (!bExists && bSparePartProd) ? kSparePartLongDelayMs : kLongDelayMs;
    iDelayEeprom = SettingsNumber::toInt(ini.value("upgrade_debug/delay_eeprom", 3000));
    iDelayReturnAppli = SettingsNumber::toInt(ini.value("upgrade_debug/delay_return_appli", iLongDelay));
    iDelayToolReboot = SettingsNumber::toInt(ini.value("upgrade_debug/delay_tool_reboot", iLongDelay));
    iDelayRestartKNest = SettingsNumber::toInt(ini.value("upgrade_debug/delay_restart_knest", 5000));
    iDelayWriteToolParams = SettingsNumber::toInt(ini.value("upgrade_debug/delay_write_tool_params", 5000));
    m_iFixedWaitPercent = g_iFixedWaitPercent.load();
    m_iLoadSilenceMs = fixedWait(kLoadSilenceMs);
    m_slDebugKeys = ini.allKeys();
}

void ZQAProgToolUpgradeStateMachine::listSkippedSteps(bool bSparePart, bool bMainOnly)
{
    // The steps this mode runs, with the flag that lets the dock link skip each.
    struct Flag
    {
        const char* pcKey;
        bool bSet;
        bool bInMode;
    };
    const bool bSpareDisplay = bSparePart && bDisplayOnly;
    const bool bSpareMain = bSparePart && !bDisplayOnly;
    const bool bFullRun = !bSparePart;
    const Flag flags[] = {
        {"step_main_bank0", bStepMainBank0, !bSpareDisplay},
        {"step_main_bank1", bStepMainBank1, !bSpareDisplay},
        {"step_display_bank0", bStepDisplayBank0, bSpareDisplay || (bFullRun && !bMainOnly)},
        {"step_display_bank1", bStepDisplayBank1, bSpareDisplay || (bFullRun && !bMainOnly)},
        {"step_erase_eeprom", bStepEraseEeprom, bSpareMain || (bFullRun && bProductionMode)},
        {"step_format_nand", bStepFormatNand, bFullRun},
        {"step_write_tool_params", bStepWriteToolParams, bFullRun && bProductionMode},
        {"step_update_checksum", bStepUpdateChecksum, bSpareMain || bFullRun},
    };
    // Only the debug file skips a step; a default left out of a mode is its own.
    for (const Flag& flag : flags)
    {
        const QString sKey = QString("upgrade_debug/") + flag.pcKey;
        if (flag.bInMode && !flag.bSet && m_slDebugKeys.contains(sKey))
        {
            m_slSkippedSteps << sKey;
        }
    }
    if (!m_slSkippedSteps.isEmpty())
    {
        qWarning().noquote()
            << "ZQAProgToolUpgradeStateMachine::ZQAProgToolUpgradeStateMachine() : steps skipped by"
            << DEBUG_FILE_NAME << ":" << m_slSkippedSteps.join(", ");
    }
}

ZQAProgToolUpgradeStateMachine::DebugSettings ZQAProgToolUpgradeStateMachine::debugSettings() const
{
    return DebugSettings{bStepMainBank0,       bStepMainBank1,    bStepDisplayBank0,    bStepDisplayBank1,
                         bStepEraseEeprom,     bStepFormatNand,   bStepWriteToolParams, bStepUpdateChecksum,
                         iDelayEeprom,         iDelayReturnAppli, iDelayToolReboot,     iDelayRestartKNest,
                         iDelayWriteToolParams};
}

void ZQAProgToolUpgradeStateMachine::buildStates()
{
    stUpdateBanks = new QState(this);
    stUpdateBanks->setObjectName("stUpdateBanks");
    struct StepState
    {
        QState** ppState;
        const char* pcName;
        Slot slot;
    };
    using Z = ZQAProgToolUpgradeStateMachine;
    const StepState steps[] = {
        {&stEraseMainBank0, "stEraseMainBank0", &Z::eraseMainBank0},
        {&stWriteMainBank0, "stWriteMainBank0", &Z::writeMainBank0},
        {&stCheckMainBank0, "stCheckMainBank0", &Z::checkMainBank0},
        {&stCheckMainBank1, "stCheckMainBank1", &Z::checkMainBank1},
        {&stEraseMainBank1, "stEraseMainBank1", &Z::eraseMainBank1},
        {&stWriteMainBank1, "stWriteMainBank1", &Z::writeMainBank1},
        {&stEraseDisplayBank0, "stEraseDisplayBank0", &Z::eraseDisplayBank0},
        {&stWriteDisplayBank0, "stWriteDisplayBank0", &Z::writeDisplayBank0},
        {&stCheckDisplayBank0, "stCheckDisplayBank0", &Z::checkDisplayBank0},
        {&stCheckDisplayBank1, "stCheckDisplayBank1", &Z::checkDisplayBank1},
        {&stEraseDisplayBank1, "stEraseDisplayBank1", &Z::eraseDisplayBank1},
        {&stWriteDisplayBank1, "stWriteDisplayBank1", &Z::writeDisplayBank1},
        {&stGoToAppMainBoard, "stGoToAppMainBoard", &Z::goToAppMainBoard},
        {&stGoToAppDisplayBoard, "stGoToAppDisplayBoard", &Z::goToAppDisplayBoard},
        {&stGoToBootMainBoard, "stGoToBootMainBoard", &Z::goToBootMainBoard},
        {&stReadAPIVersion, "stReadAPIVersion", &Z::readAPIVersion},
        {&stEraseEEPROM, "stEraseEEPROM", &Z::eraseEEPROM},
        {&stFormatNAND, "stFormatNAND", &Z::formatNAND},
        {&stWriteAllToolParam, "stWriteAllToolParam", &Z::writeAllToolParam},
        {&stSetTorqueCalibration, "stSetTorqueCalibration", &Z::setTorqueCalibration},
        {&stSetTorqueCheck, "stSetTorqueCheck", &Z::setTorqueCheck},
        {&stWriteToolFamily, "stWriteToolFamily", &Z::writeToolFamily},
        {&stWriteSerialNumber, "stWriteSerialNumber", &Z::writeSerialNumber},
        {&stWriteDates, "stWriteDates", &Z::writeDates},
        {&stSetToolProtection, "stSetToolProtection", &Z::setToolProtection},
        {&stUpdateAllCheckSums, "stUpdateAllCheckSums", &Z::updateAllCheckSums},
        {&stRestoreToolParams, "stRestoreToolParams", &Z::restoreToolParams},
        {&stTorqueCheckFormatNAND, "stTorqueCheckFormatNAND", &Z::torqueCheckFormatNand},
        {&stToolReboot, "stToolReboot", &Z::restartKNestConnection},
        {&stStepsSkipped, "stStepsSkipped", &Z::reportSkippedSteps},
    };
    for (const StepState& step : steps)
    {
        QState* pState = new QState(stUpdateBanks);
        pState->setObjectName(step.pcName);
        connect(pState, &QState::entered, this, step.slot);
        *step.ppState = pState;
    }
    stUpdateBanks->setInitialState((bSparePartProd && bDisplayOnly) ? stEraseDisplayBank0 : stEraseMainBank0);
    setInitialState(stUpdateBanks);
    stFinal = new QFinalState(this);
}

void ZQAProgToolUpgradeStateMachine::addTransitions()
{
    using Z = ZQAProgToolUpgradeStateMachine;
    // T: an image load ended well; S: the step succeeded.
    const auto T = [this](QState* pFrom, QAbstractState* pTo)
    { pFrom->addTransition(this, &Z::sig_bankLoaded, pTo); };
    const auto S = [this](QState* pFrom, QAbstractState* pTo)
    { pFrom->addTransition(this, &Z::sig_stateSucceeded, pTo); };
    // A run that skipped steps does not end as a complete one.
    QAbstractState* pEnd =
        m_slSkippedSteps.isEmpty() ? static_cast<QAbstractState*>(stFinal) : stStepsSkipped;

    if (bSparePartProd && bDisplayOnly)
    {
        T(stEraseDisplayBank0, stWriteDisplayBank0);
        T(stWriteDisplayBank0, stCheckDisplayBank0);
        S(stCheckDisplayBank0, stEraseDisplayBank1);
        T(stEraseDisplayBank1, stWriteDisplayBank1);
        T(stWriteDisplayBank1, pEnd);
        return;
    }
    if (bSparePartProd)
    {
        T(stEraseMainBank0, stWriteMainBank0);
        T(stWriteMainBank0, stCheckMainBank0);
        S(stCheckMainBank0, stEraseMainBank1);
        T(stEraseMainBank1, stGoToAppMainBoard);
        S(stGoToAppMainBoard, stReadAPIVersion);
        S(stReadAPIVersion, stEraseEEPROM);
        S(stEraseEEPROM, stWriteToolFamily);
        S(stWriteToolFamily, stSetToolProtection);
        S(stSetToolProtection, stUpdateAllCheckSums);
        S(stUpdateAllCheckSums, pEnd);
        return;
    }
    T(stEraseMainBank0, stWriteMainBank0);
    T(stWriteMainBank0, stCheckMainBank0);
    S(stCheckMainBank0, stEraseMainBank1);
    T(stEraseMainBank1, stWriteMainBank1);
    T(stWriteMainBank1, bMainBoardOnly ? stGoToAppMainBoard : stCheckMainBank1);
    S(stCheckMainBank1, stEraseDisplayBank0);
    T(stEraseDisplayBank0, stWriteDisplayBank0);
    T(stWriteDisplayBank0, stCheckDisplayBank0);
    S(stCheckDisplayBank0, stEraseDisplayBank1);
    T(stEraseDisplayBank1, stWriteDisplayBank1);
    T(stWriteDisplayBank1, stCheckDisplayBank1);
    if (bProductionMode)
    {
        S(stCheckDisplayBank1, stGoToAppDisplayBoard);
        S(stGoToAppDisplayBoard, stGoToAppMainBoard);
        S(stGoToAppMainBoard, stReadAPIVersion);
        S(stReadAPIVersion, stEraseEEPROM);
        S(stEraseEEPROM, stFormatNAND);
        S(stFormatNAND, stWriteAllToolParam);
        S(stWriteAllToolParam, stToolReboot);
        S(stToolReboot, stWriteSerialNumber);
        S(stWriteSerialNumber, stWriteDates);
        S(stWriteDates, stSetTorqueCalibration);
        S(stSetTorqueCalibration, stSetTorqueCheck);
        S(stSetTorqueCheck, stSetToolProtection);
        S(stSetToolProtection, stUpdateAllCheckSums);
        S(stUpdateAllCheckSums, pEnd);
        return;
    }
    S(stCheckDisplayBank1, stGoToAppMainBoard);
    S(stGoToAppMainBoard, stReadAPIVersion);
    S(stReadAPIVersion, stFormatNAND);
    S(stFormatNAND, stRestoreToolParams);
    S(stRestoreToolParams, stSetTorqueCalibration);
    S(stSetTorqueCalibration, stSetTorqueCheck);
    S(stSetTorqueCheck, stUpdateAllCheckSums);
    S(stUpdateAllCheckSums, bMainBoardOnly ? pEnd : stGoToBootMainBoard);
    S(stGoToBootMainBoard, stGoToAppDisplayBoard);
    S(stGoToAppDisplayBoard, pEnd);
}

void ZQAProgToolUpgradeStateMachine::stateOk()
{
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::reportSkippedSteps()
{
    qWarning().noquote() << "ZQAProgToolUpgradeStateMachine::reportSkippedSteps() :"
                         << m_slSkippedSteps.join(", ");
    reportFailure(tr("DCT_MOT_STEPS_SKIPPED") + " : " + m_slSkippedSteps.join(", "));
}

QStringList ZQAProgToolUpgradeStateMachine::datesFor(const QDate& today)
{
    // QDate clamps 29 February to the end of February in a year without it.
    return {today.toString("dd/MM/yyyy"), today.addYears(1).toString("dd/MM/yyyy")};
}

void ZQAProgToolUpgradeStateMachine::schedule(int iMs, Slot slot)
{
    QTimer* pTimer = new QTimer(this);
    pTimer->setSingleShot(true);
    connect(pTimer, &QTimer::timeout, this,
            [this, pTimer, slot]
            {
                m_pendingTimers.removeAll(QPointer<QTimer>(pTimer));
                pTimer->deleteLater();
                (this->*slot)();
            });
    m_pendingTimers << QPointer<QTimer>(pTimer);
    pTimer->start(qMax(0, iMs));
}

void ZQAProgToolUpgradeStateMachine::cancelPendingSteps()
{
    for (const QPointer<QTimer>& pTimer : m_pendingTimers)
    {
        if (pTimer)
        {
            pTimer->stop();
            pTimer->deleteLater();
        }
    }
    m_pendingTimers.clear();
    stopLoadWatch();
    m_bLoadPending = false;
}

int ZQAProgToolUpgradeStateMachine::pendingSteps() const
{
    int iCount = 0;
    for (const QPointer<QTimer>& pTimer : m_pendingTimers)
    {
        iCount += (pTimer && pTimer->isActive()) ? 1 : 0;
    }
    return iCount + (m_pLoadWatch->isActive() ? 1 : 0);
}

int ZQAProgToolUpgradeStateMachine::fixedWait(int iMs) const
{
    return qMax(1, iMs * m_iFixedWaitPercent / 100);
}

int ZQAProgToolUpgradeStateMachine::fixedPause(int iMs) const
{
    return qMax(1, fixedWait(iMs) * g_iPausePercent.load() / 100);
}

void ZQAProgToolUpgradeStateMachine::setFixedWaitPercent(int iPercent)
{
    g_iFixedWaitPercent = qBound(1, iPercent, 100);
}

void ZQAProgToolUpgradeStateMachine::setPausePercent(int iPercent)
{
    g_iPausePercent = qBound(1, iPercent, 100);
}

void ZQAProgToolUpgradeStateMachine::blockingWait(int iMs) const
{
    QThread::msleep(static_cast<unsigned long>(fixedPause(iMs)));
}

void ZQAProgToolUpgradeStateMachine::haltMachine()
{
    if (isRunning())
    {
        m_bInternalStop = true;
        stop();
    }
}

void ZQAProgToolUpgradeStateMachine::startMachine()
{
    if (!isRunning())
    {
        start();
    }
}

void ZQAProgToolUpgradeStateMachine::stopRun()
{
    qDebug() << "ZQAProgToolUpgradeStateMachine::stopRun()";
    cancelPendingSteps();
    m_bInternalStop = false;
    stop();
}

void ZQAProgToolUpgradeStateMachine::onMachineStopped()
{
    if (m_bInternalStop)
    {
        m_bInternalStop = false;
        return;
    }
    // Stopped by its owner: nothing of the run is left to fire.
    cancelPendingSteps();
}

bool ZQAProgToolUpgradeStateMachine::dockReady(const char* pcStep)
{
    if (m_pKNestConnection != nullptr)
    {
        return true;
    }
    qWarning().noquote() << "ZQAProgToolUpgradeStateMachine::" + QString(pcStep) + "() : no dock link";
    return false;
}
