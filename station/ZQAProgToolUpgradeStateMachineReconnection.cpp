// The upgrade run's waits for the tool after a mode change, a reboot or a parameter
// write, its error path with the bank retries, and the owner's resume after a failure.
#include "ZQAProgToolUpgradeStateMachine.h"

#include "CKNestConnection.h"

#include <QDebug>
#include <QState>

namespace
{
// Bank errors and dock-link restarts share these retries in one run.
constexpr int kMaxRetries = 3;
// Checks for the tool after a restart besides the first.
constexpr int kMaxPolls = 12;
} // namespace

void ZQAProgToolUpgradeStateMachine::restartKNestConnection()
{
    qDebug() << "ZQAProgToolUpgradeStateMachine::restartKNestConnection()";
    emit sig_stateStatus(STEP_RESTART_KNEST);
    emit sig_stateEntered(tr("DCT_MOT_RESTART_CONNECTION"), 1, false);
    iConnectionPollCount = 0;
    if (!dockReady("restartKNestConnection"))
    {
        stateError(tr("DCT_MOT_CONNECTION_ERROR"));
        return;
    }
    m_pKNestConnection->UnregisterConnection(false);
    m_pKNestConnection->restartKnestConnection(fixedPause(5000));
    schedule(iDelayRestartKNest, &ZQAProgToolUpgradeStateMachine::checkKNestConnection);
}

void ZQAProgToolUpgradeStateMachine::checkKNestConnection()
{
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : count = "
                       << iConnectionPollCount;
    const bool bConnected = m_pKNestConnection->IsConnected();
    // The owner's resume after a reported failure comes first, whatever step failed: the
    // machine is stopped, and only starting it again at the chosen state goes on.
    if (bErrorReported && bConnected)
    {
        bErrorReported = false;
        if (bResumeAfterError)
        {
            bResumeAfterError = false;
            if (bResumeAtMainBank0)
            {
                qDebug() << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : ErrorBankMain0 - start "
                            "state "
                            "machine";
            }
            else
            {
                qDebug()
                    << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : ErrorBank - go to boot and "
                       "start state machine";
                emit sig_actionRequested(2, QString(), QString());
            }
        }
        startMachine();
        emit sig_runResumed(iCurrentStep);
        return;
    }
    if (iCurrentStep == STEP_GOTO_APP_MAIN_BOARD && bConnected)
    {
        qDebug()
            << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : STEP_GOTO_APP_MAIN_BOARD connected";
        startMachine();
        emit sig_stateSucceeded();
        return;
    }
    if (iCurrentStep == STEP_RESTART_DISPLAY && bConnected)
    {
        qDebug() << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : STEP_RESTART_DISPLAY connected";
        emit sig_stateSucceeded();
        return;
    }
    if (iCurrentStep == STEP_ERASE_EEPROM && bConnected)
    {
        if (bToolRebootPending)
        {
            qDebug()
                << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : STEP_ERASE_EEPROM reboot tool";
            bToolRebootPending = false;
            m_pKNestConnection->RebootTool();
            schedule(iDelayToolReboot, &ZQAProgToolUpgradeStateMachine::restartKNestConnection);
        }
        else
        {
            qDebug()
                << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : STEP_ERASE_EEPROM reboot done";
            schedule(iDelayEeprom, &ZQAProgToolUpgradeStateMachine::stateOk);
        }
        return;
    }
    // After the detour before display bank 0, whatever the run's mode: the machine waits
    // stopped for this.
    if (m_bDetourPending && iCurrentStep == STEP_DISP_ERASE_BANK_0 && bConnected)
    {
        m_bDetourPending = false;
        qDebug()
            << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : STEP_DISP_ERASE_BANK_0 go to boot "
               "mode for display";
        emit sig_actionRequested(2, QString(), QString());
        startMachine();
        return;
    }
    // Nothing else reads the tool's parameters after a restart: the run asks for them,
    // and their arrival is the tool's answer.
    if (bConnected && !m_pKNestConnection->areToolParametersRead())
    {
        readToolParameters();
    }
    if (m_pKNestConnection->areToolParametersRead())
    {
        qDebug()
            << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : tool connected - ToolParamsLoaded";
        emit sig_stateSucceeded();
        return;
    }
    if (iConnectionPollCount < kMaxPolls)
    {
        ++iConnectionPollCount;
        schedule(fixedWait(1000), &ZQAProgToolUpgradeStateMachine::checkKNestConnection);
        return;
    }
    // A tool that is back but whose parameters cannot be read goes on when the run has
    // nothing of its own to compare them with; a tool that is not back has not answered.
    if (bConnected && (sToolSerialNumber.isEmpty() || sToolParamFileName.isEmpty()))
    {
        qDebug() << "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : tool connected without its "
                    "parameters";
        emit sig_stateSucceeded();
        return;
    }
    if (iRetryCount++ < kMaxRetries)
    {
        restartKNestConnection();
        return;
    }
    stateError(tr("DCT_MOT_CONNECTION_ERROR"));
}

void ZQAProgToolUpgradeStateMachine::stateError(QString sMsg)
{
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::stateError()" << sMsg;
    m_bLoadPending = false;
    stopLoadWatch();
    if (iCurrentStep >= STEP_MAIN_ERASE_BANK_0 && iCurrentStep <= STEP_DISP_WRITE_BANK_1 &&
        iRetryCount < kMaxRetries)
    {
        ProcessBankError();
        return;
    }
    reportFailure(sMsg);
}

void ZQAProgToolUpgradeStateMachine::reportFailure(const QString& sMsg)
{
    // A failed run keeps nothing pending; the owner's ProcessError schedules anew.
    cancelPendingSteps();
    emit sig_errorHandled(sMsg);
    haltMachine();
    bErrorReported = true;
}

void ZQAProgToolUpgradeStateMachine::setInitialBankState(QState* pState)
{
    stUpdateBanks->setInitialState(pState);
}

void ZQAProgToolUpgradeStateMachine::ProcessBankError()
{
    haltMachine();
    ++iRetryCount;
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::ProcessBankError() try count: " << iRetryCount;
    QState* const apEraseStates[4] = {stEraseMainBank0, stEraseMainBank1, stEraseDisplayBank0,
                                      stEraseDisplayBank1};
    setInitialBankState(apEraseStates[(iCurrentStep - 1) / 2]);
    schedule(fixedWait(2000), &ZQAProgToolUpgradeStateMachine::startMachine);
}

void ZQAProgToolUpgradeStateMachine::ProcessError()
{
    qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError()";
    switch (iCurrentStep)
    {
    case STEP_GOTO_APP_MAIN_BOARD:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError go to app main board";
        setInitialBankState(stGoToAppMainBoard);
        break;
    case STEP_ERASE_EEPROM:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError erase eeprom";
        setInitialBankState(stEraseEEPROM);
        break;
    case STEP_FORMAT_NAND:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError format nand";
        setInitialBankState(stFormatNAND);
        break;
    case STEP_WRITE_TOOL_PARAMS:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError update parameters";
        setInitialBankState(stWriteAllToolParam);
        break;
    case STEP_UPDATE_CHECKSUMS:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError update checksums";
        setInitialBankState(bProductionMode ? stSetTorqueCalibration : stSetTorqueCheck);
        break;
    case STEP_RESTART_DISPLAY:
        // The display board's return to its application, which restarts the dock link.
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError go to app display board";
        setInitialBankState(stGoToAppDisplayBoard);
        break;
    case STEP_MAIN_ERASE_BANK_0:
    case STEP_MAIN_WRITE_BANK_0:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError main bank0";
        setInitialBankState(stEraseMainBank0);
        bResumeAfterError = true;
        bResumeAtMainBank0 = true;
        iCurrentStep = STEP_MAIN_ERASE_BANK_0;
        if (m_pKNestConnection != nullptr)
        {
            m_pKNestConnection->SetProductionMode(true);
        }
        break;
    default:
        break;
    }
    const bool bKeepsMode = iCurrentStep == STEP_GOTO_APP_MAIN_BOARD || iCurrentStep == STEP_ERASE_EEPROM ||
                            iCurrentStep == STEP_FORMAT_NAND || iCurrentStep == STEP_WRITE_TOOL_PARAMS ||
                            iCurrentStep == STEP_UPDATE_CHECKSUMS || iCurrentStep == STEP_MAIN_ERASE_BANK_0 ||
                            iCurrentStep == STEP_MAIN_WRITE_BANK_0;
    if (!bKeepsMode)
    {
        bResumeAtMainBank0 = false;
        if (m_pKNestConnection != nullptr)
        {
            m_pKNestConnection->SetProductionMode(false);
        }
    }
    switch (iCurrentStep)
    {
    case STEP_MAIN_ERASE_BANK_1:
    case STEP_MAIN_WRITE_BANK_1:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError main bank1";
        setInitialBankState(stEraseMainBank1);
        bResumeAfterError = true;
        break;
    case STEP_DISP_ERASE_BANK_0:
    case STEP_DISP_WRITE_BANK_0:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError display bank0";
        setInitialBankState(stEraseDisplayBank0);
        bResumeAfterError = true;
        break;
    case STEP_DISP_ERASE_BANK_1:
    case STEP_DISP_WRITE_BANK_1:
        qDebug() << "ZQAProgToolUpgradeStateMachine::ProcessError display bank1";
        setInitialBankState(stEraseDisplayBank1);
        bResumeAfterError = true;
        break;
    default:
        break;
    }
    schedule(fixedPause(1000), &ZQAProgToolUpgradeStateMachine::restartKNestConnection);
}
