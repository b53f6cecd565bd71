// The station language menu's settings file "kvrBarSettings.ini" as the menu opens it:
// the input is the file beside the program, whose translations folder holds English and
// German; the menu is made over it and judged against the file's keys as the settings
// library reads them from a copy. The language set is the saved "Lang" text, or English
// when it is empty; its entry is the one checked when it has a translation, and the
// translation installed is its own or English. The file left holds every key it held,
// with its value, and "Lang" with the language set; no other key appears.
// A file the library finds malformed, or that lists a key its lookup does not find under
// that name, is left byte for byte. A file the menu sets aside (which only a file with an
// "@" or a backslash can be) is there whole under its new name, and the file at the old
// name holds the keys of its other lines, as the library reads them. What the menu reads
// holds no value the library makes through QDataStream (the library is given it only
// then: a miss shows as a crash or as such a value).
#include "AppFolder.h"
#include "LanguageMenu.h"
#include "QmFile.h"
#include "QtHarness.h"
#include "SettingsFile.h"
#include "SettingsHarness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace
{
using fuzzsettings::freshPath;
using fuzzsettings::Keys;
using fuzzsettings::keysOf;

void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "kvr_bar_settings: %s %s\n", what, qPrintable(detail));
    abort();
}

// The translators the menu left on the application: it never removes its own.
void removeTranslators()
{
    for (QTranslator* pTranslator : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
    {
        QCoreApplication::removeTranslator(pTranslator);
        delete pTranslator;
    }
}
} // namespace

// The menu loads the fonts once: what the font library keeps of them is its own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    fuzzqt::quiet();
    fuzzqt::makeScratch("kvr_bar_settings", true);
    const QString sTranslations = fuzzqt::scratch() + "/translations";
    QDir().mkpath(sTranslations);
    if (!QmFile().add("LanguageMenu", "DCT_MOT_LANGUAGE", "Language").write(sTranslations + "/en-US.qm") ||
        !QmFile().add("LanguageMenu", "DCT_MOT_LANGUAGE", "Sprache").write(sTranslations + "/app-de-de.qm"))
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int s_folder = 0;
    const QString sFolder = fuzzqt::scratch() + QString("/app%1").arg(s_folder++);
    QDir().mkpath(sFolder + "/translations");
    for (const char* pcName : {"en-US.qm", "app-de-de.qm"})
        if (!QFile::copy(fuzzqt::scratch() + "/translations/" + pcName, sFolder + "/translations/" + pcName))
            abort();
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString sFile = sFolder + "/kvrBarSettings.ini";
    fuzzqt::writeFile(sFile, file);

    AppFolder::setPath(sFolder);
    QString sLanguage;
    QString sChecked;
    QString sTitle;
    SettingsFile::Outcome outcome;
    {
        QWidget parent;
        auto* pMenu = new LanguageMenu(&parent);
        outcome = pMenu->settingsFile().outcome();
        sLanguage = pMenu->currentLanguage();
        for (QAction* pAction : pMenu->actions())
            if (pAction->isChecked())
                sChecked += pAction->objectName();
        sTitle = QCoreApplication::translate("LanguageMenu", "DCT_MOT_LANGUAGE");
    }
    removeTranslators();
    AppFolder::setPath(QString());
    const QByteArray left = fuzzqt::readFile(sFile);
    const QByteArray setAside = fuzzqt::readFile(sFile + ".unread");
    QDir(sFolder).removeRecursively();

    const Keys before = fuzzsettings::keysJudged("kvr_bar_settings", file, outcome);

    const QString sSaved = before.count("Lang") ? before.at("Lang").toString() : QString();
    const QString sExpected = sSaved.isEmpty() ? QString("en-US") : sSaved;
    if (sLanguage != sExpected)
        fail("set another language than", sExpected);
    const bool bTranslated = sExpected == "en-US" || sExpected == "de-DE";
    if (sChecked != (bTranslated ? "LanguageMenu-" + sExpected : QString()))
        fail("checked another entry:", sChecked);
    if (sTitle != (sExpected == "de-DE" ? "Sprache" : "Language"))
        fail("installed another translation:", sTitle);

    if (fuzzsettings::leftAsItIs("kvr_bar_settings", file, outcome, left, setAside))
        return 0;
    const Keys after = keysOf(left);
    Keys expected = before;
    expected["Lang"] = sExpected;
    for (const auto& key : expected)
    {
        if (!after.count(key.first))
            fail("lost the key", key.first);
        const bool bSame = key.first == "Lang" ? after.at(key.first).toString() == key.second.toString()
                                               : after.at(key.first) == key.second;
        if (!bSame)
            fail("left another value at", key.first);
    }
    for (const auto& key : after)
        if (!expected.count(key.first))
            fail("left a key the file did not hold:", key.first);
    return 0;
}
