// The tool steps of the upgrade run after the banks: board modes, API version, EEPROM
// with its reboot cycle, NAND, tool parameters, torque, identity, protection, checksums.
#include "ZQAProgToolUpgradeStateMachine.h"

#include "CKNestConnection.h"

#include <QDate>
#include <QDebug>
#include <QFile>

namespace
{
// Device parameters the steps write.
constexpr int kParamProductionDate = 6;
constexpr int kParamSerialNumber = 7;
constexpr int kParamWarrantyDate = 27;
constexpr int kParamMaintenanceDates[] = {63, 64, 65};
constexpr int kParamToolFamily = 80;
// The format's answer while the tool is busy.
constexpr int kNandBusy = 4;
constexpr int kMaxNandBusyRetries = 7;

QString toolFamilyText(int eToolFamily)
{
    switch (eToolFamily)
    {
    case 4:
        return QStringLiteral("tool_family_kvr7_battery");
    case 5:
        return QStringLiteral("tool_family_battery_wendo");
    case 6:
        return QStringLiteral("tool_family_battery_wendo_advanced");
    default:
        return QString();
    }
}

void logStep(const char* pcSlot)
{
    qDebug().noquote() << QString("ZQAProgToolUpgradeStateMachine::%1()").arg(pcSlot);
}
} // namespace

void ZQAProgToolUpgradeStateMachine::goToAppMainBoard()
{
    logStep("goToAppMainBoard");
    iCurrentStep = STEP_GOTO_APP_MAIN_BOARD;
    if (bProductionMode)
    {
        blockingWait(3000);
    }
    if (!dockReady("goToAppMainBoard") || m_pKNestConnection->GoToAppMode(2) != 0)
    {
        stateError("ZQAProgToolUpgradeStateMachine::goToAppMainBoard() : error");
        return;
    }
    emit sig_stateStatus(STEP_GOTO_APP_MAIN_BOARD);
    if (m_pKNestConnection->isProductionMode())
    {
        m_pKNestConnection->SetProductionMode(false);
    }
    iNandBusyCount = 0;
    schedule(iDelayReturnAppli, &ZQAProgToolUpgradeStateMachine::restartKNestConnection);
}

void ZQAProgToolUpgradeStateMachine::goToAppDisplayBoard()
{
    logStep("goToAppDisplayBoard");
    const QString sError = "ZQAProgToolUpgradeStateMachine::goToAppDisplayBoard() : error";
    if (!dockReady("goToAppDisplayBoard") || m_pKNestConnection->GoToAppMode(10) != 0)
    {
        stateError(sError);
        return;
    }
    emit sig_stateStatus(STEP_GOTO_APP_DISPLAY_BOARD);
    if (bProductionMode)
    {
        blockingWait(3000);
        emit sig_stateSucceeded();
        return;
    }
    if (m_pKNestConnection->GoToAppMode(2) != 0)
    {
        stateError(sError);
        return;
    }
    iCurrentStep = STEP_RESTART_DISPLAY;
    schedule(fixedPause(1000), &ZQAProgToolUpgradeStateMachine::restartKNestConnection);
}

void ZQAProgToolUpgradeStateMachine::goToBootMainBoard()
{
    logStep("goToBootMainBoard");
    emit sig_stateStatus(STEP_GOTO_BOOT_MAIN_BOARD);
    if (!dockReady("goToBootMainBoard") || m_pKNestConnection->GoToBootMode(2) != 0)
    {
        stateError("ZQAProgToolUpgradeStateMachine::goToBootMainBoard() : error");
        return;
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::readAPIVersion()
{
    logStep("readAPIVersion");
    emit sig_stateStatus(STEP_READ_API_VERSION);
    if (!dockReady("readAPIVersion") || m_pKNestConnection->ReadAPIVersion() != 0)
    {
        stateError("ZQAProgToolUpgradeStateMachine::readAPIVersion() : error");
        return;
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::eraseEEPROM()
{
    logStep("eraseEEPROM");
    iCurrentStep = STEP_ERASE_EEPROM;
    emit sig_stateStatus(STEP_ERASE_EEPROM);
    emit sig_stateEntered(tr("DCT_MOT_ERASE_EEPROM"), 15, false);
    if (!dockReady("eraseEEPROM"))
    {
        stateError(tr("DCT_MOT_ERASE_EEPROM"));
        return;
    }
    m_pKNestConnection->setStepEnabled(bStepEraseEeprom);
    if (m_pKNestConnection->EraseEEPROM() != 0)
    {
        stateError(tr("DCT_MOT_ERASE_EEPROM"));
        return;
    }
    if (!bStepEraseEeprom)
    {
        emit sig_stateSucceeded();
        return;
    }
    // The reboot cycle goes on in checkKNestConnection.
    bToolRebootPending = true;
    iRetryCount = 0;
    schedule(iDelayEeprom, &ZQAProgToolUpgradeStateMachine::restartKNestConnection);
}

void ZQAProgToolUpgradeStateMachine::formatNAND()
{
    logStep("formatNAND");
    if (!dockReady("formatNAND"))
    {
        stateError(tr("DCT_MOT_FORMAT_NAND"));
        return;
    }
    if (!bForceFormatNand && !m_pKNestConnection->isFormatNANDneeded())
    {
        qDebug() << "ZQAProgToolUpgradeStateMachine::formatNAND() not done, CheckNAND() ok";
        emit sig_stateSucceeded();
        return;
    }
    iCurrentStep = STEP_FORMAT_NAND;
    emit sig_stateStatus(STEP_FORMAT_NAND);
    emit sig_stateEntered(tr("DCT_MOT_FORMAT_NAND"), 2, false);
    m_pKNestConnection->setStepEnabled(bStepFormatNand);
    const int iResult = m_pKNestConnection->FormatNAND();
    if (iResult == 0)
    {
        m_pKNestConnection->flushAllResults();
        emit sig_stateSucceeded();
        qDebug() << "FLUSH OK";
        return;
    }
    if (iResult == kNandBusy && iNandBusyCount < kMaxNandBusyRetries)
    {
        ++iNandBusyCount;
        qDebug() << "ZQAProgToolUpgradeStateMachine::formatNAND() : tool busy, try one more time...";
        schedule(fixedWait(1000), &ZQAProgToolUpgradeStateMachine::formatNAND);
        return;
    }
    stateError(tr("DCT_MOT_FORMAT_NAND"));
    qDebug() << "ZQAProgToolUpgradeStateMachine::formatNAND() : error, upgrade stopped";
}

void ZQAProgToolUpgradeStateMachine::writeAllToolParam()
{
    logStep("writeAllToolParam");
    iCurrentStep = STEP_WRITE_TOOL_PARAMS;
    emit sig_stateStatus(STEP_WRITE_TOOL_PARAMS);
    emit sig_stateEntered(tr("DCT_MOT_WRITE_PARAMETERS_TO_TOOL"), 12, false);
    if (bStepWriteToolParams && !QFile::exists(sToolParamFileName))
    {
        qDebug().noquote()
            << "ZQAProgToolUpgradeStateMachine::writeAllToolParam() : tool parameters file extract error: " +
                   sToolParamFileName;
        stateError("tool parameters file extract error");
        return;
    }
    if (!dockReady("writeAllToolParam"))
    {
        stateError(tr("DCT_MOT_WRITE_PARAMETERS_TO_TOOL"));
        return;
    }
    qDebug().noquote()
        << "ZQAProgToolUpgradeStateMachine::writeAllToolParam() : tool parameters file extracted: " +
               sToolParamFileName;
    m_pKNestConnection->setStepEnabled(bStepWriteToolParams);
    emit sig_actionRequested(4, sToolParamFileName, QString());
    if (m_pKNestConnection->isWritingAllParameters())
    {
        stateError(tr("DCT_MOT_WRITE_PARAMETERS_TO_TOOL"));
        return;
    }
    iRetryCount = 0;
    schedule(iDelayWriteToolParams, &ZQAProgToolUpgradeStateMachine::stateOk);
}

void ZQAProgToolUpgradeStateMachine::restoreToolParams()
{
    logStep("restoreToolParams");
    if (!bRestoreToolParams)
    {
        schedule(fixedPause(1000), &ZQAProgToolUpgradeStateMachine::stateOk);
        return;
    }
    iCurrentStep = STEP_WRITE_TOOL_PARAMS;
    emit sig_stateStatus(STEP_WRITE_TOOL_PARAMS);
    emit sig_stateEntered(tr("DCT_MOT_WRITE_PARAMETERS_TO_TOOL"), 12, false);
    // No saved parameters (-2) is no restore: the tool's parameters would be lost unseen.
    if (!dockReady("restoreToolParams") || m_pKNestConnection->RestoreToolParameters() == -2 ||
        m_pKNestConnection->isWritingAllParameters())
    {
        stateError(tr("DCT_MOT_WRITE_PARAMETERS_TO_TOOL"));
        return;
    }
    schedule(iDelayWriteToolParams, &ZQAProgToolUpgradeStateMachine::restartKNestConnection);
}

void ZQAProgToolUpgradeStateMachine::setTorqueCalibration()
{
    logStep("setTorqueCalibration");
    emit sig_stateStatus(STEP_TORQUE_CALIBRATION);
    if (!dockReady("setTorqueCalibration") || m_pKNestConnection->SetTorqueCalibration() != 0)
    {
        stateError(tr("DCT_MOT_TORQUE_CALIBRATION"));
        return;
    }
    schedule(fixedPause(1000), &ZQAProgToolUpgradeStateMachine::stateOk);
}

void ZQAProgToolUpgradeStateMachine::setTorqueCheck()
{
    logStep("setTorqueCheck");
    emit sig_stateStatus(STEP_TORQUE_CHECK);
    if (!dockReady("setTorqueCheck") || m_pKNestConnection->SetTorqueCheck() != 0)
    {
        stateError(tr("DCT_MOT_TORQUE_CHECK"));
        return;
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::torqueCheckFormatNand()
{
    logStep("torqueCheckFormatNand");
    setTorqueCheck();
}

void ZQAProgToolUpgradeStateMachine::writeToolFamily()
{
    logStep("writeToolFamily");
    emit sig_stateStatus(STEP_WRITE_TOOL_FAMILY);
    const QString sFailure = tr("DCT_MOT_IMPOSSIBLE_TO_WRITE_TOOL_FAMILY");
    if (!dockReady("writeToolFamily"))
    {
        stateError(sFailure);
        return;
    }
    qDebug() << "ZQAProgToolUpgradeStateMachine::writeToolFamily() : read current tool family ...";
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::writeToolFamily() : current tool family is :"
                       << m_pKNestConnection->ReadToolParameter(kParamToolFamily);
    const QString sExpected = toolFamilyText(m_eToolFamily);
    if (sExpected.isEmpty())
    {
        stateError(sFailure);
        return;
    }
    qDebug().noquote()
        << "ZQAProgToolUpgradeStateMachine::writeToolFamily() : request to write m_eToolFamily ="
        << m_eToolFamily << "(" + sExpected + ")";
    m_pKNestConnection->WriteToolParameter(kParamToolFamily, QString::number(m_eToolFamily));
    qDebug() << "ZQAProgToolUpgradeStateMachine::writeToolFamily() : read tool family to check writing ...";
    const QString sAnswer = m_pKNestConnection->ReadToolParameter(kParamToolFamily);
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::writeToolFamily() : new tool family is :"
                       << sAnswer;
    if (sAnswer != sExpected)
    {
        stateError(sFailure);
        return;
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::writeSerialNumber()
{
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::writeSerialNumber()" << sToolSerialNumber;
    emit sig_stateStatus(STEP_WRITE_SERIAL_NUMBER);
    if (!dockReady("writeSerialNumber") ||
        m_pKNestConnection->WriteToolParameter(kParamSerialNumber, sToolSerialNumber) != 0)
    {
        stateError(tr("DCT_MOT_WRITE_SERIAL_NUMBER"));
        return;
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::writeDates()
{
    logStep("writeDates");
    emit sig_stateStatus(STEP_WRITE_DATES);
    const QStringList dates = datesFor(QDate::currentDate());
    const QList<QPair<int, QString>> writes = {{kParamProductionDate, dates[0]},
                                               {kParamMaintenanceDates[0], dates[1]},
                                               {kParamMaintenanceDates[1], dates[1]},
                                               {kParamMaintenanceDates[2], dates[1]},
                                               {kParamWarrantyDate, dates[0]}};
    if (!dockReady("writeDates"))
    {
        stateError(tr("DCT_MOT_WRITE_DATE"));
        return;
    }
    for (const QPair<int, QString>& write : writes)
    {
        if (m_pKNestConnection->WriteToolParameter(write.first, write.second) != 0)
        {
            stateError(tr("DCT_MOT_WRITE_DATE"));
            return;
        }
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::setToolProtection()
{
    logStep("setToolProtection");
    emit sig_stateStatus(STEP_SET_TOOL_PROTECTION);
    if (!dockReady("setToolProtection") || m_pKNestConnection->SetToolProtection() != 0)
    {
        stateError(tr("DCT_MOT_IMPOSSIBLE_TO_SET_THE_TOOL_PROTECTION"));
        return;
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::updateAllCheckSums()
{
    logStep("updateAllCheckSums");
    iCurrentStep = STEP_UPDATE_CHECKSUMS;
    emit sig_stateStatus(STEP_UPDATE_CHECKSUMS);
    emit sig_stateEntered(tr("DCT_MOT_UPDATE_CHECKSUM"), 6, false);
    if (!dockReady("updateAllCheckSums"))
    {
        stateError(tr("DCT_MOT_UPDATE_CHECKSUM"));
        return;
    }
    m_pKNestConnection->setStepEnabled(bStepUpdateChecksum);
    if (m_pKNestConnection->UpdateAllCheckSum() != 0)
    {
        stateError(tr("DCT_MOT_UPDATE_CHECKSUM"));
        return;
    }
    if (bProductionMode)
    {
        m_pKNestConnection->RebootTool();
    }
    emit sig_stateSucceeded();
}

void ZQAProgToolUpgradeStateMachine::readSupervisorStatus()
{
    logStep("readSupervisorStatus");
    emit sig_stateStatus(STEP_READ_SUPERVISOR_STATUS);
    emit sig_stateEntered(tr("DCT_MOT_READ_SUPERVISOR_STATUS"), 0, false);
    if (!dockReady("readSupervisorStatus") || m_pKNestConnection->GetMotorAlignResult() != 0)
    {
        stateError(tr("DCT_MOT_READ_SUPERVISOR_STATUS"));
        return;
    }
    emit sig_stateSucceeded();
}
