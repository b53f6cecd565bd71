#include "WirelessWidget.h"
#include "FakeWifiJobs.h"
#include "BareNameOverExisting.h"
#include "FramePage.h"
#include "ModalAnswerer.h"
#include "ModuleRecord.h"
#include "WiFiWdg.h"
#include "WirelessControl.h"

#include "../widgets/MessageCapture.h"
#include "CmdUndoMyWidget.h"
#include "myLineEdit.h"

#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace
{
// The record the page builds from what it shows: the module's own texts are not on
// the page, and the page marks the record as its own.
Wifi_config_data asBuiltByThePage(Wifi_config_data d, bool bForExport)
{
    d.sManufacturer.clear();
    d.sModel.clear();
    d.sSoftwareVersion.clear();
    d.sMacAddress = "PasUtile";
    d.bServerMode = true;
    // A server's page sends its port with the server's type and option as read, and the
    // peer the module holds: none here, with the scheme a write of it leaves.
    d.sRemotePeer.clear();
    d.sRemotePeerHeld = "\"\",2";
    // What no one changed goes as the module holds it: the channels as it lists them.
    d.lstChannels.removeAll("0");
    d.bChannelsAsHeld = true;
    d.bRoamingThresholdEnabled = true;
    if (bForExport)
    {
        d.sCertificatePath.clear();
    }
    return d;
}

class WirelessWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { makePage(); }

    // The page as the tool configuration frame sets it up.
    void makePage()
    {
        page = makeFramePage(ODIN);
        QApplication::setActiveWindow(page.get());
    }

    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void read(const Wifi_config_data& record, const QString& status = "Read Ok")
    {
        jobs.readRecord = record;
        jobs.status = status;
        QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
        QTest::mouseClick(child<QToolButton>("pBtn_readWifiParam"), Qt::LeftButton);
        ASSERT_TRUE(finished.wait(10000));
    }

    QString status() const { return child<QLabel>("lbl_statusMessage")->text(); }

    FakeWifiJobs jobs;
    std::unique_ptr<WirelessWidget> page;
};
} // namespace

TEST_F(WirelessWidgetTest, ReadFillsThePageAndTheRecordComesBackEqual)
{
    QSignalSpy started(page.get(), SIGNAL(sg_readStarted()));
    read(moduleRecord());
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(child<QLineEdit>("lEd_toolIPAddress")->text(), "192.0.2.10");
    EXPECT_EQ(child<QLineEdit>("lEd_MacAddress")->text(), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(child<QLineEdit>("lEd_versionWifiBoard")->text(), "7.0.0");
    EXPECT_EQ(child<QLineEdit>("lEd_wifiBoard")->text(), "ODIN");
    EXPECT_EQ(child<QLineEdit>("lEd_tcpPort")->text(), "4545");
    EXPECT_EQ(page->form()->getSecurityType(), 4);
    EXPECT_EQ(page->form()->getWifiUserName(), "alice");
    EXPECT_EQ(page->form()->getRegulatoryDomain(), 3);
    EXPECT_EQ(page->form()->get24GHzButtonText(), "1,6,11");
    EXPECT_TRUE(page->form()->isQualityOfServiceSupported());
    EXPECT_EQ(status(), "Read Ok");
    EXPECT_TRUE(page->checkWifiParam());
    EXPECT_EQ(page->buildRecord(true), asBuiltByThePage(moduleRecord(), true));

    // An edit of the SSID is an undo command; its undo shows the read value again.
    auto* ssid = page->form()->findChild<myLineEdit*>("mylEdSsid");
    QList<CmdUndoBase*> commands;
    QObject::connect(ssid, &myLineEdit::sg_addUndo, [&](CmdUndoBase* c) { commands.append(c); });
    ssid->setFocus();
    QTest::keyClick(ssid, Qt::Key_End);
    QTest::keyClicks(ssid, "-2");
    QTest::keyClick(ssid, Qt::Key_Return);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(page->form()->getSsid(), "workshop-2");
    EXPECT_EQ(page->buildRecord(true).sSsid, "workshop-2");
    commands.first()->undo();
    EXPECT_EQ(page->form()->getSsid(), "workshop");
    EXPECT_EQ(page->buildRecord(true), asBuiltByThePage(moduleRecord(), true));
    // The page keeps its fields' commands.
}

TEST_F(WirelessWidgetTest, WriteSendsWhatThePageShows)
{
    read(moduleRecord());
    page->form()->setPassPhrase("peap-password");
    QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
    QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
    jobs.status = "Write OK";
    ASSERT_TRUE(child<QToolButton>("pBtn_writeWifiParam")->isEnabled());
    MessageCapture capture;
    QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParam"), Qt::LeftButton);
    EXPECT_EQ(started.size(), 1);
    EXPECT_FALSE(child<QToolButton>("pBtn_readWifiParam")->isEnabled());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(child<QToolButton>("pBtn_readWifiParam")->isEnabled());
    Wifi_config_data expected = asBuiltByThePage(moduleRecord(), false);
    expected.sPassPhrase = "peap-password";
    EXPECT_EQ(jobs.written(), expected);
    for (const auto& m : capture.all())
    {
        EXPECT_FALSE(m.text.contains("peap-password")) << m.text.toStdString();
    }
}

// A page never read writes nothing and says so; a page that shows an imported file alone
// does not know what the module holds: its Write asks for a Read first, and nothing goes.
TEST_F(WirelessWidgetTest, AWriteWithoutAReadAsksForTheReadFirst)
{
    auto* write = child<QToolButton>("pBtn_writeWifiParam");
    EXPECT_FALSE(write->isEnabled());
    QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
    page->writeWifiParam();
    EXPECT_TRUE(status().startsWith("DCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ")) << status().toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath("wifi_config.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QDataStream stream(&f);
        FakeImportExport::write(stream, moduleRecord());
    }
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(file)});
        QTest::mouseClick(child<QToolButton>("pBtn_browseWifiParamFile"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    ASSERT_EQ(status(), "Import Ok");
    EXPECT_EQ(page->form()->getSsid(), "workshop");
    // The file's type wants its key, which the user types.
    auto* key = page->form()->findChild<myLineEdit*>("mylEdPassPhrase");
    key->setFocus();
    QTest::keyClicks(key, "peap-password");
    ASSERT_TRUE(write->isEnabled());
    QTest::mouseClick(write, Qt::LeftButton);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(status(), "DCT_MOT_WIFI_WRITE_READ_FIRST");

    // Once read, the same page writes.
    read(moduleRecord());
    jobs.status = "Write OK";
    QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
    QTest::mouseClick(write, Qt::LeftButton);
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(finished.wait(10000));
}

// After a Read the empty key field keeps the module's key, as its note says: it shows no
// fault. Once a new key is needed (another type), the empty field is at fault, as the note
// then says.
TEST_F(WirelessWidgetTest, TheEmptyKeyFieldAgreesWithItsNote)
{
    Wifi_config_data record = moduleRecord();
    record.iSecurityType = 2;
    read(record);
    auto* key = page->form()->findChild<myLineEdit*>("mylEdPassPhrase");
    auto* note = page->form()->findChild<QLabel*>("lblSecurityKeyInfo");
    ASSERT_TRUE(key->isVisibleTo(page.get()));
    EXPECT_TRUE(key->text().isEmpty());
    EXPECT_TRUE(note->isVisibleTo(page.get()));
    EXPECT_EQ(note->text(), "DCT_MOT_WIFI_SECURITY_KEY_NOT_OVERWRITTEN");
    EXPECT_FALSE(key->styleSheet().contains("red")) << key->styleSheet().toStdString();

    auto* types = page->form()->findChild<QComboBox*>("mycBxAuthentificationMode");
    types->setCurrentIndex(types->findData(4));
    EXPECT_EQ(note->text(), "DCT_MOT_PARAMETERS_CHANGED_PLEASE_ENTER_NEW_SECURITY_KEY");
    EXPECT_TRUE(key->styleSheet().contains("red")) << key->styleSheet().toStdString();
    // The names of the new type show empty, as a Read of a module without them.
    EXPECT_EQ(page->form()->findChild<myLineEdit*>("mylEdWifiUsername")->text(), "");
    EXPECT_EQ(page->form()->findChild<myLineEdit*>("mylEdWifiDomainName")->text(), "");
}

TEST_F(WirelessWidgetTest, FieldChecksBeforeAWrite)
{
    read(moduleRecord());
    auto* port = static_cast<myLineEdit*>(child<QLineEdit>("lEd_tcpPort"));
    auto* ip = static_cast<myLineEdit*>(child<QLineEdit>("lEd_toolIPAddress"));
    const struct
    {
        QString port;
        QString ip;
        bool ok;
    } cases[] = {{"1023", "192.0.2.10", false},
                 {"65536", "192.0.2.10", false},
                 {"1024", "192.0.2.10", true},
                 {"65535", "192.0.2.10", true},
                 // A server without its port, a static address left empty: the write
                 // job cannot send them.
                 {"", "192.0.2.10", false},
                 {"4545", "192.168.1", false},
                 {"4545", "", false},
                 {"4545", "256.1.1.1", false}};
    for (const auto& c : cases)
    {
        port->setTextAndUpdateBackground(c.port);
        ip->setTextAndUpdateBackground(c.ip);
        EXPECT_EQ(page->checkWifiParam(), c.ok) << c.port.toStdString() << " " << c.ip.toStdString();
    }
    ip->setTextAndUpdateBackground("192.0.2.10");
    // No regulatory domain: refused.
    page->form()->findChild<QComboBox*>("cBxDomainControl")->setCurrentIndex(-1);
    EXPECT_FALSE(page->checkWifiParam());
}

TEST_F(WirelessWidgetTest, ARefusedWriteMarksAndNamesTheFieldsAtFault)
{
    // A fresh module read: a client of the controller (the server address is needed and
    // empty) with no regulatory domain.
    Wifi_config_data fresh = moduleRecord();
    fresh.iIpAssignment = 1;
    fresh.iRegulatoryDomain = 0;
    read(fresh);
    auto* label = child<QLabel>("lbl_statusMessage");
    auto* bar = child<QProgressBar>("progressBar");
    ASSERT_EQ(label->property("result").toString(), "OK");
    ASSERT_GT(bar->value(), 0);
    auto* server = static_cast<myLineEdit*>(child<QLineEdit>("lEd_controllerIPAddress"));
    auto* port = static_cast<myLineEdit*>(child<QLineEdit>("lEd_tcpPort"));
    auto* domain = page->form()->findChild<QComboBox*>("cBxDomainControl");
    ASSERT_FALSE(server->isHidden());
    ASSERT_TRUE(server->text().isEmpty());
    ASSERT_EQ(page->form()->getRegulatoryDomain(), 0);
    port->setTextAndUpdateBackground("1023");
    myLineEdit critical;
    critical.forceBackgroundCritical();
    // Nothing tells of the empty server address before the write.
    ASSERT_NE(server->styleSheet(), critical.styleSheet());
    QMap<QWidget*, QString> untouched;
    for (QWidget* w : page->findChildren<QWidget*>())
    {
        if (w != server && w != port && w != domain)
        {
            untouched[w] = w->styleSheet();
        }
    }

    QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
    page->writeWifiParam();
    EXPECT_TRUE(started.isEmpty());
    // The texts are ids here: the test installs no translation.
    EXPECT_EQ(status(), "Error (empty, uncomplete or wrong) Wifi params: DCT_MOT_SERVER_IP_ADDRESS, "
                        "DCT_MOT_TCP_PORT, DCT_MOT_REGULATORY_DOMAIN");
    // Told as a refusal: nothing of the read's success stays shown.
    EXPECT_EQ(label->property("result").toString(), "NOK");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(server->styleSheet(), critical.styleSheet());
    EXPECT_EQ(port->styleSheet(), critical.styleSheet());
    EXPECT_TRUE(domain->styleSheet().contains("background-color: red")) << domain->styleSheet().toStdString();
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
    {
        EXPECT_EQ(it.key()->styleSheet(), it.value()) << it.key()->objectName().toStdString();
    }

    // Mended fields lose their marks, and the refusal shown names only what is left as
    // the user mends them; the next refusal names the same.
    server->setFocus();
    QTest::keyClicks(server, "192.0.2.7");
    EXPECT_TRUE(server->styleSheet().isEmpty()) << server->styleSheet().toStdString();
    EXPECT_EQ(status(), "Error (empty, uncomplete or wrong) Wifi params: DCT_MOT_TCP_PORT, "
                        "DCT_MOT_REGULATORY_DOMAIN");
    domain->setCurrentIndex(domain->findData(3));
    EXPECT_TRUE(domain->styleSheet().isEmpty());
    EXPECT_EQ(status(), "Error (empty, uncomplete or wrong) Wifi params: DCT_MOT_TCP_PORT");
    EXPECT_EQ(label->property("result").toString(), "NOK");
    page->writeWifiParam();
    EXPECT_EQ(status(), "Error (empty, uncomplete or wrong) Wifi params: DCT_MOT_TCP_PORT");
    EXPECT_TRUE(started.isEmpty());
    // The last mend takes the refusal away: nothing is refused any more.
    port->setFocus();
    port->selectAll();
    QTest::keyClicks(port, "4545");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(label->property("result").toString(), "");
    EXPECT_TRUE(port->styleSheet().isEmpty()) << port->styleSheet().toStdString();
    // A later edit that is wrong again shows no refusal before the next write.
    port->setTextAndUpdateBackground("80");
    EXPECT_EQ(status(), "");
    port->setTextAndUpdateBackground("4545");
    jobs.status = "Write OK";
    QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
    page->writeWifiParam();
    EXPECT_TRUE(port->styleSheet().isEmpty()) << port->styleSheet().toStdString();
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(finished.wait(10000));
}

TEST_F(WirelessWidgetTest, DhcpMakesTheToolAClientOfTheController)
{
    read(moduleRecord());
    page->setIpAssignment(1);
    EXPECT_TRUE(child<QLineEdit>("lEd_toolIPAddress")->isHidden());
    EXPECT_FALSE(child<QLineEdit>("lEd_controllerIPAddress")->isHidden());
    EXPECT_EQ(child<QLabel>("label_19")->text(), "DCT_MOT_SERVER_IP_ADDRESS");
    // The controller address is needed now.
    EXPECT_FALSE(page->checkWifiParam());
    static_cast<myLineEdit*>(child<QLineEdit>("lEd_controllerIPAddress"))
        ->setTextAndUpdateBackground("192.0.2.7");
    EXPECT_TRUE(page->checkWifiParam());
    const Wifi_config_data record = page->buildRecord(false);
    EXPECT_FALSE(record.bServerMode);
    EXPECT_EQ(record.sRemotePeer, "\"tcp://192.0.2.7:4545\"");
    EXPECT_EQ(record.iIpAssignment, 1);
}

TEST_F(WirelessWidgetTest, NewSecurityKeyIsMandatoryOnlyWhenNetworkOrSecurityChange)
{
    Wifi_config_data record = moduleRecord();
    record.iSecurityType = 2;
    read(record);
    auto* write = child<QToolButton>("pBtn_writeWifiParam");
    EXPECT_FALSE(page->control()->isPasswordMandatory());
    EXPECT_TRUE(write->isEnabled());
    page->form()->setSsid("other network");
    EXPECT_TRUE(page->control()->isPasswordMandatory());
    EXPECT_FALSE(write->isEnabled());
    page->form()->setPassPhrase("long enough");
    EXPECT_TRUE(write->isEnabled());
    page->form()->setSsid("workshop");
    EXPECT_FALSE(page->control()->isPasswordMandatory());
    // EAP/TLS needs a certificate first.
    page->form()->setSecurityType(6);
    EXPECT_FALSE(write->isEnabled());
    page->form()->setCertificatePath("/certs/client.p12");
    EXPECT_TRUE(write->isEnabled());
}

TEST_F(WirelessWidgetTest, ProgressTextsAndTheExportButton)
{
    auto* exportButton = child<QToolButton>("pBtn_export");
    EXPECT_FALSE(exportButton->isEnabled());
    const struct
    {
        QString text;
        QString result;
    } cases[] = {{"Write OK", "OK"},
                 {"ERROR 5", "NOK"},
                 {"ok despite an error", "OK"},
                 {"Token expired", ""},
                 {"NOK", ""},
                 {"Step 2", ""},
                 // A job's failure, whatever its words.
                 {"/!\\ DCT_MOT_WIFI_MODULE_DID_NOT_ANSWER /!\\", "NOK"}};
    auto* label = child<QLabel>("lbl_statusMessage");
    for (const auto& c : cases)
    {
        page->updateProgressBar(c.text, 1);
        EXPECT_EQ(label->property("result").toString(), c.result) << c.text.toStdString();
    }
    read(moduleRecord(), "Read error 3");
    EXPECT_FALSE(exportButton->isEnabled());
    read(moduleRecord(), "Read Ok");
    EXPECT_TRUE(exportButton->isEnabled());
    // A failed read ends as a refused write does: in the error style over a bar at 0.
    auto* bar = child<QProgressBar>("progressBar");
    EXPECT_EQ(bar->value(), bar->maximum());
    read(moduleRecord(), "/!\\ DCT_MOT_WIFI_MODULE_DID_NOT_ANSWER /!\\");
    EXPECT_EQ(label->property("result").toString(), "NOK");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(exportButton->isEnabled());
}

TEST_F(WirelessWidgetTest, SecurityKeyShownFromAFileIsNotLogged)
{
    MessageCapture capture;
    page->form()->setSecurityType(2);
    page->DisplayWifiParameter(18, "file-key-123");
    page->DisplayWifiParameter(40, "ignored");
    EXPECT_EQ(page->form()->getPassPhrase(), "file-key-123");
    bool bUnknownLogged = false;
    for (const auto& m : capture.all())
    {
        EXPECT_FALSE(m.text.contains("file-key-123")) << m.text.toStdString();
        bUnknownLogged = bUnknownLogged || m.text.contains("unknow wifi param");
    }
    EXPECT_TRUE(bUnknownLogged);
}

TEST_F(WirelessWidgetTest, HostnameDefaultAndMacAddress)
{
    page->setHostnameDefaultValue();
    EXPECT_EQ(child<QLineEdit>("lEdHostname")->text(), "-");
    page->setToolInfo("T", "1234");
    QTest::mouseClick(child<QPushButton>("pBtnHostnameDefaultValue"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>("lEdHostname")->text(), "T-1234");
    EXPECT_EQ(WirelessWidget::formatMacAddress("001A2B3C4D5E"), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(WirelessWidget::formatMacAddress("0A1B"), "0A1B");
}

TEST_F(WirelessWidgetTest, ExportAndImportThroughTheDialogsRoundTripTheRecord)
{
    read(moduleRecord());
    page->form()->setPassPhrase("peap-password");
    const Wifi_config_data shown = page->buildRecord(true);
    QTemporaryDir dir;
    const QString file = dir.path() + "/wifi_config.txt";
    MessageCapture capture;
    {
        // Proposed in the user's home folder; a name typed without its suffix gets it.
        QString sProposedFolder;
        QStringList proposedFiles;
        const ModalAnswerer::Step look = [&](QWidget* d)
        {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            sProposedFolder = dialog->directory().absolutePath();
            proposedFiles = dialog->selectedFiles();
            ModalAnswerer::chooseFile(dir.path() + "/wifi_config")(d);
        };
        ModalAnswerer answer({look});
        QTest::mouseClick(child<QToolButton>("pBtn_export"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
        EXPECT_EQ(sProposedFolder, QDir::home().absolutePath());
        EXPECT_EQ(proposedFiles, QStringList{QDir::home().absoluteFilePath("wifi_config.txt")});
    }
    EXPECT_EQ(status(), "Export Ok");
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/wifi_config"));
    // The user's own export keeps the key (it is the format a module's tools read).
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QDataStream s(&f);
        Wifi_config_data saved;
        FakeImportExport::read(s, saved);
        EXPECT_EQ(saved, shown);
        EXPECT_EQ(saved.sPassPhrase, "peap-password");
    }

    page->clearWifiParam();
    EXPECT_EQ(page->form()->getSsid(), "");
    {
        // The import opens where the export proposes its file, on the same kind of file.
        ModalAnswerer::FileDialogSeen seen;
        ModalAnswerer answer({ModalAnswerer::chooseFileSeeing(file, seen)});
        QTest::mouseClick(child<QToolButton>("pBtn_browseWifiParamFile"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
        EXPECT_EQ(seen.title, "DCT_MOT_IMPORT");
        EXPECT_EQ(seen.folder, QDir::home().absolutePath());
        EXPECT_EQ(seen.filters.value(0), "Text Files (*.txt)");
    }
    EXPECT_EQ(status(), "Import Ok");
    // Everything but the key, which a file read never shows.
    Wifi_config_data expected = shown;
    expected.sPassPhrase = "";
    EXPECT_EQ(page->buildRecord(true), expected);
    for (const auto& m : capture.all())
    {
        EXPECT_FALSE(m.text.contains("peap-password")) << m.text.toStdString();
    }

    // A file that is not a parameter file: a clear message, the page unchanged.
    QFile bad(dir.path() + "/bad.txt");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("x");
    bad.close();
    {
        ModalAnswerer answer({ModalAnswerer::chooseFile(bad.fileName())});
        QTest::mouseClick(child<QToolButton>("pBtn_browseWifiParamFile"), Qt::LeftButton);
    }
    EXPECT_EQ(status(), "Import error : not a parameter file");
    EXPECT_EQ(page->buildRecord(true), expected);
}

// A bare name typed where the name with the export's suffix is a file: the dialog asked
// about the bare name only, so the page asks whether to replace that file. No keeps it and
// writes nothing; Yes replaces it with the record.
TEST_F(WirelessWidgetTest, ABareNameWhoseSuffixedFileExistsIsReplacedOnlyOnYes)
{
    read(moduleRecord());
    const Wifi_config_data shown = page->buildRecord(true);
    QTemporaryDir dir;
    const BareNameOverExisting road(dir.path(), "txt", "old export");
    QString question;
    {
        ModalAnswerer answer(road.answers(QMessageBox::No, &question));
        QTest::mouseClick(child<QToolButton>("pBtn_export"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    EXPECT_EQ(question, road.asked);
    EXPECT_TRUE(road.kept());

    question.clear();
    {
        ModalAnswerer answer(road.answers(QMessageBox::Yes, &question));
        QTest::mouseClick(child<QToolButton>("pBtn_export"), Qt::LeftButton);
        EXPECT_TRUE(answer.done());
    }
    EXPECT_EQ(question, road.asked);
    EXPECT_EQ(status(), "Export Ok");
    QByteArray written;
    ASSERT_TRUE(road.replaced(&written));
    QDataStream stream(written);
    Wifi_config_data saved;
    FakeImportExport::read(stream, saved);
    EXPECT_EQ(saved, shown);
}

TEST_F(WirelessWidgetTest, CommandFileIsSentFromTheChosenPath)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/commands.txt";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    {
        QDataStream out(&f);
        FakeImportExport::write(out, moduleRecord());
    }
    f.close();
    page->SetPortName("/dev/pts/9");
    QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
    jobs.status = "Ok";
    ModalAnswerer answer({ModalAnswerer::chooseFile(file)});
    QTest::mouseClick(child<QToolButton>("pBtn_writeWifiParamFromFile"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(10000));
    QMutexLocker lock(&jobs.mutex);
    EXPECT_EQ(jobs.lastCommandFile, file);
    EXPECT_EQ(jobs.lastPortName, "/dev/pts/9");
}

TEST_F(WirelessWidgetTest, PageClosedDuringAJobStopsAndWaitsForIt)
{
    jobs.bHold = true;
    QSignalSpy started(page.get(), SIGNAL(sg_readStarted()));
    QSignalSpy init(page->control(), SIGNAL(sig_initProgressBar(int)));
    page->readWifiParam();
    ASSERT_TRUE(init.wait(10000));
    EXPECT_EQ(jobs.jobsAlive, 1);
    page.reset();
    EXPECT_EQ(jobs.jobsAlive, 0);
    EXPECT_EQ(jobs.jobsStopped, 1);
}

TEST(WirelessWidgetWithoutJobs, ActionsSayTheTransferIsNotAvailable)
{
    ASSERT_EQ(WifiJobProvider::instance(), nullptr);
    WirelessWidgetODIN page(nullptr, nullptr, ODIN, QString(), QString());
    page.setToolKind2();
    QMap<int, QVariant> options{{2, 1}, {8, true}};
    page.setWifiOptions(options);
    page.show();
    QSignalSpy started(&page, SIGNAL(sg_readStarted()));
    page.readWifiParam();
    auto* label = page.findChild<QLabel*>("lbl_statusMessage");
    EXPECT_EQ(label->text(), "DCT_MOT_WIFI_TRANSFER_NOT_AVAILABLE");
    EXPECT_EQ(label->property("result").toString(), "NOK");
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(page.findChild<QToolButton*>("pBtn_readWifiParam")->isEnabled());
    // No dialog opens for an import or export that could not run.
    page.importWifiParam();
    page.exportWifiParam();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace
{
// A value read from the module that its field offers no way to show, the record's field,
// the value the user then picks, and whether a write refuses the stored value.
struct StoredValueCase
{
    const char* name;
    void (*store)(Wifi_config_data&, int);
    int (*field)(const Wifi_config_data&);
    int iStored;
    int iPicked;
    // The name a Write that cannot send the value as it is refuses it by; none: written.
    const char* refusedName;
};

// The list field of a case's value (null for the roaming threshold, a number field).
QComboBox* listFor(WirelessWidget& page, const char* name)
{
    if (QString(name) == "RoamingThreshold")
    {
        return nullptr;
    }
    const char* box = QString(name) == "IpAssignment"   ? "cBxToolIPAddressAssigment"
                      : QString(name) == "SecurityType" ? "mycBxAuthentificationMode"
                                                        : "cBxDomainControl";
    return page.findChild<QComboBox*>(box);
}

// How the field shows the stored value, and the user's pick of another value in it.
QString shownFor(WirelessWidget& page, const char* name)
{
    if (QComboBox* box = listFor(page, name))
    {
        return box->currentText();
    }
    auto* note = page.findChild<QLabel*>("lblRoamingThresholdStored");
    return note->isVisible() ? note->text() : QString();
}

void pick(WirelessWidget& page, const char* name, int iValue)
{
    if (QString(name) == "RoamingThreshold")
    {
        auto* spin = page.findChild<QSpinBox*>("spBxRoamingThreshold");
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(iValue));
        QTest::keyClick(spin, Qt::Key_Return);
        return;
    }
    QComboBox* p = listFor(page, name);
    p->setCurrentIndex(p->findData(iValue));
}

const StoredValueCase kStoredValueCases[] = {
    {"IpAssignment", [](Wifi_config_data& d, int v) { d.iIpAssignment = v; },
     [](const Wifi_config_data& d) { return d.iIpAssignment; }, 2, 0,
     // ODIN's write sends an assignment it does not know as a static address: the module's
     // own would change, which no one asked for.
     "DCT_MOT_TOOL_IP_ADDRESS_ASSIGNMENT"},
    {"SecurityType", [](Wifi_config_data& d, int v) { d.iSecurityType = v; },
     [](const Wifi_config_data& d) { return d.iSecurityType; }, 9, 2, nullptr},
    {"RegulatoryDomain", [](Wifi_config_data& d, int v) { d.iRegulatoryDomain = v; },
     [](const Wifi_config_data& d) { return d.iRegulatoryDomain; }, 7, 2, "DCT_MOT_REGULATORY_DOMAIN"},
    {"RoamingThreshold", [](Wifi_config_data& d, int v) { d.iRoamingThreshold = v; },
     [](const Wifi_config_data& d) { return d.iRoamingThreshold; }, -95, -80, nullptr},
};
} // namespace

// In a list field, the item of a read value it does not offer can be shown but not chosen:
// once the user picked another value it is not offered, and a later read of a value the
// list offers removes it.
TEST_F(WirelessWidgetTest, TheItemOfAValueTheListDoesNotOfferIsNotOfferedAndGoesWithALaterValue)
{
    for (const StoredValueCase& c : kStoredValueCases)
    {
        if (QString(c.name) == "RoamingThreshold")
        {
            continue;
        }
        SCOPED_TRACE(c.name);
        makePage();
        QComboBox* box = listFor(*page, c.name);
        const int iOffered = box->count();
        Wifi_config_data record = moduleRecord();
        c.store(record, c.iStored);
        read(record);
        const int iItem = box->findData(c.iStored);
        ASSERT_GE(iItem, 0);
        EXPECT_EQ(box->currentIndex(), iItem);

        pick(*page, c.name, c.iPicked);
        ASSERT_EQ(box->currentData().toInt(), c.iPicked);
        ASSERT_EQ(box->findData(c.iStored), iItem);
        EXPECT_FALSE(box->model()->flags(box->model()->index(iItem, 0)) & Qt::ItemIsEnabled);
        // Neither the keys nor the wheel take it again.
        box->setFocus();
        for (int i = 0; i < box->count(); ++i)
        {
            QTest::keyClick(box, Qt::Key_Down);
        }
        EXPECT_NE(box->currentIndex(), iItem);

        // The module read again, with a value the list offers.
        read(moduleRecord());
        EXPECT_EQ(box->findData(c.iStored), -1);
        EXPECT_EQ(box->count(), iOffered);
        EXPECT_EQ(box->currentData().toInt(), c.field(moduleRecord()));
    }
}

// A read value a field cannot show: the field shows it as stored (or the page says it
// beside the field, with the value), and the page gives it back, after the read, an
// edit of another field and in a write, until the user enters another.
TEST_F(WirelessWidgetTest, StoredValuesTheFieldsCannotShowAreShownAndKept)
{
    for (const StoredValueCase& c : kStoredValueCases)
    {
        SCOPED_TRACE(c.name);
        makePage();
        Wifi_config_data record = moduleRecord();
        c.store(record, c.iStored);
        read(record);
        EXPECT_TRUE(shownFor(*page, c.name).contains(QString::number(c.iStored)))
            << shownFor(*page, c.name).toStdString();
        EXPECT_EQ(c.field(page->buildRecord(false)), c.iStored);
        EXPECT_EQ(c.field(page->buildRecord(true)), c.iStored);

        // The user edits another field of the page.
        auto* ssid = page->form()->findChild<myLineEdit*>("mylEdSsid");
        ssid->setFocus();
        QTest::keyClick(ssid, Qt::Key_End);
        QTest::keyClicks(ssid, "-2");
        QTest::keyClick(ssid, Qt::Key_Return);
        EXPECT_TRUE(shownFor(*page, c.name).contains(QString::number(c.iStored)));
        EXPECT_EQ(c.field(page->buildRecord(false)), c.iStored);

        page->form()->setPassPhrase("peap-password");
        jobs.status = "Write OK";
        QSignalSpy started(page.get(), SIGNAL(sg_writeStarted()));
        QSignalSpy finished(page.get(), SIGNAL(sg_finished()));
        page->writeWifiParam();
        if (c.refusedName != nullptr)
        {
            // Not one a module takes: refused, named, and still shown.
            EXPECT_TRUE(started.isEmpty());
            EXPECT_TRUE(status().contains(c.refusedName)) << status().toStdString();
            EXPECT_TRUE(shownFor(*page, c.name).contains(QString::number(c.iStored)));
        }
        else
        {
            ASSERT_EQ(started.size(), 1);
            ASSERT_TRUE(finished.wait(10000));
            EXPECT_EQ(c.field(jobs.written()), c.iStored);
        }

        // The user's own value replaces it, and the stored one cannot be chosen again.
        pick(*page, c.name, c.iPicked);
        EXPECT_EQ(c.field(page->buildRecord(false)), c.iPicked);
        EXPECT_FALSE(shownFor(*page, c.name).contains(QString::number(c.iStored)));
        // A clear of the page forgets it.
        page->clearWifiParam();
        EXPECT_FALSE(shownFor(*page, c.name).contains(QString::number(c.iStored)));
    }
    // A record's "not set" is no stored value: it gets no item of its own.
    auto* assignment = child<QComboBox>("cBxToolIPAddressAssigment");
    auto* security = page->form()->findChild<QComboBox*>("mycBxAuthentificationMode");
    const int iAssignments = assignment->count();
    const int iSecurityTypes = security->count();
    page->DisplayWifiParameter(24, "-1");
    page->DisplayWifiParameter(14, "-1");
    EXPECT_EQ(assignment->count(), iAssignments);
    EXPECT_EQ(assignment->currentData().toInt(), 0);
    EXPECT_EQ(security->count(), iSecurityTypes);
}

// The rule of an entry on the page's text fields, which the page holds until its Write:
// whatever ends an entry (Tab, Return, a click elsewhere, Escape), the field shows the
// text typed when the field takes it (or it is erased), the text from before otherwise.
// Entries from a fixed seed, edges by hand, one key per turn of the event loop.
TEST_F(WirelessWidgetTest, EveryEntryEndsOnATextTheFieldTakesOrTheOneBefore)
{
    read(moduleRecord());
    QList<myLineEdit*> fields;
    for (myLineEdit* p : page->findChildren<myLineEdit*>())
    {
        if (p->isVisibleTo(page.get()) && p->isEnabled() && !p->isReadOnly())
        {
            fields << p;
        }
    }
    ASSERT_GT(fields.size(), 5);
    const QStringList edges{"4500\b\b\b\b", "192.168.1", "256.1.1.1", "80", "Hall4", "\b", "a b"};
    const QString sChars = "0123456789.-:a Z";
    std::mt19937 rng(74005u);
    const Qt::Key enders[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_unknown};
    const char* const enderNames[] = {"Tab", "Return", "Escape", "a click elsewhere"};
    QStringList failures;
    for (myLineEdit* pField : fields)
    {
        // An entry erased and ended by Return, then one dropped by Escape: it goes back to
        // the erased text (found by another seed); then the edges and the generated ones.
        QStringList entries{"\b", "192.168.1"};
        const int iFixedEnders[] = {1, 2};
        entries += edges;
        for (int i = 0; i < 4; ++i)
        {
            QString sKeys;
            const int iLength = 1 + int(rng() % 8);
            for (int j = 0; j < iLength; ++j)
            {
                sKeys += rng() % 5 == 0 ? QChar('\b') : sChars.at(int(rng() % quint32(sChars.size())));
            }
            entries << sKeys;
        }
        for (int iEntry = 0; iEntry < entries.size(); ++iEntry)
        {
            const int iEnder = iEntry < 2 ? iFixedEnders[iEntry] : int((rng() + quint32(iEntry)) % 4);
            QWidget* pElsewhere = fields.at((fields.indexOf(pField) + 1) % fields.size());
            pField->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            const QString sBefore = pField->text();
            QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
            for (const QChar c : entries[iEntry])
            {
                if (c == '\b')
                    QTest::keyClick(pField, Qt::Key_Backspace);
                else
                    QTest::keyClick(pField, c.toLatin1());
                QCoreApplication::processEvents();
            }
            const QString sTyped = pField->text();
            QString sCopy = sTyped;
            int iPos = 0;
            const bool bTaken = sTyped.isEmpty() || pField->validator() == nullptr ||
                                pField->validator()->validate(sCopy, iPos) == QValidator::Acceptable;
            if (enders[iEnder] == Qt::Key_unknown)
                pElsewhere->setFocus(Qt::MouseFocusReason);
            else
                QTest::keyClick(pField, enders[iEnder]);
            QCoreApplication::processEvents();
            const QString sExpected = enders[iEnder] == Qt::Key_Escape || !bTaken ? sBefore : sTyped;
            if (pField->text() != sExpected)
            {
                failures << QString("%1: \"%2\" typed over \"%3\" and ended by %4 shows \"%5\"")
                                .arg(pField->objectName(), QString(entries[iEntry]).replace('\b', "<BS>"),
                                     sBefore, enderNames[iEnder], pField->text());
                break;
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}
