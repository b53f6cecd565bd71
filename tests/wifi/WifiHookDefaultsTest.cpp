#include "FactoryWifi.h"
#include "HookDefaults.h"
#include "WifiJobProvider.h"

#include <cmath>

// The boards wait the whole of every wait of their command sets, and no jobs are
// installed until the program installs its own.
TEST(WifiHookDefaults, EveryBoardWaitIsWholeAndNoJobsAreInstalled)
{
    const auto permille = [](Enum_Type_Board_Wifi type)
    { return std::llround(FactoryWifi::getWifiCardInstance(type)->timeScale() * 1000); };
    expectHookDefaults({
        {"odinTimeScalePermille", [permille] { return permille(ODIN); }, 1000},
        {"connectBlueTimeScalePermille", [permille] { return permille(CONNECTBLUE); }, 1000},
        {"jobProviderInstalled", [] { return WifiJobProvider::instance() != nullptr ? 1 : 0; }, 0},
    });
}
