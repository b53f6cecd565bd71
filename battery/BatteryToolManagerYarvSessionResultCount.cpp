// The result counters that the result polling uses.
#include "BaseClassesPkg.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "RhpBinary.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

int BatteryToolManagerYarvSession::readResultCount(unsigned int& uiNbResult, unsigned int& uiNbCurveOk,
                                                   unsigned int& uiNbCurveNOK, bool& bCurveByType,
                                                   unsigned int& uiNbTotalResult)
{
    if (itsBatteryToolAPIAdapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    OctetData data;
    if (!readAlpReference("ResultCount", data, 0, 0))
    {
        SESSION_LOG(Loggable::ERROR, "readAlpReference returned false");
        return 1;
    }
    RhpBinary buffer;
    buffer.append(data.getData(), data.getSize());
    const int code = itsBatteryToolAPIAdapter->extractFrameResultCount(uiNbResult, uiNbCurveOk, uiNbCurveNOK,
                                                                       bCurveByType, uiNbTotalResult, buffer);
    if (code != 0)
    {
        SESSION_LOG(Loggable::ERROR, "extractFrameResultCount Error=" << code);
    }
    return code;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
