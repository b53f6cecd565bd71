// The bank steps of the upgrade run: the package checked against the tool before the
// first erase, each bank's erase and load, the image hand-over and its end, the checks.
#include "ZQAProgToolUpgradeStateMachine.h"

#include "CKNestConnection.h"
#include "ExtractTmaFile.h"
#include "YarvImageLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QState>
#include <QTimer>

namespace
{
const char* const kSyncFailed = "Boot loader synchronisation failed";

struct BankStep
{
    const char* pcKey;
    int iAddress;
};
// Steps 1 to 8.
const BankStep kBankSteps[8] = {{"Erase_FileMain_Bank0", 2},     {"Prog_FileMain_Bank0", 2},
                                {"Erase_FileMain_Bank1", 2},     {"Prog_FileMain_Bank1", 2},
                                {"Erase_FileDisplay_Bank0", 10}, {"Prog_FileDisplay_Bank0", 10},
                                {"Erase_FileDisplay_Bank1", 10}, {"Prog_FileDisplay_Bank1", 10}};
} // namespace

QString ZQAProgToolUpgradeStateMachine::packageKey(int iStep)
{
    return (iStep >= 1 && iStep <= 8) ? QString(kBankSteps[iStep - 1].pcKey) : QString();
}

void ZQAProgToolUpgradeStateMachine::eraseMainBank0()
{
    runBankStep(STEP_MAIN_ERASE_BANK_0, "eraseMainBank0");
}

void ZQAProgToolUpgradeStateMachine::writeMainBank0()
{
    runBankStep(STEP_MAIN_WRITE_BANK_0, "writeMainBank0");
}

void ZQAProgToolUpgradeStateMachine::eraseMainBank1()
{
    runBankStep(STEP_MAIN_ERASE_BANK_1, "eraseMainBank1");
}

void ZQAProgToolUpgradeStateMachine::writeMainBank1()
{
    runBankStep(STEP_MAIN_WRITE_BANK_1, "writeMainBank1");
}

void ZQAProgToolUpgradeStateMachine::eraseDisplayBank0()
{
    runBankStep(STEP_DISP_ERASE_BANK_0, "eraseDisplayBank0");
}

void ZQAProgToolUpgradeStateMachine::writeDisplayBank0()
{
    runBankStep(STEP_DISP_WRITE_BANK_0, "writeDisplayBank0");
}

void ZQAProgToolUpgradeStateMachine::eraseDisplayBank1()
{
    runBankStep(STEP_DISP_ERASE_BANK_1, "eraseDisplayBank1");
}

void ZQAProgToolUpgradeStateMachine::writeDisplayBank1()
{
    runBankStep(STEP_DISP_WRITE_BANK_1, "writeDisplayBank1");
}

void ZQAProgToolUpgradeStateMachine::runBankStep(int iStep, const char* pcSlot)
{
    if (!ensurePackageChecked())
    {
        return;
    }
    iCurrentStep = iStep;
    qDebug().noquote() << QString("ZQAProgToolUpgradeStateMachine::%1() : %2/8").arg(pcSlot).arg(iStep);
    switch (iStep)
    {
    case STEP_MAIN_ERASE_BANK_0:
        // Taken once a run: a retried bank 0 keeps the copy made before anything was erased.
        if (!m_bParametersSaved)
        {
            m_bParametersSaved = true;
            const bool bSaved = m_pKNestConnection->saveToolParametersForRestore();
            if (bRestoreToolParams && !bSaved)
            {
                qWarning()
                    << "ZQAProgToolUpgradeStateMachine::eraseMainBank0() : no tool parameters to restore";
                reportFailure(tr("DCT_MOT_WRITE_PARAMETERS_TO_TOOL"));
                return;
            }
        }
        break;
    case STEP_MAIN_ERASE_BANK_1:
        bResumeAtMainBank0 = false;
        break;
    case STEP_DISP_ERASE_BANK_0:
        if (productionModeDetour())
        {
            return;
        }
        break;
    default:
        break;
    }
    const bool abFlags[8] = {bStepMainBank0,    bStepMainBank0,    bStepMainBank1,    bStepMainBank1,
                             bStepDisplayBank0, bStepDisplayBank0, bStepDisplayBank1, bStepDisplayBank1};
    m_pKNestConnection->setStepEnabled(abFlags[iStep - 1]);
    iBankAddress = kBankSteps[iStep - 1].iAddress;
    sPackageEntryName =
        m_pMapPackageFiles != nullptr ? m_pMapPackageFiles->value(packageKey(iStep)) : QString();
    emit sig_stateStatus(iStep);
    emit sig_stateEntered(QString("%1/%2").arg(iStep).arg(iStepCount), m_aiStepWeights[iStep - 1], true);
    // The tool side learns the boot protocol, and with it whether an image's bank record
    // erases the bank, from the main board's answer to a synchronisation, and forgets it
    // when the dock link restarts: each load is preceded by one.
    if (abFlags[iStep - 1] && m_pKNestConnection->sendGetSync(2) != 0)
    {
        qWarning() << "ZQAProgToolUpgradeStateMachine::runBankStep() : no synchronisation with the tool";
        bankStepError(kSyncFailed);
        return;
    }
    sendTmaFile();
}

bool ZQAProgToolUpgradeStateMachine::productionModeDetour()
{
    if (bDisplayOnly || !m_pKNestConnection->isProductionMode())
    {
        return false;
    }
    if (bProductionMode)
    {
        blockingWait(3000);
    }
    qDebug() << "ZQAProgToolUpgradeStateMachine::stateOk knest in production mode ->goToAppMainBoard";
    if (m_pKNestConnection->GoToAppMode(2) != 0)
    {
        stateError("Application mode failed");
        return true;
    }
    QCoreApplication::processEvents();
    haltMachine();
    setInitialBankState(stEraseDisplayBank0);
    m_pKNestConnection->SetProductionMode(false);
    m_bDetourPending = true;
    schedule(iDelayReturnAppli, &ZQAProgToolUpgradeStateMachine::restartKNestConnection);
    return true;
}

void ZQAProgToolUpgradeStateMachine::sendTmaFile()
{
    if (!ExtractTmaFile::extractPackageFile(sPackageEntryName, sZipFileName, sImageFilePath))
    {
        const QString sMsg = "Can't read file in package: " + sPackageEntryName;
        qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::sendTmaFile() " + sMsg;
        bankStepError(sMsg);
        return;
    }
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::sendTmaFile() " + sPackageEntryName;
    // The load's end is awaited from now on; a dock link that skips the step ends it
    // within the request.
    m_bLoadPending = true;
    m_pLoadWatch->start(m_iLoadSilenceMs);
    emit sig_actionRequested(3, sImageFilePath, QString::number(iBankAddress));
}

void ZQAProgToolUpgradeStateMachine::bankStepError(const QString& sReason)
{
    const QString sText = tr("DCT_MOT_TOOL_TO_PROGRAM_AGAIN");
    stateError(sReason.isEmpty() ? sText : sText + " : " + sReason);
}

void ZQAProgToolUpgradeStateMachine::setLoadSilenceMs(int iMs)
{
    m_iLoadSilenceMs = qMax(1, iMs);
}

void ZQAProgToolUpgradeStateMachine::stopLoadWatch()
{
    if (m_pLoadWatch != nullptr)
    {
        m_pLoadWatch->stop();
    }
}

void ZQAProgToolUpgradeStateMachine::onTmaSucceeded()
{
    if (!m_bLoadPending)
    {
        qDebug() << "ZQAProgToolUpgradeStateMachine::onTmaSucceeded() : no load awaited";
        return;
    }
    m_bLoadPending = false;
    stopLoadWatch();
    emit sig_bankLoaded();
}

void ZQAProgToolUpgradeStateMachine::onTmaError()
{
    if (!m_bLoadPending)
    {
        qDebug() << "ZQAProgToolUpgradeStateMachine::onTmaError() : no load awaited";
        return;
    }
    bankStepError(QString());
}

void ZQAProgToolUpgradeStateMachine::onTmaProgress(int, int)
{
    if (m_bLoadPending)
    {
        m_pLoadWatch->start(m_iLoadSilenceMs);
    }
}

void ZQAProgToolUpgradeStateMachine::onLoadSilent()
{
    if (!m_bLoadPending)
    {
        return;
    }
    qWarning() << "ZQAProgToolUpgradeStateMachine::onLoadSilent() : the image load did not end";
    bankStepError(tr("DCT_MOT_FIRMWARE_LOAD_NOT_ENDED"));
}

void ZQAProgToolUpgradeStateMachine::checkMainBank0()
{
    checkStep("checkMainBank0", tr("DCT_MOT_CHECK_MAIN_BANK0"));
}

void ZQAProgToolUpgradeStateMachine::checkMainBank1()
{
    checkStep("checkMainBank1", tr("DCT_MOT_CHECK_MAIN_BANK1"));
}

void ZQAProgToolUpgradeStateMachine::checkDisplayBank0()
{
    checkStep("checkDisplayBank0", tr("DCT_MOT_CHECK_DISPLAY_BANK0"));
}

void ZQAProgToolUpgradeStateMachine::checkDisplayBank1()
{
    checkStep("checkDisplayBank1", tr("DCT_MOT_CHECK_DISPLAY_BANK1"));
}

void ZQAProgToolUpgradeStateMachine::checkStep(const char* pcSlot, const QString& sFailure)
{
    qDebug().noquote() << QString("ZQAProgToolUpgradeStateMachine::%1()").arg(pcSlot);
    if (checkBank() != 0)
    {
        bankStepError(sFailure);
        return;
    }
    emit sig_stateSucceeded();
}

int ZQAProgToolUpgradeStateMachine::checkBank()
{
    qDebug() << "ZQAProgToolUpgradeStateMachine::checkBank()";
    int iAddress = 0;
    quint32 uiBank = 0;
    switch (iCurrentStep)
    {
    case STEP_MAIN_WRITE_BANK_0:
        iAddress = 2;
        uiBank = 0;
        break;
    case STEP_MAIN_WRITE_BANK_1:
        iAddress = 2;
        uiBank = 1;
        break;
    case STEP_DISP_WRITE_BANK_0:
        iAddress = 10;
        uiBank = 0;
        break;
    case STEP_DISP_WRITE_BANK_1:
        iAddress = 10;
        uiBank = 1;
        break;
    default:
        return 1;
    }
    if (!dockReady("checkBank"))
    {
        return 1;
    }
    int iResult = 1;
    for (int iAttempt = 0; iAttempt < 3; ++iAttempt)
    {
        QCoreApplication::processEvents();
        iResult = m_pKNestConnection->sendCheckTask(iAddress, uiBank);
        if (iResult == 0)
        {
            return 0;
        }
        blockingWait(500);
    }
    return iResult;
}

QList<int> ZQAProgToolUpgradeStateMachine::loadedBankSteps() const
{
    QList<int> steps;
    if (bSparePartProd && bDisplayOnly)
    {
        steps << 5 << 6 << 7 << 8;
    }
    else if (bSparePartProd)
    {
        steps << 1 << 2 << 3;
    }
    else
    {
        steps << 1 << 2 << 3 << 4;
        if (!bMainBoardOnly)
        {
            steps << 5 << 6 << 7 << 8;
        }
    }
    const bool abFlags[8] = {bStepMainBank0,    bStepMainBank0,    bStepMainBank1,    bStepMainBank1,
                             bStepDisplayBank0, bStepDisplayBank0, bStepDisplayBank1, bStepDisplayBank1};
    QList<int> loaded;
    for (int iStep : steps)
    {
        if (abFlags[iStep - 1])
        {
            loaded << iStep;
        }
    }
    return loaded;
}

void ZQAProgToolUpgradeStateMachine::readToolParameters()
{
    // The API version read first gives the dock link's tool side the tool's reference table.
    if (m_pKNestConnection->ReadAPIVersion() == 0)
    {
        emit sig_actionRequested(1, QString(), QString());
    }
}

bool ZQAProgToolUpgradeStateMachine::ensurePackageChecked()
{
    if (m_bPackageChecked)
    {
        return true;
    }
    QString sReason;
    if (!checkPackageForTool(sReason))
    {
        qWarning().noquote() << "ZQAProgToolUpgradeStateMachine::ensurePackageChecked() : package refused -"
                             << sReason;
        reportFailure(tr("DCT_MOT_PACKAGE_NOT_FOR_TOOL") + " : " + sReason);
        return false;
    }
    m_bPackageChecked = true;
    return true;
}

bool ZQAProgToolUpgradeStateMachine::checkPackageForTool(QString& sReason)
{
    if (!dockReady("checkPackageForTool"))
    {
        sReason = "no dock link";
        return false;
    }
    // The tool's identity: its parameters, read now when the dock link has none.
    if (!m_pKNestConnection->areToolParametersRead())
    {
        readToolParameters();
    }
    const bool bIdentity =
        m_pKNestConnection->areToolParametersRead() && m_pKNestConnection->getToolParameters() != nullptr;
    // A tool docked for production may run only its boot loader: nothing to read the
    // model and version from. Each image load then checks the image's model record
    // against the board's before it erases anything.
    if (!bIdentity && !m_pKNestConnection->isProductionMode())
    {
        sReason = "the tool's parameters cannot be read";
        return false;
    }
    const QString sToolModel = bIdentity ? m_pKNestConnection->getToolModel() : QString();
    const QString sToolVersion = bIdentity ? m_pKNestConnection->GetApplicationVersion() : QString();

    QByteArray description;
    for (const char* pcName : {ExtractTmaFile::BATTERY_DESCRIPTION, ExtractTmaFile::CABLE_DESCRIPTION})
    {
        if (ExtractTmaFile::readPackageMember(sZipFileName, QString(pcName) + ".xml", description) ==
            ExtractTmaFile::MEMBER_READ)
        {
            break;
        }
        description.clear();
    }
    QMap<QString, QString> files;
    QString sModel, sVersion, sApi;
    if (description.isEmpty() ||
        !ExtractTmaFile::parsePackageDescription(description, files, sModel, sVersion, sApi))
    {
        sReason = "the package description cannot be read";
        return false;
    }
    if (bIdentity && !ExtractTmaFile::isPackageForTool(sModel, sVersion, sToolModel, sToolVersion, &sReason))
    {
        return false;
    }
    if (!bIdentity)
    {
        qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::checkPackageForTool() : no application on the "
                              "tool, the image loads check the boards' model records";
    }
    // Every image the run loads must be there, and pass the checks its load makes, before
    // the first one is erased: each record, and an image for the model of its board as
    // the board tells it now (a board that does not tell leaves that to the load).
    QMap<int, QPair<quint16, quint16>> models;
    QMap<int, bool> known;
    for (int iStep : loadedBankSteps())
    {
        const QString sEntry =
            m_pMapPackageFiles != nullptr ? m_pMapPackageFiles->value(packageKey(iStep)) : QString();
        QByteArray image;
        if (sEntry.isEmpty() ||
            ExtractTmaFile::readPackageMember(sZipFileName, sEntry, image) != ExtractTmaFile::MEMBER_READ)
        {
            sReason = "Can't read file in package: " + sEntry;
            return false;
        }
        const int iBoard = kBankSteps[iStep - 1].iAddress;
        if (!known.contains(iBoard))
        {
            quint16 usModel = 0;
            quint16 usVariant = 0;
            known[iBoard] = m_pKNestConnection->ReadBoardModel(iBoard, usModel, usVariant);
            models[iBoard] = qMakePair(usModel, usVariant);
        }
        std::string sWhy;
        if (YarvImageLoaderImplementationPkg::YarvImageLoader::checkTMAText(
                image.toStdString(), known[iBoard], models[iBoard].first, models[iBoard].second, sWhy,
                (iStep - 1) / 2 % 2) != 0)
        {
            sReason = "image " + sEntry + ": " + QString::fromStdString(sWhy);
            return false;
        }
    }
    qDebug().noquote() << "ZQAProgToolUpgradeStateMachine::checkPackageForTool() : package" << sModel
                       << sVersion << "for the tool" << sToolModel << sToolVersion;
    return true;
}
