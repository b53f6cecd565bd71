// The station's two settings files as their readers take them: "ToolZQAProg.ini", the Wi-Fi
// control's serial waits, and "ToolZQAProg_debug.ini", the upgrade run's step switches and
// delays. The input's first byte chooses: bit 0 the debug file (else the control's), bit 1
// a production run, bit 2 a spare-part run, bit 3 no file at all; the rest is the file. Each
// value read is judged against the file's keys as the settings library reads them from a
// copy (none for a file set aside): a number is a decimal one within an int, blanks around
// it (else 0; the answer bound keeps its default), a switch is true unless empty, "0" or
// "false", a missing key gives its default. The file is left as it was, or set aside whole.
#include "AppFolder.h"
#include "CZQAProgToolWirelessControl.h"
#include "QtHarness.h"
#include "SettingsHarness.h"
#include "ZQAProgToolUpgradeStateMachine.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
const char* const kTarget = "station_settings";

// The text of a value as a lookup gives it: a list of one text is that text.
QString textOf(const QVariant& value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().size() == 1 ? value.toStringList().first() : QString();
    return value.type() == QVariant::String ? value.toString() : QString();
}

// A decimal number within an int, blanks around it.
bool numberOf(const QString& text, int& n)
{
    const QString s = text.trimmed();
    const bool bMinus = s.startsWith('-') || s.startsWith('+');
    qint64 v = 0;
    if (s.size() == (bMinus ? 1 : 0))
        return false;
    for (int k = bMinus ? 1 : 0; k < s.size(); ++k)
    {
        if (s.at(k) < '0' || s.at(k) > '9')
            return false;
        v = v * 10 + (s.at(k).unicode() - '0');
        if (v > qint64(INT32_MAX) + 1)
            return false;
    }
    v = s.startsWith('-') ? -v : v;
    if (v > INT32_MAX)
        return false;
    n = int(v);
    return true;
}

struct Judge
{
    const fuzzsettings::Keys& keys;
    const QString sGroup;

    bool has(const char* pcKey) const { return keys.count(sGroup + pcKey) != 0; }
    QString text(const char* pcKey) const { return textOf(keys.at(sGroup + pcKey)); }
    void number(const char* pcKey, int iRead, int iDefault) const
    {
        int n = 0;
        const int iExpected = !has(pcKey) ? iDefault : numberOf(text(pcKey), n) ? n : 0;
        if (iRead != iExpected)
            fail(pcKey, QString::number(iRead), QString::number(iExpected));
    }
    void flag(const char* pcKey, bool bRead, bool bDefault) const
    {
        bool bExpected = bDefault;
        if (has(pcKey))
        {
            const QVariant& value = keys.at(sGroup + pcKey);
            const QString s = value.toString();
            bExpected = value.type() == QVariant::String && !s.isEmpty() && s != "0" &&
                        s.compare("false", Qt::CaseInsensitive) != 0;
        }
        if (bRead != bExpected)
            fail(pcKey, bRead ? "true" : "false", bExpected ? "true" : "false");
    }
    void fail(const char* pcKey, const QString& read, const QString& expected) const
    {
        std::fprintf(stderr, "%s: %s%s read as %s, the file gives %s\n", kTarget, qPrintable(sGroup), pcKey,
                     qPrintable(read), qPrintable(expected));
        abort();
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch(kTarget, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool bDebugFile = data[0] & 1;
    const bool bProduction = data[0] & 2;
    const bool bSparePart = data[0] & 4;
    const bool bNoFile = data[0] & 8;
    const QByteArray file(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
    static int s_folder = 0;
    const QString sFolder = fuzzqt::scratch() + QString("/app%1").arg(s_folder++);
    QDir().mkpath(sFolder);
    const QString sFile =
        sFolder + "/" + (bDebugFile ? ZQAProgToolUpgradeStateMachine::DEBUG_FILE_NAME : "ToolZQAProg.ini");
    if (!bNoFile)
        fuzzqt::writeFile(sFile, file);
    AppFolder::setPath(sFolder);
    CZQAProgToolWirelessControl::ComSettings com{};
    QString sEscape;
    ZQAProgToolUpgradeStateMachine::DebugSettings debug{};
    if (bDebugFile)
        debug = ZQAProgToolUpgradeStateMachine(nullptr, bProduction, bSparePart, false, "p.zip", QString(),
                                               nullptr, 4, false)
                    .debugSettings();
    else
    {
        const CZQAProgToolWirelessControl control(nullptr, nullptr, nullptr);
        com = control.comSettings();
        sEscape = control.escapeSequence();
    }
    AppFolder::setPath(QString());
    const bool bAside = QFile::exists(sFile + ".unread");
    const QByteArray left = fuzzqt::readFile(sFile);
    const QByteArray setAside = fuzzqt::readFile(sFile + ".unread");
    QDir(sFolder).removeRecursively();

    fuzzsettings::Keys keys;
    if (!bNoFile)
    {
        bool bWhole = false;
        fuzzsettings::keysOf(file, &bWhole);
        const SettingsFile::Outcome outcome = bAside   ? SettingsFile::Outcome::SetAside
                                              : bWhole ? SettingsFile::Outcome::Used
                                                       : SettingsFile::Outcome::ReadLeft;
        keys = fuzzsettings::keysJudged(kTarget, file, outcome);
        if (!bAside && left != file)
            fuzzsettings::failIn(kTarget, "changed the file it reads", "");
        fuzzsettings::leftAsItIs(kTarget, file, outcome, left, setAside);
    }
    if (bDebugFile)
    {
        const Judge j{keys, "upgrade_debug/"};
        j.flag("step_main_bank0", debug.bStepMainBank0, true);
        j.flag("step_main_bank1", debug.bStepMainBank1, true);
        j.flag("step_display_bank0", debug.bStepDisplayBank0, true);
        j.flag("step_display_bank1", debug.bStepDisplayBank1, true);
        j.flag("step_erase_eeprom", debug.bStepEraseEeprom, bProduction);
        j.flag("step_format_nand", debug.bStepFormatNand, true);
        j.flag("step_write_tool_params", debug.bStepWriteToolParams, bProduction);
        j.flag("step_update_checksum", debug.bStepUpdateChecksum, true);
        // Without the file a spare part waits longer for its return and its reboot.
        const int iLong = bNoFile && bSparePart ? 35000 : 15000;
        j.number("delay_eeprom", debug.iDelayEeprom, 3000);
        j.number("delay_return_appli", debug.iDelayReturnAppli, iLong);
        j.number("delay_tool_reboot", debug.iDelayToolReboot, iLong);
        j.number("delay_restart_knest", debug.iDelayRestartKNest, 5000);
        j.number("delay_write_tool_params", debug.iDelayWriteToolParams, 5000);
        return 0;
    }
    const Judge j{keys, "serial_com/"};
    j.number("SerialComTimeOut", com.iSerialComTimeOut, 10);
    j.number("ATCmdMaxRetries", com.iATCmdMaxRetries, 3);
    j.number("ATCmdReadTimeOut", com.iATCmdReadTimeOut, 100);
    j.number("ATCmdWriteReplay", com.iATCmdWriteReplay, 100);
    j.number("ATCmdEscapeTime", com.iATCmdEscapeTime, 2000);
    j.number("YarvCmdReadTimeOut", com.iYarvCmdReadTimeOut, 100);
    j.number("YarvCmdMaxRetries", com.iYarvCmdMaxRetries, 3);
    j.number("YarvCmdBootTime", com.iYarvCmdBootTime, 2000);
    j.flag("debug", com.bDebug, true);
    // The answer bound keeps its default unless the file gives a time in ms.
    int iBound = 0;
    const bool bBound =
        j.has("ATCmdAnswerTimeOut") && numberOf(j.text("ATCmdAnswerTimeOut"), iBound) && iBound >= 0;
    if (com.iATCmdAnswerTimeOut != (bBound ? iBound : 2000))
        j.fail("ATCmdAnswerTimeOut", QString::number(com.iATCmdAnswerTimeOut),
               QString::number(bBound ? iBound : 2000));
    const QString sChar = j.has("ATCmdEscapeChar") ? keys.at("serial_com/ATCmdEscapeChar").toString() : "/";
    if (sEscape != sChar + sChar + sChar)
        j.fail("ATCmdEscapeChar", sEscape, sChar + sChar + sChar);
    return 0;
}
