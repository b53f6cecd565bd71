#include "ExtractTmaFile2.h"
#include "../widgets/MessageCapture.h"
#include "AppFolder.h"
#include "CKNestConnection.h"
#include "PackagePassPhrase.h"
#include "StationPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <gtest/gtest.h>

namespace ExtractTmaFile2TestCases
{
using StationPackage::makeZip;
using StationPackage::Member;

// Records what it is asked to send, reading the file as the dock would.
class RecordingLoader : public ExtractTmaFile2
{
public:
    bool sendFile(CKNestConnection*, const QString& sFilePath) override
    {
        sentPaths.append(sFilePath);
        QFile file(sFilePath);
        sentContents.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        return bFailSend;
    }
    QStringList sentPaths;
    QList<QByteArray> sentContents;
    bool bFailSend = false;
};

QByteArray v2Entry(const QString& sFilename, const QString& sRestrictions, const QString& sVersion = "3.0")
{
    return QString("<Prog_File><Description>fw</Description><Version>%1</Version><Filename>%2</Filename>%3"
                   "</Prog_File>")
        .arg(sVersion, sFilename, sRestrictions)
        .toUtf8();
}

QByteArray v2(const QString& sModel, const QByteArray& entries, const QString& sAttribute = "version=\"2.0\"")
{
    return "<Software_Package_Description " + sAttribute.toUtf8() + "><Model>" + sModel.toUtf8() +
           "</Model>" + entries + "</Software_Package_Description>";
}

const char* const V1 = "<Identification><Model>QMV20</Model><Version>1.4</Version>"
                       "<Erase_File><Main_Bank0>erase.mot</Main_Bank0></Erase_File>"
                       "<Prog_File><Main_Bank2>prog.mot</Main_Bank2></Prog_File></Identification>";

PackageToolInfo identity(const QString& sBoard, const QString& sBoot, const QString& sApp,
                         const QString& sProduct)
{
    PackageToolInfo info;
    info.sBoardRef = sBoard;
    info.bootloaderVersion.fromString(sBoot);
    info.applicationVersion.fromString(sApp);
    info.sProductRef = sProduct;
    return info;
}

class PackageLoader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppFolder::setPath(appDir.path());
        image1 = StationPackage::sRecordImage(scratch, 0x31);
        image2 = StationPackage::sRecordImage(scratch, 0x42);
    }
    void TearDown() override { AppFolder::setPath(QString()); }

    QString package(const QString& sName, const QList<Member>& members,
                    const QString& sPass = PackagePassPhrase::defaultValue())
    {
        const QString sPath = packages.filePath(sName);
        EXPECT_TRUE(makeZip(sPath, members, sPass));
        return sPath;
    }
    QStringList appFolderContent() const
    {
        return QDir(appDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    QTemporaryDir appDir;
    QTemporaryDir packages;
    QTemporaryDir scratch;
    QByteArray image1;
    QByteArray image2;
};

struct RuleCase
{
    const char* pcName;
    QByteArray entries;
    const char* pcPackageModel;
    int iAddress;
    const char* pcToolModel;
    PackageToolInfo info;
    bool bSkip;
    int iSelected;     // -1: refused
    const char* pcLog; // the reason in the debug log when refused
};

TEST_F(PackageLoader, CompatibilityRules)
{
    const QByteArray open = v2Entry("a.mot", "");
    const QByteArray board = v2Entry("a.mot", "<Restrictions><BoardRef>A;B</BoardRef></Restrictions>");
    const QByteArray boot12 = v2Entry(
        "a.mot",
        "<Restrictions><BootloaderVersion><Min>1.2</Min><Max>1.2</Max></BootloaderVersion></Restrictions>");
    const QByteArray app12 = v2Entry(
        "b.mot", "<Restrictions><ApplicationVersion><Min>1.2</Min></ApplicationVersion></Restrictions>");
    const QByteArray badBound = v2Entry(
        "a.mot", "<Restrictions><ApplicationVersion><Min>1.0</Min></ApplicationVersion></Restrictions>");
    const QByteArray product =
        v2Entry("a.mot", "<Restrictions><ProductRef>P1,P2</ProductRef></Restrictions>");
    const int TOOL = ExtractTmaFile2::ADDRESS_TYPE_TOOL;
    const int TRACKER = ExtractTmaFile2::ADDRESS_TYPE_BT_UWB_TRACKER;
    const PackageToolInfo none;
    const RuleCase cases[] = {
        {"family in any case", open, "QMV-X", TOOL, "qmv40", none, false, 0, ""},
        {"package without family", open, "ZQA", TOOL, "QMV40", none, false, -1,
         "incompatible model read ZQA but QMV40 needed"},
        {"empty package model", open, "", TOOL, "QMV40", none, false, -1,
         "incompatible model read  but QMV40 needed"},
        {"model test skipped", open, "ZQA", TOOL, "ABC", none, true, 0, ""},
        {"tracker named with a blank", open, "UWB Tracker", TRACKER, "", none, false, -1,
         "incompatible model read UWB Tracker but UWBTracker needed"},
        {"tracker any case", open, "uwbtracker", TRACKER, "ignored", none, false, 0, ""},
        {"first of two fitting", open + v2Entry("b.mot", ""), "QMV", TOOL, "QMV", none, false, 0, ""},
        {"board listed", board, "QMV", TOOL, "QMV", identity("B", "", "", ""), false, 0, ""},
        {"board with a blank", board, "QMV", TOOL, "QMV", identity(" B", "", "", ""), false, -1,
         "boardref does not match - no valid firmware found"},
        {"board not given", board, "QMV", TOOL, "QMV", none, false, -1,
         "boardref is unknown - no valid firmware found"},
        {"bootloader on inclusive bounds", boot12, "QMV", TOOL, "QMV", identity("", "1.2", "", ""), false, 0,
         ""},
        {"bootloader rc on one side", boot12, "QMV", TOOL, "QMV", identity("", "1.2-rc3", "", ""), false, 0,
         ""},
        {"bootloader dev label above", boot12, "QMV", TOOL, "QMV", identity("", "1.2-devx", "", ""), false,
         -1, "bootloader version is higher than required - no valid firmware found"},
        {"bootloader below", boot12, "QMV", TOOL, "QMV", identity("", "1.1", "", ""), false, -1,
         "bootloader version is lower than required - no valid firmware found"},
        {"bootloader not given", boot12, "QMV", TOOL, "QMV", identity("", "", "1.5", ""), false, -1,
         "bootloader version is unknown - no valid firmware found"},
        {"application older", app12, "QMV", TOOL, "QMV", identity("", "", "1.1", ""), false, -1,
         "application version is lower than required - no valid firmware found"},
        {"unreadable bound", badBound, "QMV", TOOL, "QMV", identity("", "", "1.1", ""), false, -1,
         "application version bound cannot be read - no valid firmware found"},
        {"product listed", product, "QMV", TOOL, "QMV", identity("", "", "", "P2"), false, 0, ""},
        {"product other", product, "QMV", TOOL, "QMV", identity("", "", "", "P3"), false, -1,
         "productref does not match - no valid firmware found"},
        {"product not given", product, "QMV", TOOL, "QMV", none, false, -1,
         "productref is unknown - no valid firmware found"},
        {"last reason wins", board + app12, "QMV", TOOL, "QMV", identity("C", "", "1.1", ""), false, -1,
         "application version is lower than required - no valid firmware found"},
        {"second entry fits", board + app12, "QMV", TOOL, "QMV", identity("C", "", "1.3", ""), false, 1, ""},
    };
    for (const RuleCase& c : cases)
    {
        const QString sPackage = package(
            "rules.zip",
            {{"description.xml", v2(c.pcPackageModel, c.entries)}, {"a.mot", image1}, {"b.mot", image2}});
        MessageCapture log;
        ExtractTmaFile2 loader;
        const bool bLoaded = loader.loadTmaFile(c.iAddress, sPackage, c.pcToolModel, c.info, c.bSkip);
        EXPECT_EQ(bLoaded, c.iSelected >= 0) << c.pcName;
        EXPECT_EQ(loader.selectedFirmware(), c.iSelected) << c.pcName;
        if (c.iSelected >= 0)
        {
            EXPECT_EQ(loader.getProgFile(), c.iSelected == 0 ? "a.mot" : "b.mot") << c.pcName;
            EXPECT_EQ(loader.getVersion(), "3.0") << c.pcName;
            EXPECT_EQ(loader.filesLeft(), 1) << c.pcName;
        }
        else
        {
            EXPECT_EQ(loader.descriptionForm(), 0) << c.pcName;
            EXPECT_TRUE(log.texts(QtDebugMsg).contains(c.pcLog))
                << c.pcName << ": " << log.texts(QtDebugMsg).join(" | ").toStdString();
        }
        QFile::remove(sPackage);
    }
}

TEST_F(PackageLoader, PackageQueriesPassOverWhatTheyCannotCheck)
{
    const QByteArray restricted = v2Entry(
        "a.mot", "<Restrictions><BoardRef>B1;;B2</BoardRef><BootloaderVersion><Min>9</Min><Max>bad</Max>"
                 "</BootloaderVersion><ProductRef>P</ProductRef></Restrictions>");
    const QString sPackage =
        package("query.zip", {{"description.xml", v2("QMV9", restricted)}, {"a.mot", image1}});
    QString sModel, sForm;
    ASSERT_TRUE(ExtractTmaFile2::checkPackage(sPackage, "", &sModel, &sForm, true));
    EXPECT_EQ(sModel, "QMV9");
    EXPECT_EQ(sForm, "2");
    QByteArray content;
    QString sPath;
    ASSERT_TRUE(ExtractTmaFile2::readFirmwareFile(sPackage, "", &content, &sPath, true));
    EXPECT_EQ(content, image1);
    EXPECT_TRUE(sPath.endsWith("/a.mot"));
    EXPECT_FALSE(sPath.startsWith(appDir.path()));

    // A programming load checks every restriction: the unreadable Max refuses the
    // entry even for a target that gives all its items.
    MessageCapture log;
    ExtractTmaFile2 loader;
    EXPECT_FALSE(loader.loadTmaFile(ExtractTmaFile2::ADDRESS_TYPE_TOOL, sPackage, "QMV9",
                                    identity("B2", "9.1", "", "P"), false));
    EXPECT_TRUE(
        log.texts(QtDebugMsg).contains("bootloader version bound cannot be read - no valid firmware found"));
}

TEST_F(PackageLoader, V1PackageSendsEraseThenProgramFile)
{
    const QString sPackage = package(
        "v1.zip",
        {{"old/prog.mot", image1}, {"desc.XML", V1}, {"erase.mot", image2}, {"prog.mot", image1 + "X"}});
    CKNestConnection connection(nullptr, "none", false, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    RecordingLoader loader;
    ASSERT_TRUE(
        loader.loadTmaFile(ExtractTmaFile2::ADDRESS_TYPE_TOOL, sPackage, "QMV20", PackageToolInfo(), false));
    EXPECT_EQ(loader.descriptionForm(), 1);
    EXPECT_EQ(loader.getVersion(), "1.4");
    EXPECT_EQ(loader.filesLeft(), 2);

    ASSERT_TRUE(loader.processMotFile(&connection));
    ASSERT_EQ(loader.sentContents.size(), 1);
    EXPECT_EQ(loader.sentContents.at(0), image2);
    // The file stays for the dock's load after the call.
    EXPECT_TRUE(QFile::exists(loader.sentPaths.at(0)));
    const QString sFirstFolder = QFileInfo(loader.sentPaths.at(0)).absolutePath();

    ASSERT_TRUE(loader.processMotFile(&connection));
    // The exact member, not the one in a folder that ends the same.
    EXPECT_EQ(loader.sentContents.at(1), image1 + "X");
    EXPECT_FALSE(QDir(sFirstFolder).exists());

    EXPECT_FALSE(loader.processMotFile(&connection));
    EXPECT_EQ(loader.getLastError(), "no more file to be processed");
    EXPECT_TRUE(appFolderContent().isEmpty());
}

TEST_F(PackageLoader, SendFailureAndMissingConnection)
{
    const QString sPackage =
        package("v2.zip", {{"d.xml", v2("QMV", v2Entry("a.mot", ""))}, {"a.mot", image1}});
    ExtractTmaFile2 loader;
    ASSERT_TRUE(
        loader.loadTmaFile(ExtractTmaFile2::ADDRESS_TYPE_TOOL, sPackage, "QMV", PackageToolInfo(), false));
    EXPECT_FALSE(loader.processMotFile(nullptr));
    EXPECT_EQ(loader.getLastError(), "pKNestConnection cannot be NULL");
    EXPECT_EQ(loader.filesLeft(), 1);
    // A connection without its tool side refuses the download.
    CKNestConnection connection(nullptr, "none", false, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    EXPECT_FALSE(loader.processMotFile(&connection));
    EXPECT_EQ(loader.getLastError(), "error when running mot file a.mot");
    EXPECT_EQ(loader.filesLeft(), 0);
    EXPECT_FALSE(loader.sendFile(nullptr, "x"));
}

TEST_F(PackageLoader, RefusesBadInput)
{
    const QString sEscape = "../escape_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".mot";
    const QString sNotZip = packages.filePath("notzip.zip");
    {
        QFile file(sNotZip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a zip archive");
    }
    const QByteArray good = v2("QMV", v2Entry("a.mot", ""));
    struct
    {
        const char* pcName;
        QString sPackage;
        int iAddress;
        const char* pcModel;
        bool bLoads;
        QString sError; // after the load, or after the send when it loads
    } cases[] = {
        {"display board", package("p1.zip", {{"d.xml", good}, {"a.mot", image1}}), 10, "QMV", false,
         "eFixAddressType must be ADDRESS_TYPE_BT_UWB_TRACKER or ADDRESS_TYPE_BT_UWB_TRACKING_BASE or "
         "ADDRESS_TYPE_CABLE"},
        {"empty tool model", package("p2.zip", {{"d.xml", good}}), 2, "", false,
         "a valid sToolModel is needed for ADDRESS_TYPE_TOOL, found \"\""},
        {"not ending in zip", package("p3.zip.bak", {{"d.xml", good}}), 2, "QMV", false, ""},
        {"not a zip file", sNotZip, 2, "QMV", false, "error while unzip file " + sNotZip},
        {"wrong pass phrase",
         package("p4.zip", {{"d.xml", good}, {"a.mot", image1}}, "Bad4Bad4Bad4Bad4Bad4Bad4"), 2, "QMV", false,
         ""},
        {"no description", package("p5.zip", {{"a.mot", image1}}), 2, "QMV", false, ""},
        {"missing image",
         package("p6.zip", {{"d.xml", v2("QMV", v2Entry("gone.mot", ""))}, {"a.mot", image1}}), 2, "QMV",
         true, ""},
        {"climbing path", package("p7.zip", {{"d.xml", v2("QMV", v2Entry(sEscape, ""))}, {sEscape, image1}}),
         2, "QMV", true, ""},
        {"other model", package("p8.zip", {{"d.xml", v2("ZQA", v2Entry("a.mot", ""))}, {"a.mot", image1}}), 2,
         "QMV", false, ""},
        {"version 2.1 form",
         package("p9.zip", {{"d.xml", v2("QMV", v2Entry("a.mot", ""), "version=\"2.1\"")}}), 2, "QMV", false,
         ""},
        {"no firmware entry", package("p10.zip", {{"d.xml", v2("QMV", "")}}), 2, "QMV", false, ""},
        {"empty file name", package("p11.zip", {{"d.xml", v2("QMV", v2Entry("", ""))}}), 2, "QMV", false, ""},
        {"not xml", package("p12.zip", {{"d.xml", "<Software_Package_Description>"}}), 2, "QMV", false, ""},
    };
    cases[2].sError = cases[2].sPackage + " file must be end with .zip";
    cases[4].sError = "error while unzip file " + cases[4].sPackage;
    cases[5].sError =
        "error while unzip file " + cases[5].sPackage + " no Xml Software Package Description File";
    cases[6].sError = "error while unzip file " + cases[6].sPackage + " no firmware file found";
    cases[7].sError = "error while unzip file " + cases[7].sPackage;
    cases[9].sError = "failed to read package description filename " + cases[9].sPackage;
    cases[10].sError = cases[9].sError;
    cases[10].sError.replace("p9.zip", "p10.zip");
    cases[11].sError = "failed to read package description filename " + cases[11].sPackage;
    CKNestConnection connection(nullptr, "none", false, nullptr, DEVICE_TYPE_DOCK_CONNECTION);
    for (auto& c : cases)
    {
        MessageCapture log;
        RecordingLoader loader;
        const bool bLoaded = loader.loadTmaFile(c.iAddress, c.sPackage, c.pcModel, PackageToolInfo(), false);
        ASSERT_EQ(bLoaded, c.bLoads) << c.pcName;
        if (bLoaded)
        {
            EXPECT_FALSE(loader.processMotFile(&connection)) << c.pcName;
            EXPECT_TRUE(loader.sentPaths.isEmpty()) << c.pcName;
        }
        if (!c.sError.isEmpty())
        {
            EXPECT_EQ(loader.getLastError(), c.sError) << c.pcName;
        }
        EXPECT_EQ(loader.descriptionForm(), bLoaded ? 2 : 0) << c.pcName;
    }
    // A description that another pass phrase leaves short, which the zip library takes whole.
    {
        const QString sShort = packages.filePath("p13.zip");
        ASSERT_TRUE(StationPackage::makeZipReadShortWithAnotherPassPhrase(
            sShort, {"d.xml", good}, "Bad4Bad4Bad4Bad4Bad4Bad4", PackagePassPhrase::value()));
        RecordingLoader loader;
        EXPECT_FALSE(loader.loadTmaFile(2, sShort, "QMV", PackageToolInfo(), false));
        EXPECT_EQ(loader.getLastError().toStdString(), ("error while unzip file " + sShort).toStdString());
        EXPECT_EQ(loader.descriptionForm(), 0);
    }
    // Those whose reason the failed load clears keep it in the log.
    {
        MessageCapture log;
        ExtractTmaFile2 loader;
        EXPECT_FALSE(loader.loadTmaFile(2, cases[8].sPackage, "QMV", PackageToolInfo(), false));
        EXPECT_TRUE(log.texts(QtDebugMsg).contains("incompatible model read ZQA but QMV needed"));
        EXPECT_EQ(loader.getLastError(), "");
    }
    {
        MessageCapture log;
        ExtractTmaFile2 loader;
        EXPECT_FALSE(loader.loadTmaFile(2, cases[12].sPackage, "QMV", PackageToolInfo(), false));
        EXPECT_TRUE(log.texts(QtDebugMsg)
                        .join("\n")
                        .contains("error while reading d.xml not a valid xml description file "
                                  "DCT_MOT_PARSE_ERROR_AT_LINE 1, "));
    }
    // Nothing landed outside the loader's private folder.
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(sEscape)));
    EXPECT_FALSE(QFile::exists(QDir(packages.path()).filePath(sEscape)));
    EXPECT_TRUE(appFolderContent().isEmpty());
}

TEST_F(PackageLoader, V2EntryFields)
{
    const QByteArray entry =
        v2Entry("a.mot",
                "<Restrictions><BoardRef>B1;;B2</BoardRef><ApplicationVersion><Max>2.1</Max>"
                "</ApplicationVersion><ProductRef> P1,P2</ProductRef></Restrictions>",
                "4.2");
    const QString sPackage = package("fields.zip", {{"d.xml", v2("QMV", entry, "")}, {"a.mot", image1}});
    ExtractTmaFile2 loader;
    ASSERT_TRUE(loader.loadTmaFile(2, sPackage, "QMV", identity("B2", "", "2.1", " P1"), false));
    const FirmwareEntry& fw = loader.firmwares().at(0);
    EXPECT_EQ(fw.boardRefs, QStringList({"B1", "", "B2"}));
    EXPECT_EQ(fw.productRefs, QStringList({" P1", "P2"}));
    EXPECT_EQ(fw.applicationMax.toString(), "2.1");
    EXPECT_FALSE(fw.applicationMin.isValid());
    EXPECT_TRUE(loader.hasFirmwareFile("a.mot"));
    EXPECT_FALSE(loader.hasFirmwareFile("A.mot"));
    EXPECT_EQ(loader.getVersion(), "4.2");
    EXPECT_EQ(loader.getEraseFile(), "");
}
} // namespace ExtractTmaFile2TestCases
