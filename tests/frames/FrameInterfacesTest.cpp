#include "BTFrameADCDriver3.h"
#include "BTFrameAPList.h"
#include "BTFrameAPSelect.h"
#include "BTFrameAckCurve.h"
#include "BTFrameAckGUID.h"
#include "BTFrameAckResult.h"
#include "BTFrameAssemblyProcess.h"
#include "BTFrameAssemblyProcessInRAM.h"
#include "BTFrameBatchAction.h"
#include "BTFrameBatteryInfo.h"
#include "BTFrameCommModule.h"
#include "BTFrameCurve.h"
#include "BTFrameCustomizedProtocolInfo.h"
#include "BTFrameDataMarker.h"
#include "BTFrameDisplayButtonsStatus.h"
#include "BTFrameFormatNand.h"
#include "BTFrameGetGyroCalibStatus.h"
#include "BTFrameGetTuningStatus.h"
#include "BTFrameIdentifier.h"
#include "BTFrameLiveResult.h"
#include "BTFrameLocalProgram.h"
#include "BTFrameMotorParameters.h"
#include "BTFramePSet.h"
#include "BTFramePSetList.h"
#include "BTFramePSetSelect.h"
#include "BTFrameRemoteControlModeSelect.h"
#include "BTFrameRemoteControlModeSelectFixture.h"
#include "BTFrameRemoteControlPsetLoad.h"
#include "BTFrameRemoteControlStart.h"
#include "BTFrameRemoteControlStartFixture.h"
#include "BTFrameRemovableAccessoryParameter.h"
#include "BTFrameResult.h"
#include "BTFrameResultCount.h"
#include "BTFrameSAPProtocol.h"
#include "BTFrameScreenTestSelect.h"
#include "BTFrameSendNetworkParameters.h"
#include "BTFrameSetLegacyMode.h"
#include "BTFrameSetMaintenanceMode.h"
#include "BTFrameSetWirelessMode.h"
#include "BTFrameStartStopTuning.h"
#include "BTFrameTUConfig.h"
#include "BTFrameTightCode.h"
#include "BTFrameTighteningCounter.h"
#include "BTFrameToolContext.h"
#include "BTFrameToolEvent.h"
#include "BTFrameToolLocks.h"
#include "BTFrameToolMaxAcceleration.h"
#include "BTFrameToolMaxTorque.h"
#include "BTFrameToolMinTorque.h"
#include "BTFrameToolOutputs.h"
#include "BTFrameToolType.h"
#include "BTFrameTorqueFilterFrequency.h"
#include "BTFrameUsrInfo.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace frameinterfacestest
{
template <class... T> struct Interfaces
{
    static constexpr bool abstract = (std::is_abstract<T>::value && ...);
    static constexpr bool virtualDestructor = (std::has_virtual_destructor<T>::value && ...);
    static constexpr bool noData =
        ((sizeof(T) == sizeof(void*) || std::is_base_of<Loggable, T>::value) && ...);
    static constexpr std::size_t count = sizeof...(T);
};

using All =
    Interfaces<BTFrameADCDriver3, BTFrameAPList, BTFrameAPSelect, BTFrameAckCurve, BTFrameAckGUID,
               BTFrameAckResult, BTFrameAssemblyProcess, BTFrameAssemblyProcessInRAM, BTFrameBatchAction,
               BTFrameBatteryInfo, BTFrameCommModule, BTFrameCurve, BTFrameCustomizedProtocolInfo,
               BTFrameDataMarker, BTFrameDisplayButtonsStatus, BTFrameFormatNand, BTFrameGetGyroCalibStatus,
               BTFrameGetTuningStatus, BTFrameIdentifier, BTFrameLiveResult, BTFrameLocalProgram,
               BTFrameMotorParameters, BTFramePSet, BTFramePSetList, BTFramePSetSelect,
               BTFrameRemoteControlModeSelect, BTFrameRemoteControlModeSelectFixture,
               BTFrameRemoteControlPsetLoad, BTFrameRemoteControlStart, BTFrameRemoteControlStartFixture,
               BTFrameRemovableAccessoryParameter, BTFrameResult, BTFrameResultCount, BTFrameSAPProtocol,
               BTFrameScreenTestSelect, BTFrameSendNetworkParameters, BTFrameSetLegacyMode,
               BTFrameSetMaintenanceMode, BTFrameSetWirelessMode, BTFrameStartStopTuning, BTFrameTUConfig,
               BTFrameTightCode, BTFrameTighteningCounter, BTFrameToolContext, BTFrameToolEvent,
               BTFrameToolLocks, BTFrameToolMaxAcceleration, BTFrameToolMaxTorque, BTFrameToolMinTorque,
               BTFrameToolOutputs, BTFrameToolType, BTFrameTorqueFilterFrequency, BTFrameUsrInfo>;
} // namespace frameinterfacestest

TEST(FrameInterfaces, FiftyThreeAbstractInterfacesWithoutData)
{
    using frameinterfacestest::All;
    EXPECT_EQ(All::count, 53u);
    EXPECT_TRUE(All::abstract);
    EXPECT_TRUE(All::virtualDestructor);
    EXPECT_TRUE(All::noData);
    // Only the result-count and tool-event interfaces derive from Loggable.
    EXPECT_TRUE((std::is_base_of<Loggable, BTFrameResultCount>::value));
    EXPECT_TRUE((std::is_base_of<Loggable, BTFrameToolEvent>::value));
    EXPECT_FALSE((std::is_base_of<Loggable, BTFrameToolLocks>::value));
    EXPECT_FALSE((std::is_base_of<Loggable, BTFramePSet>::value));
}
