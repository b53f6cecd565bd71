/*
 * Checks how the enciphered file ovikconfig.cfg is read into the SettingsCustom instance, and what
 * remains when it is missing, damaged or holds odd values. A test writes the file with
 * writeCustom(), calls loaded() to have the one instance read it again, and then looks at the
 * getters and, where it matters, at the captured log. The file name is relative, so the current
 * directory has to be the temporary application folder before anything is written or loaded. The
 * pass phrase comes from Settings, which ties the two singletons together; both are deleted after
 * each test.
 */
#include "SettingsCustom.h"

#include "BasicCrypt.h"
#include "Settings.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "../widgets/TempAppFolder.h"

namespace
{
// This is also what SettingsCustom::passPhrase() returns when the settings name no phrase, so a
// file enciphered with it loads without further setup.
const QString kCirculatingPhrase = "PumaRinoStackTolveBexa";

// The custom settings file lies in the current directory, which the program sets to
// the application folder.
class SettingsCustomTest : public TempAppFolder
{
protected:
    // The base class has to come first because it provides the folder that becomes the current
    // directory. The old directory is kept, since the current directory belongs to the whole
    // process and later tests would inherit the change.
    void SetUp() override
    {
        TempAppFolder::SetUp();
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_app.path());
        SettingsCustom::createInstance();
    }
    // Undoes SetUp in reverse: the process leaves the folder before the base class ends it.
    // Settings is deleted here as well, for the test that starts it.
    void TearDown() override
    {
        SettingsCustom::deleteInstance();
        Settings::deleteInstance();
        QDir::setCurrent(m_oldCurrent);
        TempAppFolder::TearDown();
    }

    // An ASSERT here leaves only this helper, not the test that called it; the test goes on with
    // whatever file there is.
    static void writeCustom(QString text, const QString& passPhrase = kCirculatingPhrase)
    {
        BasicCrypt crypt(passPhrase);
        crypt.setCompressionPolicy(CryptEngine::CompressAlways);
        crypt.setIntegrityKind(CryptEngine::IntegrityDigest);
        crypt.writeCryptFile("ovikconfig.cfg", text);
        ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
    }

    // Reads the file anew at each call and returns the same instance, which the class owns; a
    // pointer from an earlier call shows the new values too.
    static SettingsCustom* loaded()
    {
        SettingsCustom* custom = SettingsCustom::Instance();
        custom->load();
        return custom;
    }

    QString m_oldCurrent;
};

TEST_F(SettingsCustomTest, WithoutTheFileEveryValueKeepsItsDefaultSilently)
{
    MessageCapture capture;
    SettingsCustom* custom = loaded();
    EXPECT_EQ(custom->getApplicationTitle(), "");
    EXPECT_FALSE(custom->isAccelerationRampUpDisplayed());
    EXPECT_EQ(custom->getToolAccessoryRight(), 8);
    EXPECT_TRUE(capture.all().isEmpty());
}

TEST_F(SettingsCustomTest, ReadsTheThreeValues)
{
    writeCustom("[Application]\nTitle=Line 4 tools\n[Display]\nAcceleration_ramp_up=true\n"
                "[Acces_Right]\nToolAccessory=12\n");
    SettingsCustom* custom = loaded();
    EXPECT_EQ(custom->getApplicationTitle(), "Line 4 tools");
    EXPECT_TRUE(custom->isAccelerationRampUpDisplayed());
    EXPECT_EQ(custom->getToolAccessoryRight(), 12);
}

TEST_F(SettingsCustomTest, ConvertsTextsAsVariantsDo)
{
    // A text converts to false only when it is empty, "0" or "false" in any case, so "no" counts
    // as true. A key that is present but no number gives 0 and not the default 8.
    const struct
    {
        const char* ramp;
        bool displayed;
    } ramps[] = {{"no", true}, {"1", true}, {"false", false}, {"FALSE", false}, {"0", false}};
    for (const auto& r : ramps)
    {
        writeCustom(
            QString("[Display]\nAcceleration_ramp_up=%1\n[Acces_Right]\nToolAccessory=abc\n").arg(r.ramp));
        SettingsCustom* custom = loaded();
        EXPECT_EQ(custom->isAccelerationRampUpDisplayed(), r.displayed) << r.ramp;
        EXPECT_EQ(custom->getToolAccessoryRight(), 0) << r.ramp;
    }
    // A number no int holds is no number: it does not wrap into another access function.
    const struct
    {
        // The rows lie on both sides of the int limits. 4294967304 is 2^32 + 8, so cutting it to
        // 32 bits would give 8, a plausible right; 0 is expected instead. The lowest int is
        // written as -2147483647 - 1 because 2147483648 by itself does not fit an int.
        const char* text;
        int number;
    } numbers[] = {{"2147483647", 2147483647},
                   {"-2147483648", -2147483647 - 1},
                   {"-0012", -12},
                   {"2147483648", 0},
                   {"4294967304", 0},
                   {"-2147483649", 0}};
    for (const auto& n : numbers)
    {
        writeCustom(QString("[Acces_Right]\nToolAccessory=%1\n").arg(n.text));
        EXPECT_EQ(loaded()->getToolAccessoryRight(), n.number) << n.text;
    }
}

TEST_F(SettingsCustomTest, AnEmptyTitleAndMissingKeysGiveTheDefaults)
{
    writeCustom("[Application]\nTitle=\n");
    SettingsCustom* custom = loaded();
    EXPECT_EQ(custom->getApplicationTitle(), "");
    EXPECT_FALSE(custom->isAccelerationRampUpDisplayed());
    EXPECT_EQ(custom->getToolAccessoryRight(), 8);
}

TEST_F(SettingsCustomTest, AFileOfAnotherPassPhraseOrNoCipherGivesTheDefaults)
{
    const struct
    {
        const char* name;
        // Empty content marks the row whose file is enciphered with another phrase; other content
        // is written to disk as it stands.
        QByteArray content;
    } files[] = {{"other pass phrase", QByteArray()}, {"not enciphered", "[Application]\nTitle=plain\n"}};
    for (const auto& f : files)
    {
        if (f.content.isEmpty())
        {
            writeCustom("[Application]\nTitle=Other\n", "AnotherPhraseOfLetters");
        }
        else
        {
            writeFile(appPath("ovikconfig.cfg"), f.content);
        }
        // Opened after the file is written and anew for each row, so the single critical line
        // counted below comes from this load.
        MessageCapture capture;
        SettingsCustom* custom = loaded();
        EXPECT_EQ(custom->getApplicationTitle(), "") << f.name;
        EXPECT_EQ(custom->getToolAccessoryRight(), 8) << f.name;
        const QStringList critical = capture.texts(QtCriticalMsg);
        ASSERT_EQ(critical.size(), 1) << f.name;
        EXPECT_TRUE(critical.at(0).contains("Error on file decryption ")) << critical.at(0).toStdString();
    }
}

TEST_F(SettingsCustomTest, ThePassPhraseIsASettingThatIsNeitherWrittenNorLogged)
{
    writeFile(appPath("Configuration.ini"), "[Custom_Settings]\nPass_phrase=SiteSpecificPhrase\n");
    writeCustom("[Application]\nTitle=Site title\n", "SiteSpecificPhrase");
    MessageCapture capture;
    // Settings has to be running before the load, because the phrase that opens the file is read
    // from Configuration.ini.
    Settings::Instance();
    EXPECT_EQ(loaded()->getApplicationTitle(), "Site title");
    // Ended before the log is searched, so that messages of the shutdown are searched as well.
    Settings::deleteInstance();
    for (const MessageCapture::Message& m : capture.all())
    {
        EXPECT_FALSE(m.text.contains("SiteSpecificPhrase")) << m.text.toStdString();
    }

    // a cold start does not write the phrase into the settings file
    QFile::remove(appPath("Configuration.ini"));
    Settings::Instance();
    Settings::deleteInstance();
    EXPECT_FALSE(readFile(appPath("Configuration.ini")).contains("Pass_phrase"));
    EXPECT_EQ(SettingsCustom::passPhrase(), kCirculatingPhrase);
}

TEST_F(SettingsCustomTest, LoadResetsTheValuesFirst)
{
    writeCustom("[Application]\nTitle=First\n");
    // The first load fills the title; with the file gone, the second would still show "First" if
    // load() only overwrote what it finds.
    loaded();
    QFile::remove(appPath("ovikconfig.cfg"));
    EXPECT_EQ(loaded()->getApplicationTitle(), "");
}

TEST_F(SettingsCustomTest, TraceWritesTwoLines)
{
    writeCustom("[Application]\nTitle=T\n[Display]\nAcceleration_ramp_up=1\n");
    SettingsCustom* custom = loaded();
    // Opened after the load so that only the lines of trace() are compared. The quotes around T
    // come from qDebug, which prints a QString quoted.
    MessageCapture capture;
    custom->trace();
    EXPECT_EQ(capture.texts(QtDebugMsg),
              (QStringList{"SettingsCustom::trace() Application title :  \"T\"",
                           "SettingsCustom::trace() Display acceleration ramp up :  true"}));
}

TEST_F(SettingsCustomTest, OneRecordPerProcess)
{
    SettingsCustom* first = SettingsCustom::Instance();
    // SetUp has already created the instance; a second call must leave it in place. After deletion
    // Instance() returns null and does not make a new one.
    SettingsCustom::createInstance();
    EXPECT_EQ(SettingsCustom::Instance(), first);
    SettingsCustom::deleteInstance();
    EXPECT_EQ(SettingsCustom::Instance(), nullptr);
}

TEST_F(SettingsCustomTest, AFileThatCannotBeOpenedGivesTheDefaultsAndTheCiphersLine)
{
    // A folder of that name exists but cannot be opened as a file, whatever rights the user has.
    // The message differs from the one for a failed decryption.
    ASSERT_TRUE(QDir().mkpath(appPath("ovikconfig.cfg")));
    MessageCapture capture;
    EXPECT_EQ(loaded()->getToolAccessoryRight(), 8);
    const QStringList critical = capture.texts(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical.at(0).contains("Can't open file ")) << critical.at(0).toStdString();
}
} // namespace
