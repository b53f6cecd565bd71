#pragma once

#include "../dock/DockLogCapture.h"
#include "../dock/DockRequestSim.h"
#include "../yarv/TmaText.h"
#include "AppFolder.h"
#include "BatteryToolYarvDeviceManager.h"
#include "ExtractTmaFile.h"
#include "MarkUpPSBuffer.h"
#include "PackagePassPhrase.h"
#include "StationPackage.h"
#include "ToolParameters.h"
#include "YarvSession.h"
#include "ZQAProgToolUpgradeStateMachine.h"

#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QState>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The tests reach the step a failure left.
struct ZQAProgToolUpgradeStateMachineTestAccess
{
    static void setStep(ZQAProgToolUpgradeStateMachine& machine, int iStep) { machine.iCurrentStep = iStep; }
    static void setRetries(ZQAProgToolUpgradeStateMachine& machine, int iRetries)
    {
        machine.iRetryCount = iRetries;
    }
    static void setPackageChecked(ZQAProgToolUpgradeStateMachine& machine)
    {
        machine.m_bPackageChecked = true;
    }
    // As the failure of a step leaves the run: stopped, its failure reported.
    static void setErrorReported(ZQAProgToolUpgradeStateMachine& machine) { machine.bErrorReported = true; }
    static int plainPause(const ZQAProgToolUpgradeStateMachine& machine, int iMs)
    {
        return machine.fixedPause(iMs);
    }
};

// The upgrade run against the dock simulator: a tool whose main board keeps, in bank 0,
// the firmware block (the application's version, then the boot loader's model record
// 42/3) and code, in bank 1 more code; its display board (model 0) has banks 0 and 1.
// Packages are made here from S-record images written by the tests' own writer.
namespace upgraderun
{

constexpr quint32 kFirmwareBlock = 0x1FFF8;
constexpr quint32 kMainCode0 = 0x00010000;
constexpr quint32 kMainCode1 = 0x00100000;
constexpr quint32 kDisplayCode0 = 0x08010000;
constexpr quint32 kDisplayCode1 = 0x08020000;
const char* const kMainHeader = "$Tool<42|3>3";
const char* const kDisplayHeader = "$Disp<0|0>0";
// The model and version the simulated tool reports.
const char* const kToolModel = "OVK-B 12";
const char* const kToolVersion = "4.0.7";

// The bytes the package's images program.
inline std::vector<uint8_t> mainCode0()
{
    return tmatext::pattern(32, 1);
}
inline std::vector<uint8_t> mainCode1()
{
    return tmatext::pattern(32, 9);
}
inline std::vector<uint8_t> displayCode0()
{
    return tmatext::pattern(16, 20);
}
inline std::vector<uint8_t> displayCode1()
{
    return tmatext::pattern(16, 40);
}

inline QByteArray tmaImage(const char* pcHeader, uint16_t usBank,
                           const std::vector<std::pair<quint32, std::vector<uint8_t>>>& records)
{
    std::string text = tmatext::header(pcHeader) + "\n" + tmatext::erase(usBank) + "\n";
    for (const auto& record : records)
        text += tmatext::data(record.first, record.second) + "\n";
    return QByteArray::fromStdString(text + tmatext::trailer() + "\n");
}

// What a package holds; each field can be spoiled by a test.
struct PackageRecipe
{
    QString sModel = kToolModel;
    QString sVersion = "4.1.0";
    // The version its main bank 0 image writes into the firmware block.
    std::vector<uint8_t> newVersion{4, 1, 0, 0};
    QString sPassPhrase = PackagePassPhrase::defaultValue();
    bool bDescription = true;
    // Members left out of the archive (the description still names them).
    QStringList missing;
    // Members whose image names another device model.
    QStringList foreign;
    // Members whose first data record carries a wrong checksum.
    QStringList damaged;
    // Members whose erase record names the board's other bank.
    QStringList otherBank;
    // Members without their erase record: no record names the bank their data go to.
    QStringList unnamedBank;
    // Members with a last data record outside the board's bank: the tool refuses it
    // once the load has erased the bank.
    QStringList outside;
};

// The default tool memory of the simulator, made once by the simulator itself.
inline QString simulatorDefaultMemory()
{
    static const QString text = []
    {
        QTemporaryDir folder;
        const QString sPath = folder.path() + "/defaults.txt";
        {
            DockSimulatorProcess sim({"--memory", sPath});
        }
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }();
    return text;
}

// The memory text's bytes of a bank at an address ("" when not there).
inline QByteArray bankBytes(const QString& sMemory, int iBank, quint32 uiAddress, int iLength)
{
    QByteArray bytes;
    bool bInBank = false;
    for (const QString& sLine : sMemory.split('\n'))
    {
        if (sLine.startsWith('['))
        {
            bInBank = sLine.trimmed() == QString("[bank %1]").arg(iBank);
            continue;
        }
        const int iColon = sLine.indexOf(':');
        if (!bInBank || iColon < 0)
            continue;
        const quint32 uiLine = sLine.left(iColon).toUInt(nullptr, 16);
        const QStringList hex = sLine.mid(iColon + 1).split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < hex.size(); ++i)
        {
            const quint32 uiAt = uiLine + static_cast<quint32>(i);
            if (uiAt >= uiAddress && uiAt < uiAddress + static_cast<quint32>(iLength))
                bytes.append(static_cast<char>(hex[i].toUInt(nullptr, 16)));
        }
    }
    return bytes;
}

inline QByteArray bytesOf(const std::vector<uint8_t>& values)
{
    return QByteArray(reinterpret_cast<const char*>(values.data()), static_cast<int>(values.size()));
}

class UpgradeRunTest : public dockreq::DockRequestSimTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DockRequestSimTest::SetUp());
        // A short link period, so that each restart of the run finds its tool within one
        // period of 50 ms; a request to the tool, and a silent tool's link, give up after
        // the simulator's sends, 1.4 s in all. Each send of a boot request waits half the
        // live time.
        kNestLib_ImplementationPkg::kNestLib::StackSettings settings =
            kNestLib_ImplementationPkg::kNestLib::stackSettings();
        settings.linkPeriodMs = 50;
        settings.transactionRetries = yarvtest::kSimulatorRetries;
        settings.bootTimeoutMs = 750;
        settings.bootWriteTimeoutMs = 2500;
        kNestLib_ImplementationPkg::kNestLib::setStackSettings(settings);
        QString sMemory = simulatorDefaultMemory();
        ASSERT_FALSE(sMemory.isEmpty());
        // The boot protocol that erases a bank when an image names it (sync option 0x20).
        sMemory.replace("sync-options=0008", "sync-options=0028");
        sMemory = sMemory.left(sMemory.indexOf("[bank 0]"));
        sMemory += "[bank 0]\n0001FFF8: 04 00 07 00 2A 00 03 00\n";
        sMemory += zeroLines(kMainCode0, 64) + "[bank 1]\n" + zeroLines(kMainCode1, 64);
        QFile file(m_memory);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sMemory.toLatin1());
        file.close();
        // The debug settings in a program folder of the case's own: no other test process
        // reads or removes them.
        // The reference tables the tool side reads from it are the ones beside the test.
        const QString sInstalled = AppFolder::path();
        m_appFolder.reset(new QTemporaryDir);
        ASSERT_TRUE(m_appFolder->isValid());
        ASSERT_TRUE(QFile::link(sInstalled + "/yarv", m_appFolder->path() + "/yarv"));
        AppFolder::setPath(m_appFolder->path());
        writeDebugSettings({});
        m_packageFolder.reset(new QTemporaryDir);
        CKNestConnection::setReRegisterDelayMs(1);
        // A refused reference access is tried again after a short pause.
        m_retryPauseMs = 20;
        // The fixed waits of the runs at a twentieth; the plain pauses (no answer is awaited
        // in them) at a hundredth of those.
        ZQAProgToolUpgradeStateMachine::setFixedWaitPercent(5);
        ZQAProgToolUpgradeStateMachine::setPausePercent(1);
        // A board sent to its boot loader does not answer; the tool side waits less for that.
        YarvStackImplementationPkg::YarvSession::setBootRestartWaitMs(100);
    }
    void TearDown() override
    {
        // The connection ends before a silent tool speaks again: the stack that gave the
        // tool up must not meet its late bytes (it ends its layers on its own then).
        if (m_bFrozen && m_connection)
        {
            m_connection->quit();
            m_connection->wait(kGenerousMs);
        }
        thaw();
        CKNestConnection::setReRegisterDelayMs(2000);
        ZQAProgToolUpgradeStateMachine::setPausePercent(100);
        ZQAProgToolUpgradeStateMachine::setFixedWaitPercent(100);
        YarvStackImplementationPkg::YarvSession::setBootRestartWaitMs(
            YarvStackImplementationPkg::YarvSession::DEFAULT_TIMEOUT);
        DockRequestSimTest::TearDown();
        AppFolder::setPath(QString());
        m_appFolder.reset();
    }

    static QString zeroLines(quint32 uiBase, int iSize)
    {
        QString sText;
        for (int i = 0; i < iSize / 16; ++i)
            sText += QString("%1:%2\n")
                         .arg(uiBase + 16 * i, 8, 16, QChar('0'))
                         .toUpper()
                         .arg(QString(" 00").repeated(16));
        return sText;
    }

    // Short delays for the run; further keys of the debug settings come with `values`.
    void writeDebugSettings(const QMap<QString, QVariant>& values)
    {
        const QString sPath = AppFolder::path() + "/" + ZQAProgToolUpgradeStateMachine::DEBUG_FILE_NAME;
        QFile::remove(sPath);
        QSettings ini(sPath, QSettings::IniFormat);
        // The simulated tool restarts within 40 ms and ignores what comes meanwhile; the
        // dock link's start after a restart is sent again each link period.
        ini.setValue("upgrade_debug/delay_eeprom", 5);
        ini.setValue("upgrade_debug/delay_return_appli", 10);
        ini.setValue("upgrade_debug/delay_tool_reboot", 10);
        ini.setValue("upgrade_debug/delay_restart_knest", 20);
        ini.setValue("upgrade_debug/delay_write_tool_params", 10);
        for (auto it = values.begin(); it != values.end(); ++it)
            ini.setValue("upgrade_debug/" + it.key(), it.value());
        ini.sync();
    }

    // The simulator with a display board, and a battery-tool connection on it in the
    // dock's production mode, as the application makes it.
    void startTool(const QStringList& options = {})
    {
        // The tool side's wait between two checksum groups, shortened.
        m_toolSideSetup = [](CKNestLib* pLib)
        {
            if (auto* pManager = dynamic_cast<
                    BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager*>(
                    pLib->getItsIBatteryToolManager()))
                pManager->setAlpRefCheckPeriod(5);
        };
        // No synchronisation before the run: the run makes its own before each load.
        start(QStringList{"--display-boot-loader", "0.3.1", "--delete-ms", "0", "--busy-ms", "5",
                          "--restart-ms", "20"} +
                  options,
              DEVICE_TYPE_BATTERY_TOOL, true);
    }

    // The station's parameter file: the tool's own parameters with another user comment.
    void writeParameterFile(const QString& sComment, QString& sPath)
    {
        ASSERT_EQ(m_connection->ReadAPIVersion(), 0);
        m_connection->ProcessAction(1, QString(), QString());
        ASSERT_NE(m_connection->getToolParameters(), nullptr);
        m_connection->getToolParameters()->getItsToolIdentification()->setSUserComment(
            sComment.toStdString());
        MarkUpPSBuffer text;
        ASSERT_EQ(m_connection->getToolParameters()->Store(text), 0);
        sPath = m_app.path() + "/ToolParam_OVK-B12.txt";
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text.getBuffer()));
    }

    // The package, and its file map as the owner reads it from its description.
    QString makePackage(const PackageRecipe& recipe)
    {
        const std::vector<uint8_t> version = recipe.newVersion;
        const auto header = [&](const QString& sMember, const char* pcHeader)
        { return recipe.foreign.contains(sMember) ? "$Other<77|1>9" : pcHeader; };
        const auto bank = [&](const QString& sMember, uint16_t usBank)
        { return static_cast<uint16_t>(recipe.otherBank.contains(sMember) ? 1 - usBank : usBank); };
        QList<QPair<QString, QByteArray>> images = {
            {"erase_main0.mot",
             tmaImage(header("erase_main0.mot", kMainHeader), bank("erase_main0.mot", 0), {})},
            {"main0.mot", tmaImage(header("main0.mot", kMainHeader), bank("main0.mot", 0),
                                   {{kMainCode0, mainCode0()}, {kFirmwareBlock, version}})},
            {"erase_main1.mot",
             tmaImage(header("erase_main1.mot", kMainHeader), bank("erase_main1.mot", 1), {})},
            {"main1.mot",
             tmaImage(header("main1.mot", kMainHeader), bank("main1.mot", 1), {{kMainCode1, mainCode1()}})},
            {"erase_disp0.mot",
             tmaImage(header("erase_disp0.mot", kDisplayHeader), bank("erase_disp0.mot", 0), {})},
            {"disp0.mot", tmaImage(header("disp0.mot", kDisplayHeader), bank("disp0.mot", 0),
                                   {{kDisplayCode0, displayCode0()}, {kFirmwareBlock, {2, 0, 0, 0}}})},
            {"erase_disp1.mot",
             tmaImage(header("erase_disp1.mot", kDisplayHeader), bank("erase_disp1.mot", 1), {})},
            {"disp1.mot", tmaImage(header("disp1.mot", kDisplayHeader), bank("disp1.mot", 1),
                                   {{kDisplayCode1, displayCode1()}})},
        };
        for (auto& image : images)
        {
            if (recipe.outside.contains(image.first))
                image.second.replace(QByteArray::fromStdString(tmatext::trailer()),
                                     QByteArray::fromStdString(tmatext::data(0x00F00000, {1, 2, 3, 4}) +
                                                               "\n" + tmatext::trailer()));
            if (recipe.unnamedBank.contains(image.first))
            {
                QList<QByteArray> lines = image.second.split('\n');
                lines.removeAt(1);
                image.second = lines.join('\n');
            }
            if (recipe.damaged.contains(image.first))
            {
                QList<QByteArray> lines = image.second.split('\n');
                QByteArray& record = lines[2];
                record[record.size() - 1] = record.endsWith('0') ? '1' : '0';
                image.second = lines.join('\n');
            }
        }
        const QByteArray description =
            QString(
                "<?xml version=\"1.0\"?>\n<Battery_Tool_Software_Package_Description>\n"
                " <Identification><Model>%1</Model><API>57</API><Version>%2</Version></Identification>\n"
                " <Erase_File><Main_Bank0>erase_main0.mot</Main_Bank0><Main_Bank1>erase_main1.mot</"
                "Main_Bank1>"
                "<Display_Bank0>erase_disp0.mot</Display_Bank0><Display_Bank1>erase_disp1.mot</Display_Bank1>"
                "</Erase_File>\n"
                " <Prog_File><Main_Bank0>main0.mot</Main_Bank0><Main_Bank1>main1.mot</Main_Bank1>"
                "<Display_Bank0>disp0.mot</Display_Bank0><Display_Bank1>disp1.mot</Display_Bank1></"
                "Prog_File>\n"
                "</Battery_Tool_Software_Package_Description>\n")
                .arg(recipe.sModel, recipe.sVersion)
                .toUtf8();
        QList<StationPackage::Member> members;
        if (recipe.bDescription)
            members.append({"Battery_Tool_Software_Package_Description.xml", description});
        for (const auto& image : images)
            if (!recipe.missing.contains(image.first))
                members.append(image);
        const QString sPath = m_packageFolder->filePath(QString("package%1.zip").arg(++m_iPackages));
        EXPECT_TRUE(StationPackage::makeZip(sPath, members, recipe.sPassPhrase));
        m_files.clear();
        QString sModel, sVersion, sApi;
        EXPECT_TRUE(ExtractTmaFile::parsePackageDescription(description, m_files, sModel, sVersion, sApi));
        return sPath;
    }

    // Runs the machine until it ends; true when it finished, false when it reported a
    // failure (its text in m_sError) or the bound ran out.
    bool run(ZQAProgToolUpgradeStateMachine& machine, int iBoundMs = kGenerousMs)
    {
        m_statuses.reset(new QSignalSpy(&machine, &ZQAProgToolUpgradeStateMachine::sig_stateStatus));
        QSignalSpy finished(&machine, &QStateMachine::finished);
        QSignalSpy errors(&machine, &ZQAProgToolUpgradeStateMachine::sig_errorHandled);
        machine.start();
        m_bEnded = QTest::qWaitFor([&] { return finished.count() + errors.count() > 0; }, iBoundMs);
        m_sError = errors.isEmpty() ? QString() : errors.first().at(0).toString();
        m_iErrors = errors.count();
        return finished.count() == 1 && errors.isEmpty();
    }
    QList<int> statuses() const
    {
        QList<int> list;
        for (const QList<QVariant>& signal : *m_statuses)
            list << signal.at(0).toInt();
        return list;
    }
    // The statuses less the steps a late tool makes the station repeat: when its polls for
    // the tool run out (its log's "count = 12") it restarts the connection once more, and a
    // bank step that failed is tried again from the bank's erase. Each such retry takes one
    // repeat out of the list: a step right after itself, or an erase and write pair right
    // after itself. A retry without its repeat leaves the list as it came.
    QList<int> statusesLessLateToolRetries(const DockLogCapture& log) const
    {
        return lessLateToolRetries(statuses(), log);
    }
    static QList<int> lessLateToolRetries(QList<int> list, const DockLogCapture& log)
    {
        int iRetries =
            log.all().filter(QRegularExpression("checkKNestConnection\\(\\) : count = +12$")).size() +
            log.count("ProcessBankError() try count");
        for (int i = 1; i < list.size() && iRetries > 0;)
        {
            if (list[i] == list[i - 1])
            {
                list.removeAt(i);
                --iRetries;
            }
            else if (i >= 3 && list[i] == list[i - 2] && list[i - 1] == list[i - 3])
            {
                list.removeAt(i - 1);
                list.removeAt(i - 1);
                --iRetries;
            }
            else
            {
                ++i;
            }
        }
        return list;
    }
    QString memoryText() const
    {
        syncFiles();
        QFile file(m_memory);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // The display board's banks, in the same text form.
    QString displayMemoryText() const
    {
        syncFiles();
        QFile file(m_memory + ".display");
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // The tool falls silent: the simulator no longer runs (and answers nothing).
    void freeze()
    {
        // What it did before is in its files, which it does not write while frozen.
        m_sim->sync();
        // A stop signal takes effect once the simulator is next scheduled: until it has
        // stopped it would still answer what the run sends next.
        m_bFrozen = ::kill(m_sim->pid(), SIGSTOP) == 0;
        int iStatus = 0;
        EXPECT_TRUE(m_bFrozen && ::waitpid(m_sim->pid(), &iStatus, WUNTRACED) == m_sim->pid() &&
                    WIFSTOPPED(iStatus));
    }
    // The simulator's files are written behind its answers: this waits until they hold
    // everything it did so far (a frozen one wrote them before it froze).
    void syncFiles() const
    {
        if (m_sim && !m_bFrozen)
            m_sim->sync();
    }
    void thaw()
    {
        if (m_bFrozen && m_sim)
            ::kill(m_sim->pid(), SIGCONT);
        m_bFrozen = false;
    }

    QMap<QString, QString> m_files;
    std::unique_ptr<QTemporaryDir> m_packageFolder;
    std::unique_ptr<QTemporaryDir> m_appFolder;
    int m_iPackages = 0;
    std::unique_ptr<QSignalSpy> m_statuses;
    bool m_bEnded = false;
    QString m_sError;
    int m_iErrors = 0;
    bool m_bFrozen = false;
};

} // namespace upgraderun
