#include "ZqaProgToolWirelessWidget.h"

#include "../common/DockLine.h"
#include "../common/DockSimulatorProcess.h"
#include "../common/TempFolder.h"
#include "../widgets/FileSizeLimit.h"
#include "../wifi/BareNameOverExisting.h"
#include "../wifi/ModalAnswerer.h"
#include "WiFiWdg.h"
#include "ZqaShortWaits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ZqaWirelessWidgetTest
{

QStringList s_messages;
QtMessageHandler s_previous = nullptr;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    s_messages << text;
}

using zqatest::waitFor;

// A step for a text input dialog: the text typed, then accepted.
ModalAnswerer::Step typeText(const QString& text)
{
    return [text](QWidget* w)
    {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
        dialog->setTextValue(text);
        dialog->accept();
    };
}

class ZqaWirelessPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_messages.clear();
        s_previous = qInstallMessageHandler(keepMessage);
        page.reset(new ZqaProgToolWirelessWidget(nullptr, nullptr));
    }
    void TearDown() override
    {
        page.reset();
        qInstallMessageHandler(s_previous);
    }

    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    WiFiWdg* form() const { return child<WiFiWdg>("pWiFi"); }
    void invoke(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), slot)); }
    // Runs a slot that opens dialogs, answering them in order.
    void answered(const char* slot, QList<ModalAnswerer::Step> steps)
    {
        ModalAnswerer answers(std::move(steps));
        invoke(slot);
        EXPECT_TRUE(answers.done());
    }
    // Values of the network fields and a channel choice that pass every check.
    void fillValidValues()
    {
        page->DisplayWifiParameter(24, "0");
        page->DisplayWifiParameter(0, "10.0.0.9");
        page->DisplayWifiParameter(1, "255.255.255.0");
        page->DisplayWifiParameter(2, "10.0.0.1");
        page->DisplayWifiParameter(11, "10.0.0.5");
        page->DisplayWifiParameter(10, "4600");
        page->DisplayWifiParameter(22, "0");
        page->DisplayWifiParameter(3, "Workshop");
        page->DisplayWifiParameter(19, "1");
        page->DisplayWifiParameter(20, "1,6,11");
    }
    QString file(const QString& name, const QByteArray& bytes = QByteArray())
    {
        const QString path = QString::fromStdString(folder.path()) + "/" + name;
        if (!bytes.isEmpty())
        {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        return path;
    }
    QString text(const char* edit) const { return child<QLineEdit>(edit)->text(); }

    TempFolder folder;
    std::unique_ptr<ZqaProgToolWirelessWidget> page;
};

TEST_F(ZqaWirelessPage, StartsStaticWithDeveloperControlsHiddenAndWriteDisabled)
{
    page->show();
    EXPECT_EQ(page->getIPAddressAssignment(), 0);
    EXPECT_TRUE(child<QLineEdit>("lEd_toolIPAddress")->isVisible());
    EXPECT_FALSE(child<QToolButton>("pBtn_clearWifiParam")->isVisible());
    EXPECT_FALSE(child<QToolButton>("pBtn_factoryReset")->isVisible());
    EXPECT_FALSE(child<QLineEdit>("lEd_pathWifiParamFile")->isVisible());
    EXPECT_FALSE(child<QComboBox>("cBx_protocol")->isVisible());
    EXPECT_FALSE(child<QProgressBar>("progressBar")->isVisible());
    EXPECT_FALSE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
    EXPECT_TRUE(form()->isForceDefaultATSChecked());
    // The write button follows the band choice.
    page->DisplayWifiParameter(20, "1,6,11");
    EXPECT_TRUE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());

    // DHCP hides the static fields; a text that is no number selects the static entry.
    page->DisplayWifiParameter(24, "1");
    EXPECT_FALSE(child<QLineEdit>("lEd_toolIPAddress")->isVisible());
    EXPECT_FALSE(child<QLineEdit>("lEd_gateway")->isVisible());
    page->DisplayWifiParameter(24, "dhcp");
    EXPECT_EQ(page->getIPAddressAssignment(), 0);
    EXPECT_TRUE(child<QLineEdit>("lEd_gateway")->isVisible());

    // The status line is emptied by a language change.
    child<QLabel>("lbl_statusMessage")->setText("OK");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page.get(), &change);
    EXPECT_EQ(child<QLabel>("lbl_statusMessage")->text(), "");
}

TEST_F(ZqaWirelessPage, ReportedValuesReachTheirFields)
{
    page->DisplayWifiParameter(23, "0012F3000001");
    EXPECT_EQ(text("lEd_MacAddress"), "00:12:F3:00:00:01");
    page->DisplayWifiParameter(22, "1");
    EXPECT_EQ(child<QComboBox>("cBx_protocol")->currentText(), "UDP");
    page->DisplayWifiParameter(17, "2");
    EXPECT_TRUE(child<QCheckBox>("cb_configOverAir")->isChecked());
    page->DisplayWifiParameter(17, "x");
    EXPECT_TRUE(child<QCheckBox>("cb_configOverAir")->isChecked());
    page->DisplayWifiParameter(12, "10.1.1.1");
    EXPECT_EQ(text("lEd_controllerIPAddress"), "10.1.1.1");
    page->DisplayWifiParameter(5, "120");
    EXPECT_EQ(form()->getATS3031(), "120");
    page->DisplayWifiParameter(20, "1,6,11,36");
    EXPECT_TRUE(form()->is5GHzChecked());
    page->DisplayWifiParameter(21, "0,1,2");
    EXPECT_FALSE(form()->is5GHzChecked());
    page->DisplayWifiParameter(99, "ignored");
}

// Errors: the module's band refusal gets its own text, a shorter text is shown as itself.
TEST_F(ZqaWirelessPage, ErrorBoxesShowTheBandRefusalOrTheText)
{
    QString shown;
    QSignalSpy errors(page.get(), SIGNAL(sig_error(QString)));
    {
        ModalAnswerer answers({ModalAnswerer::pressBox(QMessageBox::Ok, &shown)});
        page->DisplayError("AT write error: *AMRD=15,1");
    }
    EXPECT_EQ(shown, "DCT_MOT_UNII_BAND_III_SHOULD_NOT_BE_SUPPORT");
    {
        ModalAnswerer answers({ModalAnswerer::pressBox(QMessageBox::Ok, &shown)});
        page->DisplayError("AT write error: *AMR");
    }
    EXPECT_EQ(shown, "AT write error: *AMR");
}

// The write list after a good read sends only what is always sent; edits and a forced
// write send values; DHCP leaves the address triple out even when forced.
TEST_F(ZqaWirelessPage, WriteListMarksWhatIsUnchanged)
{
    fillValidValues();
    page->EnableWidgets(true); // the end of a read: the values are remembered
    QStringList list = page->buildWifiParamList(false);
    ASSERT_EQ(list.size(), 28);
    const QString u = "unchanged";
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 18, 19, 20, 21, 25, 26, 27})
        EXPECT_EQ(list.at(i), u) << i;
    EXPECT_EQ(list.at(10), form()->getChannelList()); // the channel list is never remembered
    EXPECT_TRUE(list.at(10).startsWith("1,6,11,"));
    EXPECT_EQ(list.at(13), QString::number(form()->getDataRate()) + ",0");
    EXPECT_EQ(list.at(17), "1");
    EXPECT_EQ(list.mid(22, 3), QStringList({"1", "1", "0,0,0,0,0"}));

    page->DisplayWifiParameter(10, "4700");
    page->DisplayWifiParameter(3, "Line2");
    page->DisplayWifiParameter(18, "secretKey9");
    list = page->buildWifiParamList(false);
    EXPECT_EQ(list.at(2), "\"Line2\"");
    EXPECT_EQ(list.at(16), "4700,1");
    EXPECT_EQ(list.at(18), "0,\"tcp://10.0.0.5:4700\",2,0,\"KVR7\"");
    EXPECT_EQ(list.at(20), u);
    EXPECT_EQ(list.at(21), "1,\"secretKey9\"");

    list = page->buildWifiParamList(true);
    EXPECT_EQ(list.at(20), "10.0.0.9,255.255.255.0,10.0.0.1");
    EXPECT_EQ(list.at(19), "0");
    // The new address comes back once from the module and is not shown; the next is.
    page->DisplayWifiParameter(0, "0.0.0.0");
    EXPECT_EQ(text("lEd_toolIPAddress"), "10.0.0.9");
    page->DisplayWifiParameter(0, "10.0.0.10");
    EXPECT_EQ(text("lEd_toolIPAddress"), "10.0.0.10");

    page->DisplayWifiParameter(24, "1");
    page->DisplayWifiParameter(18, "");
    list = page->buildWifiParamList(true);
    EXPECT_EQ(list.at(20), u);
    EXPECT_EQ(list.at(21), "1,\"\"");
}

// Texts with double quotes and backslashes: the write list quotes them as they are (the
// control escapes them), even one that starts and ends with a quote, and the parameter
// file holds them in the module's spelling and imports them back unchanged.
TEST_F(ZqaWirelessPage, TextsWithQuotesKeepTheirCharacters)
{
    fillValidValues();
    page->EnableWidgets(true);
    page->DisplayWifiParameter(3, "\"Net\"");
    page->DisplayWifiParameter(13, "a\\b\"c");
    page->DisplayWifiParameter(18, "k\"ey12345");
    const QStringList list = page->buildWifiParamList(false);
    EXPECT_EQ(list.at(2), "\"\"Net\"\"");
    EXPECT_EQ(list.at(15), "\"a\\b\"c\"");
    EXPECT_EQ(list.at(21), "1,\"k\"ey12345\"");

    // The file holds the key: only its owner may read it. Proposed in the user's home
    // folder; a name typed without its suffix gets it.
    const QString path = file("quotes.txt");
    QString sProposedFolder;
    const auto chooseWithoutSuffix = [&](QWidget* d)
    {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        sProposedFolder = dialog->directory().absolutePath();
        ModalAnswerer::chooseFile(file("quotes"))(d);
    };
    answered("exportWifiParam", {chooseWithoutSuffix, typeText("ty\"ped\\1"), typeText("ty\"ped\\1"),
                                 ModalAnswerer::pressBox(QMessageBox::Ok)});
    EXPECT_EQ(sProposedFolder, QDir::home().absolutePath());
    EXPECT_FALSE(QFileInfo::exists(file("quotes")));
    QFile exported(path);
    // Owner, group and others (not the bits of the user who asks).
    EXPECT_EQ(int(exported.permissions() & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = exported.readAll().split('\n');
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines.at(2), "AT*AGUN=\"a\\5Cb\\22c\",1\r");
    EXPECT_EQ(lines.at(3), "AT*AGSSID=\"\\22Net\\22\",1\r");
    EXPECT_EQ(lines.at(19), "AT*AGFPWI=1,\"ty\\22ped\\5C1\",1\r");

    page.reset(new ZqaProgToolWirelessWidget(nullptr, nullptr));
    answered("browseWifiParamFile", {ModalAnswerer::chooseFile(path)});
    EXPECT_EQ(form()->getSsid(), "\"Net\"");
    EXPECT_EQ(form()->getWifiUserName(), "a\\b\"c");
    EXPECT_EQ(form()->getPassPhrase(), "ty\"ped\\1");
}

// A bare name typed where the name with the export's suffix is a file: the dialog asked
// about the bare name only, so the page asks whether to replace that file. No keeps it and
// writes nothing; Yes replaces it.
TEST_F(ZqaWirelessPage, ABareNameWhoseSuffixedFileExistsIsReplacedOnlyOnYes)
{
    fillValidValues();
    const BareNameOverExisting road(QString::fromStdString(folder.path()), "txt", "old export\r\n");
    QString question;
    answered("exportWifiParam", road.answers(QMessageBox::No, &question));
    EXPECT_EQ(question, road.asked);
    EXPECT_TRUE(road.kept());

    question.clear();
    answered("exportWifiParam", road.answers(QMessageBox::Yes, &question) << ModalAnswerer::pressBox(QMessageBox::Ok));
    EXPECT_EQ(question, road.asked);
    QByteArray written;
    EXPECT_TRUE(road.replaced(&written));
    EXPECT_TRUE(written.startsWith("AT*")) << written.toStdString();
}

// An export whose write fails half-way is no file at all: the file already there keeps its
// bytes, no part of the new one is left beside it, and the box says it was not saved.
TEST_F(ZqaWirelessPage, ExportCutByAFailedWriteLeavesTheOldFileAndSaysSo)
{
    fillValidValues();
    const QString path = file("kept.txt", "old export\r\n");
    const QStringList before = QDir(QString::fromStdString(folder.path())).entryList(QDir::Files);
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const ModalAnswerer::Step failureBox = [&](QWidget* w)
    {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << w->metaObject()->className();
        icon = box->icon();
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    };
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isSet());
        // The file dialog's own question whether to replace the file is not the point here.
        const ModalAnswerer::Step chooseKept = [&](QWidget* w)
        {
            if (auto* dialog = qobject_cast<QFileDialog*>(w))
                dialog->setOption(QFileDialog::DontConfirmOverwrite);
            ModalAnswerer::chooseFile(path)(w);
        };
        answered("exportWifiParam", {chooseKept, failureBox});
    }
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old export\r\n"));
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files), before);
}

// A download of a parameter file that is not there ends at once: its error box, then
// the page's failed outcome, the page usable again.
TEST_F(ZqaWirelessPage, DownloadOfAMissingFileEndsWithItsError)
{
    const QString missing = file("missing.txt");
    child<QLineEdit>("lEd_pathWifiParamFile")->setText(missing);
    QSignalSpy stopped(page.get(), SIGNAL(sig_processStopped()));
    QString shown;
    answered("downloadWifiParamFile", {ModalAnswerer::pressBox(QMessageBox::Ok, &shown)});
    EXPECT_EQ(shown, "error: file " + missing + " not found");
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(child<QLabel>("lbl_statusMessage")->text(), "DCT_MOT_ERROR");
}

// The export and import buttons show their icons from the program's resources.
TEST_F(ZqaWirelessPage, ExportAndImportButtonsHaveTheirIcons)
{
    for (const char* name : {"pBtn_export", "pBtn_browseWifiParamFile", "pBtn_readWifiParam"})
    {
        SCOPED_TRACE(name);
        QToolButton* button = child<QToolButton>(name);
        EXPECT_FALSE(button->icon().pixmap(QSize(75, 32)).isNull());
    }
    EXPECT_TRUE(QFile::exists(":/img/icones/ExportConfigFromMonitor.png"));
    EXPECT_TRUE(QFile::exists(":/img/icones/ImportConfigToMonitor.png"));
}

// A write is checked first: the first failing rule shows its box, focuses its field and
// sends nothing.
TEST_F(ZqaWirelessPage, FailedCheckSendsNothing)
{
    page->show();
    fillValidValues();
    QSignalSpy writes(page.get(), SIGNAL(sig_wifiWriteParamRequested(QStringList)));
    QLineEdit* port = child<QLineEdit>("lEd_tcpPort");
    // A reserved port and one above the range cannot be typed at all.
    for (const char* refused : {"4545", "65536"})
    {
        QString typed = refused;
        int pos = 0;
        EXPECT_EQ(port->validator()->validate(typed, pos), QValidator::Invalid) << refused;
    }
    port->setText("1023");
    QString shown;
    answered("writeWifiParam", {ModalAnswerer::pressBox(QMessageBox::Ok, &shown)});
    EXPECT_EQ(shown, "TCP port value must be set between 1024 and 65535");
    EXPECT_TRUE(writes.isEmpty());

    port->setText("4600");
    child<QLineEdit>("lEd_gateway")->setText("10.0.0");
    answered("writeWifiParam", {ModalAnswerer::pressBox(QMessageBox::Ok, &shown)});
    EXPECT_EQ(shown, "DCT_MOT_SELECT_PARAMETER : DCT_MOT_GATEWAY");
    EXPECT_TRUE(writes.isEmpty());
    // With DHCP the static address is not checked.
    page->DisplayWifiParameter(24, "1");
    answered("writeWifiParam", {ModalAnswerer::pressBox(QMessageBox::Ok)});
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.at(0).at(0).toStringList().size(), 28);
}

// Export then import shows the same values (the pass phrase becomes the key typed at
// export); an import left as it is is downloaded as it is, an edited one written forced.
TEST_F(ZqaWirelessPage, ExportedFileImportsBackAndIsDownloadedUnlessEdited)
{
    fillValidValues();
    page->DisplayWifiParameter(13, "jdoe");
    page->DisplayWifiParameter(18, "passPhrase1");
    const QString path = file("wifi.txt");
    answered("exportWifiParam", {ModalAnswerer::chooseFile(path), typeText("typedKey12"),
                                 typeText("typedKey12"), ModalAnswerer::pressBox(QMessageBox::Ok)});
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 21); // 20 lines, each ended by CR LF
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(lines.at(i).endsWith('\r')) << i;
    EXPECT_EQ(lines.at(3), "AT*AGSSID=\"Workshop\",1\r");
    EXPECT_EQ(lines.at(13), "AT*ADWDRP=0,\"tcp://10.0.0.5:4600\",2,0,\"KVR7\",1\r");
    EXPECT_EQ(lines.at(16), "AT*AGCL=" + form()->getChannelList().toLatin1() + ",1\r");
    EXPECT_EQ(lines.at(18), "AT*ANIP=10.0.0.9,255.255.255.0,10.0.0.1,1\r");
    EXPECT_EQ(lines.at(19), "AT*AGFPWI=1,\"typedKey12\",1\r");

    page.reset(new ZqaProgToolWirelessWidget(nullptr, nullptr));
    answered("browseWifiParamFile", {ModalAnswerer::chooseFile(path)});
    EXPECT_EQ(text("lEd_pathWifiParamFile"), path);
    EXPECT_EQ(form()->getSsid(), "Workshop");
    EXPECT_EQ(form()->getWifiUserName(), "jdoe");
    EXPECT_EQ(form()->getPassPhrase(), "typedKey12");
    EXPECT_EQ(text("lEd_controllerIPAddress"), "10.0.0.5");
    EXPECT_EQ(text("lEd_tcpPort"), "4600");
    EXPECT_EQ(text("lEd_gateway"), "10.0.0.1");
    EXPECT_TRUE(form()->getChannelList().startsWith("1,6,11,"));

    QSignalSpy downloads(page.get(), SIGNAL(sig_downloadRequested(QString, int)));
    QSignalSpy writes(page.get(), SIGNAL(sig_wifiWriteParamRequested(QStringList)));
    answered("writeWifiParam", {ModalAnswerer::pressBox(QMessageBox::Ok)});
    ASSERT_EQ(downloads.size(), 1);
    EXPECT_EQ(downloads.at(0).at(0).toString(), path);
    EXPECT_EQ(downloads.at(0).at(1).toInt(), 2);
    EXPECT_TRUE(writes.isEmpty());

    page->DisplayWifiParameter(10, "4700");
    answered("writeWifiParam", {ModalAnswerer::pressBox(QMessageBox::Ok)});
    ASSERT_EQ(writes.size(), 1);
    const QStringList forced = writes.at(0).at(0).toStringList();
    EXPECT_EQ(forced.at(2), "\"Workshop\"");
    EXPECT_EQ(forced.at(16), "4700,1");
    EXPECT_EQ(downloads.size(), 1);
}

TEST_F(ZqaWirelessPage, ImportReadsEachKeyAndStopsAtAnotherModulesFile)
{
    const QString path = file("other.txt", "AT*AGUN=jdoe,1\r\n"
                                           "AT*AMRD=1,1\r\n"
                                           "AT*AGCL=1,6,11\r\n"
                                           "AT*ADWDRP=0,\"udp://10.0.0.5:4545\",2,0,\"KVR7\",1\r\n"
                                           "AT*ANIP=10.0.0.9\r\n"
                                           "ATS3003=\"60\"\r\n"
                                           "AT+UWSC=0,2,\"shop\"\r\n"
                                           "AT*AMTL=4700,1,1\r\n");
    QString shown;
    {
        ModalAnswerer answers({ModalAnswerer::pressBox(QMessageBox::Ok, &shown)});
        page->loadWifiParamFile(path);
    }
    EXPECT_EQ(shown, "DCT_MOT_WIFI_SETTINGS_INCOMPATIBLE_WITH_MODULE_OWS-451");
    EXPECT_EQ(form()->getWifiUserName(), "");
    EXPECT_TRUE(form()->getChannelList().startsWith("1,6,11,"));
    EXPECT_EQ(text("lEd_controllerIPAddress"), "10.0.0.5");
    EXPECT_EQ(child<QComboBox>("cBx_protocol")->currentIndex(), 1);
    EXPECT_EQ(text("lEd_toolIPAddress"), "10.0.0.9");
    EXPECT_EQ(text("lEd_subnetMask"), "");
    EXPECT_EQ(form()->getATS3003(), "60");
    // The line after the other module's one is not read.
    EXPECT_EQ(text("lEd_tcpPort"), "");
    // A file that does not open changes nothing.
    page->loadWifiParamFile(file("missing.txt"));
    EXPECT_EQ(text("lEd_toolIPAddress"), "10.0.0.9");
}

// The security key reaches no trace, whatever the shape of its command line.
TEST_F(ZqaWirelessPage, SecurityKeyReachesNoTrace)
{
    for (const char* line : {"AT*AGFPWI=1,\"s3cretKey\",1", "AT*AGFPWI=s3cretKey", "AT*AGFPWI=1,s3cretKey"})
        emit page->sig_newLog(line);
    page->DisplayWifiParameter(18, "s3cretKey");
    for (const QString& message : s_messages)
        EXPECT_FALSE(message.contains("s3cretKey")) << message.toStdString();
    EXPECT_TRUE(s_messages.join('\n').contains("AT*AGFPWI="));
}

// The end of an operation: the status line shows its outcome and the bar restarts and
// runs to its end at the fast pace.
TEST_F(ZqaWirelessPage, EndOfAnOperationShowsItsOutcome)
{
    QSignalSpy stopped(page.get(), SIGNAL(sig_processStopped()));
    QSignalSpy reads(page.get(), SIGNAL(sig_wifiReadParamRequested()));
    // The control has no port here: it shows its error box and ends the read as failed.
    answered("readWifiParam", {ModalAnswerer::pressBox(QMessageBox::Ok)});
    EXPECT_EQ(reads.size(), 1);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(child<QLabel>("lbl_statusMessage")->text(), "DCT_MOT_ERROR");
    EXPECT_EQ(stopped.size(), 1);
    QProgressBar* bar = child<QProgressBar>("progressBar");
    EXPECT_EQ(bar->value(), 1);
    EXPECT_TRUE(waitFor([&] { return bar->value() == 50; }));
    page->DisableWidgets();
    EXPECT_FALSE(page->isEnabled());
    page->SetWidgetEnabled();
    EXPECT_TRUE(page->isEnabled());

    // Factory reset only after Yes.
    QSignalSpy resets(page.get(), SIGNAL(sig_wifiFactoryResetRequested()));
    answered("processFactoryReset", {ModalAnswerer::pressBox(QMessageBox::No)});
    EXPECT_TRUE(resets.isEmpty());
    answered("processFactoryReset", {ModalAnswerer::pressBox(QMessageBox::Yes), ModalAnswerer::pressBox(QMessageBox::Ok)});
    EXPECT_EQ(resets.size(), 1);
}

// The page's road to the simulated module: a read fills the page, and a write of edited
// values, started as soon as the read has ended, reaches the module, which keeps them. The
// tool takes twice the station's scaled restart time (80 ms) to restart, within the answer
// bound: the wait after the restart request ends at the tool's start line, so the write
// meets a started tool.
TEST(ZqaWirelessPageOnSimulator, ReadThenWriteOfEditedValuesReachesTheModule)
{
    ZqaShortWaits waits;
    TempFolder folder;
    const QString memory = QString::fromStdString(folder.path()) + "/tool.txt";
    const QString log = QString::fromStdString(folder.path()) + "/frames.log";
    DockSimulatorProcess sim(ZqaShortWaits::simulatorOptions(memory, log, 160));
    QSerialPort port(sim.path());
    setDockLine(port);
    // An error box would wait for ever: none is answered, so one fails the case.
    ModalAnswerer noBox({});
    waits.write();
    ZqaProgToolWirelessWidget page(nullptr, &port);
    page.setPortName(sim.path());
    QSignalSpy done(&page, SIGNAL(sig_processStopped()));
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "readWifiParam"));
    ASSERT_TRUE(waitFor([&] { return done.size() == 1; }, 60000));
    auto* status = page.findChild<QLabel*>("lbl_statusMessage");
    ASSERT_EQ(status->text(), "OK");
    auto* mac = page.findChild<QLineEdit*>("lEd_MacAddress");
    EXPECT_EQ(mac->text(), "00:12:F3:00:00:01");

    // A network name with a double quote and a backslash.
    page.DisplayWifiParameter(3, "Li\"ne\\7");
    page.DisplayWifiParameter(24, "1"); // DHCP: no static address needed
    page.findChild<QLineEdit*>("lEd_controllerIPAddress")->setText("10.0.0.5");
    page.findChild<QLineEdit*>("lEd_tcpPort")->setText("4600");
    page.DisplayWifiParameter(19, "1");
    page.DisplayWifiParameter(20, "1,6,11");
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "writeWifiParam"));
    ASSERT_TRUE(waitFor([&] { return done.size() == 2; }, 60000));
    ASSERT_EQ(status->text(), "OK");

    // What the module keeps (the simulator writes it behind its answers).
    ASSERT_TRUE(sim.sync());
    QFile store(memory + ".radio");
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QString kept = QString::fromUtf8(store.readAll());
    EXPECT_TRUE(kept.contains("AGSSID=\"Li\\22ne\\5C7\"\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("4600")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("tcp://10.0.0.5:4600")) << kept.toStdString();
}

} // namespace ZqaWirelessWidgetTest
