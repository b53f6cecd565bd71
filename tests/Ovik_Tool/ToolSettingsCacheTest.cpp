/*
 * Tests when ToolSettingsCache hands out settings it has kept and when it reads the file again.
 * settingsOf() returns a shared object, so equal pointers mean kept and different ones mean read
 * again; setting 2, the maximum speed, shows which content was read. The files are enciphered and
 * lie in a temporary application folder. Settle time and pass phrase are shared by the whole
 * process, so TearDown puts both back for the tests that follow.
 */
#include "ToolSettingsCache.h"

#include "ToolSettings.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/TempAppFolder.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <functional>
#include <sys/stat.h>

namespace
{
// The speed is written as four hexadecimal digits, 0x640 as "0640" and 0xBB8 as "0bb8", so both
// texts have the same length and the size of the plain text does not give a change away.
QString toolText(unsigned maxSpeed)
{
    return QString("[trame2]\nMaximum tool speed=%1\nTool configuration=00200024\n"
                   "[trame3]\nDecelaration time=001E\nStartup speed=003C\n"
                   "[trame4]\nMinimum tool speed=0064\nTool type=2A\nGearbox ratio=01F4\n")
        .arg(maxSpeed, 4, 16, QChar('0'));
}

// Gives the enciphered bytes to the cases that write a file themselves instead of through
// writeCryptFile().
QByteArray cipherOf(QString text)
{
    BasicCrypt crypt = ToolSettings::makeCrypt();
    QString sCipher;
    crypt.cipherText(text, sCipher);
    EXPECT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    return sCipher.toLatin1();
}

// Change time in nanoseconds, or -1 if the file cannot be examined. Unlike the modification time
// it cannot be set back through setFileTime(), so it still shows a write whose modification time
// was restored.
qint64 changeTimeNs(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
    {
        return -1;
    }
    // The seconds are widened before the multiplication, whose result needs 64 bits: 2 s and 5 ns
    // give 2000000005.
    return qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
}
} // namespace

// Tool settings files in a temporary application folder, kept by the cache as soon as
// they are read: the settle time that guards coarse stamps is off, and a case that
// changes a file in place first waits for the stamps to move on.
class ToolSettingsCacheTest : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        // Without this, a file written a moment ago would not be kept, and the cases that expect
        // the same object twice would fail.
        ToolSettingsCache::setSettleTime(0);
        QDir().mkpath(appPath("toolconfig"));
    }
    void TearDown() override
    {
        ToolSettingsCache::setSettleTime(2000);
        ToolSettings::setPassPhrase(ToolSettings::defaultPassPhrase());
        TempAppFolder::TearDown();
    }

    QString writeTool(const QString& name, unsigned maxSpeed)
    {
        const QString path = appPath("toolconfig/" + name);
        BasicCrypt crypt = ToolSettings::makeCrypt();
        QString text = toolText(maxSpeed);
        crypt.writeCryptFile(path, text);
        EXPECT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
        return path;
    }

    // Until a file changed now gets another change time than the file given.
    void waitForNextStamp(const QString& path)
    {
        const qint64 iBefore = changeTimeNs(path);
        const QString probe = appPath("probe");
        QElapsedTimer waited;
        waited.start();
        // The file system's clock moves on within its stamps' grain; the bound only ends a
        // case whose clock stands still.
        while (waited.elapsed() < 30000)
        {
            // Each write gives the probe a new change time. While the clock stays within one step
            // the stamp equals the old one, so the comparison asks for a strictly later one.
            writeFile(probe, "p");
            if (changeTimeNs(probe) > iBefore)
            {
                return;
            }
            QThread::msleep(1);
        }
        // Reached when the time limit runs out. The failure is recorded but does not stop the
        // calling case.
        ADD_FAILURE() << "the change time of a file written now stays at that of " << path.toStdString();
    }
};

TEST_F(ToolSettingsCacheTest, KeepsAFileThatDidNotChangeAndAnswersAsAFreshRead)
{
    const QString path = writeTool("keep.acf", 0x640);
    const auto first = ToolSettingsCache::settingsOf(path);
    const auto second = ToolSettingsCache::settingsOf(path);
    // Both pointers are still held here, so equal addresses cannot come from a freed object whose
    // memory was used again.
    EXPECT_EQ(first.get(), second.get());

    // Reads the file directly, past the cache, as the measure for the kept object.
    const ToolSettings fresh(path);
    ASSERT_TRUE(second->getDataReadResult());
    for (int i = 0; i < 40; ++i)
    {
        EXPECT_EQ(second->getParam(i), fresh.getParam(i)) << "setting " << i;
    }
    EXPECT_EQ(second->getToolType(), fresh.getToolType());
    // Pins one real value, since two objects that were both empty would also agree in the loop
    // above.
    EXPECT_EQ(second->getParam(2).toUInt(), 0x640u);
}

// Each road changes the kept file so that its maximum speed reads 0xBB8.
TEST_F(ToolSettingsCacheTest, ReadsTheFileAgainAfterEveryRoadThatChangesIt)
{
    struct Road
    {
        const char* name;
        std::function<void(const QString&)> change;
    };
    const Road roads[] = {
        {"the program's own save",
         [](const QString& path)
         {
             ToolSettings settings(path);
             settings.setValue("trame2/Maximum tool speed", "0BB8");
             // An assertion inside a lambda leaves the lambda alone; the checks after
             // road.change() still run.
             ASSERT_TRUE(settings.saveToolSettings());
         }},
        {"a write in place that keeps the modification time",
         [this](const QString& path)
         {
             // Taken before the write and put back afterwards, so the modification time cannot
             // reveal the change.
             const QDateTime modified = QFileInfo(path).lastModified();
             // Makes sure the write below gets a later change time than the one the kept settings
             // were read under.
             waitForNextStamp(path);
             QFile file(path);
             // ReadWrite does not empty the file or replace it, so it stays the same file on disk
             // with new content.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const QByteArray bytes = cipherOf(toolText(0xBB8));
             ASSERT_EQ(file.write(bytes), bytes.size());
             // Cuts off what a longer old content would leave behind the new bytes.
             ASSERT_TRUE(file.resize(bytes.size()));
             // Closing writes out the buffer. Were the time set before that, the late write would
             // move it again.
             file.close();
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
         }},
        {"another file renamed over it with the same modification time",
         [this](const QString& path)
         {
             const QDateTime modified = QFileInfo(path).lastModified();
             const QString other = appPath("toolconfig/other");
             writeFile(other, cipherOf(toolText(0xBB8)));
             QFile file(other);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
             file.close();
             // The system call replaces an existing target, which QFile::rename() refuses to do.
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
                       0);
         }},
        {"a copy in the VirtualStore that now stands in for it",
         [](const QString& path) { writeFile(AppFolder::virtualCopyOf(path), cipherOf(toolText(0xBB8))); }},
    };
    int iRoad = 0;
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        // Each road gets a file of its own, so nothing kept for an earlier road can affect the
        // result.
        const QString path = writeTool(QString("road%1.acf").arg(iRoad++), 0x640);
        const auto before = ToolSettingsCache::settingsOf(path);
        // Proves that the file is kept before it changes; a cache that reread it each time would
        // otherwise pass as well.
        ASSERT_EQ(ToolSettingsCache::settingsOf(path).get(), before.get());
        ASSERT_EQ(before->getParam(2).toUInt(), 0x640u);

        road.change(path);
        const auto after = ToolSettingsCache::settingsOf(path);
        EXPECT_EQ(after->getParam(2).toUInt(), 0xBB8u);
        // The minimum speed is the same in both contents, so 0x64 shows that the new content was
        // read properly beyond the one changed value.
        EXPECT_EQ(after->getParam(3).toUInt(), 0x64u);
        // What was read before stays whole for whoever holds it.
        EXPECT_EQ(before->getParam(2).toUInt(), 0x640u);
    }
}

TEST_F(ToolSettingsCacheTest, AFileGoneOrUnderAnotherPassPhraseIsReadAndRefusedAsBefore)
{
    const QString gone = writeTool("gone.acf", 0x640);
    // Reads the file once while it is good, so that kept settings could wrongly answer after its
    // removal.
    ASSERT_TRUE(ToolSettingsCache::settingsOf(gone)->getDataReadResult());
    ASSERT_TRUE(QFile::remove(gone));
    const auto missing = ToolSettingsCache::settingsOf(gone);
    // A failed read still gives an object: it carries the error text, and its maximum speed reads
    // as 0.
    EXPECT_FALSE(missing->getDataReadResult());
    EXPECT_EQ(missing->getLastError(), QString("unable to open file"));
    EXPECT_EQ(missing->getParam(2).toUInt(), 0u);

    const QString kept = writeTool("phrase.acf", 0x640);
    ASSERT_TRUE(ToolSettingsCache::settingsOf(kept)->getDataReadResult());
    // The file itself stays untouched, so this shows that settings kept under one phrase do not
    // answer under another.
    ToolSettings::setPassPhrase("another phrase");
    // A file that does not read is read again each time, each time with its error line.
    for (int i = 0; i < 2; ++i)
    {
        // A new capture for each round, so the second read has to log its own error line.
        MessageCapture capture;
        const auto refused = ToolSettingsCache::settingsOf(kept);
        EXPECT_FALSE(refused->getDataReadResult()) << "read " << i;
        EXPECT_EQ(refused->getLastError(), QString("unable to decrypt the data"));
        EXPECT_EQ(refused->getParam(2).toUInt(), 0u);
        EXPECT_FALSE(capture.texts(QtCriticalMsg).isEmpty()) << "read " << i;
    }
    ToolSettings::setPassPhrase(ToolSettings::defaultPassPhrase());
    // With the old phrase back, the refused reads have left nothing behind that blocks the file.
    EXPECT_EQ(ToolSettingsCache::settingsOf(kept)->getParam(2).toUInt(), 0x640u);
}

// A change within the coarsest stamp of the file system could leave the stamp as it was.
TEST_F(ToolSettingsCacheTest, AFileChangedWithinTheSettleTimeIsNotKept)
{
    // Turns on the waiting time that SetUp switched off.
    ToolSettingsCache::setSettleTime(2000);
    const QString path = writeTool("recent.acf", 0x640);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A stamp one hour ahead keeps the file within the settle time however slowly the case runs;
    // with the present time, a pause of over two seconds between the reads could let the file be
    // kept.
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    const auto first = ToolSettingsCache::settingsOf(path);
    const auto second = ToolSettingsCache::settingsOf(path);
    // The first object is still held, so a second read cannot land on the same address by chance.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->getParam(2).toUInt(), 0x640u);
}
