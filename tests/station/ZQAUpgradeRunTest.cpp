#include "UpgradeRunSim.h"

#include "../dock/DockLogCapture.h"
#include "CKNestConnection.h"
#include "CKNestLib.h"
#include "Enum_DeviceStatusType.h"
#include "MarkUpPSBuffer.h"
#include "ToolParameters.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <iostream>

using upgraderun::UpgradeRunTest;

namespace upgraderuntest
{
// The text of a reference's last write in the simulator's journal.
QString journalText(const QString& sMemory, int iReference)
{
    QString sText;
    const QRegularExpression line(QString("ref=%1 at=0: ([0-9A-F ]+)$").arg(iReference),
                                  QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = line.globalMatch(sMemory);
    while (it.hasNext())
    {
        sText.clear();
        for (const QString& sWord : it.next().captured(1).split(' ', Qt::SkipEmptyParts))
        {
            const uint uiWord = sWord.toUInt(nullptr, 16);
            for (const uint uiByte : {uiWord >> 8, uiWord & 0xFF})
                if (uiByte != 0)
                    sText += QChar(uiByte);
        }
    }
    return sText;
}
} // namespace upgraderuntest

// A field upgrade of a tool without display: both main banks erased and programmed, the
// main board back in its application, the NAND formatted, the tool's parameters written
// back (it reboots), torque and checksums; the tool answers its new version.
TEST_F(UpgradeRunTest, AFieldUpgradeProgramsTheBanksRestoresTheParametersAndTheToolComesBackNewer)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, sPackage, QString(),
                                           &m_files, 4, false);
    machine.bRestoreToolParams = true;
    DockLogCapture log;
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    EXPECT_EQ(statusesLessLateToolRetries(log), (QList<int>{1, 2, 3, 4, 9, 16, 11, 14, 15, 16, 17, 18, 22}));
    const QString sMemory = memoryText();
    using namespace upgraderun;
    EXPECT_EQ(bankBytes(sMemory, 0, kMainCode0, 32), bytesOf(mainCode0()));
    EXPECT_EQ(bankBytes(sMemory, 1, kMainCode1, 32), bytesOf(mainCode1()));
    EXPECT_EQ(bankBytes(sMemory, 0, kFirmwareBlock, 8), QByteArray::fromHex("040100002a000300"));
    // The tool answers its new version (its family's letter first).
    EXPECT_EQ(m_connection->ReadToolParameter(38), "C4.1.0");
    // The parameters written back are the ones read before the first erase.
    EXPECT_EQ(upgraderuntest::journalText(sMemory, 211), upgraderun::kToolModel);
    EXPECT_EQ(upgraderuntest::journalText(sMemory, 212), "B1230045");
    EXPECT_EQ(upgraderuntest::journalText(sMemory, 213), "line 4 station 2");
}

// A field upgrade of a tool with its display board, the dock in production mode: the
// main banks, the main board to its application and both boards to their boot loaders
// before display bank 0, the display banks, then the main board to its application, API
// version, NAND, the parameters written back, torque, checksums, the main board to its
// boot loader and the display board to its application. Every bank was erased before it
// was programmed (the bytes past each image are erased) without any synchronisation made
// by the owner, and the tool answers the package's version.
TEST_F(UpgradeRunTest, AFieldUpgradeWithTheDisplayBoardProgramsAllFourBanks)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, false, sPackage, QString(),
                                           &m_files, 4, false);
    machine.bRestoreToolParams = true;
    DockLogCapture log;
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    EXPECT_EQ(statusesLessLateToolRetries(log),
              (QList<int>{1, 2, 3, 4, 16, 5, 6, 7, 8, 9, 16, 11, 14, 15, 16, 17, 18, 22, 0, 10, 16}));
    using namespace upgraderun;
    const QString sMemory = memoryText();
    const QString sDisplay = displayMemoryText();
    const QByteArray erased16(16, '\xFF');
    EXPECT_EQ(bankBytes(sMemory, 0, kMainCode0, 64), bytesOf(mainCode0()) + erased16 + erased16);
    EXPECT_EQ(bankBytes(sMemory, 1, kMainCode1, 64), bytesOf(mainCode1()) + erased16 + erased16);
    EXPECT_EQ(bankBytes(sMemory, 0, kFirmwareBlock, 8), QByteArray::fromHex("040100002a000300"));
    EXPECT_EQ(bankBytes(sDisplay, 0, kDisplayCode0, 32), bytesOf(displayCode0()) + erased16);
    EXPECT_EQ(bankBytes(sDisplay, 0, kFirmwareBlock, 8), QByteArray::fromHex("0200000000000000"));
    EXPECT_EQ(bankBytes(sDisplay, 1, kDisplayCode1, 32), bytesOf(displayCode1()) + erased16);
    // Both boards run their applications again.
    EXPECT_TRUE(simLog().contains("display board: application started"));
    // The tool's family comes with its parameters, which the last restart did not wait for.
    ASSERT_EQ(m_connection->ReadAPIVersion(), 0);
    m_connection->ProcessAction(1, QString(), QString());
    EXPECT_EQ(m_connection->ReadToolParameter(38), "C4.1.0");
    EXPECT_EQ(upgraderuntest::journalText(sMemory, 212), "B1230045");
    EXPECT_EQ(upgraderuntest::journalText(sMemory, 213), "line 4 station 2");
}

// A production run of a tool without display: banks, application mode, EEPROM erase
// with its reboot cycle, NAND, the parameter file, the serial number, the dates, torque,
// protection and checksums, then the reboot.
TEST_F(UpgradeRunTest, AProductionRunGivesTheToolItsParametersSerialNumberAndDates)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    QString sParameters;
    ASSERT_NO_FATAL_FAILURE(writeParameterFile("made on line 7", sParameters));
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), true, false, true, sPackage, sParameters,
                                           &m_files, 4, false);
    machine.sToolSerialNumber = "B7770001";
    DockLogCapture log;
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    EXPECT_EQ(statusesLessLateToolRetries(log),
              (QList<int>{1, 2, 3, 4, 9, 16, 11, 13, 16, 16, 14, 15, 16, 19, 20, 17, 18, 21, 22}));
    EXPECT_TRUE(log.contains(
        "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : STEP_ERASE_EEPROM reboot tool"));
    EXPECT_TRUE(log.contains(
        "ZQAProgToolUpgradeStateMachine::checkKNestConnection() : STEP_ERASE_EEPROM reboot done"));
    EXPECT_EQ(m_connection->ReadToolParameter(0), "made on line 7");
    EXPECT_EQ(m_connection->ReadToolParameter(7), "B7770001");
    const QStringList dates = ZQAProgToolUpgradeStateMachine::datesFor(QDate::currentDate());
    EXPECT_EQ(m_connection->ReadToolParameter(6), dates[0]);
    EXPECT_EQ(m_connection->ReadToolParameter(27), dates[0]);
    EXPECT_EQ(m_connection->ReadToolParameter(63), dates[1]);
    const QString sMemory = memoryText();
    EXPECT_EQ(upgraderun::bankBytes(sMemory, 0, upgraderun::kFirmwareBlock, 4),
              QByteArray::fromHex("04010000"));
    if (HasFailure())
        for (const QString& sLine : log.all())
            std::cerr << sLine.toStdString() << "\n";
}

// A production run of a tool with its display board: after the detour before display
// bank 0 both display banks are programmed, the display board goes to its application
// first (the main board still in its boot loader), then the main board, and the run goes
// on to its parameters and identity.
TEST_F(UpgradeRunTest, AProductionRunWithTheDisplayBoardStartsTheDisplayBoardFirst)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    QString sParameters;
    ASSERT_NO_FATAL_FAILURE(writeParameterFile("made on line 8", sParameters));
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), true, false, false, sPackage, sParameters,
                                           &m_files, 4, false);
    machine.sToolSerialNumber = "B7770002";
    DockLogCapture log;
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    EXPECT_EQ(statusesLessLateToolRetries(log),
              (QList<int>{1,  2,  3,  4,  16, 5,  6,  7,  8,  10, 9,  16, 11,
                          13, 16, 16, 14, 15, 16, 19, 20, 17, 18, 21, 22}));
    EXPECT_FALSE(m_connection->isProductionMode());
    const QString sLog = simLog();
    const int iDisplayStarted = sLog.lastIndexOf("display board: application started");
    EXPECT_NE(iDisplayStarted, -1) << "the display board never started its application";
    EXPECT_LT(iDisplayStarted, sLog.lastIndexOf("-- application started"));
    using namespace upgraderun;
    const QString sDisplay = displayMemoryText();
    EXPECT_EQ(bankBytes(sDisplay, 0, kDisplayCode0, 16), bytesOf(displayCode0()));
    EXPECT_EQ(bankBytes(sDisplay, 1, kDisplayCode1, 16), bytesOf(displayCode1()));
    EXPECT_EQ(m_connection->ReadToolParameter(0), "made on line 8");
    EXPECT_EQ(m_connection->ReadToolParameter(7), "B7770002");
}

// A spare display board: its two banks erased and programmed, the first checked.
TEST_F(UpgradeRunTest, ASpareDisplayBoardGetsItsTwoBanks)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, true, false, sPackage, QString(),
                                           &m_files, 4, true);
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    EXPECT_EQ(statuses(), (QList<int>{5, 6, 7, 8}));
    // The display board holds what the images wrote (its boot loader's check of bank 0
    // passed after the erase), and the main board was not touched.
    EXPECT_EQ(simLog().count("bank 0 erased"), 2);
    EXPECT_EQ(simLog().count("bank 1 erased"), 2);
    EXPECT_EQ(upgraderun::bankBytes(memoryText(), 0, upgraderun::kFirmwareBlock, 8),
              QByteArray::fromHex("040007002a000300"));
}

// Packages that do not fit the docked tool, or cannot be read, are refused before the
// first erase: the tool's banks stay as they were.
TEST_F(UpgradeRunTest, APackageThatDoesNotFitTheToolIsRefusedBeforeAnythingIsErased)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sBefore = memoryText();
    const QString sDisplayBefore = displayMemoryText();
    struct Row
    {
        const char* pcCase;
        std::function<void(upgraderun::PackageRecipe&)> spoil;
        const char* pcReason;
    };
    const Row rows[] = {
        {"another model", [](upgraderun::PackageRecipe& p) { p.sModel = "OVK-B 18"; },
         "incompatible model read OVK-B 18 but OVK-B 12 needed"},
        {"an older version", [](upgraderun::PackageRecipe& p) { p.sVersion = "4.0.6"; },
         "package version 4.0.6 is older than the tool's 4.0.7"},
        {"an image missing", [](upgraderun::PackageRecipe& p) { p.missing << "disp1.mot"; },
         "Can't read file in package: disp1.mot"},
        {"another pass phrase",
         [](upgraderun::PackageRecipe& p) { p.sPassPhrase = "Xq7Rt3Lx9Nc2Bv6Hk4Pz8Js1"; },
         "the package description cannot be read"},
        {"no description", [](upgraderun::PackageRecipe& p) { p.bDescription = false; },
         "the package description cannot be read"},
        {"a damaged record", [](upgraderun::PackageRecipe& p) { p.damaged << "main0.mot"; },
         "image main0.mot: record 3 refused (Bad SRec checksum: S32500010000"},
        {"an image of another model", [](upgraderun::PackageRecipe& p) { p.foreign << "main1.mot"; },
         "image main1.mot: no image for the board's model 42 variant 3"},
        {"a display image of another model",
         [](upgraderun::PackageRecipe& p) { p.foreign << "erase_disp1.mot"; },
         "image erase_disp1.mot: no image for the board's model 0 variant 0"},
        // The boot loader erases the bank an erase record names: main bank 0 would go.
        {"a main bank 1 image that erases bank 0",
         [](upgraderun::PackageRecipe& p) { p.otherBank << "main1.mot"; },
         "image main1.mot: record 2 of image 1 erases bank 0, not bank 1"},
        {"a display bank 0 erase image that erases bank 1",
         [](upgraderun::PackageRecipe& p) { p.otherBank << "erase_disp0.mot"; },
         "image erase_disp0.mot: record 2 of image 1 erases bank 1, not bank 0"},
        // Without an erase record the data would go to the bank the boot loader last selected.
        {"a main bank 1 image that names no bank",
         [](upgraderun::PackageRecipe& p) { p.unnamedBank << "main1.mot"; },
         "image main1.mot: record 2 of image 1 holds data before any record names its bank"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pcCase);
        upgraderun::PackageRecipe recipe;
        row.spoil(recipe);
        const QString sPackage = makePackage(recipe);
        ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, false, sPackage, QString(),
                                               &m_files, 4, false);
        EXPECT_FALSE(run(machine));
        const QString sExpected = "DCT_MOT_PACKAGE_NOT_FOR_TOOL : " + QString(row.pcReason);
        if (sExpected.contains("Bad SRec checksum"))
            EXPECT_TRUE(m_sError.startsWith(sExpected)) << m_sError.toStdString();
        else
            EXPECT_EQ(m_sError, sExpected);
        EXPECT_TRUE(statuses().isEmpty());
        EXPECT_EQ(machine.pendingSteps(), 0);
    }
    // Not a zip archive at all.
    const QString sText = m_app.path() + "/not-a-package.zip";
    {
        QFile file(sText);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK this is no archive");
    }
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, false, sText, QString(),
                                           &m_files, 4, false);
    EXPECT_FALSE(run(machine));
    EXPECT_EQ(m_sError, "DCT_MOT_PACKAGE_NOT_FOR_TOOL : the package description cannot be read");
    EXPECT_EQ(memoryText(), sBefore);
    EXPECT_EQ(displayMemoryText(), sDisplayBefore);
    EXPECT_FALSE(simLog().contains("erased"));
    EXPECT_FALSE(simLog().contains("-- boot command A"));
}

// A tool docked for production that runs only its boot loader has no model or version
// to read: the run goes on, and each image load checks the image's model record against
// the board's before it erases anything. An image of another model erases nothing.
TEST_F(UpgradeRunTest, ABoardWithOnlyItsBootLoaderIsProgrammedByItsModelRecord)
{
    ASSERT_NO_FATAL_FAILURE(startTool({"--boot"}));
    const QString sBefore = memoryText();
    {
        upgraderun::PackageRecipe recipe;
        recipe.foreign << "erase_main0.mot";
        const QString sPackage = makePackage(recipe);
        ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, sPackage, QString(),
                                               &m_files, 4, false);
        EXPECT_FALSE(run(machine));
        // The board's boot loader tells its model: the image is refused before the run.
        EXPECT_EQ(m_sError, "DCT_MOT_PACKAGE_NOT_FOR_TOOL : image erase_main0.mot: no image for the board's "
                            "model 42 variant 3");
        EXPECT_TRUE(statuses().isEmpty());
        EXPECT_EQ(memoryText(), sBefore);
        EXPECT_FALSE(simLog().contains("erased"));
    }
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, sPackage, QString(),
                                           &m_files, 4, false);
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    const QString sMemory = memoryText();
    using namespace upgraderun;
    EXPECT_EQ(bankBytes(sMemory, 0, kMainCode0, 32), bytesOf(mainCode0()));
    EXPECT_EQ(bankBytes(sMemory, 1, kMainCode1, 32), bytesOf(mainCode1()));
    EXPECT_EQ(bankBytes(sMemory, 0, kFirmwareBlock, 4), QByteArray::fromHex("04010000"));
}

// A bank whose load fails once its erase has begun is started again at its erase,
// three times in a run; the fourth failure ends the run with a text that says the tool
// is to be programmed again.
TEST_F(UpgradeRunTest, AFailingBankIsRedoneFromItsEraseThreeTimes)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    upgraderun::PackageRecipe recipe;
    recipe.outside << "main1.mot";
    const QString sPackage = makePackage(recipe);
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, sPackage, QString(),
                                           &m_files, 4, false);
    EXPECT_FALSE(run(machine));
    EXPECT_TRUE(m_bEnded);
    EXPECT_EQ(m_iErrors, 1);
    EXPECT_EQ(m_sError, "DCT_MOT_TOOL_TO_PROGRAM_AGAIN");
    EXPECT_EQ(statuses(), (QList<int>{1, 2, 3, 4, 3, 4, 3, 4, 3, 4}));
    // Every load that failed had erased main bank 1 first: four times its erase image and
    // its program image, each erasing the bank (a resend of a boot command, its counter
    // repeated, is carried out again).
    const QString sLog = simLog();
    EXPECT_GE(sLog.count("bank 1 erased"), 8);
    EXPECT_LE(sLog.count("bank 1 erased"), 8 + sLog.count("with the repeated counter"));
    EXPECT_EQ(machine.retryCount(), 3);
    EXPECT_TRUE(machine.errorReported());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machine.isRunning(); }, kGenerousMs));
    EXPECT_EQ(machine.pendingSteps(), 0);
}

// The owner's resume after a failure at a step that waits for the tool itself (the
// EEPROM erase's reboot cycle, the display board's return to its application): the run
// says it resumed, starts again at that step and goes on to its end.
TEST_F(UpgradeRunTest, ProcessErrorAtTheEepromEraseResumesThere)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    QString sParameters;
    ASSERT_NO_FATAL_FAILURE(writeParameterFile("made on line 9", sParameters));
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), true, false, true, sPackage, sParameters,
                                           &m_files, 4, false);
    machine.sToolSerialNumber = "B7770009";
    // As the run leaves it at that step: the main board in its application, the dock link
    // out of production mode.
    m_connection->SetProductionMode(false);
    ZQAProgToolUpgradeStateMachineTestAccess::setPackageChecked(machine);
    ZQAProgToolUpgradeStateMachineTestAccess::setStep(machine,
                                                      ZQAProgToolUpgradeStateMachine::STEP_ERASE_EEPROM);
    ZQAProgToolUpgradeStateMachineTestAccess::setErrorReported(machine);
    QSignalSpy resumed(&machine, &ZQAProgToolUpgradeStateMachine::sig_runResumed);
    QSignalSpy statuses(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus);
    QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    DockLogCapture log;
    machine.ProcessError();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() + errors.count() > 0; }, kGenerousMs));
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(0).toString().toStdString();
    ASSERT_EQ(resumed.count(), 1);
    EXPECT_EQ(resumed.first().at(0).toInt(), ZQAProgToolUpgradeStateMachine::STEP_ERASE_EEPROM);
    QList<int> seen;
    for (const QList<QVariant>& signal : statuses)
        seen << signal.at(0).toInt();
    EXPECT_EQ(lessLateToolRetries(seen, log),
              (QList<int>{16, 13, 16, 16, 14, 15, 16, 19, 20, 17, 18, 21, 22}));
    // The resumed run wrote the tool's identity.
    EXPECT_EQ(m_connection->ReadToolParameter(0), "made on line 9");
    EXPECT_EQ(m_connection->ReadToolParameter(7), "B7770009");
    EXPECT_FALSE(machine.errorReported());
}

TEST_F(UpgradeRunTest, ProcessErrorAtTheDisplayBoardsReturnResumesThere)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, false, sPackage, QString(),
                                           &m_files, 4, false);
    ZQAProgToolUpgradeStateMachineTestAccess::setPackageChecked(machine);
    ZQAProgToolUpgradeStateMachineTestAccess::setStep(machine,
                                                      ZQAProgToolUpgradeStateMachine::STEP_RESTART_DISPLAY);
    ZQAProgToolUpgradeStateMachineTestAccess::setErrorReported(machine);
    QSignalSpy resumed(&machine, &ZQAProgToolUpgradeStateMachine::sig_runResumed);
    QSignalSpy statuses(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus);
    QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    const int iStartedBefore = simLog().count("display board: application started");
    machine.ProcessError();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() + errors.count() > 0; }, kGenerousMs));
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(0).toString().toStdString();
    ASSERT_EQ(resumed.count(), 1);
    EXPECT_EQ(resumed.first().at(0).toInt(), ZQAProgToolUpgradeStateMachine::STEP_RESTART_DISPLAY);
    QList<int> seen;
    for (const QList<QVariant>& signal : statuses)
        seen << signal.at(0).toInt();
    EXPECT_EQ(seen, (QList<int>{16, 10, 16}));
    // Nothing was programmed again: the resume went to the display board's step only.
    EXPECT_FALSE(simLog().contains("erased"));
    // The display board went to its application once (a resend of a boot command, its
    // counter repeated, is carried out again).
    const QString sLog = simLog();
    const int iStarted = sLog.count("display board: application started") - iStartedBefore;
    EXPECT_GE(iStarted, 1);
    EXPECT_LE(iStarted, 1 + sLog.count("with the repeated counter"));
}

// A resume whose tool has fallen silent ends, bounded, with a failure and its text.
TEST_F(UpgradeRunTest, ProcessErrorWithASilentToolEndsWithItsError)
{
    kNestLib_ImplementationPkg::kNestLib::StackSettings settings =
        kNestLib_ImplementationPkg::kNestLib::stackSettings();
    settings.transactionRetries = 2;
    kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
    ASSERT_NO_FATAL_FAILURE(startTool());
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), true, false, true, makePackage({}), QString(),
                                           &m_files, 4, false);
    machine.sToolSerialNumber = "B7770010";
    m_connection->SetProductionMode(false);
    ZQAProgToolUpgradeStateMachineTestAccess::setStep(machine,
                                                      ZQAProgToolUpgradeStateMachine::STEP_ERASE_EEPROM);
    ZQAProgToolUpgradeStateMachineTestAccess::setErrorReported(machine);
    // Its retries already used by the failed run.
    ZQAProgToolUpgradeStateMachineTestAccess::setRetries(machine, 3);
    QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
    freeze();
    machine.ProcessError();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() > 0; }, kGenerousMs));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_FALSE(errors.first().at(0).toString().isEmpty());
    EXPECT_TRUE(machine.errorReported());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machine.isRunning(); }, kGenerousMs));
    EXPECT_EQ(machine.pendingSteps(), 0);
}

namespace upgraderuntest
{
struct BankCheckCase
{
    const char* pcName;
    const char* pcBootLoader;
    // Main bank 1 erased: its check finds no image.
    bool bErased;
    bool bPasses;
    // The tool is asked at all (a boot loader up to 262 is not).
    bool bAsked;
};

class UpgradeRunBankCheck : public UpgradeRunTest, public ::testing::WithParamInterface<BankCheckCase>
{
};
} // namespace upgraderuntest

using upgraderuntest::UpgradeRunBankCheck;

// The check of a loaded bank: three attempts at a bank without an image, then its
// failure; one for a bank with its image; none for a main board whose boot loader is
// 262 or older, which passes.
TEST_P(UpgradeRunBankCheck, AttemptsThreeTimesOrSkipsAnOldBootLoader)
{
    const upgraderuntest::BankCheckCase& c = GetParam();
    if (c.bErased)
    {
        QString sMemory = memoryText();
        const int iBank1 = sMemory.indexOf("[bank 1]");
        ASSERT_GT(iBank1, 0);
        sMemory = sMemory.left(iBank1) + sMemory.mid(iBank1).replace(" 00", " FF");
        QFile file(m_memory);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sMemory.toLatin1());
    }
    ASSERT_NO_FATAL_FAILURE(startTool({"--boot", "--boot-loader", c.pcBootLoader}));
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, makePackage({}), QString(),
                                           &m_files, 4, false);
    ZQAProgToolUpgradeStateMachineTestAccess::setStep(machine,
                                                      ZQAProgToolUpgradeStateMachine::STEP_MAIN_WRITE_BANK_1);
    int iResult = -1;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&machine, "checkBank", Qt::DirectConnection, Q_RETURN_ARG(int, iResult)));
    EXPECT_EQ(iResult == 0, c.bPasses) << iResult;
    const QString sLog = simLog();
    const int iRefusals = sLog.count("boot command FD refused");
    // A resend of an attempt (its counter repeated) is carried out, and refused, again.
    const int iResends = sLog.count(QRegularExpression("boot request FD with the repeated counter [0-9A-F]+ "
                                                       "carried out again"));
    if (!c.bAsked)
        EXPECT_EQ(iRefusals, 0);
    else if (!c.bPasses)
        // Three attempts, each refused.
        EXPECT_EQ(iRefusals - iResends, 3) << iRefusals << " refusals, " << iResends << " resends";
    else
        EXPECT_EQ(iRefusals, 0);
    EXPECT_EQ(machine.pendingSteps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BootLoaders, UpgradeRunBankCheck,
    ::testing::Values(upgraderuntest::BankCheckCase{"NoImage", "0.2.99", true, false, true},
                      upgraderuntest::BankCheckCase{"Image", "0.2.99", false, true, true},
                      upgraderuntest::BankCheckCase{"OldBootLoader", "0.2.98", true, true, false}),
    [](const ::testing::TestParamInfo<upgraderuntest::BankCheckCase>& info) { return info.param.pcName; });

// A spare main board: main bank 0 erased, programmed and checked, main bank 1 erased
// only, the board to its application, API version, EEPROM, the tool family, protection
// and checksums. The tool answers the family written.
TEST_F(UpgradeRunTest, ASpareMainBoardGetsItsBankAndItsToolFamily)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, true, true, sPackage, QString(),
                                           &m_files, 4, false);
    DockLogCapture log;
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    EXPECT_EQ(statusesLessLateToolRetries(log), (QList<int>{1, 2, 3, 9, 16, 11, 13, 12, 21, 22}));
    using namespace upgraderun;
    const QString sMemory = memoryText();
    EXPECT_EQ(bankBytes(sMemory, 0, kMainCode0, 32), bytesOf(mainCode0()));
    EXPECT_EQ(bankBytes(sMemory, 1, kMainCode1, 32), QByteArray(32, '\xFF'));
    EXPECT_EQ(m_connection->ReadToolParameter(80), "tool_family_kvr7_battery");
}

// A tool family without its text is refused before anything is written.
TEST_F(UpgradeRunTest, AnUnknownToolFamilyIsRefusedWithoutAWrite)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, true, true, makePackage({}), QString(),
                                           &m_files, 3, false);
    const QString sFamily = m_connection->ReadToolParameter(80);
    const size_t iWrites = journal().size();
    QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
    ASSERT_TRUE(QMetaObject::invokeMethod(&machine, "writeToolFamily", Qt::DirectConnection));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).toString(), "DCT_MOT_IMPOSSIBLE_TO_WRITE_TOOL_FAMILY");
    EXPECT_EQ(journal().size(), iWrites);
    EXPECT_EQ(m_connection->ReadToolParameter(80), sFamily);
}

// A stop by the owner leaves nothing to fire: not while a step waits for the tool, not
// while the machine waits, stopped, to redo a bank.
TEST_F(UpgradeRunTest, AStopStopsThePendingSteps)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    upgraderun::PackageRecipe recipe;
    recipe.outside << "main1.mot";
    const QString sPackage = makePackage(recipe);
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, sPackage, QString(),
                                           &m_files, 4, false);
    QSignalSpy stopped(&machine, &QStateMachine::stopped);
    QSignalSpy statuses(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus);
    machine.start();
    // The first failed load: the machine is stopped and its restart is pending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() == 1; }, kGenerousMs));
    EXPECT_EQ(machine.pendingSteps(), 1);
    machine.stopRun();
    EXPECT_EQ(machine.pendingSteps(), 0);
    const int iSeen = statuses.count();
    // A timer of this thread started now, longer than the restart's own delay, fires after
    // the restart would have: nothing came by then.
    int iSeenThen = -1;
    QTimer::singleShot(400, Qt::PreciseTimer, &machine, [&] { iSeenThen = statuses.count(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return iSeenThen >= 0; }, kGenerousMs));
    EXPECT_EQ(iSeenThen, iSeen);
    EXPECT_FALSE(machine.isRunning());
}

// The run's restart of the dock link while the tool is connected, and a disconnect report
// of the connection it replaced that comes only once the restart has registered anew (the
// tool silent meanwhile, so it cannot be found before): the report undoes nothing, and the
// tool is found again once it speaks.
TEST_F(UpgradeRunTest, ALateDisconnectReportDoesNotUndoARestart)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_connection->IsConnected(); }, kGenerousMs));
    CKNestLib* pLib = m_pLib;
    ASSERT_NE(pLib, nullptr);
    // The dock link's device statuses (the fixture's own spy holds the run's).
    const QSignalSpy& deviceStatuses = *dockreq::DockRequestSimTest::m_statuses;
    const int iConnectsBefore = static_cast<int>(std::count_if(deviceStatuses.begin(), deviceStatuses.end(),
                                                               [](const QList<QVariant>& signal)
                                                               { return signal.at(0).toInt() == 1; }));
    freeze();
    bool bLateReportThrough = false;
    QObject scope;
    QObject::connect(m_connection.get(), &CKNestConnection::sig_registerConnection, &scope,
                     [&]
                     {
                         if (bLateReportThrough)
                             return;
                         pLib->reportYarvDeviceStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, std::string());
                         // Queued after the report: run once the connection has handled it.
                         QMetaObject::invokeMethod(
                             m_connection.get(), [&] { bLateReportThrough = true; }, Qt::QueuedConnection);
                     });
    m_connection->UnregisterConnection(false);
    m_connection->restartKnestConnection(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bLateReportThrough; }, kGenerousMs));
    thaw();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_connection->IsConnected(); }, kGenerousMs));
    EXPECT_TRUE(waitStatusCount(1, iConnectsBefore + 1));
}

namespace upgraderuntest
{
struct SilenceCase
{
    const char* pcName;
    bool bProduction;
    // The step status at which the tool falls silent (or, with -1, the end of a load), and
    // the step number the run has then.
    int iStatus;
    int iStep;
    const char* pcError;
    // The run's fixed waits: short enough for four tool checks after a restart within
    // the case's time.
    int iWaitPercent;
};

class UpgradeRunSilentTool : public UpgradeRunTest, public ::testing::WithParamInterface<SilenceCase>
{
};

// The lines of the memory text's references part, by reference number.
QMap<int, QString> referenceLines(const QString& sMemory)
{
    QMap<int, QString> lines;
    bool bInReferences = false;
    for (const QString& sLine : sMemory.split('\n'))
    {
        if (sLine.startsWith('['))
            bInReferences = sLine.trimmed() == "[references]";
        else if (bInReferences && !sLine.trimmed().isEmpty())
            lines.insert(sLine.section(' ', 0, 0).toInt(), sLine);
    }
    return lines;
}
} // namespace upgraderuntest

using upgraderuntest::UpgradeRunSilentTool;

// The tool falls silent at each kind of step: the run ends with that step's text within
// its bounds, stopped, with nothing left pending.
TEST_P(UpgradeRunSilentTool, EndsWithTheStepsTextAndNothingPending)
{
    const upgraderuntest::SilenceCase& c = GetParam();
    // A request to a silent tool, and its link, give up after 12 sends a link period
    // (50 ms) apart, a boot request after as many sends of 50 ms: 600 ms in all, which
    // the answers of the tool before its silence do not come near.
    kNestLib_ImplementationPkg::kNestLib::StackSettings settings =
        kNestLib_ImplementationPkg::kNestLib::stackSettings();
    settings.transactionRetries = 12;
    settings.bootTimeoutMs = 50;
    kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
    ASSERT_NO_FATAL_FAILURE(startTool());
    ZQAProgToolUpgradeStateMachine::setFixedWaitPercent(c.iWaitPercent);
    // A production run writes the station's parameter file.
    QString sParameters;
    if (c.bProduction)
    {
        ASSERT_NO_FATAL_FAILURE(writeParameterFile("made on line 7", sParameters));
    }
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), c.bProduction, false, true, sPackage,
                                           sParameters, &m_files, 4, false);
    machine.bRestoreToolParams = true;
    machine.sToolSerialNumber = "B7770001";
    QString sAtSilence;
    QObject::connect(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus, &machine,
                     [&](int iStatus)
                     {
                         if (iStatus == c.iStatus && machine.currentStep() == c.iStep && !m_bFrozen)
                         {
                             freeze();
                             sAtSilence = memoryText();
                             // A bank: its last retry left (the retries are counted in full elsewhere).
                             if (c.iStep <= 8)
                                 ZQAProgToolUpgradeStateMachineTestAccess::setRetries(machine, 2);
                         }
                     });
    QObject::connect(&machine, &ZQAProgToolUpgradeStateMachine::sig_bankLoaded, &machine,
                     [&]
                     {
                         if (c.iStatus == -1 && machine.currentStep() == c.iStep && !m_bFrozen)
                             freeze();
                     });
    EXPECT_FALSE(run(machine));
    EXPECT_TRUE(m_bFrozen);
    EXPECT_TRUE(m_bEnded);
    EXPECT_EQ(m_iErrors, 1);
    EXPECT_EQ(m_sError, c.pcError);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machine.isRunning(); }, kGenerousMs));
    EXPECT_EQ(machine.pendingSteps(), 0);
    if (c.iStep != ZQAProgToolUpgradeStateMachine::STEP_WRITE_TOOL_PARAMS)
        return;
    // The silent tool took none of the write. Once it runs again it takes what it was sent
    // before the silence and nothing else: any reference that changed was written then,
    // and the identity keeps its texts, but for the user comment of a production run's
    // file. The run stays ended meanwhile.
    const QMap<int, QString> before = upgraderuntest::referenceLines(sAtSilence);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(upgraderuntest::referenceLines(memoryText()), before);
    const int iJournalAtSilence = static_cast<int>(journal().size());
    thaw();
    // The owner's reconnection: once the tool is back it has taken all it was sent before.
    m_connection->restartKnestConnection(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_connection->IsConnected(); }, kGenerousMs));
    const std::vector<std::string> writes = journal();
    QSet<int> written;
    for (size_t i = static_cast<size_t>(iJournalAtSilence); i < writes.size(); ++i)
        written.insert(std::stoi(writes[i]));
    const QString sMemory = memoryText();
    const QMap<int, QString> after = upgraderuntest::referenceLines(sMemory);
    for (auto it = before.begin(); it != before.end(); ++it)
    {
        SCOPED_TRACE(it.key());
        if (it.key() == 213 && c.bProduction && after.value(it.key()) != it.value())
        {
            EXPECT_EQ(upgraderuntest::journalText(sMemory, 213), "made on line 7");
        }
        else if (it.key() >= 211 && it.key() <= 213)
        {
            EXPECT_EQ(after.value(it.key()), it.value());
        }
        else if (after.value(it.key()) != it.value())
        {
            EXPECT_TRUE(written.contains(it.key()));
        }
    }
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_FALSE(machine.isRunning());
    EXPECT_EQ(machine.pendingSteps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    StepKinds, UpgradeRunSilentTool,
    ::testing::Values(
        upgraderuntest::SilenceCase{"Bank", false, 2, 2,
                                    "DCT_MOT_TOOL_TO_PROGRAM_AGAIN : Boot loader synchronisation failed", 1},
        upgraderuntest::SilenceCase{"ModeChange", false, -1, 4,
                                    "ZQAProgToolUpgradeStateMachine::goToAppMainBoard() : error", 5},
        upgraderuntest::SilenceCase{"RebootWait", false, 16, 9, "DCT_MOT_CONNECTION_ERROR", 1},
        upgraderuntest::SilenceCase{"ParameterWrite", true, 15, 15, "DCT_MOT_WRITE_PARAMETERS_TO_TOOL", 5},
        upgraderuntest::SilenceCase{"ParameterRestore", false, 15, 15, "DCT_MOT_WRITE_PARAMETERS_TO_TOOL",
                                    5}),
    [](const ::testing::TestParamInfo<upgraderuntest::SilenceCase>& info) { return info.param.pcName; });

namespace upgraderuntest
{
// A dock link whose thread never runs: the resume's choices alone, and loads that never
// start (its synchronisation alone is answered).
class IdleDock : public CKNestConnection
{
public:
    IdleDock() : CKNestConnection(nullptr, "/dev/../tmp/dock", true, nullptr, DEVICE_TYPE_BATTERY_TOOL) {}
    int sendGetSync(int) override { return 0; }
};

// The program's folder for a run without a tool, and the fixed waits of the runs made
// while it lives at a hundredth.
struct ShortWaitsIn
{
    explicit ShortWaitsIn(const QTemporaryDir& folder)
    {
        AppFolder::setPath(folder.path());
        ZQAProgToolUpgradeStateMachine::setFixedWaitPercent(1);
    }
    ~ShortWaitsIn()
    {
        ZQAProgToolUpgradeStateMachine::setFixedWaitPercent(100);
        AppFolder::setPath(QString());
    }
};

// A dock link whose tool answers every NAND format with "busy".
class BusyNandDock : public IdleDock
{
public:
    Enum_DeviceRwResult FormatNAND() override
    {
        ++iFormats;
        return static_cast<Enum_DeviceRwResult>(4);
    }
    int iFormats = 0;
};

// A run on a dock link that never runs, its fixed waits at a hundredth, whose first step
// loads an image that never starts.
struct IdleLoadRun
{
    IdleLoadRun()
    {
        const QString sPackage = folder.path() + "/package.zip";
        EXPECT_TRUE(StationPackage::makeZip(sPackage, {{"erase_main0.mot", "S0030000FC\n"}},
                                            PackagePassPhrase::defaultValue()));
        machine.reset(new ZQAProgToolUpgradeStateMachine(&dock, false, false, true, sPackage, QString(),
                                                         &files, 4, false));
        ZQAProgToolUpgradeStateMachineTestAccess::setPackageChecked(*machine);
    }
    ~IdleLoadRun() { machine.reset(); }

    QTemporaryDir folder;
    ShortWaitsIn waits{folder};
    QMap<QString, QString> files{{"Erase_FileMain_Bank0", "erase_main0.mot"}};
    IdleDock dock;
    std::unique_ptr<ZQAProgToolUpgradeStateMachine> machine;
};

QString initialBankState(ZQAProgToolUpgradeStateMachine& machine)
{
    QState* pBanks = machine.findChild<QState*>("stUpdateBanks");
    return pBanks != nullptr && pBanks->initialState() != nullptr ? pBanks->initialState()->objectName()
                                                                  : QString();
}
} // namespace upgraderuntest

// Where ProcessError resumes the run after a failure, by the failed step, and the dock
// link's mode it resumes with.
TEST(ZQAUpgradeResume, ProcessErrorChoosesTheResumePointByTheFailedStep)
{
    struct Row
    {
        int iStep;
        bool bProduction;
        const char* pcState;
        bool bDockProduction;
    };
    const Row rows[] = {
        {9, true, "stGoToAppMainBoard", true},      {13, true, "stEraseEEPROM", true},
        {14, false, "stFormatNAND", true},          {15, true, "stWriteAllToolParam", true},
        {22, true, "stSetTorqueCalibration", true}, {22, false, "stSetTorqueCheck", true},
        {2, false, "stEraseMainBank0", true},       {4, false, "stEraseMainBank1", false},
        {5, true, "stEraseDisplayBank0", false},    {8, true, "stEraseDisplayBank1", false},
        {17, true, "stEraseMainBank0", false},      {24, false, "stGoToAppDisplayBoard", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iStep);
        upgraderuntest::IdleDock dock;
        dock.SetProductionMode(row.iStep == 2 ? false : true);
        QMap<QString, QString> files;
        ZQAProgToolUpgradeStateMachine machine(&dock, row.bProduction, false, false, "none.zip", QString(),
                                               &files, 4, false);
        ZQAProgToolUpgradeStateMachineTestAccess::setStep(machine, row.iStep);
        machine.ProcessError();
        EXPECT_EQ(upgraderuntest::initialBankState(machine), row.pcState);
        EXPECT_EQ(dock.isProductionMode(), row.bDockProduction);
        // The dock link's restart waits; a stop takes it back.
        EXPECT_EQ(machine.pendingSteps(), 1);
        machine.stopRun();
        EXPECT_EQ(machine.pendingSteps(), 0);
    }
}

// The debug settings: their defaults without the file, the plain delays with a file
// that lacks them, and a run that skips steps ends as no complete run.
TEST(ZQAUpgradeSettings, DefaultsPlainDelaysAndSkippedSteps)
{
    QTemporaryDir folder;
    AppFolder::setPath(folder.path());
    const QString sIni = folder.path() + "/" + ZQAProgToolUpgradeStateMachine::DEBUG_FILE_NAME;
    {
        ZQAProgToolUpgradeStateMachine production(nullptr, true, false, false, "p.zip", QString(), nullptr, 4,
                                                  false);
        const ZQAProgToolUpgradeStateMachine::DebugSettings d = production.debugSettings();
        EXPECT_TRUE(d.bStepMainBank0 && d.bStepMainBank1 && d.bStepDisplayBank0 && d.bStepDisplayBank1);
        EXPECT_TRUE(d.bStepEraseEeprom && d.bStepWriteToolParams && d.bStepFormatNand &&
                    d.bStepUpdateChecksum);
        EXPECT_EQ(d.iDelayReturnAppli, 15000);
        EXPECT_EQ(d.iDelayRestartKNest, 5000);
        EXPECT_EQ(production.loadSilenceMs(), 60000);
        // No dock link: no scratch file.
        EXPECT_EQ(production.imageFilePath(), QString());
        EXPECT_TRUE(production.skippedSteps().isEmpty());
        ZQAProgToolUpgradeStateMachine spare(nullptr, false, true, false, "p.zip", QString(), nullptr, 4,
                                             false);
        EXPECT_FALSE(spare.debugSettings().bStepEraseEeprom);
        EXPECT_FALSE(spare.debugSettings().bStepWriteToolParams);
        EXPECT_EQ(spare.debugSettings().iDelayReturnAppli, 35000);
        EXPECT_EQ(spare.debugSettings().iDelayToolReboot, 35000);
        // Left out by its defaults, not by a debug file: no skipped step.
        EXPECT_TRUE(spare.skippedSteps().isEmpty());
    }
    {
        QSettings ini(sIni, QSettings::IniFormat);
        ini.setValue("upgrade_debug/step_main_bank1", false);
        ini.setValue("upgrade_debug/step_erase_eeprom", false);
        // No key of the file shortens the run's fixed waits.
        ini.setValue("upgrade_debug/fixed_wait_percent", 1);
        // A delay no int holds is no number: 0, not wrapped.
        ini.setValue("upgrade_debug/delay_eeprom", "4294970296");
    }
    ZQAProgToolUpgradeStateMachine upgrade(nullptr, false, true, false, "p.zip", QString(), nullptr, 4, true);
    EXPECT_EQ(upgrade.loadSilenceMs(), 60000);
    EXPECT_EQ(upgrade.debugSettings().iDelayReturnAppli, 15000);
    EXPECT_EQ(upgrade.debugSettings().iDelayToolReboot, 15000);
    EXPECT_EQ(upgrade.debugSettings().iDelayEeprom, 0);
    // A display board's run has neither main bank 1 nor the EEPROM.
    EXPECT_TRUE(upgrade.skippedSteps().isEmpty());
    ZQAProgToolUpgradeStateMachine field(nullptr, false, false, false, "p.zip", QString(), nullptr, 4, false);
    EXPECT_EQ(field.skippedSteps(), QStringList{"upgrade_debug/step_main_bank1"});
    QState* pBanks = field.findChild<QState*>("stUpdateBanks");
    ASSERT_NE(pBanks, nullptr);
    AppFolder::setPath(QString());
}

// A debug file with a value the settings library would decode through QDataStream: the
// run is built on the file's other values and the defaults of an existing file, and the
// file is kept whole aside.
TEST(ZQAUpgradeSettings, ADebugFileItCannotReadIsSetAsideWhole)
{
    QTemporaryDir folder;
    AppFolder::setPath(folder.path());
    const QString sIni = folder.path() + "/" + ZQAProgToolUpgradeStateMachine::DEBUG_FILE_NAME;
    const QByteArray text = "[upgrade_debug]\nstep_main_bank0=false\nx=@Variant(\\0\\0\\0\\X1eUnitT\\x1)\n";
    {
        QFile file(sIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    {
        ZQAProgToolUpgradeStateMachine machine(nullptr, false, true, false, "p.zip", QString(), nullptr, 4,
                                               false);
        // The step the file skips is skipped.
        EXPECT_FALSE(machine.debugSettings().bStepMainBank0);
        EXPECT_FALSE(machine.skippedSteps().isEmpty());
        EXPECT_EQ(machine.debugSettings().iDelayReturnAppli, 15000);
    }
    QFile aside(sIni + ".unread");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), text);
    AppFolder::setPath(QString());
}

// The scratch image file lies in a private folder of the temporary folder, named without
// any path part of the port's name, and goes with the run.
TEST(ZQAUpgradeScratchFile, IsPrivateAndNamedSafely)
{
    upgraderuntest::IdleDock dock;
    QString sFolder;
    {
        ZQAProgToolUpgradeStateMachine machine(&dock, false, false, false, "p.zip", QString(), nullptr, 4,
                                               false);
        const QFileInfo file(machine.imageFilePath());
        sFolder = file.absolutePath();
        EXPECT_EQ(file.fileName(), "_dev_.._tmp_dockupgrade.log");
        EXPECT_TRUE(sFolder.startsWith(QDir::tempPath() + "/"));
        EXPECT_EQ(QFileInfo(sFolder).permissions() &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                  QFileDevice::Permissions());
        EXPECT_TRUE(QFileInfo::exists(sFolder));
    }
    EXPECT_FALSE(QFileInfo::exists(sFolder));
}

TEST(ZQAUpgradeDates, OneCalendarYearLaterEndsAtTheMonthsEnd)
{
    EXPECT_EQ(ZQAProgToolUpgradeStateMachine::datesFor(QDate(2024, 2, 29)),
              (QStringList{"29/02/2024", "28/02/2025"}));
    EXPECT_EQ(ZQAProgToolUpgradeStateMachine::datesFor(QDate(2026, 1, 5)),
              (QStringList{"05/01/2026", "05/01/2027"}));
}

// A parameter write that the tool refuses: the restore ends the run with its text, and
// nothing is left pending.
TEST_F(UpgradeRunTest, ARefusedParameterWriteEndsTheRunWithItsText)
{
    // The serial number's reference refuses its writes.
    ASSERT_NO_FATAL_FAILURE(startTool({"--refuse-write", "212"}));
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, sPackage, QString(),
                                           &m_files, 4, false);
    machine.bRestoreToolParams = true;
    EXPECT_FALSE(run(machine));
    EXPECT_EQ(m_sError, "DCT_MOT_WRITE_PARAMETERS_TO_TOOL");
    EXPECT_EQ(machine.currentStep(), ZQAProgToolUpgradeStateMachine::STEP_WRITE_TOOL_PARAMS);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machine.isRunning(); }, kGenerousMs));
    EXPECT_EQ(machine.pendingSteps(), 0);
}

// A run whose debug settings skip a step does not end as a complete one.
TEST_F(UpgradeRunTest, ARunThatSkipsAStepEndsAsAFailureNamingIt)
{
    writeDebugSettings({{"step_display_bank1", false}});
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, true, false, sPackage, QString(),
                                           &m_files, 4, true);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    EXPECT_FALSE(run(machine));
    EXPECT_EQ(m_sError, "DCT_MOT_STEPS_SKIPPED : upgrade_debug/step_display_bank1");
    EXPECT_EQ(finished.count(), 0);
    // Display bank 1 was neither erased nor loaded.
    EXPECT_EQ(simLog().count("bank 1 erased"), 0);
}

// An image load whose end never comes (here the dock link cannot even start it) is
// taken as failed once the dock link has said nothing for the bound; the bank is redone,
// and the fourth silence ends the run with its text.
TEST(ZQAUpgradeLoadWatch, ALoadThatNeverEndsIsBounded)
{
    upgraderuntest::IdleLoadRun idle;
    ZQAProgToolUpgradeStateMachine& machine = *idle.machine;
    // The dock link never speaks: each silence is waited out whatever its length.
    machine.setLoadSilenceMs(100);
    QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
    QSignalSpy statuses(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus);
    machine.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 1; }, kGenerousMs));
    EXPECT_EQ(errors.first().at(0).toString(),
              "DCT_MOT_TOOL_TO_PROGRAM_AGAIN : DCT_MOT_FIRMWARE_LOAD_NOT_ENDED");
    EXPECT_EQ(statuses.count(), 4);
    EXPECT_EQ(machine.retryCount(), 3);
    EXPECT_EQ(machine.pendingSteps(), 0);
}

// An image load that keeps reporting progress is not cut off by the silence bound, however
// long it takes as a whole: each report starts the bound again.
TEST(ZQAUpgradeLoadWatch, ProgressKeepsALongLoadGoing)
{
    upgraderuntest::IdleLoadRun idle;
    ZQAProgToolUpgradeStateMachine& machine = *idle.machine;
    // The bound at a hundredth.
    EXPECT_EQ(machine.loadSilenceMs(), 600);
    upgraderuntest::IdleDock& dock = idle.dock;
    QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
    QSignalSpy loaded(&machine, &ZQAProgToolUpgradeStateMachine::sig_bankLoaded);
    QSignalSpy statuses(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus);
    machine.start();
    int iRetriesAtLoad = -1;
    int iStatusesAtLoad = -1;
    QObject::connect(&machine, &ZQAProgToolUpgradeStateMachine::sig_bankLoaded, &machine,
                     [&]
                     {
                         iRetriesAtLoad = machine.retryCount();
                         iStatusesAtLoad = statuses.count();
                     });
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.count() == 1; }, kGenerousMs));
    // Progress every 200 ms for more than twice the bound, then the end of the load.
    QElapsedTimer clock;
    clock.start();
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, &dock,
                     [&]
                     {
                         if (clock.elapsed() < 1300)
                             emit dock.sig_kNestStatusReported(1, static_cast<int>(clock.elapsed() / 30));
                         else
                         {
                             progress.stop();
                             emit dock.sig_kNestTmaSucceeded();
                         }
                     });
    progress.start(200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() + errors.count() > 0; }, kGenerousMs));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(0).toString().toStdString();
    EXPECT_GE(clock.elapsed(), 1300);
    // That one load, never taken for failed and started again.
    EXPECT_EQ(iRetriesAtLoad, 0);
    EXPECT_EQ(iStatusesAtLoad, 1);
    machine.stopRun();
}

// A tool that keeps answering "busy" to the NAND format: the first request and seven
// more, a second apart, then the run ends with the step's text.
TEST(ZQAUpgradeNandFormat, ABusyToolIsAskedEightTimesThenTheRunFails)
{
    QTemporaryDir folder;
    const upgraderuntest::ShortWaitsIn waits(folder);
    upgraderuntest::BusyNandDock dock;
    QMap<QString, QString> files;
    ZQAProgToolUpgradeStateMachine machine(&dock, false, false, true, QString(), QString(), &files, 4, false);
    ZQAProgToolUpgradeStateMachineTestAccess::setRetries(machine, 3);
    QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
    QSignalSpy statuses(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus);
    ASSERT_TRUE(QMetaObject::invokeMethod(&machine, "formatNAND"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 1; }, kGenerousMs));
    EXPECT_EQ(dock.iFormats, 8);
    EXPECT_EQ(errors.first().at(0).toString(), "DCT_MOT_FORMAT_NAND");
    EXPECT_EQ(statuses.count(), 8);
    EXPECT_EQ(machine.pendingSteps(), 0);
}
