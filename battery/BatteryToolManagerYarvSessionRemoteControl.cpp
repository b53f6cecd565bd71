// The tool's request register "Mode": remote trigger, display buttons, wireless mode and
// remote-control mode; the tool's outputs, the NAND format and the reboot request.
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"

#include <chrono>
#include <list>
#include <thread>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{

constexpr const char* kNoAdapter = "itsBatteryToolAPIAdapter is NULL";
constexpr const char* kModeWriteError = "Error when writing ref Mode error = ";
constexpr const char* kStartBuildError = "Error while building RemoteControlStart frame";

OctetData octets(const RhpBinary& frame)
{
    return OctetData(frame.getData(), frame.getSize());
}

} // namespace

// Writes the leading bytes of a frame to "Mode"; 0 accepted, else 1 (logged).
#define SESSION_WRITE_MODE(frame, bytes)                                                                     \
    do                                                                                                       \
    {                                                                                                        \
        OctetData value_ = octets(frame);                                                                    \
        if (value_.getSize() < (bytes))                                                                      \
        {                                                                                                    \
            SESSION_LOG(Loggable::ERROR, kModeWriteError << static_cast<int>(LOCAL_WRITE_FAILURE));          \
            return 1;                                                                                        \
        }                                                                                                    \
        const uint8_t status_ = writeAlpReference("Mode", value_, false, 0, (bytes));                        \
        if (status_ != 0)                                                                                    \
        {                                                                                                    \
            SESSION_LOG(Loggable::ERROR, kModeWriteError << static_cast<int>(status_));                      \
            return 1;                                                                                        \
        }                                                                                                    \
    } while (0)

int BatteryToolManagerYarvSession::remoteControlPressTrigger()
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemoteControlStart(frame, false, PRESS_VALUE))
    {
        SESSION_LOG(Loggable::ERROR, kStartBuildError);
        return 1;
    }
    SESSION_WRITE_MODE(frame, 4u);
    return 0;
}

int BatteryToolManagerYarvSession::remoteControlPressTriggerFixture()
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemoteControlStartFixture(frame, false))
    {
        SESSION_LOG(Loggable::ERROR, kStartBuildError);
        return 1;
    }
    SESSION_WRITE_MODE(frame, 4u);
    return 0;
}

int BatteryToolManagerYarvSession::remoteControlUnpressTrigger()
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    const bool tighteningRunning = isTighteningRunning();
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemoteControlStart(frame, true, 0))
    {
        SESSION_LOG(Loggable::ERROR, kStartBuildError);
        return 1;
    }
    SESSION_WRITE_MODE(frame, 4u);
    if (!tighteningRunning)
    {
        return 0;
    }
    // The running tightening's result is awaited, but not for ever: the caller holds the
    // manager's lock meanwhile, and a tool that went or produces no result must not keep it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(iReleaseResultWaitMs);
    while (hasAResultBeenProduced() != 1)
    {
        if (bDisconnecting || std::chrono::steady_clock::now() >= end)
        {
            SESSION_LOG(Loggable::ERROR,
                        "no result of the running tightening "
                            << (bDisconnecting ? "before the disconnection"
                                               : "within " + std::to_string(iReleaseResultWaitMs) + " ms")
                            << ", the trigger is released");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(RELEASE_RESULT_STEP_MS));
    }
    return 0;
}

int BatteryToolManagerYarvSession::remoteControlUnpressTriggerFixture()
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    // Asked as the plain release does; the fixture release does not wait for a result.
    isTighteningRunning();
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemoteControlStartFixture(frame, true))
    {
        SESSION_LOG(Loggable::ERROR, kStartBuildError);
        return 1;
    }
    SESSION_WRITE_MODE(frame, 4u);
    return 0;
}

int BatteryToolManagerYarvSession::readDisplayButtonsStatus(bool& bit4, bool& bit5, bool& bit6, bool& bit3,
                                                            bool& bit2, bool& bit1, bool& bit0)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    RhpBinary frame;
    if (itsBatteryToolAPIAdapter->buildFrameDisplayButtonsStatus(frame) != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building DisplayButtonsStatus frame");
        return 1;
    }
    SESSION_WRITE_MODE(frame, 2u);
    OctetData answer;
    if (!readAlpReference("Mode", answer, 0, 4))
    {
        return 1;
    }
    // Decoded into copies: a refused answer leaves the caller's flags as they were.
    bool b[7] = {bit4, bit5, bit6, bit3, bit2, bit1, bit0};
    const int code = itsBatteryToolAPIAdapter->extractFrameDisplayButtonsStatus(
        RhpBinary(answer.getData(), answer.getSize()), b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
    if (code != 0)
    {
        addLog("Retrieved DisplayButtonsStatus decoding error");
        SESSION_LOG(Loggable::ERROR, "extractFrameDisplayButtonsStatus returned tReturn=" << code);
        return 1;
    }
    bit4 = b[0];
    bit5 = b[1];
    bit6 = b[2];
    bit3 = b[3];
    bit2 = b[4];
    bit1 = b[5];
    bit0 = b[6];
    return 0;
}

int BatteryToolManagerYarvSession::getWirelessMode(bool& standalone)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameWirelessMode(frame, false))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building WirelessMode frame");
        return 1;
    }
    SESSION_WRITE_MODE(frame, 2u);
    OctetData answer;
    if (!readAlpReference("Mode", answer, 0, 4))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference Mode returned false");
        return 1;
    }
    const int code = itsBatteryToolAPIAdapter->extractFrameWirelessMode(
        RhpBinary(answer.getData(), answer.getSize()), standalone);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameWirelessMode returned tReturn=" << code);
    }
    return code;
}

int BatteryToolManagerYarvSession::selectRemoteControlMode(int mode)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemoteControlModeSelect(frame, mode))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building RemoteControlModeSelect frame");
        return 1;
    }
    SESSION_WRITE_MODE(frame, 4u);
    return 0;
}

int BatteryToolManagerYarvSession::selectRemoteControlModeFixture(int mode)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemoteControlModeSelectFixture(frame, mode))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building RemoteControlModeSelectFixture frame");
        return 1;
    }
    SESSION_WRITE_MODE(frame, 4u);
    return 0;
}

int BatteryToolManagerYarvSession::setToolOutputsControl(int outputs)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    RhpBinary frame;
    const int code =
        outputs < 0
            ? 1
            : itsBatteryToolAPIAdapter->buildFrameToolOutputs(frame, static_cast<unsigned int>(outputs));
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building ToolOutputs frame, tReturn = " << code);
        return code;
    }
    return writeFrame(__func__, "ToolOutputs", frame, 0, "Error when writing ref ToolOutputs error = ");
}

#undef SESSION_WRITE_MODE

int BatteryToolManagerYarvSession::setFormatNAND(int value)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, kNoAdapter);
        return 1;
    }
    std::list<RhpBinary> frames;
    if (value < 0 || value > 0xFFFF ||
        !itsBatteryToolAPIAdapter->buildFrameFormatNand(frames, static_cast<uint16_t>(value)) ||
        frames.empty())
    {
        SESSION_LOG(Loggable::ERROR, "Error while building FormatNand frame");
        return 1;
    }
    for (const RhpBinary& frame : frames)
    {
        OctetData request = octets(frame);
        const uint8_t status = writeAlpReference("DeleteStoredData", request, false, 0, 0);
        if (status != 0)
        {
            SESSION_LOG(Loggable::ERROR,
                        "Error when writing ref DeleteStoredData error = " << static_cast<int>(status));
            return 1;
        }
    }
    return 0;
}

int BatteryToolManagerYarvSession::setToolReboot()
{
    // "Debug" keeps the host's byte order: the code goes as the word it is.
    const uint16_t code = REBOOT_CODE;
    OctetData value(reinterpret_cast<const uint8_t*>(&code), 2);
    const uint8_t status = writeAlpReference("Debug", value, false, 0, 2);
    if (status != 0)
    {
        SESSION_LOG(Loggable::WARNING, "reboot request answered with status " << static_cast<int>(status));
    }
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
