#include "AbstractToolComWifi.h"
#include "HookDefaults.h"
#include "OVikConfigApp.h"
#include "ToolSettingsCache.h"

// The program's jobs, its stop of the dock link and its tool type cache keep their own
// times unless a case changes them.
TEST(ProgramHookDefaults, EveryTimeOfTheProgramIsItsOwn)
{
    expectHookDefaults({
        {"wifiJobTimeOf1000Ms", [] { return AbstractToolComWifi::scaled(1000); }, 1000},
        {"wifiJobDelayOf1000Ms", [] { return AbstractToolComWifi::scaledDelay(1000); }, 1000},
        {"dockStopTimeoutMs", [] { return OVikConfigApp::kNestStopTimeout(); }, 10000},
        {"toolTypeSettleMs", [] { return ToolSettingsCache::settleTime(); }, 2000},
    });
}
