#include "BatteryToolManagerYarvSession.h"
#include "HookDefaults.h"
#include "kNestLib.h"

// The dock stack runs with its live settings and the session keeps its markers and dumps
// in the program's folders unless a case moves them.
TEST(BatteryHookDefaults, EveryStackSettingAndFolderIsTheLiveOne)
{
    using kNestLib_ImplementationPkg::kNestLib;
    expectHookDefaults({
        {"transactionRetries", [] { return kNestLib::stackSettings().transactionRetries; }, 14},
        {"linkTimeoutMs", [] { return kNestLib::stackSettings().linkTimeoutMs; }, 2500},
        {"linkPeriodMs", [] { return kNestLib::stackSettings().linkPeriodMs; }, 300},
        {"terminationWaitMs", [] { return kNestLib::stackSettings().terminationWaitMs; }, -1},
        {"bootTimeoutMs", [] { return kNestLib::stackSettings().bootTimeoutMs; }, -1},
        {"bootWriteTimeoutMs", [] { return kNestLib::stackSettings().bootWriteTimeoutMs; }, -1},
        {"markerFolderIsVarTmp",
         [] { return BatteryToolManagerYarvSession::getMarkerFolder() == "/var/tmp" ? 1 : 0; }, 1},
        {"dumpFolderIsVarLogs",
         [] { return BatteryToolManagerYarvSession::getDumpFolder() == "/var/logs" ? 1 : 0; }, 1},
    });
}
