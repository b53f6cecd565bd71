#include "LanguageMenu.h"
#include "AppFolder.h"

#include "../widgets/MessageCapture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace LanguageMenuTestCases
{
// A translation with the menu's texts in one language.
QByteArray languageTs(const QString& sLanguage, const QString& sEnglish, const QString& sGerman)
{
    return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\">"
                   "<context><name>LanguageMenu</name>"
                   "<message><source>DCT_MOT_LANGUAGE</source><translation>%1</translation></message>"
                   "<message><source>DCT_MOT_ENGLISH</source><translation>%2</translation></message>"
                   "<message><source>DCT_MOT_GERMAN</source><translation>%3</translation></message>"
                   "<message><source>DCT_MOT_BRAZIL</source><translation>%2 (BR)</translation></message>"
                   "</context></TS>")
        .arg(sLanguage, sEnglish, sGerman)
        .toUtf8();
}

// The language change reaches the application, which passes it on to the windows.
void settle()
{
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class LanguageMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppFolder::setPath(appDir.path());
        ASSERT_TRUE(QDir(appDir.path()).mkpath("translations"));
    }
    void TearDown() override
    {
        delete window;
        // The menu leaves its translators installed on the application.
        for (QTranslator* pTranslator :
             qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
        {
            QCoreApplication::removeTranslator(pTranslator);
            delete pTranslator;
        }
        AppFolder::setPath(QString());
    }
    void addTranslation(const QString& sFile, const QByteArray& ts)
    {
        const QString sTs = appDir.filePath(sFile + ".ts");
        QFile file(sTs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ts);
        file.close();
        const QString sLrelease = QStandardPaths::findExecutable("lrelease");
        ASSERT_FALSE(sLrelease.isEmpty());
        ASSERT_EQ(
            QProcess::execute(sLrelease, {"-silent", sTs, "-qm", appDir.filePath("translations/" + sFile)}),
            0);
    }
    void addEnglishAndGerman()
    {
        addTranslation("en-US.qm", languageTs("Language", "English", "German"));
        addTranslation("app-de-de.qm", languageTs("Sprache", "Englisch", "Deutsch"));
    }
    LanguageMenu* makeMenu()
    {
        window = new QMainWindow();
        return new LanguageMenu(window);
    }
    QString savedLanguage() const
    {
        return QSettings(appDir.filePath("kvrBarSettings.ini"), QSettings::IniFormat)
            .value("Lang")
            .toString();
    }
    QStringList texts(LanguageMenu* pMenu) const
    {
        QStringList out;
        for (QAction* pAction : pMenu->actions())
        {
            out << pAction->text() + (pAction->isChecked() ? "*" : "");
        }
        return out;
    }

    QByteArray settingsText(const QString& sName = "kvrBarSettings.ini") const
    {
        QFile file(appDir.filePath(sName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeSettings(const QByteArray& text)
    {
        QFile file(appDir.filePath("kvrBarSettings.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir appDir;
    QMainWindow* window = nullptr;
};

TEST_F(LanguageMenuTest, FirstStartInstallsEnglishAndPickingSwitches)
{
    addEnglishAndGerman();
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_EQ(pMenu->objectName(), "LanguageMenu");
    EXPECT_EQ(savedLanguage(), "en-US");
    EXPECT_EQ(pMenu->currentLanguage(), "en-US");
    EXPECT_EQ(texts(pMenu), QStringList({"German", "English*"}));
    EXPECT_EQ(pMenu->title(), "Language");

    QAction* pGerman = window->findChild<QAction*>("LanguageMenu-de-DE");
    ASSERT_NE(pGerman, nullptr);
    pGerman->trigger();
    settle();
    EXPECT_EQ(savedLanguage(), "de-DE");
    EXPECT_EQ(texts(pMenu), QStringList({"Deutsch*", "Englisch"}));
    EXPECT_EQ(pMenu->title(), "Sprache");
    EXPECT_EQ(QCoreApplication::translate("LanguageMenu", "DCT_MOT_LANGUAGE"), "Sprache");
}

TEST_F(LanguageMenuTest, SavedChoiceIsRestored)
{
    addEnglishAndGerman();
    QSettings(appDir.filePath("kvrBarSettings.ini"), QSettings::IniFormat).setValue("Lang", "de-DE");
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_EQ(pMenu->title(), "Sprache");
    EXPECT_EQ(texts(pMenu), QStringList({"Deutsch*", "Englisch"}));
}

TEST_F(LanguageMenuTest, UnknownSavedChoiceFallsBackToEnglishAndIsKept)
{
    addEnglishAndGerman();
    QSettings(appDir.filePath("kvrBarSettings.ini"), QSettings::IniFormat).setValue("Lang", "xx-YY");
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_EQ(pMenu->title(), "Language");
    EXPECT_EQ(savedLanguage(), "xx-YY");
    EXPECT_EQ(texts(pMenu), QStringList({"German", "English"}));
}

TEST_F(LanguageMenuTest, CodesComeFromTheFileNames)
{
    EXPECT_EQ(LanguageMenu::codeOfFile("app-pt-br"), "pt-BR");
    EXPECT_EQ(LanguageMenu::codeOfFile("de-DE"), "de-DE");
    EXPECT_EQ(LanguageMenu::codeOfFile("a"), "");
    addTranslation("en-US.qm", languageTs("Language", "English", "German"));
    addTranslation("app-pt-br.qm", languageTs("Idioma", "Ingles", "Alemao"));
    addTranslation("app-da-dk.qm", languageTs("Sprog", "Engelsk", "Tysk"));
    addTranslation("a.b-c.qm", languageTs("X", "X", "X"));
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_EQ(texts(pMenu), QStringList({"", "English (BR)", "English*"}));
    EXPECT_NE(window->findChild<QAction*>("LanguageMenu-da-DK"), nullptr);
    EXPECT_NE(window->findChild<QAction*>("LanguageMenu-pt-BR"), nullptr);
    EXPECT_EQ(pMenu->languageName("cs-CZ"), "DCT_MOT_CZECH");
    EXPECT_EQ(pMenu->languageName("xx-YY"), "");
}

TEST_F(LanguageMenuTest, NoTranslationsInstallNothing)
{
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_TRUE(pMenu->actions().isEmpty());
    EXPECT_EQ(pMenu->title(), "");
    EXPECT_EQ(savedLanguage(), "en-US");
}

TEST_F(LanguageMenuTest, TwoFilesOfOneCodeGiveTwoEntriesAndTheLaterTranslator)
{
    addTranslation("de-DE.qm", languageTs("Sprache 1", "Englisch", "Deutsch"));
    addTranslation("x-de-de.qm", languageTs("Sprache 2", "Englisch", "Deutsch"));
    QSettings(appDir.filePath("kvrBarSettings.ini"), QSettings::IniFormat).setValue("Lang", "de-DE");
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_EQ(pMenu->actions().size(), 2);
    EXPECT_EQ(pMenu->title(), "Sprache 2");
    int iChecked = 0;
    for (QAction* pAction : pMenu->actions())
    {
        iChecked += pAction->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(iChecked, 1);
    pMenu->actions().first()->trigger();
    settle();
    EXPECT_EQ(pMenu->title(), "Sprache 2");
}

// A settings file with a value the settings library would decode through QDataStream (a
// list of 2^32 - 1 entries): set aside whole with a warning that names it; the menu starts
// on the file's other lines, the saved language among them.
TEST_F(LanguageMenuTest, ASettingsFileItCannotReadIsSetAsideWhole)
{
    addEnglishAndGerman();
    const QByteArray text = "Lang=de-DE\nx=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n";
    writeSettings(text);
    MessageCapture log;
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_EQ(pMenu->settingsFile().outcome(), SettingsFile::Outcome::SetAside);
    EXPECT_EQ(pMenu->currentLanguage(), "de-DE");
    EXPECT_EQ(savedLanguage(), "de-DE");
    EXPECT_EQ(settingsText("kvrBarSettings.ini.unread"), text);
    EXPECT_EQ(log.texts(QtWarningMsg).filter(appDir.filePath("kvrBarSettings.ini.unread")).size(), 1);
}

// Keys the library lists but cannot look up: the saved choice is read, and neither it nor
// a later pick rewrites the file.
TEST_F(LanguageMenuTest, ASettingsFileReadInPartIsLeftAsItIs)
{
    addEnglishAndGerman();
    const QByteArray text = "Lang=de-DE\n[a\\]\nb=1\n";
    writeSettings(text);
    MessageCapture log;
    LanguageMenu* pMenu = makeMenu();
    settle();
    EXPECT_EQ(pMenu->settingsFile().outcome(), SettingsFile::Outcome::ReadLeft);
    EXPECT_EQ(pMenu->currentLanguage(), "de-DE");
    EXPECT_EQ(log.texts(QtWarningMsg).filter("a//b").size(), 1);
    QAction* pEnglish = window->findChild<QAction*>("LanguageMenu-en-US");
    ASSERT_NE(pEnglish, nullptr);
    pEnglish->trigger();
    settle();
    EXPECT_EQ(pMenu->currentLanguage(), "en-US");
    delete window;
    window = nullptr;
    EXPECT_EQ(settingsText(), text);
}
} // namespace LanguageMenuTestCases
