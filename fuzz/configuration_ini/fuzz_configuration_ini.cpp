// The application's settings file "Configuration.ini" as the program loads it at start:
// the input is the file beside the program, the settings object is made over it, and its
// values and the file it leaves are judged against the file's keys as the settings
// library reads them from a copy. A number key holds its number (a whole decimal, spaces
// around it allowed) or its default; a switch is on for a number other than 0 or the word
// true (any case); a stored unit counts when it suits its quantity; the texts and byte
// arrays are the file's or their defaults; a text the library makes a list of holds its
// elements in their order. The file left holds every key it held, with its value, but for
// the keys the load writes: the formats and the software information written back, a
// text read from a list written back as the text, the version and the language set, and
// each port and tool key that was absent with the value now held. No other key appears.
// A file the library finds malformed, or that lists a key its lookup does not find under
// that name, is left byte for byte. A file the load sets aside (which only a file with an
// "@" or a backslash can be) is there whole under its new name, and is read as the lines
// it keeps at the old name. What the load reads holds no value the library makes through
// QDataStream (the library is given it only then: a miss shows as a crash or as such a
// value).
#include "AppFolder.h"
#include "QtHarness.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "SettingsHarness.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace
{
using fuzzsettings::freshPath;
using fuzzsettings::Keys;
using fuzzsettings::keysOf;

// The keys of the file once the settings library has set each of `written` that differs
// from the file's own value: what a load that writes those keys leaves.
Keys fileWith(const QByteArray& file, const Keys& before, const Keys& written)
{
    const QString sPath = freshPath();
    fuzzqt::writeFile(sPath, file);
    {
        QSettings settings(sPath, QSettings::IniFormat);
        for (const auto& key : written)
            if (!before.count(key.first) || before.at(key.first) != key.second)
                settings.setValue(key.first, key.second);
    }
    const QByteArray left = fuzzqt::readFile(sPath);
    QFile::remove(sPath);
    return keysOf(left);
}

// A whole decimal number of an int, spaces around it allowed.
bool numberOf(const QString& text, int& out)
{
    const QString s = text.trimmed();
    int i = (s.startsWith('+') || s.startsWith('-')) ? 1 : 0;
    if (i == s.size())
        return false;
    qint64 value = 0;
    for (; i < s.size(); ++i)
    {
        if (s.at(i) < '0' || s.at(i) > '9')
            return false;
        value = value * 10 + (s.at(i).unicode() - '0');
        if (value > qint64(1) << 32)
            return false;
    }
    value = s.startsWith('-') ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = int(value);
    return true;
}

QString textOf(const Keys& keys, const QString& key, const QString& sDefault)
{
    const auto found = keys.find(key);
    return found == keys.end() ? sDefault : found->second.toString();
}

int intOf(const Keys& keys, const QString& key, int iDefault)
{
    int value = 0;
    return numberOf(textOf(keys, key, QString::number(iDefault)), value) ? value : iDefault;
}

bool switchOf(const Keys& keys, const QString& key)
{
    const QString text = textOf(keys, key, "false").trimmed();
    int value = 0;
    if (numberOf(text, value))
        return value != 0;
    return text.compare("true", Qt::CaseInsensitive) == 0;
}

// QVariant's own truth of a text: all but empty, "0" and "false".
bool flagOf(const Keys& keys, const QString& key)
{
    const auto found = keys.find(key);
    if (found == keys.end() || !found->second.canConvert<bool>())
        return false;
    return found->second.toBool();
}

// The unit each quantity starts in, and those it may be stored in.
struct Unit
{
    const char* key;
    int type;
    int base;
    int lowest;
    int highest;
    int other;
};
const Unit kUnits[] = {
    {"UNIT_TIME", UNIT_TYPE_TIME, UNIT_SEC, UNIT_SEC, UNIT_SEC, UNIT_SEC},
    {"UNIT_ANGLE", UNIT_TYPE_ANGLE, UNIT_DEG, UNIT_DEG, UNIT_DEG, UNIT_DEG},
    {"UNIT_TORQUE", UNIT_TYPE_TORQUE, UNIT_N_M, UNIT_N_M, UNIT_N_CM, UNIT_N_M},
    {"UNIT_CURRENT", UNIT_TYPE_CURRENT, UNIT_A, UNIT_A, UNIT_A, UNIT_A},
    {"UNIT_SPEED", UNIT_TYPE_SPEED, UNIT_RPM, UNIT_RPM, UNIT_RPM, UNIT_PERCENT},
};

void fail(const char* what, const QString& key)
{
    std::fprintf(stderr, "configuration_ini: %s %s\n", what, qPrintable(key));
    abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("configuration_ini", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A folder of its own for each file: the settings library keeps what it read of a path.
    static int s_folder = 0;
    const QString sFolder = fuzzqt::scratch() + QString("/app%1").arg(s_folder++);
    QDir().mkpath(sFolder);
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<int>(size));
    fuzzqt::writeFile(sFolder + "/Configuration.ini", file);

    AppFolder::setPath(sFolder);
    Settings* pSettings = Settings::Instance();
    const SettingsFile::Outcome outcome = pSettings->file().outcome();
    const bool bNotRead =
        outcome == SettingsFile::Outcome::SetAside || outcome == SettingsFile::Outcome::NotReadLeft;
    // The library is given the file only once the load has taken it for readable.
    const Keys before = fuzzsettings::keysJudged("configuration_ini", file, outcome);
    const struct
    {
        const char* key;
        int iDefault;
        int iHeld;
    } numbers[] = {
        {"Tool/Time_Between_Two_Tightenings", 300, pSettings->getRehitPreventionValue()},
        {"Tool/Acceleration_Time", 100, pSettings->getAccelerationRampUp()},
        {"Port_Settings/Baud_rate", 57600, pSettings->getBaudRate()},
        {"Port_Settings/Start_bit", 1, pSettings->getStartBit()},
        {"Port_Settings/Stop_bit", 1, pSettings->getStopBit()},
        {"Port_Settings/Bit_len", 8, pSettings->getBitLen()},
    };
    for (const auto& n : numbers)
        if (n.iHeld != intOf(before, n.key, n.iDefault))
            fail("holds another number at", n.key);
    const struct
    {
        const char* key;
        bool bHeld;
    } switches[] = {
        {"Port_Settings/Parity", pSettings->getParity()},
        {"Port_Settings/Handshake", pSettings->getHandShake()},
        {"Transfer/File_exports", pSettings->getFileExports()},
    };
    for (const auto& s : switches)
        if (s.bHeld != switchOf(before, s.key))
            fail("holds another switch at", s.key);
    for (const Unit& u : kUnits)
    {
        int unit = u.base;
        int stored = 0;
        if (before.count(u.key) && numberOf(before.at(u.key).toString(), stored) &&
            ((stored >= u.lowest && stored <= u.highest) || stored == u.other))
            unit = stored;
        if (pSettings->getUnit(u.type) != unit)
            fail("holds another unit at", u.key);
    }
    const QString sInfo = "O-Vik Config, made by the O-Vik Config development team";
    const struct
    {
        const char* key;
        QString sDefault;
        QString sHeld;
    } texts[] = {
        {"dateFormat", "dd/MM/yyyy", pSettings->getDateFormat()},
        {"timeFormat", "HH:mm:ss", pSettings->getTimeFormat()},
        {"softInfo", sInfo, pSettings->getSoftInfo()},
        {"LastLoaded", "", pSettings->getLastLoaded()},
        {"LastBackup", "", pSettings->getLastBackup()},
        {"Tool/Deceleration_Time_File", "Unscrew Strategy Decelerations.csv",
         pSettings->getDecelerationTimeFile()},
    };
    Keys written;
    for (const auto& t : texts)
    {
        const auto found = before.find(t.key);
        if (found == before.end() || found->second.userType() != QMetaType::QStringList)
        {
            if (t.sHeld != textOf(before, t.key, t.sDefault))
                fail("holds another text at", t.key);
            continue;
        }
        int iAt = 0;
        for (const QString& sPart : found->second.toStringList())
        {
            iAt = t.sHeld.indexOf(sPart, iAt);
            if (iAt < 0)
                fail("holds a text without the elements of the list at", t.key);
            iAt += sPart.size();
        }
        written[t.key] = t.sHeld;
    }
    if (pSettings->getSoftVersion() != "1.3.2.0" || pSettings->getLanguage() != "en-US")
        fail("holds another version or language", "");
    if (pSettings->getLogDisplayEnable() != flagOf(before, "softLogDisplay"))
        fail("holds another flag at", "softLogDisplay");
    const auto bytesOf = [&before](const char* key)
    { return before.count(key) ? before.at(key).toByteArray() : QByteArray(); };
    if (pSettings->getGeometry() != bytesOf("SoftGeometry") || pSettings->getState() != bytesOf("SoftState"))
        fail("holds other bytes at", "SoftGeometry or SoftState");

    // The file left: the keys the load writes hold what it holds, every other key what it held.
    written["dateFormat"] = pSettings->getDateFormat();
    written["timeFormat"] = pSettings->getTimeFormat();
    written["softInfo"] = pSettings->getSoftInfo();
    written["softVers"] = "1.3.2.0";
    written["softLanguage"] = "en-US";
    for (const auto& n : numbers)
        if (!before.count(n.key) || !before.at(n.key).isValid())
            written[n.key] = QString::number(n.iHeld);
    for (const char* key : {"Port_Settings/Parity", "Port_Settings/Handshake"})
        if (!before.count(key) || !before.at(key).isValid())
            written[key] = "false";
    if (!before.count("Tool/Deceleration_Time_File") || !before.at("Tool/Deceleration_Time_File").isValid())
        written["Tool/Deceleration_Time_File"] = pSettings->getDecelerationTimeFile();
    Settings::deleteInstance();
    AppFolder::setPath(QString());
    const QByteArray left = fuzzqt::readFile(sFolder + "/Configuration.ini");
    const QByteArray setAside = fuzzqt::readFile(sFolder + "/Configuration.ini.unread");
    QDir(sFolder).removeRecursively();
    if (fuzzsettings::leftAsItIs("configuration_ini", file, outcome, left, setAside))
        return 0;
    const Keys after = keysOf(left);
    for (const auto& key : written)
        if (!after.count(key.first) || after.at(key.first).toString() != key.second.toString())
            fail("left another value at", key.first);
    // A file set aside is read as the lines it keeps, or as a new file.
    const Keys expected = fileWith(
        bNotRead ? (before.empty() ? QByteArray() : fuzzsettings::keptLines(file)) : file, before, written);
    for (const auto& key : expected)
        if (!after.count(key.first) || after.at(key.first) != key.second)
            fail("left another value or none at",
                 key.first + ": " + key.second.toString() + " expected, " +
                     (after.count(key.first) ? after.at(key.first).toString() : QString("none")) + " left");
    for (const auto& key : after)
        if (!expected.count(key.first))
            fail("left a key the file did not hold:", key.first);
    return 0;
}
