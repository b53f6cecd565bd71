// The battery-tool session's selection, send and set operations: each builds a frame
// through the tool's adapter and writes it into one named reference.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"

#include "AssemblyProcess.h"
#include "BatteryToolAPIAdapter.h"
#include "RemovableAccessoryForBT.h"
#include "RhpBinary.h"
#include "SelectionRecordsBT.h"
#include "UniqueIdentifier.h"
#include "UsrInfoBT.h"

#include <algorithm>
#include <list>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
// The frame's bytes; with a size, exactly that many (a shorter frame padded with zeros).
OctetData valueOf(const RhpBinary& frame, uint32_t size = 0)
{
    const uint32_t length = size != 0 ? size : frame.getSize();
    std::vector<uint8_t> bytes(length, 0);
    std::copy_n(frame.getData(), std::min(length, frame.getSize()), bytes.begin());
    return OctetData(bytes.data(), static_cast<uint32_t>(bytes.size()));
}
} // namespace

bool BatteryToolManagerYarvSession::hasAdapter(const char* function)
{
    if (itsBatteryToolAPIAdapter != nullptr)
        return true;
    KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function, "itsBatteryToolAPIAdapter is NULL");
    return false;
}

int BatteryToolManagerYarvSession::writeFrame(const char* function, const char* reference,
                                              const RhpBinary& frame, uint32_t size, const char* failure,
                                              bool withStatus)
{
    OctetData value = valueOf(frame, size);
    const uint8_t status = writeAlpReference(reference, value, false, 0, size);
    if (status == 0)
        return 0;
    if (withStatus)
        KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function, failure << static_cast<int>(status));
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function, failure);
    return 1;
}

void BatteryToolManagerYarvSession::closeAccess(const char* function)
{
    const uint8_t status = sendAccessStoredData(0, 0);
    if (status != 0)
        KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function,
                    "sendAccessStoredData returned status=" << static_cast<int>(status));
}

bool BatteryToolManagerYarvSession::openAccess(const char* function, uint16_t kind, uint16_t index)
{
    const uint8_t status = sendAccessStoredData(kind, index);
    if (status == 0)
        return true;
    KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function,
                "sendAccessStoredData returned status=" << static_cast<int>(status));
    return false;
}

int BatteryToolManagerYarvSession::selectAP(APSelectBT& selection)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameAPSelect(frame, &selection))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building APSelect frame");
        return 1;
    }
    return writeFrame(__func__, "APSelect", frame, 0, "Error when writing ref APSelect error = ");
}

int BatteryToolManagerYarvSession::selectPSet(PSetSelectBT& selection)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFramePSetSelect(frame, &selection))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building PSetSelect frame");
        return 1;
    }
    return writeFrame(__func__, "PSetSelect", frame, 0, "Error when writing ref PSetSelect error = ");
}

int BatteryToolManagerYarvSession::selectScreenTestImage(int image)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    const int status = itsBatteryToolAPIAdapter->buildFrameScreenTestSelect(frame, image);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building ScreenTestSelect frame, tReturn = " << status);
        return status;
    }
    return writeFrame(__func__, "Mode", frame, 4, "Error when writing ref Mode error = ");
}

int BatteryToolManagerYarvSession::sendCustomizedProtocol(int number, UniqueIdentifier& guid,
                                                          const RhpBinary& data)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    const int status = itsBatteryToolAPIAdapter->buildFrameCustomizedProtocolInfo(frame, guid, number, data);
    if (status != 0)
        return status;
    addLog("Send customized protocol info");
    return writeFrame(__func__, "CustomProtocol", frame, 0, "Error when writing ref CustomProtocol", false);
}

int BatteryToolManagerYarvSession::sendRemovableAcccessoryParameters(RemovableAccessoryForBT& accessory)
{
    if (!hasAdapter(__func__))
        return 1;
    // The tool keeps the access open for the parameters that follow: it is not closed.
    if (!openAccess(__func__, 70, static_cast<uint16_t>(accessory.getUiID())))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameRemovableAccessoryParameter(frame, &accessory))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building RemovableAccessoryParameter frame");
        return 1;
    }
    return writeFrame(__func__, "RAParameters", frame, 0, "Error when writing ref RAParameters error = ");
}

int BatteryToolManagerYarvSession::sendUsrInfo(UsrInfoBT& info)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameUsrInfo(frame, &info))
    {
        SESSION_LOG(Loggable::ERROR, "Error while building UsrInfo frame");
        return 1;
    }
    addLog("Send user info, id=" + std::to_string(info.getTId()) +
           ", status=" + std::to_string(info.getTStatus()) + ", source=" + std::to_string(info.getTSource()));
    return writeFrame(__func__, "UsrInfo", frame, 0, "Error when writing ref UsrInfo error = ");
}

int BatteryToolManagerYarvSession::setAP(AssemblyProcess& process)
{
    ScopedTimeMeasure measure(*this, TM_SET_AP);
    if (!hasAdapter(__func__))
        return 1;
    int result = 1;
    if (openAccess(__func__, 65, static_cast<uint16_t>(process.getUiId())))
    {
        RhpBinary frame;
        if (!itsBatteryToolAPIAdapter->buildFrameAP(frame, &process))
        {
            SESSION_LOG(Loggable::ERROR, "Error while building AP frame");
        }
        else
        {
            addLog("Send AP, ID=" + std::to_string(process.getUiId()));
            result = writeFrame(__func__, "AP", frame, 0, "Error when writing ref AP error = ");
        }
    }
    closeAccess(__func__);
    return result;
}

int BatteryToolManagerYarvSession::setAPListGUID(UniqueIdentifier& guid)
{
    if (!hasAdapter(__func__))
        return 1;
    if (!itsBatteryToolAPIAdapter->isFunctionHandled(0))
        return 12;
    int result = 1;
    if (openAccess(__func__, 77, 0))
    {
        RhpBinary frame;
        const int status = itsBatteryToolAPIAdapter->buildFrameDataMarker(frame, &guid);
        if (status != 0)
        {
            SESSION_LOG(Loggable::ERROR, "Error while building frame");
            result = status;
        }
        else
        {
            addLog("Send list GUID=" + guid.getHexString());
            result = writeFrame(__func__, "AccessStoredData", frame, 16, "Error when writing ref error=");
        }
    }
    closeAccess(__func__);
    return result;
}

int BatteryToolManagerYarvSession::setAPinRAM(AssemblyProcess& process)
{
    ScopedTimeMeasure measure(*this, TM_SET_AP);
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    const int status = itsBatteryToolAPIAdapter->buildFrameAPInRAM(frame, &process);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building APinRAM frame");
        return status;
    }
    addLog("Send AP in RAM, ID=" + std::to_string(process.getUiId()));
    return writeFrame(__func__, "APInRAM", frame, 0, "Error when writing ref AP in RAM error = ");
}

int BatteryToolManagerYarvSession::setBatchAction(const int& action, int value)
{
    if (!hasAdapter(__func__))
        return 1;
    RhpBinary frame;
    const int status = itsBatteryToolAPIAdapter->buildFrameBatchAction(frame, action, value);
    if (status != 0)
    {
        SESSION_LOG(Loggable::ERROR, "Error while building batchAction frame, tReturn = " << status);
        return 1;
    }
    // The tool takes both words least significant byte first: the frame's own bytes.
    const uint8_t bytes[4] = {static_cast<uint8_t>(action & 0xFF), static_cast<uint8_t>((action >> 8) & 0xFF),
                              static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)};
    OctetData data(bytes, 4);
    const uint8_t written = writeAlpReference("BatchAction", data, false, 0, 0);
    if (written == 0)
        return 0;
    SESSION_LOG(Loggable::ERROR, "Error when writing ref BatchAction error = " << static_cast<int>(written));
    return 1;
}

int BatteryToolManagerYarvSession::setClearTighteningCounter(int value)
{
    const uint8_t status = sendCommand(0x0100, static_cast<uint16_t>(value));
    if (status == 0)
        return 0;
    SESSION_LOG(Loggable::ERROR, "sendCommand returned status=" << static_cast<int>(status));
    return 1;
}

int BatteryToolManagerYarvSession::writeCurveAck(const char* function, UniqueIdentifier& curve)
{
    RhpBinary frame;
    if (!itsBatteryToolAPIAdapter->buildFrameAckGUID(frame, &curve))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function, "Error while building Curve ack frame");
        return 1;
    }
    addLog("Send Curve ack, GUID=" + curve.getHexString());
    return writeFrame(function, "Curve", frame, 0, "Error when writing ref Curve ack error = ");
}

int BatteryToolManagerYarvSession::setCurveAck(UniqueIdentifier& curve)
{
    ScopedTimeMeasure measure(*this, TM_SET_CURVE_ACK);
    if (!hasAdapter(__func__))
        return 1;
    return writeCurveAck(__func__, curve);
}

int BatteryToolManagerYarvSession::setLastCurveAck(UniqueIdentifier& curve, bool flag)
{
    int result = 1;
    if (openAccess(__func__, flag ? 67 : 66, 0))
    {
        if (hasAdapter(__func__))
            result = writeCurveAck(__func__, curve);
    }
    closeAccess(__func__);
    return result;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
