// The session's supervisor status and display-buttons reads.
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "RhpBinary.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

int BatteryToolManagerYarvSession::readSupervisorStatus(int& first, int& second)
{
    OctetData data;
    if (!readAlpReference("SupervisorStatus", data, 0, 0) || data.getSize() < 8)
    {
        SESSION_LOG(Loggable::ERROR, "Error when reading ref SupervisorStatus");
        return 1;
    }
    const uint8_t* b = data.getData();
    auto lowFirst = [b](int at)
    {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
               uint32_t(b[at + 3]) << 24;
    };
    first = static_cast<int>(lowFirst(0));
    second = static_cast<int>(lowFirst(4) & 0x1FFF);
    return 0;
}

int BatteryToolManagerYarvSession::readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3,
                                                            bool& bit2, bool& bit1, bool& bit0)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    RhpBinary frame;
    if (itsBatteryToolAPIAdapter->buildFrameDisplayButtonsStatus(frame) != 0 || frame.getSize() < 2)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building DisplayButtonsStatus frame");
        return 1;
    }
    OctetData request(frame.getData(), 2);
    const uint8_t written = writeAlpReference("Mode", request, false, 0, 2);
    if (written != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error when writing ref Mode error = " << static_cast<int>(written));
        return 1;
    }
    OctetData answer;
    if (!readAlpReference("Mode", answer, 0, 4))
    {
        return 1;
    }
    bool flags[7] = {bit4, bit5, bit6, bit3, bit2, bit1, bit0};
    const int code = itsBatteryToolAPIAdapter->extractFrameDisplayButtonsStatus(
        RhpBinary(answer.getData(), answer.getSize()), flags[0], flags[1], flags[2], flags[3], flags[4],
        flags[5], flags[6]);
    if (code != 0)
    {
        addLog("Retrieved DisplayButtonsStatus decoding error");
        SESSION_LOG(Loggable::ERROR, "extractFrameDisplayButtonsStatus returned tReturn=" << code);
        return 1;
    }
    bit4 = flags[0];
    bit5 = flags[1];
    bit6 = flags[2];
    bit3 = flags[3];
    bit2 = flags[4];
    bit1 = flags[5];
    bit0 = flags[6];
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
