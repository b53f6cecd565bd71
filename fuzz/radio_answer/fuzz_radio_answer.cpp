// The answers of a radio module as a Wi-Fi job hands them to the command set. The first
// byte chooses the module (bit 0: ODIN or connectBlue) and the tool kind (bits 1-2); then
// come exchanges of a command byte (bit 7: a write command, else a read command), a
// length byte and that many answer bytes. Each answer is judged twice, as the job does,
// first half received, then whole. A verdict is good, error or incomplete; judging the
// same read answer again gives the same verdict and leaves the record as it was.
#include "QtHarness.h"
#include "WifiHarness.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
bool isVerdict(Enum_Parse verdict)
{
    return verdict == PARSE_OK || verdict == PARSE_ERROR || verdict == PARSE_INCOMPLETE;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzqt::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzwifi::setToolKind(data[0]);
    const std::unique_ptr<BoardWifi> board = fuzzwifi::makeBoard(data[0]);

    size_t at = 1;
    while (at + 2 <= size)
    {
        const uint8_t command = data[at];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        const QByteArray answer(reinterpret_cast<const char*>(data) + at + 2, int(length));
        at += 2 + length;
        const QByteArray half = answer.left(answer.size() / 2);
        if ((command & 0x80) != 0)
        {
            const auto write = WifiCommandWrite((command & 0x7F) % (UNKNOWN_COMMAND_WRITE + 1));
            if (!isVerdict(board->parse(write, half)) || !isVerdict(board->parse(write, answer)))
                abort();
        }
        else
        {
            const auto read = WifiCommandRead((command & 0x7F) % (RSSI_THRESHOLD_READ + 1));
            if (!isVerdict(board->parse(read, half)))
                abort();
            const Enum_Parse verdict = board->parse(read, answer);
            const Wifi_config_data record = *board->getWifiConfigData();
            if (!isVerdict(verdict) || board->parse(read, answer) != verdict ||
                *board->getWifiConfigData() != record)
                abort();
        }
    }
    return 0;
}
