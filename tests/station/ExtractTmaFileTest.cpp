#include "ExtractTmaFile.h"
#include "../widgets/MessageCapture.h"
#include "AppFolder.h"
#include "PackagePassPhrase.h"
#include "StationPackage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace ExtractTmaFileTestCases
{
using StationPackage::BoxCloser;
using StationPackage::makeZip;

const char* const FIRST_FORM = "<Battery_Tool_Software_Package_Description>"
                               "<Identification><Model>QMV40</Model><API>3</API><Version>2.1</Version>"
                               "</Identification>"
                               "<Erase_File><Main_Bank0>erase0.mot</Main_Bank0></Erase_File>"
                               "<Prog_File><Main_Bank0>main0.mot</Main_Bank0></Prog_File>"
                               "</Battery_Tool_Software_Package_Description>";

class FirmwarePackage : public ::testing::Test
{
protected:
    QString path(const QString& sName) const { return dir.filePath(sName); }
    QByteArray readFile(const QString& sPath) const
    {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A package of the first form with two images.
    QString goodPackage()
    {
        const QString sPath = path("package.zip");
        erase = StationPackage::sRecordImage(dir, 0x10);
        main = StationPackage::sRecordImage(dir, 0x20);
        EXPECT_TRUE(makeZip(sPath,
                            {{"Battery_Tool_Software_Package_Description.xml", FIRST_FORM},
                             {"erase0.mot", erase},
                             {"main0.mot", main},
                             {"old/Main0.mot", "S0\r\nS9\r"}},
                            PackagePassPhrase::defaultValue()));
        return sPath;
    }

    QTemporaryDir dir;
    QByteArray erase;
    QByteArray main;
};

TEST_F(FirmwarePackage, FirstFormFillsTheFileMap)
{
    QMap<QString, QString> files;
    QString sModel, sVersion, sApi;
    const QByteArray xml = "<Battery_Tool_Software_Package_Description><Identification/>"
                           "<Erase_File><Main_Bank0>e.mot</Main_Bank0></Erase_File>"
                           "<Prog_File><Main_Bank0>p.mot</Main_Bank0></Prog_File>"
                           "</Battery_Tool_Software_Package_Description>";
    ASSERT_TRUE(ExtractTmaFile::parsePackageDescription(xml, files, sModel, sVersion, sApi));
    EXPECT_EQ(files.size(), 13);
    EXPECT_EQ(files.value("Erase_FileMain_Bank0"), "e.mot");
    EXPECT_EQ(files.value("Prog_FileMain_Bank0"), "p.mot");
    EXPECT_EQ(files.value("Erase_FileDisplay_Bank1", "x"), "");
    EXPECT_EQ(files.value("Prog_FileMain", "x"), "");
    EXPECT_EQ(files.value("NAND_IdentificationVersion"), "0000");
    EXPECT_EQ(files.value("EEPROM_IdentificationRevision"), "0000");
    EXPECT_TRUE(sModel.isEmpty() && sVersion.isEmpty() && sApi.isEmpty());

    ASSERT_TRUE(ExtractTmaFile::parsePackageDescription(FIRST_FORM, files, sModel, sVersion, sApi));
    EXPECT_EQ(sModel, "QMV40");
    EXPECT_EQ(sVersion, "2.1");
    EXPECT_EQ(sApi, "3");
}

TEST_F(FirmwarePackage, BadDescriptionsShowTheirBoxes)
{
    QMap<QString, QString> files{{"kept", "1"}};
    QString sModel, sVersion, sApi;
    {
        BoxCloser boxes;
        EXPECT_FALSE(ExtractTmaFile::parsePackageDescription("<Other/>", files, sModel, sVersion, sApi));
        ASSERT_EQ(boxes.texts, QStringList{"Can't open package description file"});
        EXPECT_EQ(boxes.icons.first(), QMessageBox::Critical);
        EXPECT_EQ(files.size(), 1);
    }
    {
        BoxCloser boxes;
        EXPECT_FALSE(ExtractTmaFile::parsePackageDescription(
            "<Battery_Tool_Software_Package_Description>\n<a>", files, sModel, sVersion, sApi));
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.titles.first(), "DOMDCT_MOT_ERROR");
        EXPECT_TRUE(boxes.texts.first().startsWith("DCT_MOT_PARSE_ERROR_AT_LINE 2, DCT_MOT_COLUMN "))
            << boxes.texts.first().toStdString();
    }
    {
        BoxCloser boxes;
        const QByteArray xml = "<Battery_Tool_Software_Package_Description><Identification/>"
                               "<Prog_File><Main>p.mot</Main></Prog_File>"
                               "</Battery_Tool_Software_Package_Description>";
        EXPECT_FALSE(ExtractTmaFile::parsePackageDescription(xml, files, sModel, sVersion, sApi));
        EXPECT_EQ(boxes.texts, QStringList{"DCT_MOT_XML_TAG <Erase_File> DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"});
        EXPECT_EQ(files.value("Prog_FileMain"), "p.mot");
    }
}

TEST_F(FirmwarePackage, ExtractsAMemberByItsExactName)
{
    const QString sPackage = goodPackage();
    const QString sOut = path("scratch.mot");
    ASSERT_TRUE(ExtractTmaFile::extractPackageFile("main0.mot", sPackage, sOut));
    QByteArray expected = main;
    expected.replace("\r\n", "\n");
    EXPECT_EQ(readFile(sOut), expected);
    EXPECT_FALSE(readFile(sOut).contains('\r'));
    // Another letter case, or the same name in a folder, is not that member.
    EXPECT_FALSE(ExtractTmaFile::extractPackageFile("Main0.mot", sPackage, sOut));
    EXPECT_EQ(readFile(sOut), "file not found");
    // A lone CR stays.
    ASSERT_TRUE(ExtractTmaFile::extractPackageFile("old/Main0.mot", sPackage, sOut));
    EXPECT_EQ(readFile(sOut), "S0\nS9\r");

    QByteArray content;
    ASSERT_TRUE(ExtractTmaFile::readPackageFile(sPackage, "erase0.mot", content));
    EXPECT_EQ(content, erase);
}

TEST_F(FirmwarePackage, RefusesWhatItCannotRead)
{
    const QString sOut = path("scratch.mot");
    // Not a zip file.
    QFile notZip(path("notzip.zip"));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("PK but not really");
    notZip.close();
    EXPECT_FALSE(ExtractTmaFile::extractPackageFile("main0.mot", notZip.fileName(), sOut));
    EXPECT_FALSE(QFile::exists(sOut));
    EXPECT_FALSE(ExtractTmaFile::checkPackageContent(notZip.fileName(), 0));
    // A wrong pass phrase reads nothing.
    const QString sWrong = path("wrong.zip");
    ASSERT_TRUE(
        makeZip(sWrong, {{"main0.mot", StationPackage::sRecordImage(dir, 1)}}, "Xx1Xx1Xx1Xx1Xx1Xx1Xx1Xx1"));
    QByteArray content = "untouched";
    EXPECT_FALSE(ExtractTmaFile::readPackageFile(sWrong, "main0.mot", content));
    EXPECT_EQ(content, "untouched");
    EXPECT_FALSE(ExtractTmaFile::extractPackageFile("main0.mot", sWrong, sOut));
    EXPECT_EQ(readFile(sOut), "file not found");
}

// A stream that another pass phrase leaves short passes every check of the zip library:
// it is no member read, however few bytes it gave.
TEST_F(FirmwarePackage, AWrongPassPhraseStreamThatEndsEarlyIsNoMemberRead)
{
    const QString sShort = path("short.zip");
    const QByteArray image = StationPackage::sRecordImage(dir, 1);
    ASSERT_TRUE(StationPackage::makeZipReadShortWithAnotherPassPhrase(
        sShort, {"main0.mot", image}, "Xx1Xx1Xx1Xx1Xx1Xx1Xx1Xx1", PackagePassPhrase::value()));
    QByteArray content = "untouched";
    EXPECT_EQ(ExtractTmaFile::readPackageMember(sShort, "main0.mot", content),
              ExtractTmaFile::MEMBER_NOT_READ);
    EXPECT_EQ(content, "untouched");
    EXPECT_FALSE(ExtractTmaFile::readPackageFile(sShort, "main0.mot", content));
    EXPECT_EQ(content, "untouched");
    const QString sOut = path("scratch.mot");
    EXPECT_FALSE(ExtractTmaFile::extractPackageFile("main0.mot", sShort, sOut));
    EXPECT_EQ(readFile(sOut), "file not found");
}

TEST_F(FirmwarePackage, PassPhraseIsASettingWithTheBuiltInDefault)
{
    EXPECT_EQ(PackagePassPhrase::value(), "Wq7Rt3Lx9Nc2Bv6Hk4Pz8Js1");
    QSettings settings(path("station.ini"), QSettings::IniFormat);
    EXPECT_EQ(PackagePassPhrase::value(&settings), PackagePassPhrase::defaultValue());
    settings.setValue(PackagePassPhrase::SETTINGS_KEY, "Other2Other2Other2Other2");
    EXPECT_EQ(PackagePassPhrase::value(&settings), "Other2Other2Other2Other2");
}

TEST_F(FirmwarePackage, ContentCheckCountsImagesAndWantsADescription)
{
    const QString sCable = path("cable.zip");
    ASSERT_TRUE(makeZip(sCable,
                        {{"a.mot", StationPackage::sRecordImage(dir, 1)},
                         {"Cable_Tool_Software_Package_Description.xml", "<x/>"},
                         {"b.mot", StationPackage::sRecordImage(dir, 2)}},
                        PackagePassPhrase::defaultValue()));
    EXPECT_TRUE(ExtractTmaFile::checkPackageContent(sCable, 2));
    EXPECT_FALSE(ExtractTmaFile::checkPackageContent(sCable, 3));
    const QString sNoDescription = path("nodesc.zip");
    ASSERT_TRUE(makeZip(sNoDescription,
                        {{"a.mot", "S0"}, {"sub/Cable_Tool_Software_Package_Description.xml", "<x/>"}},
                        PackagePassPhrase::defaultValue()));
    EXPECT_FALSE(ExtractTmaFile::checkPackageContent(sNoDescription, 1));
}

TEST_F(FirmwarePackage, WriteFileWithoutPathWritesTheUpgradeLog)
{
    AppFolder::setPath(dir.path());
    EXPECT_TRUE(ExtractTmaFile::writeFile("first, longer", QString()));
    EXPECT_TRUE(ExtractTmaFile::writeFile("second", QString()));
    AppFolder::setPath(QString());
    EXPECT_EQ(readFile(path("upgrade.log")), "second");
    EXPECT_FALSE(ExtractTmaFile::writeFile("x", dir.path()));
}

struct TargetCase
{
    const char* pcPackageModel;
    const char* pcPackageVersion;
    const char* pcToolModel;
    const char* pcToolVersion;
    bool bAllowed;
    const char* pcReason;
};

TEST_F(FirmwarePackage, PackageIsCheckedAgainstTheToolBeforeAnythingIsErased)
{
    const TargetCase cases[] = {
        {"QMV40", "2.1", "qmv40", "2.1", true, ""},
        {"QMV40", "2.1", "QMV40", "1.9", true, ""},
        {"QMV40", "2.1", "QMV41", "2.0", false, "incompatible model read QMV40 but QMV41 needed"},
        {"QMV40", "2.1", "QMV40", "2.2", false, "package version 2.1 is older than the tool's 2.2"},
        {"", "2.1", "QMV40", "2.1", false, "model is unknown"},
        {"QMV40", "2.1", "", "2.1", false, "model is unknown"},
        {"QMV40", "", "QMV40", "2.1", false, "version cannot be read"},
        {"QMV40", "2.1", "QMV40", "x", false, "version cannot be read"},
        // The tool's own versions carry zeros, as dotted numbers do.
        {"QMV40", "4.1.0", "QMV40", "4.0.7", true, ""},
        {"QMV40", "4.0.7", "QMV40", "4.0.7.0", true, ""},
        {"QMV40", "4.0.6", "QMV40", "4.0.7", false, "package version 4.0.6 is older than the tool's 4.0.7"},
        {"QMV40", "4.0.10", "QMV40", "4.0.9", true, ""},
        {"QMV40", "4.0.x", "QMV40", "4.0.7", false, "version cannot be read"},
    };
    for (const TargetCase& c : cases)
    {
        QString sReason = "stale";
        EXPECT_EQ(ExtractTmaFile::isPackageForTool(c.pcPackageModel, c.pcPackageVersion, c.pcToolModel,
                                                   c.pcToolVersion, &sReason),
                  c.bAllowed)
            << c.pcPackageModel << " " << c.pcToolVersion;
        EXPECT_EQ(sReason, c.pcReason);
    }
}
} // namespace ExtractTmaFileTestCases
