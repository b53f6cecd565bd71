#include "UpgradeRunSim.h"

#include "CKNestConnection.h"
#include "../dock/DockLogCapture.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

using upgraderun::UpgradeRunTest;

// A field upgrade: the four banks erased and programmed, the main board back in its
// application, the NAND formatted, the tool's parameters written back, torque and
// checksums, then the display board restarted; the tool answers its new version.
TEST_F(UpgradeRunTest, AFieldUpgradeProgramsTheBanksRestoresTheParametersAndTheToolComesBackNewer)
{
    ASSERT_NO_FATAL_FAILURE(startTool());
    const QString sPackage = makePackage({});
    ZQAProgToolUpgradeStateMachine machine(m_connection.get(), false, false, true, sPackage, QString(), &m_files,
                                           4, false);
    machine.bRestoreToolParams = true;
    DockLogCapture log;
    EXPECT_TRUE(run(machine)) << m_sError.toStdString();
    EXPECT_EQ(statuses(), (QList<int>{1, 2, 3, 4, 9, 16, 11, 14, 15, 16, 17, 18, 22}));
    const QString sMemory = memoryText();
    using namespace upgraderun;
    EXPECT_EQ(bankBytes(sMemory, 0, kMainCode0, 32), bytesOf(mainCode0()));
    EXPECT_EQ(bankBytes(sMemory, 1, kMainCode1, 32), bytesOf(mainCode1()));
    EXPECT_EQ(bankBytes(sMemory, 0, kFirmwareBlock, 8), QByteArray::fromHex("040100002a000300"));
    // The tool answers its new version (its family's letter first).
    EXPECT_EQ(m_connection->ReadToolParameter(38), "C4.1.0");
}
