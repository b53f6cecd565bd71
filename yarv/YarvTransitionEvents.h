#pragma once

#include "OMEvent.h"

namespace YarvStackImplementationPkg
{

// Events a class hands to its own statechart synchronously; each class numbers its
// own from 31000.
template <short Id> class YarvTransitionEvent : public OMEvent
{
public:
    static constexpr short ID = Id;
    YarvTransitionEvent() : OMEvent(Id, nullptr) {}
    bool isTypeOf(short id) const { return hasId(id); }
};

using trLcpFullDuplex_LinkLayer_Event = YarvTransitionEvent<31000>;
using trLcpLinkAlive_LinkLayer_Event = YarvTransitionEvent<31001>;
using trSetInitMode_LinkLayer_Event = YarvTransitionEvent<31002>;
using trSetWorkingMode_LinkLayer_Event = YarvTransitionEvent<31003>;
using trDisconnectedLinkLayer_LinkLayerEth_Event = YarvTransitionEvent<31004>;
using trMasterTransmitionEnd_LinkLayerEth_Event = YarvTransitionEvent<31005>;
using trReturnToApp_LinkLayerEth_Event = YarvTransitionEvent<31006>;
using trToBoot_LinkLayerEth_Event = YarvTransitionEvent<31007>;

using trSessionBackFromBoot_SessionLayerEth_Event = YarvTransitionEvent<31000>;
using trSessionToBoot_SessionLayerEth_Event = YarvTransitionEvent<31001>;

using trSegmentedSubscriptionStarted_SubscriptionProcessor_Event = YarvTransitionEvent<31000>;
using trSubscriptionReceived_SubscriptionProcessor_Event = YarvTransitionEvent<31001>;

} // namespace YarvStackImplementationPkg
