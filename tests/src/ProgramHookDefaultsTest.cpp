#include "AbstractToolComWifi.h"
#include "HookDefaults.h"
#include "OVikConfigApp.h"
#include "ToolConfigDialog.h"
#include "ToolReadInfo.h"
#include "ToolSettingsCache.h"

#include <memory>

// The program's jobs, its stop of the dock link and its tool type cache keep their own
// times, and the dock link and the new-tool dialog's reader are the real ones, unless a
// case changes them.
TEST(ProgramHookDefaults, EveryTimeOfTheProgramIsItsOwn)
{
    expectHookDefaults({
        {"wifiJobTimeOf1000Ms", [] { return AbstractToolComWifi::scaled(1000); }, 1000},
        {"wifiJobDelayOf1000Ms", [] { return AbstractToolComWifi::scaledDelay(1000); }, 1000},
        {"dockStopTimeoutMs", [] { return OVikConfigApp::kNestStopTimeout(); }, 10000},
        {"toolTypeSettleMs", [] { return ToolSettingsCache::settleTime(); }, 2000},
        {"dockLinkFactoryReplaced", [] { return OVikConfigApp::kNestConnectionFactory() ? 1 : 0; }, 0},
        {"toolReaderIsToolReadInfo",
         []
         {
             const ToolConfigDialog::ToolReaderFactory& factory = ToolConfigDialog::toolReaderFactory();
             const std::unique_ptr<QObject> reader(factory ? factory("COM1") : nullptr);
             return qobject_cast<ToolReadInfo*>(reader.get()) != nullptr ? 1 : 0;
         },
         1},
    });
}
