// A Wi-Fi parameter file as the import and the write-from-file job read it: the first
// byte chooses the module (bit 0: ODIN or connectBlue), the tool kind (bits 1-2) and the
// server-port flag (bit 3); the rest is the file. Reading any bytes ends with a record or
// a rejection. The same file reads the same on a fresh command set, the export of what it
// gave is a file the line selection keeps whole, and the text fields come back from it.
#include "QtHarness.h"
#include "WifiHarness.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
std::unique_ptr<BoardWifi> makeBoard(uint8_t setup)
{
    std::unique_ptr<BoardWifi> board = fuzzwifi::makeBoard(setup);
    board->setServerPort((setup & 8) != 0);
    return board;
}

// The import of the Wi-Fi page: line selection, then the record from the kept lines.
bool importText(uint8_t setup, const QByteArray& content, Wifi_config_data& record)
{
    const std::unique_ptr<BoardWifi> board = makeBoard(setup);
    QStringList kept;
    QStringList rejections;
    const bool bSelected = board->selectFileLines(content, kept, rejections);
    if (bSelected != rejections.isEmpty())
        abort();
    if (!bSelected)
        return false;
    record = Wifi_config_data();
    board->getDataToImport(kept, record);
    record.sPassPhrase.clear();
    return true;
}

// A text field comes back from the file unless the reading strips it on purpose: runs of
// white space and the command's own text.
bool travels(const QString& value, const QString& commandText)
{
    return value == value.simplified() && !value.contains(commandText);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzwifi::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    fuzzwifi::setToolKind(setup);
    const QByteArray content(reinterpret_cast<const char*>(data) + 1, int(size - 1));

    Wifi_config_data first;
    if (!importText(setup, content, first))
        return 0;
    Wifi_config_data again;
    if (!importText(setup, content, again) || again != first)
        abort();

    if (!BoardWifi::findControlCharacterField(first).isEmpty())
        return 0;
    const std::unique_ptr<BoardWifi> board = makeBoard(setup);
    const QByteArray exported = board->getDataToExport(first).toUtf8();
    Wifi_config_data back;
    if (!importText(setup, exported, back))
        abort();

    const bool bOdin = fuzzwifi::isOdin(setup);
    const struct
    {
        const QString& before;
        const QString& after;
        const char* odinText;
        const char* blueText;
        bool bExported;
    } fields[] = {{first.sSsid, back.sSsid, "+UWSC=0,2,", "*AGSSID=", true},
                  {first.sUserName, back.sUserName, "+UWSC=0,10,", "*AGUN=", !first.sUserName.isEmpty()},
                  {first.sDomainName, back.sDomainName, "+UWSC=0,11,", "*AGDN=", !first.sDomainName.isEmpty()},
                  {first.sHostname, back.sHostname, "+UNHN=", "*ANHN=", true}};
    for (const auto& field : fields)
    {
        const QString sText = QString::fromLatin1(bOdin ? field.odinText : field.blueText);
        if (field.bExported && travels(field.before, sText) && field.before != field.after)
            abort();
    }
    return 0;
}
