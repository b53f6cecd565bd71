/*
 * Runs the Wi-Fi export and import tool directly, with no radio module: a record is written to a
 * text file in a temporary folder, read back or refused, and the outcome is taken from the last
 * status the tool emits. The export asks for the key in modal dialogs that hold up the call, so
 * each test first sets up a ModalAnswerer with one step per expected dialog, in order, and then
 * checks that it is done. The error tests also check what is left on disk and that a failed import
 * delivers no record.
 */
#include "ToolImportExportWifi.h"
#include "../widgets/FileSizeLimit.h"
#include "ModalAnswerer.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Calls the slot by name, so the step takes the plain QWidget it is handed without a cast to
// QDialog.
ModalAnswerer::Step reject()
{
    return [](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); };
}

class ToolImportExportWifiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setWifiToolKind2();
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path() const { return m_dir.filePath("wifi.txt"); }
    // The spy keeps the statuses of earlier calls too, so a call that emits nothing leaves the
    // previous call's status as the last one.
    QString lastStatus(const QSignalSpy& spy) const
    {
        return spy.isEmpty() ? QString() : spy.last().at(0).toString();
    }

    // The test framework builds a new fixture for each test, so no file carries over from one test
    // to the next.
    QTemporaryDir m_dir;
    // Has no parent because the fixture owns it as a member; a parent would try to delete it as
    // well.
    ToolImportExportWifi m_tool{ODIN, nullptr, true};
};

TEST_F(ToolImportExportWifiTest, ExportedFileImportsToTheSameRecord)
{
    Wifi_config_data in;
    in.iIpAssignment = 1;
    // The name mixes a two-byte UTF-8 letter, a backslash and a quote. In the file the letter
    // keeps its bytes C3 A9, while the backslash becomes \5C and the quote \22, so the quote can't
    // end the quoted argument early.
    in.sSsid = QString::fromUtf8("r\xC3\xA9seau \\\"x");
    in.iSecurityType = 2;
    in.sPassPhrase = "k3y";
    in.lstChannels = QStringList{"1", "11"};
    in.sHostname = "tool";
    // The quotes are part of the value and must still be there after the import.
    in.sRemotePeer = "\"tcp://10.0.0.5:5000\"";
    QSignalSpy progress(&m_tool, &AbstractImportExportWifi::sg_progress);
    QString sSavedBox;
    {
        // The key is typed twice, matching the record's pass phrase, and the third step answers
        // the box shown after saving. If that widget were no message box, sSavedBox would stay
        // empty and the comparison below would fail.
        ModalAnswerer answerer({ModalAnswerer::typeText("k3y"), ModalAnswerer::typeText("k3y"),
                                [&sSavedBox](QWidget* w)
                                {
                                    if (auto* box = qobject_cast<QMessageBox*>(w))
                                    {
                                        sSavedBox = box->text();
                                    }
                                    QMetaObject::invokeMethod(w, "accept");
                                }});
        m_tool.exportWifiParam(path(), in);
        EXPECT_TRUE(answerer.done());
    }
    EXPECT_EQ(lastStatus(progress), "Ok");
    // The box names the file it saved.
    EXPECT_EQ(sSavedBox, QCoreApplication::translate("ToolImportExportWifi", "DCT_MOT_SUCCESSFULLY_SAVED") +
                             "\n" + QDir::toNativeSeparators(path()));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("AT+UWSC=0,2,\"r\xC3\xA9seau \\5C\\22x\""));

    Wifi_config_data out;
    // Copies the record while the signal is being delivered, so the pointer isn't needed
    // afterwards. The connection is direct, which means `out` is filled by the time
    // importWifiParam returns.
    QObject::connect(&m_tool, &AbstractImportExportWifi::sg_wifi_data,
                     [&out](Wifi_config_data* d) { out = *d; });
    m_tool.importWifiParam(path());
    EXPECT_EQ(lastStatus(progress), "Ok");
    EXPECT_EQ(out.sSsid, in.sSsid);
    EXPECT_EQ(out.iIpAssignment, 1);
    EXPECT_EQ(out.iSecurityType, 2);
    EXPECT_EQ(out.lstChannels, in.lstChannels);
    EXPECT_EQ(out.sHostname, "tool");
    EXPECT_EQ(out.sRemotePeer, in.sRemotePeer);
    // The key typed at the export doesn't come back: the imported record has an empty pass phrase.
    EXPECT_TRUE(out.sPassPhrase.isEmpty());
}

TEST_F(ToolImportExportWifiTest, ExportErrors)
{
    Wifi_config_data d;
    d.sPassPhrase = "k3y";
    QSignalSpy progress(&m_tool, &AbstractImportExportWifi::sg_progress);
    {
        // Cancelled at the first dialog: nothing is written.
        ModalAnswerer answerer({reject()});
        m_tool.exportWifiParam(path(), d);
        EXPECT_TRUE(answerer.done());
    }
    // A cancel says so: the export stopped and saved nothing.
    EXPECT_EQ(lastStatus(progress), "DCT_MOT_WIFI_EXPORT_CANCELLED");
    EXPECT_FALSE(QFile::exists(path()));
    {
        // Two keys that differ, then a key that is not the page's: each said, and asked
        // again; then cancelled.
        QString sDiffer;
        QString sNotThePages;
        // "k3y" against "k3z" fails the comparison of the two entries. "bad" typed twice passes
        // it, but then differs from the record's "k3y".
        ModalAnswerer answerer({ModalAnswerer::typeText("k3y"), ModalAnswerer::typeText("k3z"),
                                ModalAnswerer::pressBox(QMessageBox::Ok, &sDiffer), ModalAnswerer::typeText("bad"),
                                ModalAnswerer::typeText("bad"), ModalAnswerer::pressBox(QMessageBox::Ok, &sNotThePages),
                                reject()});
        m_tool.exportWifiParam(path(), d);
        EXPECT_TRUE(answerer.done());
        EXPECT_EQ(sDiffer, "DCT_MOT_WIFI_EXPORT_KEYS_DIFFER");
        EXPECT_EQ(sNotThePages, "DCT_MOT_WIFI_EXPORT_KEY_IS_NOT_THE_PAGES");
    }
    EXPECT_EQ(lastStatus(progress), "DCT_MOT_WIFI_EXPORT_CANCELLED");
    EXPECT_FALSE(QFile::exists(path()));
    {
        // Each dialog says what the key is for; an empty key makes the file without it.
        QString sLabel;
        ModalAnswerer answerer({[&sLabel](QWidget* w)
                                {
                                    sLabel = w->findChild<QLabel*>()->text();
                                    w->findChild<QLineEdit*>()->clear();
                                    QMetaObject::invokeMethod(w, "accept");
                                },
                                ModalAnswerer::acceptDialog()});
        m_tool.exportWifiParam(path(), d);
        EXPECT_TRUE(answerer.done());
        EXPECT_EQ(sLabel, "DCT_MOT_WIFI_EXPORT_KEY_FOR_THE_FILE");
    }
    EXPECT_EQ(lastStatus(progress), "Ok");
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the whole file, so the key would be found under whichever command it was written.
    EXPECT_FALSE(file.readAll().contains("k3y"));
    file.close();
    QFile::remove(path());

    // With no pass phrase there is no key to ask for, so the exports below run without an
    // answerer.
    d.sPassPhrase.clear();
    m_tool.exportWifiParam(QString(), d);
    EXPECT_EQ(lastStatus(progress), "Export error : path file is empty");
    const QString sNoFolder = m_dir.filePath("none/wifi.txt");
    m_tool.exportWifiParam(sNoFolder, d);
    EXPECT_EQ(lastStatus(progress), "Export error : unable to open " + sNoFolder);
    // A write cut half-way leaves the file already there as it was, and no other.
    {
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export\r\n");
    }
    {
        // The old file's 12 bytes were written before the limit applies, and the export has to be
        // longer than 40 bytes for its write to fail. The block ends the limit before the checks
        // that follow.
        FileSizeLimit limit(40);
        ASSERT_TRUE(limit.isSet());
        m_tool.exportWifiParam(path(), d);
    }
    EXPECT_EQ(lastStatus(progress), "Export error : unable to write " + path());
    QFile kept(path());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old export\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"wifi.txt"});
    // Cleared so that the last check can only find a file made by the refused export.
    ASSERT_TRUE(QFile::remove(path()));
    // Written as it stands, the line break would end the name's command and turn the rest into a
    // command line of its own.
    d.sSsid = "net\r\nAT+UWSCA=0,0";
    m_tool.exportWifiParam(path(), d);
    EXPECT_EQ(lastStatus(progress), "Export error : control character in ssid");
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ToolImportExportWifiTest, ImportErrors)
{
    QSignalSpy progress(&m_tool, &AbstractImportExportWifi::sg_progress);
    QSignalSpy data(&m_tool, &AbstractImportExportWifi::sg_wifi_data);
    m_tool.importWifiParam(m_dir.filePath("missing.txt"));
    EXPECT_EQ(lastStatus(progress), "DCT_MOT_ERROR");
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# connectBlue "
                   "lines\nAT*ANIP=1.2.3.4,255.0.0.0,1.2.3.1,1\nAT*ANIP=1.2.3.5,255.0.0.0,1.2.3.1,1\n");
    }
    {
        ModalAnswerer answerer({ModalAnswerer::acceptDialog(), ModalAnswerer::acceptDialog()});
        m_tool.importWifiParam(path());
        EXPECT_TRUE(answerer.done());
    }
    EXPECT_EQ(lastStatus(progress), "DCT_MOT_ERROR");
    // The spy has listened since before the first import, so this covers the missing file as well.
    EXPECT_TRUE(data.isEmpty());
}
} // namespace
