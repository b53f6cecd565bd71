/*
 * Checks the two modules' command sets without a serial line: records go in and command lists or
 * lines come out, answer bytes go in and verdicts and stored values come out. Most cases use the
 * boards of BoardFixture; the certificate cases add a temporary folder with two PEM files and a
 * message box to close. A board keeps the record it read, its refused flag and its certificate
 * step between calls, so the order of calls within a case matters. The tool kind is shared by the
 * boards, and a case that switches it puts it back.
 */
#include "AtText.h"
#include "BoardFixture.h"
#include "FactoryWifi.h"
#include "ModalAnswerer.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace
{
class BoardWifiTest : public ::testing::Test, public BoardFixture
{
};

// The baseline the cases start from: a threshold of -70 lies inside the accepted -90 to -15, the
// network name is short and two channels are set, so a case that changes one field sees the effect
// of that field alone.
Wifi_config_data passPhraseRecord()
{
    Wifi_config_data d;
    d.iIpAssignment = 1;
    d.iSecurityType = 2;
    d.sPassPhrase = "secret";
    d.sSsid = "abcdefgh";
    d.iRoamingThreshold = -70;
    d.lstChannels = QStringList{"1", "6"};
    return d;
}

TEST(FactoryWifi, FirstModuleTypeServesTheProcess)
{
    // Which type comes first is a matter of the whole process: a fresh one asks here,
    // whatever other cases this process ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test binary again for this statement, so the child has no
    // instance yet. NO_CARD is asked first to show that it neither returns a board nor settles the
    // type. Both the exit code and the printed line must match, and the line tells which of the
    // three checks failed.
    EXPECT_EXIT(
        {
            const bool bNoCardKeepsNothing = FactoryWifi::getWifiCardInstance(NO_CARD) == nullptr;
            BoardWifi* first = FactoryWifi::getWifiCardInstance(CONNECTBLUE);
            const bool bFirstType = first != nullptr && first->getWifiCardType() == CONNECTBLUE;
            const bool bKept = FactoryWifi::getWifiCardInstance(ODIN) == first &&
                               FactoryWifi::getWifiCardInstance(CONNECTBLUE) == first;
            std::fprintf(stderr, "no card keeps nothing %d, first type %d, kept %d\n", bNoCardKeepsNothing,
                         bFirstType, bKept);
            std::exit(bNoCardKeepsNothing && bFirstType && bKept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "no card keeps nothing 1, first type 1, kept 1");
    // In this process: one object for every type, whichever came first.
    BoardWifi* kept = FactoryWifi::getWifiCardInstance(ODIN);
    ASSERT_NE(kept, nullptr);
    // The type of the kept board is not checked here, because an earlier case in the same process
    // may have settled it.
    EXPECT_EQ(FactoryWifi::getWifiCardInstance(CONNECTBLUE), kept);
    EXPECT_EQ(FactoryWifi::getWifiCardInstance(ODIN), kept);
    FactoryWifi factory;
    EXPECT_EQ(factory.getWifiCard(NO_CARD), nullptr);
    // Unlike the shared instance, getWifiCard makes a board of the type asked for and the caller
    // owns it, hence the unique_ptr. The plain pointer for NO_CARD is null and needs no release.
    std::unique_ptr<BoardWifi> own(factory.getWifiCard(CONNECTBLUE));
    EXPECT_EQ(own->getWifiCardType(), CONNECTBLUE);
    EXPECT_NE(own.get(), kept);
    std::unique_ptr<BoardWifi> odin(factory.getWifiCard(ODIN));
    EXPECT_EQ(odin->getWifiCardType(), ODIN);
}

TEST_F(BoardWifiTest, LabelsAndNames)
{
    // Numbers with no label of their own share one fallback text; the number is streamed so that a
    // failure names it.
    for (int v : {0, 15, 35, 36, 37, 38, 39, 47})
        EXPECT_EQ(odin.getCommandLabel(WifiCommandWrite(v)), "Unknwown command") << v;
    EXPECT_EQ(odin.getCommandLabel(RESTART), "RESTART");
    EXPECT_EQ(odin.getCommandLabel(RESTART_R), "RESTART_R");
    EXPECT_EQ(odin.getCommandLabel(WifiCommandRead(28)), "Unknwown command");
    EXPECT_EQ(BoardWifi::getWifiCardName(NO_CARD), "");
    EXPECT_EQ(BoardWifi::getWifiCardName(CONNECTBLUE), "CONNECT BLUE");
    EXPECT_EQ(BoardWifi::getWifiCardName(ODIN), "ODIN");
}

TEST_F(BoardWifiTest, CommonWriteListAndOrder)
{
    BoardCONNECTBLUE& board = blue;
    board.setServerPort(true);
    QList<WifiCommandWrite> list;
    // The base list comes first in a subclass's list.
    board.BoardWifi::getListOfCommandToWrite(list, passPhraseRecord());
    // The record sets no host name and HOSTNAME_WRITE is listed all the same, while no peer, user
    // name or certificate command appears.
    const QList<WifiCommandWrite> expected = {
        IPV4_MODE_WRITE,  COMMUNICATION_PORT_WRITE, SSID_WRITE,
        HOSTNAME_WRITE,   GLOBAL_SECURITY_WRITE,    RSSI_THRESHOLD_WRITE,
        RADIO_BAND_WRITE, SPECIFIC_PARAMS_WRITE,    RESTART};
    EXPECT_EQ(list, expected);
    // A stable sort keeps the listed order wherever the comparison ranks two commands equal. Of
    // the nine commands only one pair changes places: GLOBAL_SECURITY_WRITE moves ahead of
    // HOSTNAME_WRITE.
    std::stable_sort(list.begin(), list.end(), BoardWifi::isCommandWriteBefore);
    const QList<WifiCommandWrite> sorted = {
        IPV4_MODE_WRITE,       COMMUNICATION_PORT_WRITE, SSID_WRITE,
        GLOBAL_SECURITY_WRITE, HOSTNAME_WRITE,           RSSI_THRESHOLD_WRITE,
        RADIO_BAND_WRITE,      SPECIFIC_PARAMS_WRITE,    RESTART};
    EXPECT_EQ(list, sorted);
}

TEST_F(BoardWifiTest, WriteListRules)
{
    // One row: an edit applied to a fresh baseline record, and whether the command must then be in
    // the list. Limits come as pairs of rows, one on the last accepted value and one just past it.
    struct Case
    {
        const char* name;
        std::function<void(Wifi_config_data&)> change;
        WifiCommandWrite command;
        bool bListed;
    };
    const QString s32 = QString(32, 'a');
    const QList<Case> cases = {
        {"peer with tcp and address", [](Wifi_config_data& d) { d.sRemotePeer = "\"tcp://10.0.0.5:5000\""; },
         DEFAULT_REMOTE_PEER_WRITE, true},
        {"peer without tcp", [](Wifi_config_data& d) { d.sRemotePeer = "10.0.0.5:5000"; },
         DEFAULT_REMOTE_PEER_WRITE, false},
        {"peer with host name", [](Wifi_config_data& d) { d.sRemotePeer = "tcp://host:5000"; },
         DEFAULT_REMOTE_PEER_WRITE, false},
        // Anchored: text around the address is refused.
        {"peer with text around", [](Wifi_config_data& d) { d.sRemotePeer = "x tcp://10.0.0.5:5000 junk"; },
         DEFAULT_REMOTE_PEER_WRITE, false},
        {"ssid 32 bytes", [s32](Wifi_config_data& d) { d.sSsid = s32; }, SSID_WRITE, true},
        {"ssid 33 bytes", [s32](Wifi_config_data& d) { d.sSsid = s32 + "b"; }, SSID_WRITE, false},
        // The module counts bytes: 17 two-byte letters are 34 bytes.
        {"ssid 17 letters of 2 bytes", [](Wifi_config_data& d) { d.sSsid = QString(17, QChar(0xE9)); },
         SSID_WRITE, false},
        {"ssid 16 letters of 2 bytes", [](Wifi_config_data& d) { d.sSsid = QString(16, QChar(0xE9)); },
         SSID_WRITE, true},
        {"hostname 64", [](Wifi_config_data& d) { d.sHostname = QString(64, 'h'); }, HOSTNAME_WRITE, true},
        {"hostname 65", [](Wifi_config_data& d) { d.sHostname = QString(65, 'h'); }, HOSTNAME_WRITE, false},
        {"rssi -90", [](Wifi_config_data& d) { d.iRoamingThreshold = -90; }, RSSI_THRESHOLD_WRITE, true},
        {"rssi -15", [](Wifi_config_data& d) { d.iRoamingThreshold = -15; }, RSSI_THRESHOLD_WRITE, true},
        {"rssi -91", [](Wifi_config_data& d) { d.iRoamingThreshold = -91; }, RSSI_THRESHOLD_WRITE, false},
        {"rssi -14", [](Wifi_config_data& d) { d.iRoamingThreshold = -14; }, RSSI_THRESHOLD_WRITE, false},
        {"type 3 undefined user",
         [](Wifi_config_data& d)
         {
             d.iSecurityType = 3;
             // The literal word "undefined" counts as no user name and drops the command, whereas
             // an empty name in the next row keeps it.
             d.sUserName = "undefined";
         },
         USERNAME_WRITE, false},
        {"type 3 empty user", [](Wifi_config_data& d) { d.iSecurityType = 3; }, USERNAME_WRITE, true},
        {"type 2 user", [](Wifi_config_data& d) { d.sUserName = "u"; }, USERNAME_WRITE, false},
        {"type 6 erase",
         [](Wifi_config_data& d)
         {
             d.iSecurityType = 6;
             // The erase flag outweighs the path set beside it: the security type is not written,
             // and the next row shows the removal listed instead.
             d.bEraseCertificate = true;
             d.sCertificatePath = "/x.p12";
         },
         SECURITY_TYPE_WRITE, false},
        {"type 6 erase lists",
         [](Wifi_config_data& d)
         {
             d.iSecurityType = 6;
             d.bEraseCertificate = true;
         },
         REMOVE_CURRENT_CERTIFICATE_WRITE, true},
        {"type 6 import",
         [](Wifi_config_data& d)
         {
             d.iSecurityType = 6;
             d.sCertificatePath = "/x.p12";
         },
         IMPORT_NEW_CERTIFICATE_WRITE, true},
        {"no channels", [](Wifi_config_data& d) { d.lstChannels.clear(); }, RADIO_BAND_WRITE, false},
    };
    for (const Case& c : cases)
    {
        Wifi_config_data d = passPhraseRecord();
        c.change(d);
        QList<WifiCommandWrite> list;
        // The qualified call runs the base class's list even on an ODIN board, so commands a
        // subclass adds cannot change the outcome.
        odin.BoardWifi::getListOfCommandToWrite(list, d);
        EXPECT_EQ(list.contains(c.command), c.bListed) << c.name;
    }
}

TEST_F(BoardWifiTest, AnswerVerdicts)
{
    struct Case
    {
        QByteArray answer;
        Enum_Parse verdict;
    };
    // A final line counts only if it is the whole line, so the leading space leaves the answer
    // incomplete, while a bare OK without line ends is enough. ERROR wins over an OK before it.
    // The explicit length of 14 keeps the NUL and the text behind it in the array; built from the
    // literal alone, it would end at the NUL.
    const Case cases[] = {{"\r\nOK\r\n", PARSE_OK},
                          {"\r\nERROR\r\n", PARSE_ERROR},
                          {"\r\nOK\r\nERROR\r\n", PARSE_ERROR},
                          {"\r\n+CGMR:7\r\n", PARSE_INCOMPLETE},
                          {"OK", PARSE_OK},
                          {" OK\r\n", PARSE_INCOMPLETE},
                          {QByteArray("\r\nOK\r\n\0ERROR\r\n", 14), PARSE_OK},
                          {"", PARSE_INCOMPLETE}};
    for (const Case& c : cases)
        EXPECT_EQ(odin.parse(DESACTIVATE_WIFI_STATION, c.answer), c.verdict) << c.answer.toStdString();
}

TEST_F(BoardWifiTest, QuotedStringsDecodeOnceLeftToRight)
{
    struct Case
    {
        QByteArray answer;
        QString ssid;
    };
    // An escape is a backslash and two hex digits. In x\5C22 the \5C gives a backslash and reading
    // resumes after it, so 22 stays plain text; decoding in repeated passes would find \22 and
    // yield a quote. The last row follows on the same board, so its empty result also shows that
    // the earlier name was overwritten.
    const Case cases[] = {{"+UWSC:0,2,\"my net\"\r\nOK\r\n", "my net"},
                          {"+UWSC:0,2,\"a\\5Cb\"\r\nOK\r\n", "a\\b"},
                          {"+UWSC:0,2,\"a\\22b\"\r\nOK\r\n", "a\"b"},
                          // An escaped backslash followed by 22 stays a backslash and 22.
                          {"+UWSC:0,2,\"x\\5C22\"\r\nOK\r\n", "x\\22"},
                          {"+UWSC:0,2,no quotes\r\nOK\r\n", ""}};
    for (const Case& c : cases)
    {
        ASSERT_EQ(odin.parse(SSID_READ, c.answer), PARSE_OK);
        EXPECT_EQ(odin.getWifiConfigData()->sSsid, c.ssid) << c.answer.toStdString();
    }
    // The text already looks like escapes, so the round trip holds only if the backslash itself is
    // escaped.
    EXPECT_EQ(BoardWifi::unescapeText(BoardWifi::escapeText("\\\"\\22\\5C")), "\\\"\\22\\5C");
}

// Every text the module stores, drawn from a fixed seed over every byte it escapes and
// UTF-8: the command set spells it as the module does, and reads back the same text from
// the module's spelling, lower-case escapes included.
TEST_F(BoardWifiTest, TextsTakeTheModulesEscapesBothWays)
{
    // Each piece is complete UTF-8, so any joining of them is valid text and survives the
    // conversion to QString and back. The piece \22 is plain text that looks like an escape. The
    // modulus 13 below must follow the number of pieces.
    static const char* const pieces[] = {"a",    " ",           "\"",           "\\",
                                         "\t",   "\x01",        "\x1F",         "\x7F",
                                         "\\22", "caf\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80",
                                         "~"};
    // The standard fixes the generator's sequence, and plain remainders are used instead of a
    // distribution, whose results differ between libraries; a failing text therefore comes up
    // again on each run.
    std::mt19937 random(20261230u);
    for (int i = 0; i < 200; ++i)
    {
        std::string bytes;
        // From 0 to 7 pieces, so the empty text can be drawn too.
        const int iPieces = int(random() % 8);
        for (int k = 0; k < iPieces; ++k)
        {
            bytes += pieces[random() % 13];
        }
        const QString text = QString::fromStdString(bytes);
        const std::string spelled = AtText::quote(bytes);
        EXPECT_EQ(('"' + BoardWifi::escapeText(text) + '"').toStdString(), spelled);
        // The quotes belong to the spelling but not to what unescapeText takes: of "ab" with its
        // quotes, 4 characters, the middle 2 are kept.
        const QString inner = QString::fromStdString(spelled.substr(1, spelled.size() - 2));
        EXPECT_EQ(BoardWifi::unescapeText(inner), text) << spelled;
        // Lowering the whole spelling turns \5C into \5c but lowers the letters of the text as
        // well, so the expected text is lowered too.
        EXPECT_EQ(BoardWifi::unescapeText(inner.toLower()), text.toLower()) << spelled;
    }
    // A read network name holding an escaped tab is the tab.
    ASSERT_EQ(odin.parse(SSID_READ, "+UWSC:0,2,\"Hall\\097\"\r\nOK\r\n"), PARSE_OK);
    // An escape takes two digits and no more: \097 is \09, the tab, followed by an ordinary 7.
    EXPECT_EQ(odin.getWifiConfigData()->sSsid, "Hall\t7");
}

TEST_F(BoardWifiTest, ReadValuesIntoTheRecord)
{
    EXPECT_EQ(odin.parse(RADIO_BAND_READ, "+UWCL:1,6,,11\r\nOK\r\n"), PARSE_OK);
    // The gap between two commas is kept as an empty entry, so four fields give four entries.
    EXPECT_EQ(odin.getWifiConfigData()->lstChannels, (QStringList{"1", "6", "", "11"}));
    EXPECT_EQ(odin.parse(IPV4_MODE_READ, "+UWSC:0,100,7\r\nOK\r\n"), PARSE_OK);
    // A mode of 7 is stored as -1 and the answer still counts as OK; below, the module's 2 becomes
    // 1 in the record.
    EXPECT_EQ(odin.getWifiConfigData()->iIpAssignment, -1);
    EXPECT_EQ(odin.parse(IPV4_MODE_READ, "+UWSC:0,100,2\r\nOK\r\n"), PARSE_OK);
    EXPECT_EQ(odin.getWifiConfigData()->iIpAssignment, 1);
    // Nothing is stored without a final line.
    EXPECT_EQ(odin.parse(SSID_READ, "+UWSC:0,2,\"late\"\r\n"), PARSE_INCOMPLETE);
    EXPECT_NE(odin.getWifiConfigData()->sSsid, "late");
    // Two identical event lines and the answer: tool kind 2 takes no line for the value,
    // the try fails.
    const QByteArray withEvent = "+UUWLD:0\r\n+UWSC:0,10,\"user\"\r\nOK\r\n";
    // A known value put in first tells a field left alone from one written by the failed parse.
    odin.getWifiConfigData()->sUserName = "kept";
    ASSERT_EQ(odin.parse(USERNAME_READ, withEvent), PARSE_ERROR);
    EXPECT_EQ(odin.getWifiConfigData()->sUserName, "kept");
    setWifiToolKind1();
    // The boards were built under kind 2, yet the same bytes now pass: the kind is looked up at
    // each parse, not kept from construction.
    ASSERT_EQ(odin.parse(USERNAME_READ, withEvent), PARSE_OK);
    EXPECT_EQ(odin.getWifiConfigData()->sUserName, "user");
    setWifiToolKind2();
}

TEST_F(BoardWifiTest, ControlCharactersAreNeverSent)
{
    // A line break inside a value would end the AT line early and leave the rest to be read as
    // another command. The NUL is added as a QChar because a literal would stop there.
    const QStringList bad = {"net\r\nAT+UWSCA=0,0", QString("a") + QChar(0) + "b", "tab\tin"};
    for (const QString& text : bad)
    {
        for (BoardWifi* board : {static_cast<BoardWifi*>(&odin), static_cast<BoardWifi*>(&blue)})
        {
            Wifi_config_data d = passPhraseRecord();
            d.sHostname = text;
            EXPECT_EQ(BoardWifi::findControlCharacterField(d), "hostname");
            // Only the host name is bad, yet commands that do not carry it are refused as well:
            // the whole record is checked before a line is built.
            for (WifiCommandWrite command :
                 {SSID_WRITE, HOSTNAME_WRITE, GLOBAL_SECURITY_WRITE, IPV4_MODE_WRITE})
            {
                // Starts as true so that the false expected below can come only from the build.
                bool bResult = true;
                EXPECT_TRUE(build(*board, command, d, nullptr, &bResult).isEmpty());
                EXPECT_FALSE(bResult);
                EXPECT_TRUE(board->isLastBuildRefused());
            }
        }
    }
    EXPECT_TRUE(BoardWifi::findControlCharacterField(passPhraseRecord()).isEmpty());
    EXPECT_FALSE(build(odin, SSID_WRITE, passPhraseRecord()).isEmpty());
    // The last build on this board before the good one was refused, so this shows that a
    // successful build clears the flag.
    EXPECT_FALSE(odin.isLastBuildRefused());
}

// The certificate files beside a PKCS#12 file, and the box that refuses them.
class CertificateTest : public BoardWifiTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Writes the two PEM files the build reads. The .p12 file is not created; its path only leads
    // to the folder. Different fill letters let a case tell certificate bytes from key bytes.
    Wifi_config_data withFiles(int iCertificate, int iKey)
    {
        writeFile("certificate_tmp.cert.pem", QByteArray(iCertificate, 'c'));
        writeFile("certificate_tmp.key.pem", QByteArray(iKey, 'k'));
        Wifi_config_data d;
        d.iSecurityType = 6;
        d.sCertificatePath = m_dir.filePath("user.p12");
        return d;
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return, which withFiles,
    // having a record to return, could not use. The file is closed on leaving, so its bytes are on
    // disk before the build opens it.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Closes the message box that a refusal opens, and checks its text.
    static void expectRefusalBox()
    {
        QString sText;
        ModalAnswerer answerer(
            {[&sText](QWidget* w)
             {
                 // The text is read before the box is accepted, while its label surely exists. The
                 // label is found by the object name Qt gives it inside a QMessageBox.
                 sText = w->findChild<QObject*>("qt_msgbox_label")
                             ? w->findChild<QObject*>("qt_msgbox_label")->property("text").toString()
                             : QString();
                 qobject_cast<QDialog*>(w)->accept();
             }});
        QElapsedTimer timer;
        timer.start();
        // The build has already returned, so events must run here for the box to be answered. The
        // bound of 10 seconds turns a box that never opens into a failure rather than a hang.
        while (!answerer.done() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(answerer.done());
        EXPECT_EQ(sText, "DCT_MOT_CERTIFICATE_SIZE_MUST_BE_LESS_THAN_8192_BYTES");
    }
    QTemporaryDir m_dir;
};

TEST_F(CertificateTest, OdinSizesAndRefusal)
{
    // 8192 bytes is the largest certificate accepted. Each file gives a header line with its size
    // and then its bytes in one piece, certificate first.
    const QList<QByteArray> lines = build(odin, IMPORT_NEW_CERTIFICATE_WRITE, withFiles(8192, 600));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), "AT+USECMNG=0,1,\"ClientCertificate.pem\",8192\r\n");
    EXPECT_EQ(lines.at(1), QByteArray(8192, 'c'));
    EXPECT_EQ(lines.at(2), "AT+USECMNG=0,2,\"ClientPrivateKey.pem\",600\r\n");
    EXPECT_EQ(lines.at(3), QByteArray(600, 'k'));
    // The delay equals the certificate's 8192 here, not the 8792 of both files together.
    EXPECT_EQ(odin.getDelayCommandWrite(), 8192);
    EXPECT_FALSE(odin.isLastBuildRefused());

    // One byte over the limit in the certificate, then an empty key beside a good certificate:
    // either refuses the whole upload, with no lines for the file that is fine.
    for (const auto& sizes : {QPair<int, int>{8193, 10}, QPair<int, int>{10, 0}})
    {
        EXPECT_TRUE(
            build(odin, IMPORT_NEW_CERTIFICATE_WRITE, withFiles(sizes.first, sizes.second)).isEmpty());
        EXPECT_TRUE(odin.isLastBuildRefused());
        expectRefusalBox();
    }
}

TEST_F(CertificateTest, OdinToolKind1SendsChunksOf528)
{
    setWifiToolKind1();
    const QList<QByteArray> lines = build(odin, IMPORT_NEW_CERTIFICATE_WRITE, withFiles(1200, 100));
    // Put back before the assertions, since an ASSERT that fails leaves the case at once.
    setWifiToolKind2();
    // The 1200 bytes split into 528, 528 and 144, and the key's 100 fit in one chunk: with a
    // header for each file that makes 2 + 3 + 1 lines.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(1).size(), 528);
    EXPECT_EQ(lines.at(2).size(), 528);
    EXPECT_EQ(lines.at(3).size(), 144);
    EXPECT_EQ(odin.getDelayCommandWrite(), 2000);
}

TEST_F(CertificateTest, ConnectBlueXModemUpload)
{
    const QList<QByteArray> lines = build(blue, IMPORT_NEW_CERTIFICATE_WRITE, withFiles(129, 256));
    // Blocks carry 128 bytes, so 129 bytes need two, and 256 fill exactly two with no empty one
    // after. Each file then takes five lines: request, two blocks, end of transmission and
    // directory listing.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.at(0), "AT*AFUUL=\"ClientCertificate.pem\",129,0\r");
    // An XMODEM block opens with the start byte, its number and 255 minus that number: 1 goes with
    // FE, 2 with FD.
    EXPECT_EQ(lines.at(1).left(3), QByteArray("\x01\x01\xFE"));
    // The literal is split because the letter c is a hex digit and would be taken into the escape
    // before it. That c is the 129th byte, alone in the second block.
    EXPECT_EQ(lines.at(2).left(4), QByteArray("\x01\x02\xFD"
                                              "c"));
    EXPECT_EQ(lines.at(3), QByteArray(1, 0x04));
    EXPECT_EQ(lines.at(4), "AT*AFULS=\"/\"\r");
    EXPECT_EQ(lines.at(5), "AT*AFUUL=\"ClientPrivateKey.pem\",256,0\r");
    EXPECT_EQ(lines.at(6).mid(3, 128), QByteArray(128, 'k'));
    EXPECT_EQ(lines.at(8), QByteArray(1, 0x04));
    EXPECT_EQ(lines.at(9), "AT*AFULS=\"/\"\r");
    EXPECT_EQ(blue.getDelayCommandWrite(), 600);

    const QByteArray ack(1, 0x06);
    // Each row gives the step after its answer, and rows build on one another. For the
    // certificate, C opens the transfer (1), the first ack covers block one and stays at 1, the
    // second ends the blocks (2), the third confirms the end (3), and a listing that names the
    // file completes it (4). The key repeats this from 4 to 8.
    const QList<QPair<QByteArray, int>> answers = {{"no request", 0},
                                                   {"C", 1},
                                                   {"\x15", 1},
                                                   {ack, 1},
                                                   {ack, 2},
                                                   {ack, 3},
                                                   {"OK", 3},
                                                   {"*AFULS:\"ClientCertificate.pem\",129\r\nOK\r\n", 4},
                                                   {"AT*AFUUL=...C", 5},
                                                   {ack, 5},
                                                   {ack, 6},
                                                   {ack, 7},
                                                   {"OK ClientPrivateKey.pem", 8}};
    for (const auto& a : answers)
    {
        const int iBefore = blue.getCertificateStep();
        const Enum_Parse verdict = blue.parse(IMPORT_NEW_CERTIFICATE_WRITE, a.first);
        EXPECT_EQ(blue.getCertificateStep(), a.second) << a.first.toStdString();
        // A step that does not move means an error, except for an ack: the one for the first of
        // two blocks is accepted without a move.
        EXPECT_EQ(verdict, iBefore == a.second && a.first != ack ? PARSE_ERROR : PARSE_OK)
            << a.first.toStdString();
    }
    // At step 8 nothing is left to confirm, so even an ack is now an error.
    EXPECT_EQ(blue.parse(IMPORT_NEW_CERTIFICATE_WRITE, ack), PARSE_ERROR);
    // A new build starts over.
    build(blue, IMPORT_NEW_CERTIFICATE_WRITE, withFiles(129, 256));
    EXPECT_EQ(blue.getCertificateStep(), 0);
}
} // namespace
