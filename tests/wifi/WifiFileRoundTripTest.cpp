// A parameter file exported by the program.

#include "BoardCONNECTBLUE.h"
#include "ModalAnswerer.h"
#include "ModuleRecord.h"
#include "SimulatedRadio.h"
#include "ToolImportExportWifi.h"
#include "WifiTypes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
mode_t modeOf(const QString& file)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Types the key into the two key dialogs, then closes the box that says it is saved.
ModalAnswerer::Step typeKey(const QString& key)
{
    return [key](QWidget* w)
    {
        w->findChild<QLineEdit*>()->setText(key);
        QMetaObject::invokeMethod(w, "accept");
    };
}

// A connectBlue module's record with a pass phrase, and the file the program exports of it.
class WifiFileRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        AbstractToolComWifi::setTimeScale(kJobTimeScale);
        blue.setTimeScale(kJobTimeScale);
        ASSERT_TRUE(dir.isValid());
        record = moduleRecord();
        record.iSecurityType = 2;
        record.sPassPhrase = "s3cret-pass-phrase";
        record.iEncryptionMode = 3;
        record.lstChannels = QStringList{"1", "6", "11", "36"};
        record.iDataRate = 12;
        record.bLinkAdaptation = true;
        QObject::connect(&file, &AbstractImportExportWifi::sg_progress,
                         [this](const QString& s, int) { sStatus = s; });
    }

    // Exports the record, the key typed twice; the file's bytes.
    QByteArray exportRecord()
    {
        {
            ModalAnswerer answerer({typeKey(record.sPassPhrase), typeKey(record.sPassPhrase),
                                    [](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); }});
            file.exportWifiParam(path(), record);
            EXPECT_TRUE(answerer.done());
        }
        EXPECT_EQ(sStatus, "Ok");
        QFile exported(path());
        return exported.open(QIODevice::ReadOnly) ? exported.readAll() : QByteArray();
    }
    QString path() const { return dir.filePath("blue.txt"); }

    BoardCONNECTBLUE blue;
    ToolImportExportWifi file{CONNECTBLUE, nullptr, true, &blue};
    QTemporaryDir dir;
    Wifi_config_data record;
    QString sStatus;
};
} // namespace

TEST_F(WifiFileRoundTrip, ExportedFileIsForItsOwnerOnly)
{
    // A file already there, readable by everyone, is narrowed as well.
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    ASSERT_TRUE(
        old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // The key is in the file, in the format's own form.
    EXPECT_TRUE(exportRecord().contains("AT*AGFP=\"s3cret-pass-phrase\",1"));
    EXPECT_EQ(modeOf(path()), 0600u);
    QFile::remove(path());
    exportRecord();
    EXPECT_EQ(modeOf(path()), 0600u);
}
