/*
 * Checks the settings object against its file Configuration.ini: what a start reads, which keys it
 * adds, what it writes back and what it does with a file it cannot fully read. Most tests follow
 * one cycle: write the file, start with Settings::Instance(), look at getters and log, end with
 * Settings::deleteInstance(), then read the file again. The file is read at the start and complete
 * on disk only after the end, so the order matters. Later tests generate texts and damaged files
 * from seeds and compare the outcome the object reports with the bytes and keys left on disk.
 * Settings shares one global pointer with its base class SoftSettings, so only one such object can
 * exist at a time.
 */
#include "Settings.h"

#include "../common/TableSeeds.h"
#include "../widgets/MessageCapture.h"
#include "../widgets/QmFile.h"
#include "../widgets/QtPrinters.h"
#include "../widgets/TempAppFolder.h"
#include "../widgets/UnitSettings.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QSet>
#include <QSignalSpy>

#include <map>
#include <random>

namespace
{
class SettingsTest : public TempAppFolder
{
protected:
    // Runs after a failed ASSERT too, so an instance left by a broken test does not reach the next
    // one. It goes before the folder it writes to.
    void TearDown() override
    {
        Settings::deleteInstance();
        TempAppFolder::TearDown();
    }

    QString iniPath() const { return appPath("Configuration.ini"); }

    // Takes effect only when called before the first Settings::Instance(), as a running instance
    // has already read its file.
    void writeIni(const QByteArray& text) { writeFile(iniPath(), text); }

    // The file as another reader sees it, once the settings object has written it out.
    static QVariant stored(const QString& path, const QString& key)
    {
        return QSettings(path, QSettings::IniFormat).value(key);
    }
    QVariant stored(const QString& key) const { return stored(iniPath(), key); }

    // Starts, then ends the settings object, so the file on disk is complete.
    void startAndStop()
    {
        // Each deletion matters to the callers: the next Instance() then starts over from the
        // file.
        ASSERT_NE(Settings::Instance(), nullptr);
        Settings::deleteInstance();
    }
};

TEST_F(SettingsTest, ColdStartCreatesTheFileWithItsKeysAndDefaults)
{
    ASSERT_FALSE(QFileInfo::exists(iniPath()));
    startAndStop();

    ASSERT_TRUE(QFileInfo::exists(iniPath()));
    QSettings file(iniPath(), QSettings::IniFormat);
    QStringList keys = file.allKeys();
    keys.sort();
    // The list is exact: a key added to the first start has to be added here. Keys such as
    // LastLoaded are absent because they are written only once they are set.
    EXPECT_EQ(keys, (QStringList{"Port_Settings/Baud_rate", "Port_Settings/Bit_len",
                                 "Port_Settings/Handshake", "Port_Settings/Parity", "Port_Settings/Start_bit",
                                 "Port_Settings/Stop_bit", "Tool/Acceleration_Time",
                                 "Tool/Deceleration_Time_File", "Tool/Time_Between_Two_Tightenings",
                                 "dateFormat", "softInfo", "softLanguage", "softVers", "timeFormat"}));
    const struct
    {
        const char* key;
        const char* value;
    } defaults[] = {{"dateFormat", "dd/MM/yyyy"},
                    {"timeFormat", "HH:mm:ss"},
                    {"softVers", "1.3.2.0"},
                    {"softLanguage", "en-US"},
                    {"Tool/Time_Between_Two_Tightenings", "300"},
                    {"Tool/Acceleration_Time", "100"},
                    {"Tool/Deceleration_Time_File", "Unscrew Strategy Decelerations.csv"},
                    {"Port_Settings/Baud_rate", "57600"},
                    {"Port_Settings/Parity", "false"},
                    {"Port_Settings/Start_bit", "1"},
                    {"Port_Settings/Stop_bit", "1"},
                    {"Port_Settings/Bit_len", "8"},
                    {"Port_Settings/Handshake", "false"}};
    for (const auto& d : defaults)
    {
        EXPECT_EQ(file.value(d.key).toString(), d.value) << d.key;
    }
    // The text itself is left open; only that there is one is required.
    EXPECT_FALSE(file.value("softInfo").toString().isEmpty());

    // The raw text is checked as well, because the group names have to appear as sections that a
    // person can edit.
    const QByteArray text = readFile(iniPath());
    EXPECT_TRUE(text.contains("[Tool]"));
    EXPECT_TRUE(text.contains("[Port_Settings]"));
}

TEST_F(SettingsTest, InstanceIsNullWhileAnotherSettingsClassHoldsThePointer)
{
    // Constructing this object takes the shared SoftSettings pointer, so it has to stand before
    // the call to Settings::Instance(). The call then returns null with one warning, leaves the
    // pointer with its holder and creates no file.
    UnitSettings other;
    MessageCapture capture;
    EXPECT_EQ(Settings::Instance(), nullptr);
    EXPECT_EQ(SoftSettings::getInstance(), &other);
    EXPECT_EQ(capture.texts(QtWarningMsg).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
}

TEST_F(SettingsTest, ColdStartGivesTheDefaultValues)
{
    Settings* settings = Settings::Instance();
    // The instance registers itself as the base class pointer too, so code that knows only
    // SoftSettings reaches the same object.
    ASSERT_EQ(SoftSettings::getInstance(), settings);
    EXPECT_EQ(settings->getBaudRate(), 57600);
    EXPECT_FALSE(settings->getParity());
    EXPECT_EQ(settings->getStartBit(), 1);
    EXPECT_EQ(settings->getStopBit(), 1);
    EXPECT_EQ(settings->getBitLen(), 8);
    EXPECT_FALSE(settings->getHandShake());
    EXPECT_EQ(settings->getRehitPreventionValue(), 300);
    EXPECT_EQ(settings->getAccelerationRampUp(), 100);
    EXPECT_EQ(settings->getDecelerationTimeFile(), "Unscrew Strategy Decelerations.csv");
    EXPECT_EQ(settings->getLastLoaded(), "");
    EXPECT_FALSE(settings->getLogDisplayEnable());
    EXPECT_TRUE(settings->getGeometry().isEmpty());
    EXPECT_EQ(settings->getLanguage(), "en-US");
    EXPECT_EQ(settings->getDateTimeFormat(), "dd/MM/yyyy HH:mm:ss");
    EXPECT_EQ(settings->getQSettings()->fileName(), iniPath());
}

TEST_F(SettingsTest, StartRewritesTheVersionAndKeepsTheUsersTexts)
{
    writeIni("softVers=0.9.0.0\nsoftInfo=our line\ndateFormat=yyyy-MM-dd\ntimeFormat=hh:mm\n");
    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->getSoftVersion(), "1.3.2.0");
    EXPECT_EQ(settings->getSoftInfo(), "our line");
    EXPECT_EQ(settings->getDateFormat(), "yyyy-MM-dd");
    Settings::deleteInstance();
    EXPECT_EQ(stored("softVers").toString(), "1.3.2.0");
    EXPECT_EQ(stored("softInfo").toString(), "our line");
    EXPECT_EQ(stored("timeFormat").toString(), "hh:mm");
}

TEST_F(SettingsTest, ReadsTheSerialPortSwitches)
{
    // A number other than 0 means on, as do "true" and "TRUE". "yes" and an empty value are not
    // understood: they read as off and are logged.
    const struct
    {
        const char* text;
        bool on;
        bool logged;
    } cases[] = {{"1", true, false},    {"2", true, false},      {"0", false, false},  {"true", true, false},
                 {"TRUE", true, false}, {"false", false, false}, {"yes", false, true}, {"", false, true}};
    for (const auto& c : cases)
    {
        writeIni(QByteArray("[Port_Settings]\nParity=") + c.text + "\nHandshake=" + c.text + "\n");
        MessageCapture capture;
        Settings* settings = Settings::Instance();
        EXPECT_EQ(settings->getParity(), c.on) << c.text;
        EXPECT_EQ(settings->getHandShake(), c.on) << c.text;
        // Two warnings for a row that is logged, since the same text stands in both Parity and
        // Handshake.
        EXPECT_EQ(capture.texts(QtWarningMsg).size(), c.logged ? 2 : 0) << c.text;
        // Has to happen within the loop: without it the next row would meet the running instance
        // and its file would not be read.
        Settings::deleteInstance();
        // a present value is left as it is
        EXPECT_EQ(stored("Port_Settings/Parity").toString(), c.text);
    }
}

TEST_F(SettingsTest, NonNumericNumbersFallBackToTheirDefaultsWithALogLine)
{
    // Covers a word, an empty value and a number with a letter behind it. "12x" is not read as 12;
    // it falls back to 100 like any other text.
    writeIni("[Port_Settings]\nBaud_rate=fast\nStop_bit=\n[Tool]\nAcceleration_Time=12x\n");
    MessageCapture capture;
    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->getBaudRate(), 57600);
    EXPECT_EQ(settings->getStopBit(), 1);
    EXPECT_EQ(settings->getAccelerationRampUp(), 100);
    const QStringList warnings = capture.texts(QtWarningMsg);
    ASSERT_EQ(warnings.size(), 3);
    // Looks at the second of the three warnings, so the order in which the values are logged is
    // part of what is checked.
    EXPECT_TRUE(warnings.at(1).contains("Port_Settings/Baud_rate")) << warnings.at(1).toStdString();
    Settings::deleteInstance();
    // The default is used in memory only; the text of the user stays in the file.
    EXPECT_EQ(stored("Port_Settings/Baud_rate").toString(), "fast");
}

TEST_F(SettingsTest, OnlyAbsentKeysAreAdded)
{
    writeIni("[Port_Settings]\nBaud_rate=115200\nBit_len=7\n");
    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->getBaudRate(), 115200);
    EXPECT_EQ(settings->getBitLen(), 7);
    // The end of the run completes the file, which now holds the two values of the user next to
    // the added defaults, such as Stop_bit=1.
    Settings::deleteInstance();
    EXPECT_EQ(stored("Port_Settings/Baud_rate").toString(), "115200");
    EXPECT_EQ(stored("Port_Settings/Bit_len").toString(), "7");
    EXPECT_EQ(stored("Port_Settings/Stop_bit").toString(), "1");
    EXPECT_EQ(stored("Port_Settings/Handshake").toString(), "false");
}

TEST_F(SettingsTest, AnUninstalledLanguageEndsAsEnglish)
{
    // The application folder has no translation for this language, so the start falls back to
    // English and writes that into the file in place of the user's choice.
    writeIni("softLanguage=fr-FR\n");
    startAndStop();
    EXPECT_EQ(stored("softLanguage").toString(), "en-US");
}

TEST_F(SettingsTest, AnInstalledLanguageIsSetAtStartAndKept)
{
    QDir().mkpath(appPath("translations"));
    // Builds a translation file with a single entry, enough to show that the translator is
    // installed and not just that the language name is kept.
    ASSERT_TRUE(QmFile().add("Probe", "DCT_MOT_HELLO", "Bonjour").write(appPath("translations/fr-FR.qm")));
    writeIni("softLanguage=fr-FR\n");
    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->getLanguage(), "fr-FR");
    EXPECT_EQ(QCoreApplication::translate("Probe", "DCT_MOT_HELLO"), "Bonjour");
    Settings::deleteInstance();
    EXPECT_EQ(stored("softLanguage").toString(), "fr-FR");
    // Ending the settings object also removes the translator: translate() finds nothing and
    // returns the id itself. Otherwise the texts of later tests would depend on this one.
    EXPECT_EQ(QCoreApplication::translate("Probe", "DCT_MOT_HELLO"), "DCT_MOT_HELLO");
}

TEST_F(SettingsTest, TheInstalledEnglishTranslationGivesWordsInEveryContext)
{
    // This is the translation built next to the test program. It is copied because the settings
    // look in the application folder, which is a temporary one here.
    const QString installed = QCoreApplication::applicationDirPath() + "/translations/en-US.qm";
    ASSERT_TRUE(QFileInfo::exists(installed)) << installed.toStdString();
    QDir().mkpath(appPath("translations"));
    ASSERT_TRUE(QFile::copy(installed, appPath("translations/en-US.qm")));

    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->getLanguageList(), QStringList{"en-US"});
    EXPECT_EQ(settings->getLanguage(), "en-US");
    // The same ids are looked up under several context names, since a translation applies only
    // within the context it was stored for.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "DCT_MOT_HELP"), "Help");
    EXPECT_EQ(QCoreApplication::translate("QObject", "DCT_MOT_FILE_EXIST_OVERWRITE_IT").arg("a.ini"),
              "The file a.ini exists. Overwrite it?");
    EXPECT_EQ(QCoreApplication::translate("SoftSettings", "DCT_MOT_N_DOT_M"), "N.m");
    // texts that are no ids stay as they are
    EXPECT_EQ(QCoreApplication::translate("messageStatusBar", "InfoLabelText"), "InfoLabelText");
}

TEST_F(SettingsTest, BackupNameDropsOnlyATrailingDb)
{
    // The ending is matched without regard to case and only at the very end. "D:/x.db/base.db"
    // keeps the ".db" in its folder name, and "D:/old.dbase" loses nothing and becomes
    // "D:/old.dbase_backup.db".
    const struct
    {
        const char* path;
        const char* backup;
    } cases[] = {{"C:/data/tools.DB", "C:/data/tools_backup.db"},
                 {"D:/x.db/base.db", "D:/x.db/base_backup.db"},
                 {"D:/old.dbase", "D:/old.dbase_backup.db"},
                 {"base/database", "base/database_backup.db"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Settings::makeBackupName(c.path), c.backup) << c.path;
    }

    // Setting the database also sets the backup name derived from it, and both are stored, so one
    // call leaves two keys in the file.
    Settings::Instance()->setLastLoadedDatabase("C:/data/tools.DB");
    EXPECT_EQ(Settings::Instance()->getLastBackup(), "C:/data/tools_backup.db");
    Settings::deleteInstance();
    EXPECT_EQ(stored("LastLoaded").toString(), "C:/data/tools.DB");
    EXPECT_EQ(stored("LastBackup").toString(), "C:/data/tools_backup.db");
    // A new start, which reads the path back from the file; TearDown ends this instance.
    EXPECT_EQ(Settings::Instance()->getLastLoaded(), "C:/data/tools.DB");
}

TEST_F(SettingsTest, ChangesAreStoredAndReadAtTheNextStart)
{
    Settings* settings = Settings::Instance();
    // Both spies are connected before the changes, so that exactly one signal for each format is
    // counted.
    QSignalSpy dates(settings, &SoftSettings::dateFormatChanged);
    QSignalSpy times(settings, &SoftSettings::timeFormatChanged);
    settings->changeDateFormat("dd.MM.yy");
    // Adding a time format also makes it the current one, as the signal and the next start show.
    settings->addTimeFormat("hh:mm:ss.zzz");
    settings->setLogDisplayEnable(true);
    // The length is given with the data: two control bytes and eight letters make 10. Binary data
    // has to pass through the text file unchanged.
    settings->changeGeometry(QByteArray("\x01\x02geometry", 10));
    settings->changeState("state");
    settings->changeLastIp("10.0.0.7");
    settings->changeTorqueUnitTo_FT_LB();
    ASSERT_EQ(dates.count(), 1);
    EXPECT_EQ(dates.at(0).at(0).toString(), "dd.MM.yy");
    ASSERT_EQ(times.count(), 1);
    // What follows reads the file and then a new instance, so nothing can come from the memory of
    // the old one.
    Settings::deleteInstance();

    EXPECT_EQ(stored("ethernet_lastIP").toString(), "10.0.0.7");
    // The unit is stored as its number, and the next start turns that number back into a unit.
    EXPECT_EQ(stored("UNIT_TORQUE").toInt(), UNIT_FT_LB);
    settings = Settings::Instance();
    EXPECT_EQ(settings->getDateFormat(), "dd.MM.yy");
    EXPECT_EQ(settings->getTimeFormat(), "hh:mm:ss.zzz");
    EXPECT_TRUE(settings->getLogDisplayEnable());
    EXPECT_EQ(settings->getGeometry(), QByteArray("\x01\x02geometry", 10));
    EXPECT_EQ(settings->getState(), "state");
    EXPECT_EQ(settings->getTorqueUnit(), TORQUE_UNIT_FT_LB);
}

TEST_F(SettingsTest, AStoredUnitOfAnotherQuantityIsNotTaken)
{
    writeIni("UNIT_SPEED=3\nUNIT_TORQUE=9\nUNIT_ANGLE=x\n");
    MessageCapture capture;
    Settings* settings = Settings::Instance();
    // Each getter still returns a unit of its own quantity, whatever the file says. The three
    // lines give two warnings, not one each.
    EXPECT_EQ(settings->getUnit(UNIT_TYPE_SPEED), UNIT_RPM);
    EXPECT_EQ(settings->getUnit(UNIT_TYPE_TORQUE), UNIT_N_CM);
    EXPECT_EQ(settings->getUnit(UNIT_TYPE_ANGLE), UNIT_DEG);
    EXPECT_EQ(capture.texts(QtWarningMsg).size(), 2);
}

TEST_F(SettingsTest, FormatDeletionAndTimeOutChangeNothing)
{
    Settings* settings = Settings::Instance();
    // Without this the snapshot could lack keys that the start has set but not yet written, and
    // the comparison at the end would fail for that reason alone.
    settings->getQSettings()->sync();
    const QByteArray before = readFile(iniPath());
    // Both formats are the ones in use, and both stay in use.
    settings->deleteDateFormat("dd/MM/yyyy");
    settings->deleteTimeFormat("HH:mm:ss");
    settings->changeTimeOut(25);
    EXPECT_EQ(settings->getDateFormat(), "dd/MM/yyyy");
    EXPECT_EQ(settings->getTimeFormat(), "HH:mm:ss");
    Settings::deleteInstance();
    // Compares whole files, so a key added by any of the three calls would show.
    EXPECT_EQ(readFile(iniPath()), before);
}

TEST_F(SettingsTest, GettersLogTheirValue)
{
    writeIni("[Port_Settings]\nParity=1\n");
    Settings* settings = Settings::Instance();
    // Opened after the start, whose own messages would otherwise be in the list.
    MessageCapture capture;
    settings->getBaudRate();
    settings->getParity();
    settings->getHandShake();
    // The logged text is not always the stored one. Handshake is absent from the file written here
    // and is added as "false", yet its getter logs "0"; Parity logs "1".
    EXPECT_EQ(capture.texts(QtDebugMsg),
              (QStringList{"Settings::getBaudRate() :  \"57600\"", "Settings::getParity() :  \"1\"",
                           "Settings::getHandShake() :  \"0\""}));
}

TEST_F(SettingsTest, AReadOnlyApplicationFolderKeepsTheSettingsInTheVirtualStore)
{
    // The superuser can write into a read-only folder, so the case has a meaning only for an
    // ordinary user.
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    // Has to be written while the folder still accepts files.
    writeIni("[Port_Settings]\nBaud_rate=9600\n");
    if (!useReadOnlyAppFolder())
    {
        GTEST_SKIP() << "no read-only folder";
    }
    // The path of the copy is derived from the application folder, so it is computed after that
    // folder has been switched.
    const QString copy = AppFolder::virtualCopyOf(AppFolder::path() + "/Configuration.ini");
    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->getQSettings()->fileName(), copy);
    // the installed file was carried over
    EXPECT_EQ(settings->getBaudRate(), 9600);
    settings->changeLastIp("10.1.1.1");
    // From here on the copy is read directly, to show that both the change and the program's own
    // keys went there.
    Settings::deleteInstance();
    EXPECT_EQ(stored(copy, "ethernet_lastIP").toString(), "10.1.1.1");
    EXPECT_EQ(stored(copy, "softVers").toString(), "1.3.2.0");
}

TEST_F(SettingsTest, AnUnusableFileGivesTheDefaultsAndALogLine)
{
    // A folder under the file's name can be neither read nor written as a file, which makes the
    // start fail to open it in a repeatable way.
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    MessageCapture capture;
    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->getBaudRate(), 57600);
    EXPECT_EQ(settings->getLanguage(), "en-US");
    // Other warnings may appear as well; at least one has to say that the file is unusable.
    EXPECT_FALSE(capture.texts(QtWarningMsg).filter("Unable to use").isEmpty());
}

// The keys of a file as QSettings gives them, each section read before any lookup; from
// a copy at a path of its own, so that nothing the library keeps of another path counts.
std::map<QString, QVariant> keysOf(const QString& path, const QByteArray& text)
{
    {
        // The inner block closes the file before QSettings opens the same path; otherwise the
        // bytes could still sit in the buffer of QFile.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::map<QString, QVariant> keys;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            keys[key] = settings.value(key);
    }
    // Tests that list or compare the folder must not find this copy, and the next caller can use
    // the name again.
    QFile::remove(path);
    return keys;
}

// A file with values Qt's reader would decode through QDataStream: the program starts on
// every other value of it, says which file it set aside and which values it left out, and
// keeps the file as it was under another name.
TEST_F(SettingsTest, AFileWithAValueItCannotReadIsSetAsideAndItsOtherValuesKept)
{
    startAndStop();
    // The file of a plain first start, the base from which the expected result of each row is
    // built below.
    const QByteArray fresh = readFile(iniPath());
    const struct
    {
        const char* text;
        // The keys that must be named in the notice, in this order. The rows hide the marker in
        // several ways: plain, behind the escape \x40 for "@" within quotes, broken by a line
        // continuation, and as a later part of a list. The values next to it must survive: the
        // second row loses Baud_rate and falls back to 57600 but keeps Bit_len=7.
        QStringList leftOut;
        int iBaudRate;
        const char* dateFormat;
        const char* lastLoaded;
    } cases[] = {
        {"x=@Variant(\\0\\0\\0\\X1eUnitT\\x1)\n", {"x"}, 57600, "dd/MM/yyyy", ""},
        {"[Port_Settings]\nBaud_rate=@Variant(\\0\\0\\0\\x2\\0\\0%\\x80)\nBit_len=7\n",
         {"Port_Settings/Baud_rate"},
         57600,
         "dd/MM/yyyy",
         ""},
        {"dateFormat=dd.MM.yy\nLastLoaded=\"\\x40Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\"\n",
         {"LastLoaded"},
         57600,
         "dd.MM.yy",
         ""},
        {"SoftGeometry=@DateTime(\\0\\0\\0\\x10\\0\\0)\n", {"SoftGeometry"}, 57600, "dd/MM/yyyy", ""},
        {"LastLoaded=/data/mytools.db\n[Port_Settings]\nBaud_rate=9600\nx = a, "
         "@Vari\\\r\nant(\\0\\0\\0\\X1eUnitT)\n"
         "[Tool]\ny=\"\" @DateTime(\\0\\0\\0\\x10\\0\\0);c\n",
         {"Port_Settings/x", "Tool/y"},
         9600,
         "dd/MM/yyyy",
         "/data/mytools.db"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The row before left its copy under this name; without it, the copy read below can only
        // be of this row.
        QFile::remove(iniPath() + ".unread");
        writeIni(c.text);
        MessageCapture capture;
        Settings* settings = Settings::Instance();
        EXPECT_EQ(settings->file().outcome(), SettingsFile::Outcome::SetAside);
        EXPECT_EQ(settings->getBaudRate(), c.iBaudRate);
        // Only one row sets Bit_len, so the expected value is taken from the text of the row: 7
        // there and the default 8 elsewhere.
        EXPECT_EQ(settings->getBitLen(), QByteArray(c.text).contains("Bit_len=7") ? 7 : 8);
        EXPECT_EQ(settings->getDateFormat(), c.dateFormat);
        EXPECT_EQ(settings->getLastLoaded(), c.lastLoaded);
        // Holds for the row with a SoftGeometry value too, as that value is left out and not
        // decoded.
        EXPECT_TRUE(settings->getGeometry().isEmpty());
        EXPECT_EQ(settings->fileNotice(),
                  QCoreApplication::translate("Settings", "DCT_MOT_SETTINGS_FILE_VALUES_LEFT_OUT")
                      .arg(iniPath(), c.leftOut.join(", "), iniPath() + ".unread"));
        // One warning, and not one for each value left out, names the file that was set aside.
        EXPECT_EQ(capture.texts(QtWarningMsg).filter(iniPath() + ".unread").size(), 1);
        Settings::deleteInstance();
        // The copy has to be identical byte for byte, including the values that were refused,
        // since it is all the user has left of them.
        EXPECT_EQ(readFile(iniPath() + ".unread"), QByteArray(c.text));
        // The file at the old name: what a first start writes, with the values kept.
        // Paths of their own: the library keeps what it read of a path.
        const QString sCase = QString::number(&c - cases);
        const auto written = keysOf(appPath("written" + sCase + ".ini"), readFile(iniPath()));
        // Starts from the keys of a first start and puts in the values this row keeps. Numbers are
        // set as text because an INI file gives its values back as text.
        auto wanted = keysOf(appPath("fresh" + sCase + ".ini"), fresh);
        wanted["Port_Settings/Baud_rate"] = QString::number(c.iBaudRate);
        wanted["Port_Settings/Bit_len"] = QByteArray(c.text).contains("Bit_len=7") ? "7" : "8";
        wanted["dateFormat"] = c.dateFormat;
        // If the row keeps no path, the key has to be missing altogether; an empty LastLoaded in
        // the file would make the maps differ.
        if (*c.lastLoaded != '\0')
            wanted["LastLoaded"] = c.lastLoaded;
        EXPECT_EQ(written, wanted);
    }
}

// A file of texts written by hand with commas, which Qt's reader makes lists of: each is
// read as written and written back as the text it is; the next start keeps the file.
TEST_F(SettingsTest, ATextWrittenWithCommasIsReadAsWrittenAndWrittenBackAsText)
{
    // Every value has a comma outside quotes. QSettings splits such a value, so "MMM d, yyyy"
    // arrives as the two parts "MMM d" and "yyyy" and has to be put together again with its comma
    // and space.
    writeIni("dateFormat=MMM d, yyyy\ntimeFormat=h:mm,ss\nsoftInfo=O-Vik Config, our line\n"
             "LastLoaded=/data/a, b/tools.db\nLastBackup=/data/a, b/tools_backup.db\n[Tool]\n"
             "Deceleration_Time_File=a,b.csv\n");
    QByteArray written;
    // The first start may rewrite the file, for example to add missing keys. The second has
    // nothing left to change and must leave the same bytes.
    for (int iStart = 0; iStart < 2; ++iStart)
    {
        Settings* settings = Settings::Instance();
        EXPECT_EQ(settings->file().outcome(), SettingsFile::Outcome::Used);
        EXPECT_EQ(settings->getDateFormat(), "MMM d, yyyy");
        EXPECT_EQ(settings->getTimeFormat(), "h:mm,ss");
        EXPECT_EQ(settings->getSoftInfo(), "O-Vik Config, our line");
        EXPECT_EQ(settings->getLastLoaded(), "/data/a, b/tools.db");
        EXPECT_EQ(settings->getLastBackup(), "/data/a, b/tools_backup.db");
        EXPECT_EQ(settings->getDecelerationTimeFile(), "a,b.csv");
        Settings::deleteInstance();
        // Compares the variant itself with a string: if the value had been written without quotes,
        // a plain reader would get a list here and the comparison would fail.
        EXPECT_EQ(stored("timeFormat"), "h:mm,ss");
        EXPECT_EQ(stored("Tool/Deceleration_Time_File"), "a,b.csv");
        if (iStart == 1)
            EXPECT_EQ(readFile(iniPath()), written);
        // Taken at the end of each pass, so the check above compares the second file with the
        // first.
        written = readFile(iniPath());
    }
}

// Every text a user can give (paths with "@", quotes, commas, escapes, line ends, any
// character), stored through the program's own writer: the next start sets nothing aside
// and reads each back exactly.
TEST_F(SettingsTest, EveryTextTheProgramStoresIsReadBackExactlyAtTheNextStart)
{
    // Fragments that mean something to the INI format or to the value encoding of Qt: markers,
    // escapes, separators, line ends, group headers and characters beyond ASCII. Joined at random
    // they also form combinations such as a marker after a comma or a backslash before a quote.
    const QStringList pieces = {
        "@Variant(",   "@DateTime(", "@@",  "@",     "\"",         "'",      ",",      ", ",
        ";",           "=",          "\\",  "\\x40", "\n",         "\r\n",   "\r",     "\t",
        " ",           "[g]",        "%2F", "/",     "C:\\data\\", "é",      "\u4e2d", "Tools @Variant(2)/",
        "database.db", "a",          ")",   "\x01",  "#",          "\\\r\n", "\"\"",   "\u00ff"};
    // The port speed the user set stays through every start.
    writeIni("[Port_Settings]\nBaud_rate=9600\n");
    // Used as the first paths for each seed, so these cases are tested whatever the random numbers
    // give.
    const QStringList hand = {"/home/user/Tools @Variant(2)/database.db", "/home/user/@DateTime(/database.db",
                              "/home/user/@Var iant(/database.db", "@Variant(x)/a, b/\"c\".db"};
    for (const std::uint32_t seed : tableSeeds(98004))
    {
        std::mt19937 random(seed);
        // The first four rounds take the paths written by hand, the other 40 draw theirs.
        for (int n = 0; n < 40 + hand.size(); ++n)
        {
            // Joins 0 to 7 fragments, so an empty text is among the results. It draws from the
            // same generator as the rest, which makes the content depend on the order of the
            // calls: a new call in between changes the files that follow.
            const auto draw = [&]()
            {
                QString sText;
                for (int i = int(random() % 8); i > 0; --i)
                    sText += pieces[int(random() % pieces.size())];
                return sText;
            };
            // A drawn path always holds a "/" and ends in ".db", and about half of them start with
            // the home folder. The others may begin with a fragment such as "@Variant(", where a
            // marker stands at the very start of the value.
            const QString sPath = n < hand.size()
                                      ? hand[n]
                                      : (random() % 2 ? "/home/user/" : "") + draw() + "/" + draw() + ".db";
            const QString sDate = draw();
            const QString sTime = draw();
            QByteArray geometry;
            // Up to 23 bytes of any value, zero included, as a window geometry is binary and not
            // text.
            for (int i = int(random() % 24); i > 0; --i)
                geometry += char(random() % 256);
            const QByteArray state = draw().toUtf8();
            {
                Settings* settings = Settings::Instance();
                settings->setLastLoadedDatabase(sPath);
                settings->changeDateFormat(sDate);
                settings->changeTimeFormat(sTime);
                settings->changeGeometry(geometry);
                settings->changeState(state);
                // This text is not compared later, but it stands in the same file and must not
                // upset the reading of the others.
                settings->changeLastIp(draw());
                Settings::deleteInstance();
            }
            const QByteArray file = readFile(iniPath());
            // Holds the seed, the round and the whole file, so that a failure can be traced
            // without running the generator again.
            const std::string shown =
                "seed " + std::to_string(seed) + ", file " + std::to_string(n) + ":\n" + file.toStdString();
            Settings* settings = Settings::Instance();
            // Used means that the texts were not mistaken for encoded values, although many of
            // them contain the same markers.
            ASSERT_EQ(settings->file().outcome(), SettingsFile::Outcome::Used) << shown;
            ASSERT_EQ(settings->getLastLoaded(), sPath) << shown;
            // The backup name is compared with one derived from the original path, so an error in
            // storing either key shows.
            ASSERT_EQ(settings->getLastBackup(), Settings::makeBackupName(sPath)) << shown;
            ASSERT_EQ(settings->getDateFormat(), sDate) << shown;
            ASSERT_EQ(settings->getTimeFormat(), sTime) << shown;
            ASSERT_EQ(settings->getGeometry(), geometry) << shown;
            ASSERT_EQ(settings->getState(), state) << shown;
            // This value is written once before the loops and never set again, so it shows that
            // rewriting the file keeps what it does not change.
            ASSERT_EQ(settings->getBaudRate(), 9600) << shown;
            Settings::deleteInstance();
            // Read as it was written, the file is not written again.
            ASSERT_EQ(readFile(iniPath()), file) << shown;
        }
    }
}

// A group the library's lookup alone does not find is read all the same: the user's value
// holds and stays in the file.
TEST_F(SettingsTest, AGroupALookupAloneMissesKeepsItsValue)
{
    // The second header reads [Port_Settings\] in the file, as the doubled backslash is C++
    // notation. It opens a group of another name that holds no key. Nothing is therefore
    // unreadable, and the outcome is Used with no notice.
    writeIni("[Port_Settings]\nBaud_rate=9600\n[Port_Settings\\]\n");
    Settings* settings = Settings::Instance();
    EXPECT_EQ(settings->file().outcome(), SettingsFile::Outcome::Used);
    EXPECT_EQ(settings->getBaudRate(), 9600);
    EXPECT_TRUE(settings->fileNotice().isEmpty());
    Settings::deleteInstance();
    EXPECT_EQ(stored("Port_Settings/Baud_rate").toString(), "9600");
}

// Keys the library lists but cannot look up, or a line it finds malformed: the values it
// can read are used, the user is told, and nothing of the run reaches the file.
TEST_F(SettingsTest, AFileTheLibraryCannotReadInFullIsLeftAsItIs)
{
    const struct
    {
        QByteArray text;
        // Stays at the default 8 in these rows, though two of the files hold Bit_len=7: there it
        // stands in a group that is not the real Port_Settings group, so it must not be taken for
        // that setting.
        int iBitLen;
        // The part of the notice that gives the cause: the listed key that no lookup finds, or the
        // text for a malformed line. A group named "Port_Settings/" leads to
        // "Port_Settings//Bit_len" with two slashes, and the empty group to "/LastLoaded".
        QString sWhy;
    } cases[] = {
        {"[Port_Settings]\nBaud_rate=9600\n[Port_Settings\\]\nBit_len=7\n", 8, "Port_Settings//Bit_len"},
        {"[Port_Settings]\nBaud_rate=9600\n[\nLastLoaded=x\n", 8, "/LastLoaded"},
        // Found by a lookup of "Port_Settings/Baud_rate", the key of the first group.
        {"[Port_Settings]\nBaud_rate=9600\n[Port_Settings\\]\nBaud_rate=1200\n", 8,
         "Port_Settings//Baud_rate"},
        {"[Port_Settings]\nBaud_rate=9600\n[Tool\nBit_len=7\n", 8,
         QCoreApplication::translate("Settings", "DCT_MOT_SETTINGS_FILE_MALFORMED")},
    };
    for (const auto& c : cases)
    {
        writeIni(c.text);
        Settings* settings = Settings::Instance();
        EXPECT_EQ(settings->file().outcome(), SettingsFile::Outcome::ReadLeft) << c.text.toStdString();
        // The readable value is still used, also in the row where a second Baud_rate=1200 stands
        // under the odd group.
        EXPECT_EQ(settings->getBaudRate(), 9600);
        EXPECT_EQ(settings->getBitLen(), c.iBitLen);
        EXPECT_EQ(
            settings->fileNotice(),
            QCoreApplication::translate("Settings", "DCT_MOT_SETTINGS_FILE_LEFT").arg(iniPath(), c.sWhy));
        // These changes hold for the run, as the geometry read back below shows, but may not reach
        // the disk: writing would lose the part that could not be read.
        settings->changeGeometry("geometry");
        settings->changeTorqueUnitTo_FT_LB();
        settings->setLastLoadedDatabase(appPath("base/database.db"));
        EXPECT_EQ(settings->getGeometry(), "geometry");
        Settings::deleteInstance();
        // Read after the end of the object, the last moment at which it could have written.
        EXPECT_EQ(readFile(iniPath()), c.text);
        // No set-aside copy and no second settings file may appear either; a file left in place is
        // left alone in its folder.
        EXPECT_EQ(QDir(appPath("")).entryList(QDir::Files), QStringList{"Configuration.ini"});
    }
}

// Files damaged in every way a file can be (lines dropped, cut short, bytes changed,
// values encoded for any of Qt's type codes, groups no lookup finds), from the files the
// program writes and the fuzz seeds: the load never stops the program, a file it did not
// read is kept whole, one it leaves keeps its bytes, and of one it used every value the
// file held is still there, but for those the load writes by design.
TEST_F(SettingsTest, DamagedFilesNeverStopTheLoadNorLoseAValue)
{
    // The files that are damaged below: those of the fuzz corpus and one written by the program
    // itself.
    std::vector<QByteArray> seeds;
    QDirIterator corpus(OVIK_SOURCE_DIR "/fuzz/corpus/configuration_ini", QDir::Files);
    while (corpus.hasNext())
        seeds.push_back(readFile(corpus.next()));
    {
        Settings* settings = Settings::Instance();
        // The 15 bytes are six binary ones and the nine characters of "@Variant(". The length has
        // to be given because the fifth byte is zero and would otherwise end the data. A marker
        // within real data gives the damage below something to uncover.
        settings->changeGeometry(QByteArray("\x01\xd9\xd0\xcb\x00\x03@Variant(", 15));
        settings->changeState("state");
        settings->setLastLoadedDatabase("/data/@base.db");
        settings->changeTorqueUnitTo_FT_LB();
        Settings::deleteInstance();
        seeds.push_back(readFile(iniPath()));
    }
    // Demands one corpus file besides the program's own, so a wrong folder fails here and does not
    // quietly shrink the test.
    ASSERT_GE(seeds.size(), 2u);
    const char* const keys[] = {"Port_Settings/Baud_rate",
                                "Port_Settings/Parity",
                                "Tool/Acceleration_Time",
                                "SoftGeometry",
                                "LastLoaded",
                                "UNIT_TORQUE",
                                "dateFormat",
                                "x"};
    const char* const groups[] = {"[Port_Settings\\]\n", "[Tool\\]\nx=1\n", "[a%2F%2Fb]\ny=2\n",
                                  "[Port_Settings\n"};
    const char* const forms[] = {"@Variant(", "@DateTime(", "@ByteArray(",
                                 "@Rect(",    "@@Variant(", "\\x40Variant("};
    // Left out of the comparison: keys that a start may rewrite or that have other rules, and
    // ethernet_lastIP, which this test itself changes in each file.
    const QSet<QString> written = {"dateFormat", "timeFormat",   "softInfo",
                                   "softVers",   "softLanguage", "ethernet_lastIP"};
    // Keys that the program treats as one text. Only for these may a list come back as a string; a
    // list under any other key has to stay as it was.
    const QSet<QString> texts = {"LastLoaded", "LastBackup", "Tool/Deceleration_Time_File"};
    // Counts on over the seeds, so that each file gets a folder of its own. The library keeps what
    // it read of a path, and a path used twice could return the keys of an earlier file.
    int iFile = 0;
    for (const std::uint32_t seed : tableSeeds(98003))
    {
        std::mt19937 random(seed);
        for (int n = 0; n < 60; ++n, ++iFile)
        {
            QList<QByteArray> lines = seeds[random() % seeds.size()].split('\n');
            QByteArray text;
            // Drops about one line in five, headers included, so that keys also end up in the
            // group before or in none.
            for (const QByteArray& line : lines)
                if (random() % 5 != 0)
                    text += line + "\n";
            // About one file in three gets such a value. Its first four escapes form the type
            // number, highest byte first: 0 to 255 when the third is 0, and 1024 to 1279 when it
            // is 4, which reaches the types that an application registers.
            if (random() % 3 == 0)
            {
                // A value of any type code, its bytes drawn at random, a count of -1 among them.
                QByteArray value = QByteArray(forms[random() % 6]) + "\\0\\0" +
                                   (random() % 4 == 0 ? "\\x4" : "\\0") + "\\x" +
                                   QByteArray::number(int(random() % 256), 16);
                // Adds up to five items, each either a single byte or four bytes of ff, which read
                // as a length give -1.
                for (int i = int(random() % 6); i > 0; --i)
                    value += random() % 2 ? "\\xff\\xff\\xff\\xff"
                                          : "\\x" + QByteArray::number(int(random() % 256), 16);
                // The added 1 allows a place behind the last byte and keeps the divisor above zero
                // when no text is left. The line break in front of the key ends whatever line the
                // place falls into.
                const int at = int(random() % (text.size() + 1));
                text.insert(at, "\n" + QByteArray(keys[random() % 8]) + "=" + value + ")\n");
            }
            // Appended last, so the group is either empty or holds only the key it brings along,
            // unless the cut below removes it again.
            if (random() % 6 == 0)
                text += groups[random() % 4];
            // The cut can fall anywhere, within an escape or a header too, and may leave an empty
            // file.
            if (random() % 5 == 0)
                text.truncate(int(random() % (text.size() + 1)));
            // One file in four has one to three bytes replaced. The check for an empty text comes
            // first because the next line divides by its size.
            for (int i = random() % 4 == 0 ? 1 + int(random() % 3) : 0; i > 0 && !text.isEmpty(); --i)
                text[int(random() % text.size())] = char(random() % 256);

            const QString sFolder = appPath(QString("f%1").arg(iFile));
            QDir().mkpath(sFolder);
            // Has to precede Settings::Instance(), which takes the path of its file from the
            // application folder.
            AppFolder::setPath(sFolder);
            const QString sFile = sFolder + "/Configuration.ini";
            writeFile(sFile, text);
            const std::string shown =
                "seed " + std::to_string(seed) + ", file " + std::to_string(n) + ":\n" + text.toStdString();
            Settings* settings = Settings::Instance();
            ASSERT_NE(settings, nullptr) << shown;
            // Copied now because the object is gone by the time the files are compared.
            const SettingsFile::Outcome outcome = settings->file().outcome();
            // Makes sure there is something to write: a file that should be left alone would show
            // this change if it got through.
            settings->changeLastIp("10.0.0.1");
            Settings::deleteInstance();
            switch (outcome)
            {
            case SettingsFile::Outcome::SetAside:
                // The complete damaged text has to be found in the copy, whatever the new file at
                // the old name contains.
                ASSERT_EQ(readFile(sFile + ".unread"), text) << shown;
                break;
            case SettingsFile::Outcome::ReadLeft:
            case SettingsFile::Outcome::NotReadLeft:
                // The two outcomes differ in whether values were read, but both promise an
                // untouched file.
                ASSERT_EQ(readFile(sFile), text) << shown;
                break;
            case SettingsFile::Outcome::Used:
            {
                // Both sides are read by the same library under names not used before, so a key
                // counts as lost only if a plain reader sees it before and not after.
                const auto before = keysOf(sFolder + "/before.ini", text);
                const auto after = keysOf(sFolder + "/after.ini", readFile(sFile));
                for (const auto& key : before)
                {
                    if (written.contains(key.first))
                        continue;
                    ASSERT_TRUE(after.count(key.first)) << key.first.toStdString() << " lost; " << shown;
                    if (texts.contains(key.first) && key.second.userType() == QMetaType::QStringList)
                    {
                        // A text the reader made a list of goes back as the text, commas and all.
                        ASSERT_EQ(after.at(key.first).userType(), QMetaType::QString) << shown;
                        // Searches for the parts one behind the other: for a list of "a" and "b"
                        // the text must contain "a" and, after its end, "b". The characters
                        // between them are not compared, since the list no longer tells how many
                        // spaces followed a comma.
                        int iAt = 0;
                        for (const QString& sPart : key.second.toStringList())
                        {
                            iAt = after.at(key.first).toString().indexOf(sPart, iAt);
                            ASSERT_GE(iAt, 0) << key.first.toStdString() << "; " << shown;
                            iAt += sPart.size();
                        }
                        continue;
                    }
                    // Compares the variants, so a value that changed its type from text to list
                    // would fail as well as one with other content.
                    ASSERT_EQ(after.at(key.first), key.second) << key.first.toStdString() << "; " << shown;
                }
            }
            }
            QDir(sFolder).removeRecursively();
        }
    }
}
} // namespace
